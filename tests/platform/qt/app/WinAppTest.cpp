#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QMenu>
#include <QMimeDatabase>
#include <QSettings>
#include <QTest>
#include <QTimer>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/CCmdUI.h"
#include "platform/core/CDocument.h"
#include "platform/qt/app/CSingleDocTemplate.h"
#include "platform/qt/app/CWinApp.h"
#include "platform/qt/windows/CFrameWnd.h"
#include "platform/qt/windows/CMenu.h"
#include "platform/qt/windows/CView.h"
#include "platform/qt/windows/QtMessageBox.h"
#include "tests/platform/qt/PaintingTestApp.h"
#include "tests/support/RecordingMessageBox.h"
#include "tests/support/TempDir.h"

namespace {

std::vector<std::string> g_created;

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
IMPLEMENT_DYNCREATE(CProbeDoc, CDocument)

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
IMPLEMENT_DYNCREATE(CProbeFrame, CFrameWnd)

class CProbeView : public CView {
  DECLARE_DYNCREATE(CProbeView)

public:
  CProbeView() { g_created.push_back("view"); }
  void OnDraw(CDC*) override {}
};
IMPLEMENT_DYNCREATE(CProbeView, CView)

// An application whose file-name prompt answers from a list.
class CProbeApp : public CWinApp {
public:
  CProbeApp() : CWinApp("Orlix") {}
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
  std::optional<QByteArray> oldConfigHome;
};

using Names = std::vector<std::string>;

}  // namespace

TEST_F(WinAppTest, NewCreatesDocumentFrameAndViewInOrderThenReusesTheDocument) {
  StartApp();
  app->OnFileNew();
  EXPECT_EQ(g_created, (Names{"document", "frame", "view"}));
  ASSERT_NE(app->m_pMainWnd, nullptr);
  CProbeDoc* pDoc = Document();
  ASSERT_NE(pDoc, nullptr);
  EXPECT_EQ(pDoc->nNewDocuments, 1);
  ASSERT_EQ(pDoc->GetViews().size(), 1u);
  EXPECT_EQ(pDoc->GetViews().front()->GetParentFrame(), app->m_pMainWnd);
  EXPECT_EQ(MainTitle(), "Untitled - Orlix");

  CWnd* pFrame = app->m_pMainWnd;
  app->OnFileNew();
  EXPECT_EQ(g_created.size(), 3u);
  EXPECT_EQ(Document(), pDoc);
  EXPECT_EQ(app->m_pMainWnd, pFrame);
  EXPECT_EQ(pDoc->nNewDocuments, 2);
}

TEST_F(WinAppTest, OpenAfterNewKeepsTheContentsAndTakesTheFileNameEverywhere) {
  StartApp();
  app->OnFileNew();
  CProbeDoc* pDoc = Document();
  pDoc->fScale = 12;
  std::string path = files.write("house & garden", "not read");

  app->answers = {CString(path)};
  app->OnFileOpen();
  EXPECT_EQ(Document(), pDoc);
  EXPECT_EQ(pDoc->nNewDocuments, 1);
  EXPECT_EQ(pDoc->fScale, 12);
  EXPECT_EQ(pDoc->nShapes, 3);
  EXPECT_EQ(pDoc->GetPathName(), CString(path));
  EXPECT_EQ(MainTitle(), "house & garden - Orlix");
  EXPECT_EQ(RecentFiles(), Names{path});
  EXPECT_EQ(StoredRecentFiles(), Names{path});

  app->OnFileNew();
  EXPECT_EQ(MainTitle(), "Untitled - Orlix");
  EXPECT_EQ(RecentFiles(), Names{path});
}

TEST_F(WinAppTest, SaveAsWritesAnEmptyFileAndTheNameGoesToTitleAndList) {
  StartApp();
  app->OnFileNew();
  std::string path = files.file("saved scene");
  app->answers = {CString(path)};
  ASSERT_TRUE(Document()->OnCmdMsg(ID_FILE_SAVE, CN_COMMAND, nullptr, nullptr));
  EXPECT_EQ(app->nPrompts, 1);  // an untitled document asks for a name
  ASSERT_TRUE(std::filesystem::exists(path));
  EXPECT_EQ(std::filesystem::file_size(path), 0u);
  EXPECT_EQ(MainTitle(), "saved scene - Orlix");
  EXPECT_EQ(StoredRecentFiles(), Names{path});

  // A second Save goes to the same file without asking.
  ASSERT_TRUE(Document()->OnCmdMsg(ID_FILE_SAVE, CN_COMMAND, nullptr, nullptr));
  EXPECT_EQ(app->nPrompts, 1);
}

