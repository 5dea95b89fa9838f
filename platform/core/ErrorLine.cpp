#include "platform/core/ErrorLine.h"

#include <cstdarg>
#include <cstdio>
#include <string>

#include "platform/core/CString.h"

namespace {
std::string g_programName = "orlix";
}  // namespace

void AfxSetProgramName(LPCTSTR lpszPath) {
  const std::string path = lpszPath != nullptr ? lpszPath : "";
  const std::string name = path.substr(path.find_last_of('/') + 1);
  if (!name.empty()) g_programName = name;
}

LPCTSTR AfxGetProgramName() { return g_programName.c_str(); }

void AfxErrorLine(const char* pszFormat, ...) {
  CString text;
  va_list args;
  va_start(args, pszFormat);
  text.FormatV(pszFormat, args);
  va_end(args);
  // A run of line ends is one space; those at the end go.
  std::string line = g_programName + ": ";
  bool bBreak = false;
  for (char ch : text.str()) {
    if (ch == '\n' || ch == '\r') {
      bBreak = true;
      continue;
    }
    if (bBreak) line += ' ';
    bBreak = false;
    line += ch;
  }
  line += '\n';
  // One write, so that lines from two processes sharing the stream do not mix.
  std::fputs(line.c_str(), stderr);
  std::fflush(stderr);
}
