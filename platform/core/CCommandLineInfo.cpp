/*
 * Turns the program's arguments into one start-up request, held in the record's command, names and
 * flags. ParseArguments walks argv once and hands each argument to ParseParam, which passes it to
 * the switch or the parameter half and then to ParseLast. The record fills from left to right, so
 * what a parameter means can depend on the switches before it. FindInfoRequest is a separate scan
 * that leaves no trace in a record.
 */
#include "platform/core/CCommandLineInfo.h"

#include <string_view>

namespace {
const char* const kSwitchNames[] = {"p", "pt", "dde", "automation", "embedding", "unregister", "unregserver"};
}

BOOL CCommandLineInfo::IsKnownSwitch(const char* pszArg) {
  if (pszArg == nullptr || (pszArg[0] != '/' && pszArg[0] != '-')) return FALSE;
  CString name(pszArg + 1);
  for (const char* pszName : kSwitchNames)
    if (name.CompareNoCase(pszName) == 0) return TRUE;
  return FALSE;
}

int CCommandLineInfo::FindEndOfOptions(int argc, const char* const* argv) {
  for (int i = 1; i < argc; ++i)
    if (argv[i] != nullptr && std::string_view(argv[i]) == "--") return i;
  return argc;
}

CCommandLineInfo::InfoRequest CCommandLineInfo::FindInfoRequest(int argc, const char* const* argv) {
  // Stopping at "--" lets a document named --help be given after it.
  for (int i = 1, nEnd = FindEndOfOptions(argc, argv); i < nEnd; ++i) {
    const std::string_view arg = argv[i] ? argv[i] : "";
    if (arg == "--help" || arg == "-h") return InfoUsage;
    if (arg == "--version") return InfoVersion;
  }
  return InfoNone;
}

void CCommandLineInfo::ParseArguments(int argc, const char* const* argv) {
  const int nEnd = FindEndOfOptions(argc, argv);
  // A "--" at the very end leaves the argument before it the last one.
  const int nLast = nEnd == argc - 1 ? argc - 2 : argc - 1;
  for (int i = 1; i < argc; ++i) {
    if (i == nEnd) continue;
    const char* pszArg = argv[i] ? argv[i] : "";
    const BOOL bKnown = i < nEnd && IsKnownSwitch(pszArg);
    const BOOL bFlag = bKnown || (i < nEnd && pszArg[0] == '-');
    // ParseParamFlag changes nothing for a name it does not match, so this list keeps the only
    // trace. A lone "-" lands here too, with an empty name.
    if (bFlag && !bKnown) m_unknownOptions.emplace_back(pszArg);
    ParseParam(bFlag ? pszArg + 1 : pszArg, bFlag, i == nLast);
  }
}

void CCommandLineInfo::ParseParam(const char* pszParam, BOOL bFlag, BOOL bLast) {
  if (bFlag)
    ParseParamFlag(pszParam);
  else
    ParseParamNotFlag(pszParam);
  ParseLast(bLast);
}

void CCommandLineInfo::ParseParamFlag(const char* pszParam) {
  CString name(pszParam);
  if (name.CompareNoCase("pt") == 0) {
    m_nShellCommand = FilePrintTo;
  } else if (name.CompareNoCase("p") == 0) {
    m_nShellCommand = FilePrint;
  } else if (name.CompareNoCase("unregister") == 0 || name.CompareNoCase("unregserver") == 0) {
    m_nShellCommand = AppUnregister;
  } else if (name.CompareNoCase("dde") == 0) {
    m_nShellCommand = FileDDE;
  } else if (name.CompareNoCase("embedding") == 0) {
    m_bShowSplash = FALSE;
    m_bRunEmbedded = TRUE;
  } else if (name.CompareNoCase("automation") == 0) {
    m_bShowSplash = FALSE;
    m_bRunAutomated = TRUE;
  }
}

void CCommandLineInfo::ParseParamNotFlag(const char* pszParam) {
  // The first non-empty parameter is the file; later ones count only once /pt has been seen. "/pt
  // a b" gives file a and printer b, while "a b /pt" drops b.
  if (m_strFileName.IsEmpty())
    m_strFileName = pszParam;
  else if (m_nShellCommand == FilePrintTo && m_strPrinterName.IsEmpty())
    m_strPrinterName = pszParam;
  else if (m_nShellCommand == FilePrintTo && m_strDriverName.IsEmpty())
    m_strDriverName = pszParam;
  else if (m_nShellCommand == FilePrintTo && m_strPortName.IsEmpty())
    m_strPortName = pszParam;
}

void CCommandLineInfo::ParseLast(BOOL bLast) {
  if (!bLast) return;
  // Only an untouched FileNew turns into FileOpen: "a" alone opens a, but "a /p" stays FilePrint.
  if (m_nShellCommand == FileNew && !m_strFileName.IsEmpty()) m_nShellCommand = FileOpen;
  m_bShowSplash = !m_bRunEmbedded && !m_bRunAutomated;
}