TEST_F(WinAppTest, FilesThatCannotBeOpenedChangeNothingAndAreNamedInTheMessage) {
  StartApp();
  app->OnFileNew();
  std::string good = files.write("good", "");
  app->OpenDocumentFile(good.c_str());
  CProbeDoc* pDoc = Document();
  std::string fifo = files.file("pipe");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  for (const std::string& bad : {files.file("missing"), files.path(), fifo, std::string("/dev/null")}) {
    RecordingMessageBox boxes;
    EXPECT_EQ(app->OpenDocumentFile(bad.c_str()), nullptr) << bad;
    ASSERT_EQ(boxes.boxes.size(), 1u) << bad;
    EXPECT_NE(boxes.boxes[0].text.Find(bad.c_str()), -1) << boxes.boxes[0].text.GetString();
    EXPECT_EQ(Document(), pDoc);
    EXPECT_EQ(pDoc->GetPathName(), CString(good));
    EXPECT_EQ(MainTitle(), "good - Orlix");
    EXPECT_EQ(RecentFiles(), Names{good});
    EXPECT_NE(app->m_pMainWnd, nullptr);
  }
}

TEST_F(WinAppTest, ARecentFileThatNoLongerOpensLeavesTheList) {
  StartApp();
  app->OnFileNew();
  std::string a = files.write("a", ""), b = files.write("b", ""), c = files.write("c", "");
  for (const std::string& p : {a, b, c}) app->OpenDocumentFile(p.c_str());
  EXPECT_EQ(RecentFiles(), (Names{c, b, a}));

  std::filesystem::remove(b);
  RecordingMessageBox boxes;
  ASSERT_TRUE(app->OnCmdMsg(ID_FILE_MRU_FILE2, CN_COMMAND, nullptr, nullptr));
  EXPECT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(RecentFiles(), (Names{c, a}));
  EXPECT_EQ(StoredRecentFiles(), (Names{c, a}));
  EXPECT_EQ(Document()->GetPathName(), CString(c));

  // One that opens moves to the top.
  ASSERT_TRUE(app->OnCmdMsg(ID_FILE_MRU_FILE2, CN_COMMAND, nullptr, nullptr));
  EXPECT_EQ(RecentFiles(), (Names{a, c}));
  EXPECT_EQ(MainTitle(), "a - Orlix");
}

TEST_F(WinAppTest, TheListHoldsFourAndComesBackInTheNextRun) {
  StartApp();
  app->OnFileNew();
  std::vector<std::string> paths;
  for (const char* name : {"1", "2", "3", "4", "5"}) {
    paths.push_back(files.write(name, ""));
    app->OpenDocumentFile(paths.back().c_str());
  }
  Names expected{paths[4], paths[3], paths[2], paths[1]};
  EXPECT_EQ(RecentFiles(), expected);
  EXPECT_TRUE(std::filesystem::exists(config.file("Quorvel/Orlix.conf")));

  app->CloseAllDocuments(TRUE);
  app.reset();
  app = std::make_unique<CProbeApp>();
  StartApp();
  EXPECT_EQ(RecentFiles(), expected);
}

TEST_F(WinAppTest, HandEditedSettingsNeverGiveABadMenuEntry) {
  std::filesystem::create_directories(config.file("Quorvel"));
  config.write("Quorvel/Orlix.conf",
               "[Recent%20File%20List]\n"
               "File1=\n"
               "File2=/home/me/a,b\n"
               "File3=@ByteArray(\\x1\\x2)\n"
               "File4=/home/me/ok\n"
               "File5=/home/me/fifth\n"
               "\n[Recent File List]\nFile1=\"/home/me/tab\\there\"\n"
               "garbage without equals\n\x01\x02\xff\n");
  StartApp();
  for (const std::string& name : RecentFiles()) EXPECT_TRUE(CRecentFileList::IsAcceptablePath(name.c_str())) << name;
  EXPECT_EQ(RecentFiles(), Names{"/home/me/ok"});

  // The next change writes a clean list.
  std::string path = files.write("new", "");
  app->OnFileNew();
  app->OpenDocumentFile(path.c_str());
  EXPECT_EQ(StoredRecentFiles(), (Names{path, "/home/me/ok"}));
}

