// The Open and Save As dialog takes names as they are: quotes, bytes that
// are not UTF-8, the name it offers; Save As asks one question at most, and
// its listing shows sizes and dates whole.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QApplication>
#include <QHeaderView>
#include <QLineEdit>
#include <QListView>
#include <QLocale>
#include <QMessageBox>
#include <QTest>
#include <QTreeView>

#include <ctime>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/qt/app/FileDialog.h"
#include "tests/platform/qt/app/WinAppFixture.h"
#include "tests/support/ModalRun.h"
#include "tests/support/UnprivilegedUser.h"

using orlix::qt::FileDialog;

namespace {

struct Outcome {
  int nResult = -1;
  QByteArray path;
  bool bAsked = false;  // the dialog asked whether to replace the file
};

// Runs the dialog and presses Enter in its name field. The dialog's own
// question, where one is expected, is answered; one not expected is closed
// by the modal watchdog, which fails the test.
Outcome EnterOnName(FileDialog& dialog, std::optional<QMessageBox::StandardButton> answer = std::nullopt) {
  Outcome outcome;
  WhenAModalWindowRuns([&](QWidget*) {
    if (answer) {
      WhenAModalWindowRuns([&](QWidget* pBox) {
        auto* pMessage = qobject_cast<QMessageBox*>(pBox);
        ASSERT_NE(pMessage, nullptr) << "not a message box: " << pBox->metaObject()->className();
        outcome.bAsked = true;
        EXPECT_TRUE(pMessage->text().contains(QStringLiteral("already exists"))) << pMessage->text().toStdString();
        pMessage->button(*answer)->click();
        // No leaves the file dialog open: end it here.
        if (*answer == QMessageBox::No) QTimer::singleShot(0, &dialog, &QDialog::reject);
      });
    }
    QTest::keyClick(dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit")), Qt::Key_Return);
  });
  outcome.nResult = dialog.exec();
  outcome.path = dialog.ChosenPath();
  return outcome;
}

QModelIndex RowShownAs(const QAbstractItemView& view, const QString& name) {
  const QAbstractItemModel* pModel = view.model();
  for (int row = 0; row < pModel->rowCount(view.rootIndex()); ++row) {
    const QModelIndex index = pModel->index(row, 0, view.rootIndex());
    if (index.data().toString() == name) return index;
  }
  return QModelIndex();
}

}  // namespace

using FileDialogTest = WinAppTest;

// Enter on the name offered, or typed, uses it as it stands: a double quote
// is part of the name, and so is a byte that is not UTF-8.
TEST_F(FileDialogTest, TheNameOfferedIsTheNameUsedWhateverItHolds) {
  const char* const names[] = {"sp ace 'q\" d.txt", "\"quoted\"", "a \"b\" \"c\"", "sc\xffne.txt"};
  for (bool bOpen : {true, false}) {
    for (const char* pszName : names) {
      SCOPED_TRACE(std::string(bOpen ? "Open " : "Save As ") + pszName);
      TempDir dir;
      // Open needs the file; Save As offers a new name.
      const std::string path = bOpen ? dir.write(pszName, "") : dir.file(pszName);
      FileDialog dialog(bOpen, nullptr);
      dialog.Propose(QByteArray::fromStdString(path));
      const Outcome outcome = EnterOnName(dialog);
      EXPECT_EQ(outcome.nResult, QDialog::Accepted);
      EXPECT_EQ(outcome.path.toStdString(), path);
      EXPECT_EQ(TempDir::namesIn(dir.path()).size(), bOpen ? 1u : 0u);
    }
  }
}

// One question at most: the dialog's own for an empty file that can be
// written; none for a file that holds data (the document asks) or one that
// cannot be written (the document says why).
TEST_F(FileDialogTest, SaveAsAsksItsOwnQuestionOnlyForAnEmptyFileItCanReplace) {
  struct Case {
    const char* name;
    const char* pszContents;
    mode_t mode;
    std::optional<QMessageBox::StandardButton> answer;  // the question expected, and its answer
    int nResult;
  };
  const Case cases[] = {
      {"empty, Yes", "", 0644, QMessageBox::Yes, QDialog::Accepted},
      {"empty, No", "", 0644, QMessageBox::No, QDialog::Rejected},
      {"holds data", "notes\n", 0644, std::nullopt, QDialog::Accepted},
      {"empty, read-only", "", 0444, std::nullopt, QDialog::Accepted},
      {"holds data, read-only", "notes\n", 0444, std::nullopt, QDialog::Accepted},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    const std::string path = dir.write("sp ace 'q\" d.txt", c.pszContents);
    ASSERT_EQ(::chmod(path.c_str(), c.mode), 0);
    UnprivilegedUser user(dir.path());  // root may write anything
    ASSERT_TRUE(user.active()) << "cannot take the ids of user nobody";
    FileDialog dialog(false, nullptr);
    dialog.Propose(QByteArray::fromStdString(path));
    const Outcome outcome = EnterOnName(dialog, c.answer);
    EXPECT_EQ(outcome.bAsked, c.answer.has_value());
    EXPECT_EQ(outcome.nResult, c.nResult);
    if (c.nResult == QDialog::Accepted) {
      EXPECT_EQ(outcome.path.toStdString(), path);
    }
    EXPECT_EQ(TempDir::read(path), c.pszContents);
    EXPECT_EQ(TempDir::namesIn(dir.path()).size(), 1u);
  }
}

// Qt's own listing leaves out a name that is not UTF-8; the dialog lists it
// with replacement characters and opens the file by its real bytes.
TEST_F(FileDialogTest, AFileWhoseNameIsNotUtf8IsListedAndOpenedByItsBytes) {
  StartApp();
  const std::string real = files.write(
      "sc\xff"
      "ne \xfe.txt",
      "12345");
  const std::string plain = files.write("plain.txt", "");
  const QString shown = QString::fromUtf8("sc\xef\xbf\xbdne \xef\xbf\xbd.txt");
  WhenAModalWindowRuns([&](QWidget* pWindow) {
    auto* pDialog = static_cast<QFileDialog*>(pWindow);
    auto* pList = pDialog->findChild<QListView*>(QStringLiteral("listView"));
    auto* pTree = pDialog->findChild<QTreeView*>(QStringLiteral("treeView"));
    ASSERT_TRUE(pList != nullptr && pTree != nullptr);
    QModelIndex row;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (row = RowShownAs(*pList, shown)).isValid(); }, 10000))
        << "the file is not listed";
    // It stays listed through another sort and a visit to another folder.
    pDialog->setViewMode(QFileDialog::Detail);
    pTree->sortByColumn(0, Qt::DescendingOrder);
    pDialog->setDirectory(QString::fromStdString(config.path()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !RowShownAs(*pTree, shown).isValid(); }, 10000));
    pDialog->setDirectory(QString::fromStdString(files.path()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return (row = RowShownAs(*pTree, shown)).isValid(); }, 10000))
        << "the file is not listed again";
    EXPECT_EQ(row.siblingAtColumn(1).data().toString().toStdString(),
              QLocale::system().formattedDataSize(5).toStdString());
    pTree->scrollTo(row);
    QTest::mouseDClick(pTree->viewport(), Qt::LeftButton, {}, pTree->visualRect(row).center());
  });
  CString name = plain.c_str();  // offered, in that folder
  ASSERT_TRUE(app->CWinApp::DoPromptFileName(name, TRUE));
  EXPECT_EQ(name.str(), real);
  ASSERT_NE(app->OpenDocumentFile(name), nullptr);
  EXPECT_EQ(Document()->GetPathName().str(), real);
}

