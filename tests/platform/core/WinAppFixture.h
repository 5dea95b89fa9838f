// The application object without a window system: templates of plain
// documents, a main window without a window on screen, a host whose dialogs
// answer from lists, and a settings store in memory that outlives the
// application, as a settings file does.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/AppHost.h"
#include "platform/core/CDocTemplate.h"
#include "platform/core/CDocument.h"
#include "platform/core/CMenu.h"
#include "platform/core/CWinApp.h"
#include "platform/core/CWnd.h"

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

struct FakeMenuItem {
  UINT nID;
  std::string text;
  UINT nFlags;
  HMENU hSubMenu = nullptr;  // a popup's menu
  bool operator==(const FakeMenuItem&) const = default;
};
// The items of a menu made here (FakeMenu.cpp).
std::vector<FakeMenuItem>& FakeMenuItems(const CMenu& menu);

// What the fakes were asked, in order: "open <path>", "new", "destroy",
// "print <printer>", "prompt".
using Calls = std::vector<std::string>;

// What a fake template does and did; it outlives the template, which the
// application deletes.
struct TemplateState {
  bool bOpens = true;
  bool bSaves = true;
  int nLoads = 0;
  int nSaveAsks = 0;
  int nCloses = 0;
  bool bDeleted = false;
};

// The main window: no window on screen, Print Direct on its route while
// bPrintable.
class CFakeMainWnd : public CWnd {
public:
  explicit CFakeMainWnd(Calls& calls) : m_calls(calls) {}
  bool bPrintable = true;
  BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override {
    if (nID == ID_FILE_PRINT_DIRECT && nCode == CN_COMMAND) return bPrintable ? TRUE : FALSE;
    return CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
  }
  BOOL DestroyWindow() override {
    m_calls.push_back("destroy");
    return TRUE;
  }

private:
  Calls& m_calls;
};

// A template of plain documents: a new one, or one named after its file,
// which goes to the recent-file list. A New or an Open that succeeds makes
// mainWnd the application's main window.
class CFakeTemplate : public CDocTemplate {
public:
  CFakeTemplate(TemplateState& state, Calls& calls, CWnd& mainWnd)
      : CDocTemplate(0, nullptr, nullptr, nullptr), m_state(state), m_calls(calls), m_mainWnd(mainWnd) {}
  ~CFakeTemplate() override { m_state.bDeleted = true; }

  std::vector<std::unique_ptr<CDocument>> documents;

  void LoadTemplate() override { ++m_state.nLoads; }
  CDocument* OpenDocumentFile(LPCTSTR lpszPathName, BOOL /*bMakeVisible*/) override {
    m_calls.push_back(lpszPathName ? std::string("open ") + lpszPathName : "new");
    if (!m_state.bOpens) return nullptr;
    auto& pDoc = documents.emplace_back(std::make_unique<CDocument>());
    if (lpszPathName != nullptr) pDoc->SetPathName(lpszPathName);
    AfxGetApp()->m_pMainWnd = &m_mainWnd;
    return pDoc.get();
  }
  void SetDefaultTitle(CDocument* /*pDocument*/) override {}
  CDocument* FindOpenDocument(LPCTSTR lpszPathName) const override {
    for (const auto& pDoc : documents)
      if (pDoc->GetPathName() == CString(lpszPathName)) return pDoc.get();
    return nullptr;
  }
  BOOL SaveAllModified() override {
    ++m_state.nSaveAsks;
    return m_state.bSaves;
  }
  void CloseAllDocuments(BOOL /*bEndSession*/) override {
    ++m_state.nCloses;
    documents.clear();
  }

private:
  TemplateState& m_state;
  Calls& m_calls;
  CWnd& m_mainWnd;
};

class CFakeAppHost : public CAppHost {
public:
  CFakeAppHost(StoredSettings& settings, Calls& calls) : m_settings(settings), m_calls(calls) {}

  CString strRegistryKey = "(none)";
  std::vector<CString> answers;  // the file-name prompt's, in turn
  bool bPrints = true;

  std::unique_ptr<CProfileStore> CreateProfileStore(const CString& strKey, const CString& /*strAppName*/) override {
    strRegistryKey = strKey;
    return std::make_unique<CMemoryStore>(m_settings);
  }
  BOOL PromptFileName(CString& fileName, BOOL /*bOpen*/, CWnd* /*pParent*/) override {
    m_calls.push_back("prompt");
    if (answers.empty()) return FALSE;
    fileName = answers.front();
    answers.erase(answers.begin());
    return TRUE;
  }
  BOOL PrintDirect(CWnd& /*mainWnd*/, LPCTSTR lpszPrinterName) override {
    m_calls.push_back(std::string("print ") + (lpszPrinterName ? lpszPrinterName : "(default)"));
    return bPrints;
  }

private:
  StoredSettings& m_settings;
  Calls& m_calls;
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
    calls.clear();
    app = std::make_unique<CTestApp>();
    auto pHost = std::make_unique<CFakeAppHost>(settings, calls);
    host = pHost.get();
    app->SetAppHost(std::move(pHost));
  }
  // What InitInstance does before the command line, with nTemplates
  // templates.
  void Start(size_t nTemplates = 1) {
    app->SetRegistryKey("Quorvel");
    app->LoadStdProfileSettings(4);
    states.assign(nTemplates, TemplateState());
    templates.clear();
    for (TemplateState& state : states) {
      templates.push_back(new CFakeTemplate(state, calls, mainWnd));
      app->AddDocTemplate(templates.back());
    }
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

  // Outlive the application, which holds them.
  StoredSettings settings;
  Calls calls;
  CFakeMainWnd mainWnd{calls};
  std::vector<TemplateState> states;
  std::unique_ptr<CTestApp> app;
  std::vector<CFakeTemplate*> templates;  // the application's
  CFakeAppHost* host = nullptr;
  std::vector<char*> commandLine;
};

using Names = std::vector<std::string>;
