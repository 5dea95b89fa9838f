// Printing and Print Direct of a frame with one view: the page as the
// mapping puts it, the dialogs, the printer choice and the job's title.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRegularExpression>

#include <functional>
#include <utility>

#include "platform/qt/print/PrintCommands.h"
#include "platform/qt/print/PrintPreviewMode.h"
#include "platform/qt/windows/WidgetHandle.h"
#include "tests/platform/qt/PrintFixture.h"
#include "tests/support/ModalRun.h"
#include "tests/support/RecordingMessageBox.h"

using orlix::qt::PrintPreviewMode;

namespace {

// A wide client area fills the printable area's width, a tall one its height.
TEST_F(PrintTest, PrintGivesOnePageWithTheOutlinesWhereThePageMappingPutsThem) {
  for (const bool bTall : {false, true}) {
    SCOPED_TRACE(bTall ? "tall client area" : "wide client area");
    if (bTall) {
      orlix::qt::WidgetOf(*m_pFrame)->resize(300, 760);
      QApplication::processEvents();
    }
    const CRect client = ClientRect();
    ASSERT_GT(client.Width(), 0);
    m_pView->draws.clear();
    m_pView->nBegin = m_pView->nEnd = m_nDialogs = 0;
    QFile::remove(QString::fromStdString(m_pdf));
    const PrintOutcome outcome = PrintCommand(ID_FILE_PRINT);
    EXPECT_EQ(m_nDialogs, 1);
    EXPECT_EQ(outcome, PrintOutcome::Printed);
    EXPECT_EQ(m_pView->nBegin, 1);
    EXPECT_EQ(m_pView->nEnd, 1);
    ASSERT_EQ(m_pView->PrintedDraws(), 1);
    // The window extent came from the view's client area, not from the page.
    EXPECT_EQ(m_pView->draws.back().windowExt, CSize(client.Width(), client.Height()));

    const std::vector<QImage> pages = Rasterize(m_pdf);
    ASSERT_EQ(pages.size(), 1u);
    const QPrinter& printer = PrinterSetting::Shared().Printer();
    const QRectF area = printer.pageRect(QPrinter::DevicePixel);
    EXPECT_EQ(area.height() / client.Height() < area.width() / client.Width(), bTall);
    const CSize size(client.Width(), client.Height());
    for (const auto& house : kHouses) {
      for (int i = 1; i < 6; ++i) {
        const double mx = (house[i - 1][0] + house[i][0]) / 2.0;
        const double my = (house[i - 1][1] + house[i][1]) / 2.0;
        EXPECT_TRUE(DarkNear(pages[0], Expected(printer, size, mx, my)))
            << "edge ends at " << house[i][0] << "," << house[i][1];
      }
    }
    // Inside the largest outline, between the others, and beyond them: blank.
    EXPECT_FALSE(DarkNear(pages[0], Expected(printer, size, 35, 35)));
    EXPECT_FALSE(DarkNear(pages[0], Expected(printer, size, 100, 100)));
    EXPECT_FALSE(DarkNear(pages[0], Expected(printer, size, -20, 20)));
  }
}

// The real print dialog: it offers printing to a PDF file, with or without
// printers, and Cancel abandons the job.
TEST_F(PrintTest, TheSystemsPrintDialogPrintsToAFileOrIsCancelled) {
  PrinterSetting::Shared().SetPrintDialogRunner(nullptr);
  QPrinter& printer = PrinterSetting::Shared().Printer();
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(QString::fromStdString(m_pdf));
  auto answer = [](bool bAccept) {
    WhenAModalWindowRuns([bAccept](QWidget* pWindow) {
      auto* pDialog = qobject_cast<QPrintDialog*>(pWindow);
      ASSERT_NE(pDialog, nullptr) << pWindow->metaObject()->className();
      if (bAccept)
        pDialog->accept();
      else
        pDialog->reject();
    });
  };
  answer(false);
  EXPECT_EQ(PrintCommand(ID_FILE_PRINT), PrintOutcome::Cancelled);
  EXPECT_FALSE(QFile::exists(QString::fromStdString(m_pdf)));
  answer(true);
  EXPECT_EQ(PrintCommand(ID_FILE_PRINT), PrintOutcome::Printed);
  EXPECT_TRUE(QFile::exists(QString::fromStdString(m_pdf)));
  EXPECT_EQ(m_pView->PrintedDraws(), 1);
}

TEST_F(PrintTest, CancelledDialogPrintsNothingAndChangesNothing) {
  m_bAcceptDialog = false;
  const CRect client = ClientRect();
  QWidget* pFocus = QApplication::focusWidget();
  const PrintOutcome outcome = PrintCommand(ID_FILE_PRINT);
  EXPECT_EQ(m_nDialogs, 1);
  EXPECT_EQ(outcome, PrintOutcome::Cancelled);
  EXPECT_EQ(m_pView->nBegin, 0);
  EXPECT_EQ(m_pView->PrintedDraws(), 0);
  EXPECT_FALSE(QFile::exists(QString::fromStdString(m_pdf)));
  EXPECT_EQ(ClientRect(), client);
  EXPECT_TRUE(orlix::qt::WidgetOf(*m_pView)->isVisible());
  EXPECT_EQ(QApplication::focusWidget(), pFocus);
}

// What an accepted Print or Print Setup chose, here printing to a file, is
// where Print Direct goes, at once.
TEST_F(PrintTest, PrintDirectSkipsTheDialogAndUsesTheChoiceOfAnAcceptedDialog) {
  PrinterSetting::Shared().SetSetupDialogRunner([this](QPrinter& printer, QWidget*) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(m_pdf));
    return true;
  });
  const std::pair<const char*, std::function<void()>> dialogs[] = {
      {"Print", [this] { Command(ID_FILE_PRINT); }},
      {"Print Setup", [this] { orlix::qt::PrintCommandsInUse()->FilePrintSetup(orlix::qt::WidgetOf(*m_pFrame)); }},
  };
  for (const auto& [name, choose] : dialogs) {
    SCOPED_TRACE(name);
    PrinterSetting::Shared().ForgetDialogChoice();
    choose();
    EXPECT_TRUE(PrinterSetting::Shared().HasDialogChoice());
    QFile::remove(QString::fromStdString(m_pdf));
    m_nDialogs = 0;
    m_pView->draws.clear();
    const PrintOutcome outcome = PrintCommand(ID_FILE_PRINT_DIRECT);
    EXPECT_EQ(m_nDialogs, 0);
    EXPECT_EQ(outcome, PrintOutcome::Printed);
    EXPECT_EQ(m_pView->PrintedDraws(), 1);
    EXPECT_TRUE(QFile::exists(QString::fromStdString(m_pdf)));
    EXPECT_EQ(CCmdTarget::GetCurrentCommandID(), 0u);
  }
}

