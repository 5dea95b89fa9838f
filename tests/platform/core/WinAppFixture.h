// The application object without a window system: a host that keeps its
// templates, menu and dialogs in plain lists, and a settings store in memory
// that outlives the application, as a settings file does.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/AppHost.h"
#include "platform/core/CDocument.h"
#include "platform/core/CWinApp.h"

// Entries by "section/entry"; writes fail while bFailWrites is set.
struct StoredSettings {
  std::map<std::string, CString> entries;
  bool bFailWrites = false;
  int nFlushes = 0;
};

class CMemoryStore : public CProfileStore {
public:
  explicit CMemoryStore(StoredSettings& settings) : m_settings(settings) {}
  std::optional<CString> ReadString(LPCTSTR lpszSection, LPCTSTR lpszEntry) override {
    auto it = m_settings.entries.find(Key(lpszSection, lpszEntry));
    return it == m_settings.entries.end() ? std::nullopt : std::optional<CString>(it->second);
  }
  BOOL WriteString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszValue) override {
    if (m_settings.bFailWrites) return FALSE;
    m_settings.entries[Key(lpszSection, lpszEntry)] = lpszValue;
    return TRUE;
  }
  void RemoveSection(LPCTSTR lpszSection) override {
    std::erase_if(m_settings.entries, [&](const auto& e) { return e.first.starts_with(Key(lpszSection, "")); });
  }
  BOOL Flush() override {
    ++m_settings.nFlushes;
    return !m_settings.bFailWrites;
  }

private:
  static std::string Key(LPCTSTR lpszSection, LPCTSTR lpszEntry) { return std::string(lpszSection) + "/" + lpszEntry; }
  StoredSettings& m_settings;
};

// A template as this host keeps it: its documents, and whether opening a
// file or saving all succeeds. The application never looks inside one.
struct FakeTemplate {
  std::vector<std::unique_ptr<CDocument>> documents;
  bool bOpens = true;
  bool bSaves = true;
  int nLoads = 0;
  int nSaveAsks = 0;
  int nCloses = 0;
  bool bDeleted = false;
  CDocTemplate* Handle() { return reinterpret_cast<CDocTemplate*>(this); }
  static FakeTemplate& Of(CDocTemplate* pTemplate) { return *reinterpret_cast<FakeTemplate*>(pTemplate); }
};

// A window as this host knows it: a number that is never followed.
inline CWnd* FakeWindow(std::uintptr_t nID) { return reinterpret_cast<CWnd*>(nID); }

struct FakeMenuItem {
  UINT nID;
  std::string text;
  UINT nFlags;
  bool operator==(const FakeMenuItem&) const = default;
};

class CFakeAppHost : public CAppHost {
public:
  explicit CFakeAppHost(StoredSettings& settings) : m_settings(settings) {}

  // What it was asked, in order: "open <path>", "new", "run", "destroy",
  // "print <printer>", "prompt".
  std::vector<std::string> calls;
  CString strRegistryKey = "(none)";
  // A New or an Open that succeeds makes this the main window.
  CWinApp* pApp = nullptr;
  std::vector<CString> answers;  // the file-name prompt's, in turn
  bool bPrintable = true;
  bool bPrints = true;
  std::vector<FakeMenuItem> menu;

  void RunEventLoop(CWnd* /*pMainWnd*/) override { calls.push_back("run"); }
  std::unique_ptr<CProfileStore> CreateProfileStore(const CString& strKey, const CString& /*strAppName*/) override {
    strRegistryKey = strKey;
    return std::make_unique<CMemoryStore>(m_settings);
  }
  BOOL PromptFileName(CString& fileName, BOOL /*bOpen*/, CWnd* /*pParent*/) override {
    calls.push_back("prompt");
    if (answers.empty()) return FALSE;
    fileName = answers.front();
    answers.erase(answers.begin());
    return TRUE;
  }
  BOOL HandlesCommand(CWnd* /*pWnd*/, UINT nID) override { return bPrintable && nID == ID_FILE_PRINT_DIRECT; }
  BOOL PrintDirect(CWnd* /*pMainWnd*/, LPCTSTR lpszPrinterName) override {
    calls.push_back(std::string("print ") + (lpszPrinterName ? lpszPrinterName : "(default)"));
    return bPrints;
  }
  void DestroyWindow(CWnd* /*pWnd*/) override { calls.push_back("destroy"); }

