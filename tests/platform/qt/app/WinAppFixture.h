// The application tests' fixture: a probe document, frame, view and
// application, a private settings folder, and the recent-file list as the
// program and its next run see it.
#pragma once

#include "platform/core/CCmdUI.h"
#include "platform/core/CCommandLineInfo.h"
#include "platform/core/CDocument.h"
#include "platform/core/CFrameWnd.h"
#include "platform/core/CMenu.h"
#include "platform/core/CSingleDocTemplate.h"
#include "platform/core/CView.h"
#include "platform/core/CWinApp.h"
#include "platform/qt/app/QtAppHost.h"
#include "platform/qt/windows/QtMessageBox.h"
#include "tests/platform/qt/PaintingTestApp.h"
#include "tests/support/RecordingMessageBox.h"
#include "tests/support/TempDir.h"
#include <QCoreApplication>
#include <QSettings>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

// Who made what, in order: "document", "frame", "view".
extern std::vector<std::string> g_created;

// A document with a little state of its own that New sets and Open must keep.
class CProbeDoc : public CDocument {
  DECLARE_DYNCREATE(CProbeDoc)

public:
  CProbeDoc() { g_created.push_back("document"); }
  int nNewDocuments = 0;
  float fScale = 0;
  int nShapes = 0;
  BOOL OnNewDocument() override {
    if (!CDocument::OnNewDocument()) return FALSE;
    ++nNewDocuments;
    fScale = 10;
    nShapes = 3;
    return TRUE;
  }
};

class CProbeFrame : public CFrameWnd {
  DECLARE_DYNCREATE(CProbeFrame)

public:
  CProbeFrame() { g_created.push_back("frame"); }
  // The program's resources are not linked here; the title comes from the
  // document string of the real program.
  BOOL LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd, CCreateContext* pContext) override {
    if (!CFrameWnd::LoadFrame(nIDResource, dwDefaultStyle, pParentWnd, pContext)) return FALSE;
    SetTitle("Orlix");
    return TRUE;
  }
};

class CProbeView : public CView {
  DECLARE_DYNCREATE(CProbeView)

public:
  CProbeView() { g_created.push_back("view"); }
  void OnDraw(CDC*) override {}
};

// An application on Qt whose file-name prompt answers from a list.
class CProbeApp : public CWinApp {
public:
  CProbeApp() : CWinApp("Orlix") { SetAppHost(std::make_unique<orlix::qt::QtAppHost>()); }
  std::vector<CString> answers;
  int nPrompts = 0;
  BOOL DoPromptFileName(CString& fileName, BOOL /*bOpenFileDialog*/) override {
    ++nPrompts;
    if (answers.empty()) return FALSE;
    fileName = answers.front();
    answers.erase(answers.begin());
    return TRUE;
  }
  using CWinApp::m_nExitCode;
};

class WinAppTest : public ::testing::Test {
protected:
  void SetUp() override {
    EnsureTestApplication();
    g_created.clear();
    // The store finds its file under XDG_CONFIG_HOME; QSettings of its own,
    // as StoredRecentFiles uses it, under the path set here.
    if (qEnvironmentVariableIsSet("XDG_CONFIG_HOME")) oldConfigHome = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(config.path()));
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QString::fromStdString(config.path()));
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, QString::fromStdString(config.path()));
    app = std::make_unique<CProbeApp>();
    ASSERT_EQ(AfxGetApp(), app.get());
  }
  void TearDown() override {
    app->CloseAllDocuments(TRUE);
    app.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (oldConfigHome)
      qputenv("XDG_CONFIG_HOME", *oldConfigHome);
    else
      qunsetenv("XDG_CONFIG_HOME");
  }

  // What InitInstance does up to the command line.
  void StartApp() {
    app->SetRegistryKey("Quorvel");
    app->LoadStdProfileSettings(4);
    app->AddDocTemplate(
        new CSingleDocTemplate(128, RUNTIME_CLASS(CProbeDoc), RUNTIME_CLASS(CProbeFrame), RUNTIME_CLASS(CProbeView)));
  }
  // A fresh application object, started as InitInstance starts it, and
  // this command line parsed into info.
  void RestartWithCommandLine(const std::vector<const char*>& args, CCommandLineInfo& info) {
    app->CloseAllDocuments(TRUE);
    app.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    app = std::make_unique<CProbeApp>();
    StartApp();
    commandLine = {const_cast<char*>("orlix")};
    for (const char* pszArg : args) commandLine.push_back(const_cast<char*>(pszArg));
    app->SetCommandLine(static_cast<int>(commandLine.size()), commandLine.data());
    app->ParseCommandLine(info);
  }
  CProbeDoc* Document() const {
    auto* pTemplate = static_cast<CSingleDocTemplate*>(app->GetDocTemplates().front());
    return static_cast<CProbeDoc*>(pTemplate->GetOnlyDocument());
  }
  CString MainTitle() const { return app->m_pMainWnd ? app->m_pMainWnd->GetWindowText() : CString("(no window)"); }
  std::vector<std::string> RecentFiles() const {
    std::vector<std::string> names;
    for (int i = 0; i < app->GetRecentFileList()->GetCount(); ++i)
      names.push_back((*app->GetRecentFileList())[i].str());
    return names;
  }
  // The list as another run of the program would read it.
  std::vector<std::string> StoredRecentFiles() const {
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, "Quorvel", "Orlix");
    std::vector<std::string> names;
    for (int i = 1; i <= 4; ++i) {
      QString value = settings.value(QString("Recent File List/File%1").arg(i)).toString();
      if (!value.isEmpty()) names.push_back(value.toStdString());
    }
    return names;
  }

  TempDir config;
  TempDir files;
  std::unique_ptr<CProbeApp> app;
  std::vector<char*> commandLine;  // the application's argv while it runs
  std::optional<QByteArray> oldConfigHome;
};

using Names = std::vector<std::string>;
