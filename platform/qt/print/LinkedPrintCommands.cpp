// The print commands in the tests: linked in, not loaded.
#include "platform/qt/print/PrintCommands.h"

orlix::qt::PrintCommands* orlix::qt::PrintCommandsInUse() { return OrlixPrintCommands(); }
