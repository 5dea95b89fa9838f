// The standard document command line: what the program is asked to do at
// start-up (a new document, open a file, print one, ...), parsed from its
// arguments.
#pragma once

#include <vector>

#include "platform/core/CObject.h"
#include "platform/core/CString.h"

class CCommandLineInfo : public CObject {
public:
  enum ShellCommand {
    FileNew,
    FileOpen,
    FilePrint,
    FilePrintTo,
    FileDDE,
    AppUnregister,
    FileNothing = -1,
  };

  CCommandLineInfo() = default;
  ~CCommandLineInfo() override = default;

  // Called once for each argument after the program name. bFlag: the
  // argument is a switch and pszParam is its name without the leading '/' or
  // '-'; otherwise pszParam is the argument as given. bLast: this is the
  // last argument.
  virtual void ParseParam(const char* pszParam, BOOL bFlag, BOOL bLast);

  // Fills this record from a whole argument vector (argv[0] is the program).
  // A known switch is a flag; so is any other argument starting with '-',
  // which is ignored and kept in m_unknownOptions. Any other argument
  // starting with '/' is a path here, so it is a parameter. The first "--"
  // ends the options: it is passed over, and every argument after it is a
  // parameter.
  void ParseArguments(int argc, const char* const* argv);

  // The index of the first "--" in argv, or argc when there is none.
  static int FindEndOfOptions(int argc, const char* const* argv);

  // TRUE when pszArg is a switch this parser knows: '/' or '-' followed by
  // one of its names, in any case.
  static BOOL IsKnownSwitch(const char* pszArg);

  // What the whole command line asks for before anything starts: usage or
  // version (--help, -h, --version before any "--"; the first one given
  // counts).
  enum InfoRequest { InfoNone, InfoUsage, InfoVersion };
  static InfoRequest FindInfoRequest(int argc, const char* const* argv);

  BOOL m_bShowSplash = TRUE;
  BOOL m_bRunEmbedded = FALSE;
  BOOL m_bRunAutomated = FALSE;
  ShellCommand m_nShellCommand = FileNew;

  CString m_strFileName;     // FileOpen, FilePrint, FilePrintTo
  CString m_strPrinterName;  // FilePrintTo
  CString m_strDriverName;   // FilePrintTo
  CString m_strPortName;     // FilePrintTo

  // Arguments starting with '-' that no switch knows, as given; ignored.
  std::vector<CString> m_unknownOptions;

protected:
  void ParseParamFlag(const char* pszParam);
  void ParseParamNotFlag(const char* pszParam);
  void ParseLast(BOOL bLast);
};
