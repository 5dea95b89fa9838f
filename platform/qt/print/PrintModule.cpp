// The program's print commands: the print module's, loaded with the first
// printing command so that a run that never prints never loads Qt's print
// support. The program and the tests alike find the commands this way.
#include "platform/core/ModuleEntry.h"
#include "platform/qt/print/PrintCommands.h"

orlix::qt::PrintCommands* orlix::qt::PrintCommandsInUse() {
  static PrintCommands* const pCommands = [] {
    const auto entry =
        reinterpret_cast<decltype(&OrlixPrintCommands)>(AfxFindModuleEntry("print", "OrlixPrintCommands"));
    return entry != nullptr ? entry() : nullptr;
  }();
  return pCommands;
}