TEST_F(PrintTest, PrintDirectWithoutItsPrinterSaysSoAndPrintsNothing) {
  RecordingMessageBox boxes;
  const PrintOutcome outcome = PrintCommand(ID_FILE_PRINT_DIRECT, "Orlix No Such Printer");
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_NE(boxes.boxes[0].text.str().find("Orlix No Such Printer"), std::string::npos);
  EXPECT_EQ(outcome, PrintOutcome::Failed);
  EXPECT_EQ(m_pView->nBegin, 0);
  EXPECT_EQ(m_nDialogs, 0);

  // The request's printer ended with its command: the next direct job looks
  // for the default printer.
  ASSERT_TRUE(QPrinterInfo::defaultPrinter().isNull())
      << "the test process should see no print service, but CUPS_SERVER=" << qgetenv("CUPS_SERVER").toStdString()
      << " has a default printer";
  Command(ID_FILE_PRINT_DIRECT);
  ASSERT_EQ(boxes.boxes.size(), 2u);
  EXPECT_NE(boxes.boxes[1].text.str().find("No default printer"), std::string::npos);
  EXPECT_EQ(m_pView->nBegin, 0);

  // A target the setting holds without a dialog having chosen it (a fresh
  // printer names whichever printer it finds first) is not the default: a
  // cancelled dialog chooses nothing either.
  m_bAcceptDialog = false;
  Command(ID_FILE_PRINT);
  QPrinter& printer = PrinterSetting::Shared().Printer();
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(QString::fromStdString(m_pdf));
  const PrintOutcome withoutChoice = PrintCommand(ID_FILE_PRINT_DIRECT);
  ASSERT_EQ(boxes.boxes.size(), 3u);
  EXPECT_NE(boxes.boxes[2].text.str().find("No default printer"), std::string::npos);
  EXPECT_EQ(withoutChoice, PrintOutcome::Failed);
  EXPECT_EQ(m_pView->nBegin, 0);
  EXPECT_FALSE(QFile::exists(QString::fromStdString(m_pdf)));
}

// Print Setup is the system's dialog over the shared printer, with the
// printers, printing to a file and, behind Properties, the paper and its
// orientation; what it keeps is what Print Direct and Print Preview use.
TEST_F(PrintTest, PrintSetupChoosesThePrinterAndPageThatPrintDirectAndPreviewUse) {
  bool bPropertiesOffered = false;
  WhenAModalWindowRuns([&bPropertiesOffered](QWidget* pModal) {
    if (auto* pDialog = qobject_cast<QPrintDialog*>(pModal)) {
      auto* pProperties = pDialog->findChild<QPushButton*>(QStringLiteral("properties"));
      bPropertiesOffered = pProperties != nullptr && pProperties->isVisibleTo(pDialog);
    }
    pModal->close();
  });
  orlix::qt::PrintCommandsInUse()->FilePrintSetup(orlix::qt::WidgetOf(*m_pFrame));
  EXPECT_TRUE(bPropertiesOffered);

  PrinterSetting::Shared().SetSetupDialogRunner([this](QPrinter& printer, QWidget*) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(m_pdf));
    printer.setPageOrientation(QPageLayout::Landscape);
    return true;
  });
  orlix::qt::PrintCommandsInUse()->FilePrintSetup(orlix::qt::WidgetOf(*m_pFrame));
  Command(ID_FILE_PRINT_DIRECT);
  EXPECT_EQ(m_nDialogs, 0);
  const std::vector<QImage> pages = Rasterize(m_pdf);
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_GT(pages[0].width(), pages[0].height());
  Command(ID_FILE_PRINT_PREVIEW);
  PrintPreviewMode* pMode = PrintPreviewMode::Of(*m_pFrame);
  ASSERT_NE(pMode, nullptr);
  EXPECT_EQ(pMode->Preview()->orientation(), QPageLayout::Landscape);
  pMode->Close();
}

