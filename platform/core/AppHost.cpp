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

void CAppHost::RunEventLoop(CWnd* /*pMainWnd*/) {}

void CAppHost::EndEventLoops() {}

void CAppHost::QuitEventLoop() {}

std::unique_ptr<CWindowWatch> CAppHost::WatchWindow(CWnd* /*pWnd*/, std::function<void()> /*onGone*/) {
  return nullptr;
}

BOOL CAppHost::CloseMainWnd(CWnd* /*pMainWnd*/) { return FALSE; }

std::unique_ptr<CProfileStore> CAppHost::CreateProfileStore(const CString& /*strRegistryKey*/,
                                                            const CString& /*strAppName*/) {
  return std::make_unique<CNoProfileStore>();
}

BOOL CAppHost::PromptFileName(CString& /*fileName*/, BOOL /*bOpen*/, CWnd* /*pParent*/) { return FALSE; }

void CAppHost::PrintSetup(CWnd* /*pParent*/) {}

BOOL CAppHost::PrintDirect(CWnd* /*pMainWnd*/, LPCTSTR /*lpszPrinterName*/) { return FALSE; }

void CAppHost::DestroyWindow(CWnd* /*pWnd*/) {}

BOOL CAppHost::HandlesCommand(CWnd* /*pWnd*/, UINT /*nID*/) { return FALSE; }

void CAppHost::UpdateFrameTitles(CDocument* /*pDocument*/) {}

int CAppHost::GetMenuItemCount(CMenu* /*pMenu*/) { return 0; }

UINT CAppHost::GetMenuItemID(CMenu* /*pMenu*/, int /*nPos*/) { return 0; }

CString CAppHost::GetMenuString(CMenu* /*pMenu*/, UINT /*nPos*/) { return CString(); }

void CAppHost::DeleteMenu(CMenu* /*pMenu*/, UINT /*nPos*/) {}

void CAppHost::InsertMenu(CMenu* /*pMenu*/, UINT /*nPos*/, UINT /*nFlags*/, UINT /*nIDNewItem*/,
                          LPCTSTR /*lpszNewItem*/) {}

// Templates are made by a half, whose host serves them.
void CAppHost::LoadTemplate(CDocTemplate* /*pTemplate*/) {}

CDocument* CAppHost::FindOpenDocument(CDocTemplate* /*pTemplate*/, LPCTSTR /*lpszPathName*/) { return nullptr; }

CDocument* CAppHost::OpenDocumentFile(CDocTemplate* /*pTemplate*/, LPCTSTR /*lpszPathName*/) { return nullptr; }

BOOL CAppHost::SaveAllModified(CDocTemplate* /*pTemplate*/) { return TRUE; }

void CAppHost::CloseAllDocuments(CDocTemplate* /*pTemplate*/, BOOL /*bEndSession*/) {}

void CAppHost::DeleteTemplate(CDocTemplate* /*pTemplate*/) {}