  int GetMenuItemCount(CMenu* /*pMenu*/) override { return static_cast<int>(menu.size()); }
  UINT GetMenuItemID(CMenu* /*pMenu*/, int nPos) override { return menu.at(static_cast<size_t>(nPos)).nID; }
  CString GetMenuString(CMenu* /*pMenu*/, UINT nPos) override { return menu.at(nPos).text.c_str(); }
  void DeleteMenu(CMenu* /*pMenu*/, UINT nPos) override { menu.erase(menu.begin() + nPos); }
  void InsertMenu(CMenu* /*pMenu*/, UINT nPos, UINT nFlags, UINT nID, LPCTSTR lpszNewItem) override {
    menu.insert(menu.begin() + nPos, {nID, lpszNewItem, nFlags});
  }

  void LoadTemplate(CDocTemplate* pTemplate) override { ++FakeTemplate::Of(pTemplate).nLoads; }
  CDocument* FindOpenDocument(CDocTemplate* pTemplate, LPCTSTR lpszPathName) override {
    for (const auto& pDoc : FakeTemplate::Of(pTemplate).documents)
      if (pDoc->GetPathName() == CString(lpszPathName)) return pDoc.get();
    return nullptr;
  }
  // As a template does: a new document, or one named after its file, which
  // goes to the recent-file list.
  CDocument* OpenDocumentFile(CDocTemplate* pTemplate, LPCTSTR lpszPathName) override {
    calls.push_back(lpszPathName ? std::string("open ") + lpszPathName : "new");
    FakeTemplate& tmpl = FakeTemplate::Of(pTemplate);
    if (!tmpl.bOpens) return nullptr;
    auto& pDoc = tmpl.documents.emplace_back(std::make_unique<CDocument>());
    if (lpszPathName != nullptr) pDoc->SetPathName(lpszPathName);
    if (pApp != nullptr) pApp->m_pMainWnd = FakeWindow(1);
    return pDoc.get();
  }
  BOOL SaveAllModified(CDocTemplate* pTemplate) override {
    ++FakeTemplate::Of(pTemplate).nSaveAsks;
    return FakeTemplate::Of(pTemplate).bSaves;
  }
  void CloseAllDocuments(CDocTemplate* pTemplate, BOOL /*bEndSession*/) override {
    ++FakeTemplate::Of(pTemplate).nCloses;
    FakeTemplate::Of(pTemplate).documents.clear();
  }
  void DeleteTemplate(CDocTemplate* pTemplate) override { FakeTemplate::Of(pTemplate).bDeleted = true; }

private:
  StoredSettings& m_settings;
};

class CTestApp : public CWinApp {
public:
  CTestApp() : CWinApp("Orlix") {}
  using CWinApp::m_nExitCode;
  using CWinApp::SaveRecentFileList;
};

class WinAppCoreTest : public ::testing::Test {
protected:
  void SetUp() override { Restart(); }
  void TearDown() override { app.reset(); }

  // A fresh application on a fresh host, with the settings kept so far.
  void Restart() {
    app.reset();
    app = std::make_unique<CTestApp>();
    auto pHost = std::make_unique<CFakeAppHost>(settings);
    host = pHost.get();
    host->pApp = app.get();
    app->SetAppHost(std::move(pHost));
  }
  // What InitInstance does before the command line, with nTemplates
  // templates (the fixture's own).
  void Start(size_t nTemplates = 1) {
    app->SetRegistryKey("Quorvel");
    app->LoadStdProfileSettings(4);
    templates.resize(nTemplates);
    for (FakeTemplate& tmpl : templates) app->AddDocTemplate(tmpl.Handle());
  }
  // Parses args (after the program name) and carries them out.
  BOOL Process(const std::vector<const char*>& args) {
    commandLine = {const_cast<char*>("orlix")};
    for (const char* pszArg : args) commandLine.push_back(const_cast<char*>(pszArg));
    app->SetCommandLine(static_cast<int>(commandLine.size()), commandLine.data());
    CCommandLineInfo info;
    app->ParseCommandLine(info);
    return app->ProcessShellCommand(info);
  }
  std::vector<std::string> RecentFiles() const {
    std::vector<std::string> names;
    if (const CRecentFileList* pList = app->GetRecentFileList())
      for (int i = 0; i < pList->GetCount(); ++i) names.push_back((*pList)[i].str());
    return names;
  }

  StoredSettings settings;
  std::vector<FakeTemplate> templates;  // outlive the application, which holds them
  std::unique_ptr<CTestApp> app;
  CFakeAppHost* host = nullptr;
  std::vector<char*> commandLine;
};

using Names = std::vector<std::string>;