// Print's dialog offers a PDF named after the document, from the menu and
// from the preview alike; a PDF named after the last document follows the
// next one, and a name of the user's own stays.
TEST_F(PrintTest, ThePrintDialogOffersAPdfNamedAfterTheDocument) {
  PrinterSetting::Shared().SetPrintDialogRunner(nullptr);
  QPrinter& printer = PrinterSetting::Shared().Printer();
  auto offered = [this](bool bFromPreview) {
    QString name;
    bool bShown = false;
    WhenAModalWindowRuns([&](QWidget* pWindow) {
      bShown = true;
      auto* pDialog = qobject_cast<QPrintDialog*>(pWindow);
      ASSERT_NE(pDialog, nullptr) << pWindow->metaObject()->className();
      auto* pField = pDialog->findChild<QLineEdit*>(QStringLiteral("filename"));
      ASSERT_NE(pField, nullptr) << "the dialog has no file name field";
      name = pField->text();
      pDialog->reject();
    });
    if (bFromPreview) {
      Command(ID_FILE_PRINT_PREVIEW);
      PrintPreviewMode* pMode = PrintPreviewMode::Of(*m_pFrame);
      EXPECT_NE(pMode, nullptr);
      if (pMode != nullptr) pMode->Print();
    } else {
      Command(ID_FILE_PRINT);
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return bShown; }, 20000)) << "no print dialog";
    return name;
  };

  m_pDoc->SetTitle("Untitled");
  for (bool bFromPreview : {false, true}) {
    const QString name = offered(bFromPreview);
    EXPECT_TRUE(QDir::isAbsolutePath(name)) << name.toStdString();
    EXPECT_EQ(QFileInfo(name).fileName().toStdString(), "Untitled.pdf") << "from preview: " << bFromPreview;
  }
  m_pDoc->SetPathName("/home/me/notes.txt", FALSE);
  EXPECT_EQ(QFileInfo(offered(true)).fileName().toStdString(), "notes.pdf");

  // As if the name offered had been accepted, in a folder of the user's.
  printer.setOutputFileName(QString::fromStdString(m_dir.file("notes.pdf")));
  m_pDoc->SetPathName("/home/me/house & garden", FALSE);
  EXPECT_EQ(offered(false).toStdString(), m_dir.file("house & garden.pdf"));
  printer.setOutputFileName(QString::fromStdString(m_pdf));
  EXPECT_EQ(offered(false).toStdString(), m_pdf);
}

// The print job, and so the PDF's title, is named after the document.
TEST_F(PrintTest, TheJobAndThePdfTitleAreTheDocumentsTitle) {
  const QString pdfinfo = QStandardPaths::findExecutable("pdfinfo");
  ASSERT_FALSE(pdfinfo.isEmpty()) << "pdfinfo is missing (Debian package poppler-utils)";
  const struct {
    const char* path;  // or null for a document without a file
    const char* title;
  } cases[] = {
      {nullptr, "Untitled"},
      {"/home/me/house & garden", "house & garden"},
      {"/home/me/sc\xc3\xa8ne", "sc\xc3\xa8ne"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    if (c.path != nullptr)
      m_pDoc->SetPathName(c.path, FALSE);
    else
      m_pDoc->SetTitle("Untitled");
    QFile::remove(QString::fromStdString(m_pdf));
    const PrintOutcome outcome = PrintCommand(ID_FILE_PRINT);
    ASSERT_EQ(outcome, PrintOutcome::Printed);
    EXPECT_EQ(PrinterSetting::Shared().Printer().docName(), QString::fromUtf8(c.title));
    QProcess info;
    info.start(pdfinfo, {QString::fromStdString(m_pdf)});
    ASSERT_TRUE(info.waitForFinished(30000));
    const QString output = QString::fromUtf8(info.readAllStandardOutput());
    EXPECT_TRUE(output.contains(
        QRegularExpression(QStringLiteral("^Title: +") + QRegularExpression::escape(QString::fromUtf8(c.title)) + "$",
                           QRegularExpression::MultilineOption)))
        << output.toStdString();
  }
}

}  // namespace
