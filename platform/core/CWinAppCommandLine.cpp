// The application's command line: its usage and version texts, the parse,
// and what each shell command starts, printing from the command line among
// them.
#include <filesystem>

#include "platform/core/AppHost.h"
#include "platform/core/CCommandLineInfo.h"
#include "platform/core/CWinApp.h"
#include "platform/core/CWnd.h"
#include "platform/core/ErrorLine.h"
#include "platform/core/MessageBox.h"
#include "platform/core/resources/Resources.h"

namespace {

// For its lifetime every message box's text is also a line on standard
// error. Without a presenter in force the box is that line already.
class CEchoedMessageBoxes : public CMessageBoxPresenter {
public:
  CEchoedMessageBoxes() : m_pShown(AfxSetMessageBoxPresenter(nullptr)) {
    if (m_pShown != nullptr) AfxSetMessageBoxPresenter(this);
  }
  ~CEchoedMessageBoxes() override {
    if (m_pShown != nullptr) AfxSetMessageBoxPresenter(m_pShown);
  }
  CEchoedMessageBoxes(const CEchoedMessageBoxes&) = delete;
  CEchoedMessageBoxes& operator=(const CEchoedMessageBoxes&) = delete;

  int Show(const CString& text, UINT nType, UINT nIDHelp) override {
    AfxErrorLine("%s", text.GetString());
    return m_pShown->Show(text, nType, nIDHelp);
  }

private:
  CMessageBoxPresenter* m_pShown;
};

}  // namespace

void CWinApp::SetCommandLine(int argc, char** argv) {
  m_argc = argc;
  m_argv = argv;
  if (argc > 0 && argv != nullptr && argv[0] != nullptr) {
    m_strExeName = std::filesystem::path(argv[0]).filename().string();
    m_pszExeName = m_strExeName;
  }
}

CString CWinApp::GetUsageText() {
  const CString exe = m_pszExeName ? m_pszExeName : "orlix";
  CString text;
  text.Format(
      "Usage: %s [FILE]\n"
      "       %s /p FILE\n"
      "       %s /pt FILE PRINTER\n"
      "Opens FILE, or a new document when none is named, in a desktop window.\n"
      "\n"
      "  /p FILE           print FILE on the default printer and end\n"
      "  /pt FILE PRINTER  print FILE on the printer named PRINTER and end\n"
      "  /unregister       nothing is registered here: end at once with success\n"
      "  /dde, /automation, /embedding\n"
      "                    not served here: start as without them\n"
      "  -h, --help        show this help and end\n"
      "  --version         show the version and end\n"
      "  --                end the switches: each argument after it is a file or\n"
      "                    printer name, whatever it starts with\n"
      "Other arguments starting with '-' are ignored; one starting with '/' is a\n"
      "file name.\n",
      exe.GetString(), exe.GetString(), exe.GetString());
  return text;
}

CString CWinApp::GetVersionText() {
  CString text = AfxGetAppName();
  CVersionInfo version;
  if (AfxLoadVersionInfo(1, version) && version.m_bHasFixedInfo) {
    CString number;
    number.Format(" %lu.%lu", static_cast<unsigned long>(version.m_fixed.dwProductVersionMS >> 16),
                  static_cast<unsigned long>(version.m_fixed.dwProductVersionMS & 0xFFFF));
    text += number;
  }
  return text + "\n";
}

void CWinApp::ParseCommandLine(CCommandLineInfo& rCmdInfo) {
  rCmdInfo.ParseArguments(m_argc, m_argv);
  for (const CString& option : rCmdInfo.m_unknownOptions)
    AfxErrorLine("ignoring unknown option %s", option.GetString());
}

