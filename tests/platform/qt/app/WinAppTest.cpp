// The application object: New, Open and Save As through its one template,
// the file dialogs, the command line and how a run ends.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QMimeDatabase>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/CCmdUI.h"
#include "platform/core/CDocument.h"
#include "platform/core/CFrameWnd.h"
#include "platform/core/CMenu.h"
#include "platform/core/CSingleDocTemplate.h"
#include "platform/core/CView.h"
#include "platform/core/CWinApp.h"
#include "platform/qt/app/QtAppHost.h"
#include "platform/qt/windows/QtMessageBox.h"
#include "tests/platform/qt/PaintingTestApp.h"
#include "tests/platform/qt/app/WinAppFixture.h"
#include "tests/support/RecordingMessageBox.h"
#include "tests/support/TempDir.h"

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

TEST_F(WinAppTest, TheFileDialogsOfferAllFilesAndAddNoExtension) {
  for (bool bOpen : {true, false}) {
    std::unique_ptr<QFileDialog> pDialog = orlix::qt::CreateFileDialog(bOpen, "Untitled", nullptr);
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
  std::unique_ptr<QFileDialog> pDialog = orlix::qt::CreateFileDialog(true, "", nullptr);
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
    CCommandLineInfo info;
    RestartWithCommandLine(c.args, info);
    RecordingMessageBox boxes;
    EXPECT_EQ(app->ProcessShellCommand(info), c.bRuns) << label;
    EXPECT_EQ(app->ExitInstance(), c.nExitCode) << label;
    EXPECT_EQ(app->m_pMainWnd != nullptr, c.bWindow) << label;
  }
}

// The user who started the program from a desktop sees the box; a script
// reads the same text on standard error.
TEST_F(WinAppTest, APrintSwitchThatFailsSaysWhyInABoxAndOnStandardError) {
  const std::string existing = files.write("existing", "");
  const struct {
    std::vector<const char*> args;
    std::string reason;
  } cases[] = {
      {{"/p"}, "No file named to print."},
      {{"/pt", existing.c_str()}, "No printer named to print on"},
      {{"/p", "/nowhere/at/all"}, "/nowhere/at/all"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reason);
    CCommandLineInfo info;
    RestartWithCommandLine(c.args, info);
    RecordingMessageBox boxes;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(app->ProcessShellCommand(info));
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(app->ExitInstance(), 1);
    ASSERT_EQ(boxes.boxes.size(), 1u);
    std::string text = boxes.boxes.front().text.str();
    EXPECT_NE(text.find(c.reason), std::string::npos) << text;
    std::replace(text.begin(), text.end(), '\n', ' ');
    EXPECT_EQ(said, "orlix: " + text + "\n");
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

// A signal to end the program calls EndRun: the run ends through ExitInstance
// even while a modal box waits, and the box's question is not answered Yes.
TEST_F(WinAppTest, EndRunEndsTheRunFromInsideAModalBox) {
  StartApp();
  app->OnFileNew();
  ASSERT_NE(app->m_pMainWnd, nullptr);
  orlix::qt::QtMessageBoxPresenter presenter("Orlix");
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
