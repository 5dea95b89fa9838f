#include "platform/core/AppHost.h"

namespace {

// Settings that can be neither read nor kept.
class CNoProfileStore : public CProfileStore {
public:
  std::optional<CString> ReadString(LPCTSTR /*lpszSection*/, LPCTSTR /*lpszEntry*/) override { return std::nullopt; }
  BOOL WriteString(LPCTSTR /*lpszSection*/, LPCTSTR /*lpszEntry*/, LPCTSTR /*lpszValue*/) override { return FALSE; }
  void RemoveSection(LPCTSTR /*lpszSection*/) override {}
  BOOL Flush() override { return FALSE; }
};

}  // namespace

void CAppHost::RunEventLoop() {}

void CAppHost::EndEventLoops() {}

void CAppHost::QuitEventLoop() {}

std::unique_ptr<CWindowWatch> CAppHost::WatchWindow(CWnd& /*wnd*/, std::function<void()> /*onGone*/) { return nullptr; }

void CAppHost::CloseWindow(CWnd& /*wnd*/) {}

std::unique_ptr<CProfileStore> CAppHost::CreateProfileStore(const CString& /*strRegistryKey*/,
                                                            const CString& /*strAppName*/) {
  return std::make_unique<CNoProfileStore>();
}

BOOL CAppHost::PromptFileName(CString& /*fileName*/, BOOL /*bOpen*/, CWnd* /*pParent*/) { return FALSE; }

void CAppHost::PrintSetup(CWnd* /*pParent*/) {}

BOOL CAppHost::PrintDirect(CWnd& /*mainWnd*/, LPCTSTR /*lpszPrinterName*/) { return FALSE; }