TEST_F(FileDialogTest, TheSizeAndDateColumnsShowTheirContentsWhole) {
  // As many digits as a size is written with, and a date late in the year.
  const std::string path = files.file("big");
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT, 0644);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(::ftruncate(fd, (off_t(1) << 30) - 1), 0) << "cannot make a sparse file in " << files.path();
  ::close(fd);
  std::tm late{};
  late.tm_year = QDate::currentDate().year() - 1900;
  late.tm_mon = 11;
  late.tm_mday = 28;
  late.tm_hour = 22;
  late.tm_min = 58;
  const timespec times[2] = {{std::mktime(&late), 0}, {std::mktime(&late), 0}};
  ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);

  FileDialog dialog(true, nullptr);
  dialog.setViewMode(QFileDialog::Detail);
  dialog.setDirectory(QString::fromStdString(files.path()));
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  auto* pTree = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
  ASSERT_NE(pTree, nullptr);
  auto* pList = dialog.findChild<QListView*>(QStringLiteral("listView"));
  QModelIndex row;
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        row = RowShownAs(*pList, QStringLiteral("big"));
        return row.isValid() && !row.siblingAtColumn(1).data().toString().isEmpty();
      },
      10000));
  const QAbstractItemView& view = *pTree;  // where the size hint is public
  for (int nColumn : {1, 3}) {
    const QString text = row.siblingAtColumn(nColumn).data().toString();
    EXPECT_GE(pTree->header()->sectionSize(nColumn), view.sizeHintForColumn(nColumn)) << text.toStdString();
  }
  dialog.hide();
}
