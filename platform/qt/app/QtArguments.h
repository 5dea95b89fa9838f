// Qt's own options on the program's command line, read before the Qt
// application exists (to tell whether a display is named at all).
#pragma once

#include <string>

namespace orlix::qt {

// The value of Qt's "-name value" (or "--name value") option, or an empty
// string when the command line has none before its first "--". Empty
// arguments are skipped.
std::string QtArgument(int argc, char** argv, const char* pszName);

}  // namespace orlix::qt