TEST_F(WinAppTest, TheRecentFileItemBecomesTheEntriesAndComesBackGreyedWhenEmpty) {
  StartApp();
  QMenu popup;
  CMenu* pMenu = CMenu::FromHandle(&popup);
  pMenu->AppendMenu(MF_STRING, ID_FILE_NEW, "&New");
  pMenu->AppendMenu(MF_STRING | MF_GRAYED, ID_FILE_MRU_FILE1, "Recent File");
  pMenu->AppendMenu(MF_SEPARATOR);
  pMenu->AppendMenu(MF_STRING, ID_APP_EXIT, "E&xit");
  auto update = [&]() {
    CCmdUI state;
    state.m_pMenu = pMenu;
    state.m_nIndex = 1;
    state.m_nID = ID_FILE_MRU_FILE1;
    state.m_nIndexMax = static_cast<UINT>(pMenu->GetMenuItemCount());
    app->OnUpdateRecentFileMenu(&state);
    return state;
  };
  auto texts = [&]() {
    std::vector<std::string> result;
    for (int i = 0; i < pMenu->GetMenuItemCount(); ++i) {
      CString text;
      pMenu->GetMenuString(static_cast<UINT>(i), text, MF_BYPOSITION);
      result.push_back(text.str());
    }
    return result;
  };

  CCmdUI empty = update();
  EXPECT_FALSE(empty.m_bEnabled);
  EXPECT_EQ(texts(), (Names{"&New", "Recent File", "", "E&xit"}));

  app->AddToRecentFileList("/x/a & b");
  app->AddToRecentFileList("/x/c");
  CCmdUI filled = update();
  EXPECT_EQ(texts(), (Names{"&New", "&1 /x/c", "&2 /x/a && b", "", "E&xit"}));
  EXPECT_EQ(pMenu->GetMenuItemID(1), static_cast<UINT>(ID_FILE_MRU_FILE1));
  EXPECT_EQ(pMenu->GetMenuItemID(2), static_cast<UINT>(ID_FILE_MRU_FILE2));
  EXPECT_EQ(filled.m_nIndex, 2u);  // the pass goes on after the entries
  EXPECT_EQ(filled.m_nIndexMax, 5u);

  app->GetRecentFileList()->Remove(0);
  app->GetRecentFileList()->Remove(0);
  CCmdUI again = update();
  EXPECT_FALSE(again.m_bEnabled);
  EXPECT_EQ(texts(), (Names{"&New", "Recent File", "", "E&xit"}));
}