// No shell conversation or automation server runs here: say so and start
// as if the switch had not been given.
void CWinApp::SettleUnservedSwitches(CCommandLineInfo& rCmdInfo) {
  const struct {
    BOOL bGiven;
    const char* pszSwitch;
  } unserved[] = {
      {rCmdInfo.m_nShellCommand == CCommandLineInfo::FileDDE, "/dde"},
      {rCmdInfo.m_bRunAutomated, "/automation"},
      {rCmdInfo.m_bRunEmbedded, "/embedding"},
  };
  for (const auto& u : unserved)
    if (u.bGiven) AfxErrorLine("%s is not served on this platform; starting normally.", u.pszSwitch);
  if (rCmdInfo.m_nShellCommand == CCommandLineInfo::FileDDE)
    rCmdInfo.m_nShellCommand =
        rCmdInfo.m_strFileName.IsEmpty() ? CCommandLineInfo::FileNew : CCommandLineInfo::FileOpen;
  rCmdInfo.m_bRunAutomated = FALSE;
  rCmdInfo.m_bRunEmbedded = FALSE;
  rCmdInfo.m_bShowSplash = TRUE;
}

BOOL CWinApp::ProcessShellCommand(CCommandLineInfo& rCmdInfo) {
  SettleUnservedSwitches(rCmdInfo);
  BOOL bResult = TRUE;
  BOOL bFailed = FALSE;
  switch (rCmdInfo.m_nShellCommand) {
    case CCommandLineInfo::FileNew:
      if (!OnCmdMsg(ID_FILE_NEW, CN_COMMAND, nullptr, nullptr)) OnFileNew();
      if (m_pMainWnd == nullptr) bFailed = TRUE;
      break;

    case CCommandLineInfo::FileOpen:
      if (OpenDocumentFile(rCmdInfo.m_strFileName) == nullptr) bFailed = TRUE;
      break;

    case CCommandLineInfo::FilePrint:
    case CCommandLineInfo::FilePrintTo:
      if (!ProcessPrintCommand(rCmdInfo)) bFailed = TRUE;
      bResult = FALSE;
      break;

    case CCommandLineInfo::AppUnregister:
      // Nothing was ever registered with the shell, so there is nothing to undo.
      bResult = FALSE;
      break;

    case CCommandLineInfo::FileDDE:
    case CCommandLineInfo::FileNothing: break;
  }
  if (bFailed) {
    bResult = FALSE;
    m_nExitCode = 1;
  }
  return bResult;
}

BOOL CWinApp::ProcessPrintCommand(CCommandLineInfo& rCmdInfo) {
  m_nCmdShow = SW_HIDE;
  // No main window is shown on this path: started from a desktop, a box is
  // all the user sees of a failure, and a script reads standard error.
  CEchoedMessageBoxes echo;
  BOOL bPrinted = FALSE;
  if (rCmdInfo.m_strFileName.IsEmpty()) {
    AfxMessageBox("No file named to print.", MB_OK | MB_ICONEXCLAMATION);
  } else if (rCmdInfo.m_nShellCommand == CCommandLineInfo::FilePrintTo && rCmdInfo.m_strPrinterName.IsEmpty()) {
    // /pt means the named printer, never the default one.
    AfxMessageBox("No printer named to print on; /pt takes the file, then the printer.", MB_OK | MB_ICONEXCLAMATION);
  } else {
    bPrinted = OpenDocumentFile(rCmdInfo.m_strFileName) != nullptr && PrintFromCommandLine(rCmdInfo);
  }
  return bPrinted;
}

BOOL CWinApp::PrintFromCommandLine(CCommandLineInfo& rCmdInfo) {
  AFX_CMDHANDLERINFO info;
  if (m_pMainWnd == nullptr || !m_pMainWnd->OnCmdMsg(ID_FILE_PRINT_DIRECT, CN_COMMAND, nullptr, &info)) {
    AfxMessageBox("Printing is not available.", MB_OK | MB_ICONEXCLAMATION);
    return FALSE;
  }
  // /pt names its printer; /p prints on the default one.
  return GetAppHost().PrintDirect(*m_pMainWnd, rCmdInfo.m_nShellCommand == CCommandLineInfo::FilePrintTo
                                                   ? static_cast<LPCTSTR>(rCmdInfo.m_strPrinterName)
                                                   : nullptr);
}
