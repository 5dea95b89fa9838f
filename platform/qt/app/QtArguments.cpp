#include "platform/qt/app/QtArguments.h"

#include <cstring>

#include "platform/core/CCommandLineInfo.h"

namespace orlix::qt {

std::string QtArgument(int argc, char** argv, const char* pszName) {
  // Past "--" every argument is the program's own.
  const int nEnd = CCommandLineInfo::FindEndOfOptions(argc, argv);
  for (int i = 1; i + 1 < nEnd; ++i) {
    const char* pszArg = argv[i];
    // Only a '-' starts an option; "" has nothing after its end to compare.
    if (pszArg == nullptr || pszArg[0] != '-') continue;
    if (pszArg[1] == '-') ++pszArg;
    if (std::strcmp(pszArg + 1, pszName) == 0) return argv[i + 1];
  }
  return {};
}

}  // namespace orlix::qt