TEST_F(WinAppTest, TheFileDialogsOfferAllFilesAndAddNoExtension) {
  for (BOOL bOpen : {TRUE, FALSE}) {
    std::unique_ptr<QFileDialog> pDialog = CWinApp::CreateFileDialog(bOpen, "Untitled", nullptr);
    EXPECT_EQ(pDialog->nameFilters(), QStringList{"All Files (*)"});
    EXPECT_TRUE(pDialog->defaultSuffix().isEmpty());
    EXPECT_EQ(pDialog->acceptMode(), bOpen ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    EXPECT_EQ(pDialog->fileMode(), bOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    EXPECT_FALSE(pDialog->testOption(QFileDialog::DontConfirmOverwrite));
  }
}

TEST_F(WinAppTest, TheFileDialogsListingTellsFileTypesByNameWithoutReadingTheFiles) {
  // PNG bytes under names that do not say so: a listing that read them
  // would call both pictures.
  const std::string png("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
  const QString picture = QString::fromStdString(files.write("picture", png));
  const QString notes = QString::fromStdString(files.write("notes.txt", png));
  std::unique_ptr<QFileDialog> pDialog = CWinApp::CreateFileDialog(TRUE, "", nullptr);
  EXPECT_TRUE(pDialog->testOption(QFileDialog::DontUseNativeDialog));
  auto* pModel = pDialog->findChild<QFileSystemModel*>();
  ASSERT_NE(pModel, nullptr);
  pDialog->setDirectory(QString::fromStdString(files.path()));
  auto typeOf = [pModel](const QString& path) { return pModel->type(pModel->index(path)).toStdString(); };
  ASSERT_TRUE(QTest::qWaitFor([&] { return !typeOf(picture).empty() && !typeOf(notes).empty(); }, 10000));

  const QMimeDatabase mimeDatabase;
  auto comment = [&](const char* name) { return mimeDatabase.mimeTypeForName(name).comment().toStdString(); };
  EXPECT_EQ(typeOf(picture), comment("application/octet-stream"));
  EXPECT_EQ(typeOf(notes), comment("text/plain"));
  EXPECT_NE(typeOf(picture), comment("image/png"));
}

TEST_F(WinAppTest, TheCommandLineDecidesTheStartAndTheExitStatus) {
  struct Case {
    std::vector<const char*> args;
    BOOL bRuns;
    int nExitCode;
    BOOL bWindow;
  };
  std::string existing = files.write("existing", "");
  const Case cases[] = {
      {{}, TRUE, 0, TRUE},
      {{existing.c_str()}, TRUE, 0, TRUE},
      {{"/nowhere/at/all"}, FALSE, 1, FALSE},
      {{"/unregister"}, FALSE, 0, FALSE},
      {{"-UnRegServer"}, FALSE, 0, FALSE},
      {{"/dde"}, TRUE, 0, TRUE},
      {{"/Embedding", existing.c_str()}, TRUE, 0, TRUE},
      {{"/p"}, FALSE, 1, FALSE},
      {{"/p", "/nowhere/at/all"}, FALSE, 1, FALSE},
  };
  for (const Case& c : cases) {
    std::string label;
    for (const char* a : c.args) label += std::string(" ") + a;
    app->CloseAllDocuments(TRUE);
    app.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    app = std::make_unique<CProbeApp>();
    StartApp();
    std::vector<char*> argv{const_cast<char*>("orlix")};
    for (const char* a : c.args) argv.push_back(const_cast<char*>(a));
    app->SetCommandLine(static_cast<int>(argv.size()), argv.data());
    RecordingMessageBox boxes;
    CCommandLineInfo info;
    app->ParseCommandLine(info);
    EXPECT_EQ(app->ProcessShellCommand(info), c.bRuns) << label;
    EXPECT_EQ(app->ExitInstance(), c.nExitCode) << label;
    EXPECT_EQ(app->m_pMainWnd != nullptr, c.bWindow) << label;
  }
}

TEST_F(WinAppTest, AFileNamedAtStartUpIsOpenedWithoutNew) {
  StartApp();
  std::string path = files.write("startup", "");
  ASSERT_NE(app->OpenDocumentFile(path.c_str()), nullptr);
  EXPECT_EQ(Document()->nNewDocuments, 0);
  EXPECT_EQ(Document()->nShapes, 0);
  EXPECT_EQ(MainTitle(), "startup - Orlix");
}

TEST_F(WinAppTest, RelativeNamesAreOpenedAndRememberedAsFullPaths) {
  StartApp();
  std::string path = files.write("relative", "");
  std::filesystem::path previous = std::filesystem::current_path();
  std::filesystem::current_path(files.path());
  CDocument* pDoc = app->OpenDocumentFile("./sub/../relative");
  std::filesystem::current_path(previous);
  ASSERT_NE(pDoc, nullptr);
  EXPECT_EQ(pDoc->GetPathName(), CString(std::filesystem::path(path).lexically_normal().string()));
  EXPECT_EQ(RecentFiles(), Names{std::filesystem::path(path).lexically_normal().string()});
}

// A signal to end the program calls EndRun: the run ends through ExitInstance
// even while a modal box waits, and the box's question is not answered Yes.
TEST_F(WinAppTest, EndRunEndsTheRunFromInsideAModalBox) {
  StartApp();
  app->OnFileNew();
  ASSERT_NE(app->m_pMainWnd, nullptr);
  CQtMessageBoxPresenter presenter("Orlix");
  CMessageBoxPresenter* pPrevious = AfxSetMessageBoxPresenter(&presenter);
  bool bGuardFired = false;
  QTimer guard;  // a run that does not end fails the test instead of hanging
  guard.setSingleShot(true);
  QObject::connect(&guard, &QTimer::timeout, [&] {
    bGuardFired = true;
    if (QWidget* box = QApplication::activeModalWidget()) box->close();
    QCoreApplication::exit(1);
  });
  guard.start(20000);
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (QApplication::activeModalWidget() != nullptr) app->EndRun();
  });
  poll.start(10);
  int nAnswer = 0;
  QTimer::singleShot(0, [&] { nAnswer = AfxMessageBox("Replace it?", MB_YESNO | MB_DEFBUTTON2); });

  EXPECT_EQ(app->Run(), 0);
  EXPECT_FALSE(bGuardFired) << "the run did not end";
  EXPECT_NE(nAnswer, 0) << "the box never came up";
  EXPECT_NE(nAnswer, IDYES);
  AfxSetMessageBoxPresenter(pPrevious);
}

// Asked for while InitInstance showed a box, before the run: the event loop
// does not start at all.
TEST_F(WinAppTest, EndRunBeforeTheRunKeepsTheEventLoopFromStarting) {
  StartApp();
  app->OnFileNew();
  ASSERT_NE(app->m_pMainWnd, nullptr);
  bool bLoopRan = false;
  QTimer loop;
  QObject::connect(&loop, &QTimer::timeout, [&] {
    bLoopRan = true;
    QCoreApplication::exit(1);
  });
  loop.start(0);
  app->EndRun();
  EXPECT_EQ(app->Run(), 0);
  EXPECT_FALSE(bLoopRan);
  loop.stop();
  // The end request still stands and would end every later test's loops at
  // once; a run of the application's own loop clears it.
  QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
  QCoreApplication::exec();
}

// Any byte string is a file name on Linux: the list keeps the bytes through
// the settings file, shows what cannot be shown as replacement characters and
// opens the real file after a restart.
TEST_F(WinAppTest, ARecentFileReopensByItsExactNameAfterARestart) {
  const struct {
    const char* what;
    std::string name;
    const char16_t* shown;
  } cases[] = {
      {"ASCII", "scene", u"scene"},
      {"UTF-8", "sc\xc3\xa8ne \xe6\x97\xa5", u"sc\u00e8ne \u65e5"},
      {"not UTF-8", "sc\xe8ne\xff", u"sc\ufffdne\ufffd"},
      {"a backslash", "back\\slash \\x41", u"back\\slash \\x41"},
      {"= and ;", "a=b;c", u"a=b;c"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string path = files.write(c.name, "");
    StartApp();
    app->OnFileNew();
    ASSERT_NE(app->OpenDocumentFile(path.c_str()), nullptr);
    app->CloseAllDocuments(TRUE);
    app.reset();

    app = std::make_unique<CProbeApp>();
    StartApp();
    ASSERT_EQ(RecentFiles(), Names{path});
    QMenu popup;
    CMenu* pMenu = CMenu::FromHandle(&popup);
    pMenu->AppendMenu(MF_STRING | MF_GRAYED, ID_FILE_MRU_FILE1, "Recent File");
    CCmdUI state;
    state.m_pMenu = pMenu;
    state.m_nID = ID_FILE_MRU_FILE1;
    state.m_nIndexMax = 1;
    app->OnUpdateRecentFileMenu(&state);
    EXPECT_TRUE(popup.actions().front()->text().endsWith(QString::fromStdU16String(c.shown)))
        << popup.actions().front()->text().toStdString();

    RecordingMessageBox boxes;
    ASSERT_TRUE(app->OnCmdMsg(ID_FILE_MRU_FILE1, CN_COMMAND, nullptr, nullptr));
    EXPECT_TRUE(boxes.boxes.empty()) << boxes.boxes.front().text.GetString();
    ASSERT_NE(Document(), nullptr);
    EXPECT_EQ(Document()->GetPathName().str(), path);
    EXPECT_EQ(QString::fromUtf8(MainTitle().GetString()), QString::fromStdU16String(c.shown) + " - Orlix");
    EXPECT_EQ(RecentFiles(), Names{path});
    app->CloseAllDocuments(TRUE);
    app.reset();
    app = std::make_unique<CProbeApp>();
    std::filesystem::remove(config.file("Quorvel/Orlix.conf"));
  }
}
