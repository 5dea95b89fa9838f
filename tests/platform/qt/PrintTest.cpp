// Printing, Print Direct, print preview and the help commands of a frame
// with one view, printed to PDF files and read back with pdftoppm.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QTimer>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include <cmath>
#include <functional>

#include "platform/core/CDocument.h"
#include "platform/core/resources/Resources.h"
#include "platform/qt/CDC.h"
#include "platform/qt/CFrameWnd.h"
#include "platform/qt/CMenu.h"
#include "platform/qt/CStatusBar.h"
#include "platform/qt/CToolBar.h"
#include "platform/qt/CView.h"
#include "platform/qt/FrameHelp.h"
#include "platform/qt/HelpWindow.h"
#include "platform/qt/PrintCommands.h"
#include "platform/qt/PrintPreviewMode.h"
#include "platform/qt/PrinterSetting.h"
#include "tests/platform/qt/PaintingTestApp.h"
#include "tests/support/ModalRun.h"
#include "tests/support/RecordingMessageBox.h"
#include "tests/support/TempDir.h"

using orlix::qt::HelpWindow;
using orlix::qt::PrinterSetting;
using orlix::qt::PrintPreviewMode;

namespace {

// The three house outlines of a new scene, as the drawing routine issues
// them (depths 20, 50 and 70, scale 10, eye at the origin).
const int kHouses[3][6][2] = {
    {{0, 50}, {0, 0}, {50, 0}, {50, 50}, {25, 75}, {0, 50}},
    {{0, 20}, {0, 0}, {20, 0}, {20, 20}, {10, 30}, {0, 20}},
    {{0, 14}, {0, 0}, {14, 0}, {14, 14}, {7, 21}, {0, 14}},
};

// Holds no drawing data: the view draws constants. The frame's create context needs a document,
// and the last test sets its path and title to see what a print job is named.
class CHouseDoc : public CDocument {
  DECLARE_DYNCREATE(CHouseDoc)
};
IMPLEMENT_DYNCREATE(CHouseDoc, CDocument)

struct DrawRecord {
  // Separates draws for a print job or a preview from ordinary repaints, which can come at any
  // event processing and must not disturb the counts.
  BOOL bPrinting;
  // The client size this draw used as its window extent, so that a test can compare it with the
  // size it measured before sending the command.
  CSize windowExt;
};

// Screen, preview and printer output run through the same OnDraw, and the view logs what was asked
// of it. Tests send a command to the frame, then read this log instead of hooking the print code.
class CHouseView : public CView {
  DECLARE_DYNCREATE(CHouseView)

public:
  // In call order, so back() is the latest draw. Nothing here empties it: a test that counts the
  // draws of one command clears it first.
  std::vector<DrawRecord> draws;
  // A printed job raises this and nEnd by one each; a cancelled or failed one must leave this at
  // 0.
  int nBegin = 0;
  int nEnd = 0;

  // The drawing routine's calls: isotropic mapping over the client area.
  void OnDraw(CDC* pDC) override {
    ::SetMapMode(pDC->m_hDC, MM_ISOTROPIC);
    CRect rc;
    // The view's client area is asked for even when pDC is a printer's, so the window extent in a
    // print is that of the window and not of the page.
    GetClientRect(&rc);
    pDC->SetWindowExt(rc.Width(), rc.Height());
    // Puts logical (0, 0) a quarter of the width from the left and halfway down. A 600 by 400
    // client area gives the origin (-150, 200). Both divisions drop the remainder, and Expected
    // repeats them the same way, so the two must change together.
    pDC->SetWindowOrg(-(rc.Width() / 4), rc.Height() / 2);
    for (const auto& house : kHouses) {
      // The sixth point of an outline repeats its first, so one MoveTo and five LineTo calls close
      // the shape.
      pDC->MoveTo(house[0][0], house[0][1]);
      for (int i = 1; i < 6; ++i) pDC->LineTo(house[i][0], house[i][1]);
    }
    draws.push_back({pDC->IsPrinting(), CSize(rc.Width(), rc.Height())});
  }
  void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) override {
    ++nBegin;
    CView::OnBeginPrinting(pDC, pInfo);
  }
  void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo) override {
    ++nEnd;
    CView::OnEndPrinting(pDC, pInfo);
  }
  // Counts draws made for a print or a preview. A BOOL may hold any nonzero value for true, hence
  // the choice of 1 or 0 rather than a sum of the flags.
  int PrintedDraws() const {
    int n = 0;
    for (const DrawRecord& d : draws) n += d.bPrinting ? 1 : 0;
    return n;
  }

  DECLARE_MESSAGE_MAP()
};
// Print and Print Direct reach the same handler, yet the tests expect a dialog from the first and
// none from the second, so the command ID has to make the difference.
IMPLEMENT_DYNCREATE(CHouseView, CView)
BEGIN_MESSAGE_MAP(CHouseView, CView)
  ON_COMMAND(ID_FILE_PRINT, CView::OnFilePrint)
  ON_COMMAND(ID_FILE_PRINT_DIRECT, CView::OnFilePrint)
  ON_COMMAND(ID_FILE_PRINT_PREVIEW, CView::OnFilePrintPreview)
END_MESSAGE_MAP()

class CHouseFrame : public CFrameWnd {
  DECLARE_DYNCREATE(CHouseFrame)

public:
  CToolBar m_wndToolBar;
  CStatusBar m_wndStatusBar;

  // Answers WM_CREATE, where -1 makes the creation of the window fail. The base class goes first
  // because the bars are created with this frame as their parent.
  int OnCreate(LPCREATESTRUCT lpcs) {
    if (CFrameWnd::OnCreate(lpcs) == -1) return -1;
    // The 0 is a separator and takes up an index of its own, which makes ID_FILE_PRINT button 2,
    // the index the help tests pass to GetButtonWidget. Reordering the buttons means changing
    // those calls.
    static const UINT buttons[] = {ID_FILE_NEW, 0, ID_FILE_PRINT, ID_CONTEXT_HELP};
    // The separator comes first and so is pane 0, the message line that the help tests read with
    // GetPaneText(0).
    static const UINT indicators[] = {ID_SEPARATOR, ID_INDICATOR_CAPS};
    // The 4 here and the 2 below are the lengths of the arrays and must follow them when entries
    // are added or removed.
    if (!m_wndToolBar.CreateEx(this) || !m_wndToolBar.SetButtons(buttons, 4)) return -1;
    if (!m_wndStatusBar.Create(this) || !m_wndStatusBar.SetIndicators(indicators, 2)) return -1;
    return 0;
  }

  DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(CHouseFrame, CFrameWnd)
BEGIN_MESSAGE_MAP(CHouseFrame, CFrameWnd)
  ON_WM_CREATE()
  ON_COMMAND(ID_HELP_FINDER, CWnd::OnHelpFinder)
  ON_COMMAND(ID_HELP, CFrameWnd::OnHelp)
  ON_COMMAND(ID_CONTEXT_HELP, CFrameWnd::OnContextHelp)
  ON_COMMAND(ID_DEFAULT_HELP, CWnd::OnHelpFinder)
END_MESSAGE_MAP()

// A grey-level raster of one PDF page.
struct PageImage {
  QImage image;
  double dpi = 0;
};

// Gives each test its own document, frame and view, with a function in place of the print dialog.
// The printer setting and the help window are shared by the whole process, so SetUp and TearDown
// put them back to a known state; without that one test's choice of printer would reach the next.
class PrintTest : public testing::Test {
protected:
  // Passed to pdftoppm and used again in Expected, so both speak of the same pixels: one point of
  // 1/72 inch is 100/72, about 1.39 pixels.
  static constexpr double kRasterDpi = 100.0;

  void SetUp() override {
    EnsureTestApplication();
    m_pDoc = new CHouseDoc();
    CCreateContext context;
    // LoadFrame gets the view's class and the document through this context, so it has to be
    // filled in before the call.
    context.m_pNewViewClass = RUNTIME_CLASS(CHouseView);
    context.m_pCurrentDoc = m_pDoc;
    m_pFrame = new CHouseFrame();
    // The same 128 comes back as the topic that the frame's own help opens. A failed ASSERT in
    // SetUp skips the test body, but TearDown still runs.
    ASSERT_TRUE(m_pFrame->LoadFrame(128, WS_OVERLAPPEDWINDOW, nullptr, &context));
    // Wider than tall, which the first pass of the page mapping test relies on.
    m_pFrame->m_hWnd->resize(640, 480);
    m_pFrame->InitialUpdateFrame(m_pDoc, TRUE);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_pFrame->m_hWnd));
    // The cast checks nothing at run time; it holds because the context above named CHouseView as
    // the view class.
    m_pView = static_cast<CHouseView*>(m_pFrame->GetActiveView());
    ASSERT_NE(m_pView, nullptr);
    m_pView->SetFocus();
    // Lets the focus change settle, since the preview test starts by asserting that the view has
    // the focus.
    QApplication::processEvents();

    PrinterSetting& setting = PrinterSetting::Shared();
    // From here on, whatever an earlier test left in the shared setting is cleared: output file,
    // printer name, command line printer and the remembered choice. Otherwise Print Direct could
    // find a target that this test did not choose.
    setting.Printer().setOutputFileName(QString());
    setting.Printer().setPrinterName(QString());
    setting.SetCommandLinePrinter(QString());
    setting.ForgetDialogChoice();
    // Stands in for the print dialog. It counts the call, and then either refuses without touching
    // the printer or points it at m_pdf. It holds this fixture's address, so TearDown has to take
    // it out before the fixture is destroyed.
    setting.SetPrintDialogRunner([this](QPrinter& printer, QWidget*) {
      ++m_nDialogs;
      if (!m_bAcceptDialog) return false;
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(QString::fromStdString(m_pdf));
      return true;
    });
  }

  void TearDown() override {
    PrinterSetting::Shared().SetPrintDialogRunner(nullptr);
    PrinterSetting::Shared().SetSetupDialogRunner(nullptr);
    PrinterSetting::Shared().Printer().setOutputFileName(QString());
    // The Print Setup test leaves the shared printer in landscape, which would turn the pages of
    // later tests.
    PrinterSetting::Shared().Printer().setPageOrientation(QPageLayout::Portrait);
    // Null when a test has closed the main window itself, or when SetUp stopped before making the
    // frame.
    if (m_pFrame != nullptr) m_pFrame->DestroyWindow();
    // Carries out deletions queued with deleteLater now, while the document still exists; the
    // document is deleted last because the view was created on it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    HelpWindow::Shared().close();
    delete m_pDoc;
  }

  // SendMessage returns after the command has been handled, modal dialogs included, so a test can
  // check the result on the next line. Work that a handler posts for later still needs the event
  // loop.
  void Command(UINT nID) { m_pFrame->SendMessage(WM_COMMAND, nID); }
  bool InContextHelp() const { return orlix::qt::FrameContextHelpMode(*m_pFrame) != nullptr; }

  // Opens the menu holding command nID from the menu bar, as a click on its
  // title does, and gives the item.
  QAction* OpenMenuOf(UINT nID) {
    // A command that is in no menu leads to null here, which MenuOf passes on, so callers test a
    // single result.
    QAction* pItem = m_pFrame->GetMenu()->FindItem(nID, MF_BYCOMMAND);
    QMenu* pMenu = MenuOf(pItem);
    if (pMenu == nullptr) return nullptr;
    // Activating the title's action pops the menu up. The cast result is used unchecked, so the
    // frame's menu has to be a menu bar. Null is returned if the popup does not appear within Qt's
    // default wait.
    qobject_cast<QMenuBar*>(m_pFrame->GetMenu()->m_hMenu)->setActiveAction(pMenu->menuAction());
    return QTest::qWaitForWindowExposed(pMenu) ? pItem : nullptr;
  }

  static QMenu* MenuOf(const QAction* pItem) {
    if (pItem == nullptr) return nullptr;
    // An action can be attached to several objects, a tool bar among them, so the first one that
    // is a QMenu is taken.
    for (QObject* pObject : pItem->associatedObjects())
      if (auto* pMenu = qobject_cast<QMenu*>(pObject)) return pMenu;
    return nullptr;
  }

  CRect ClientRect() const {
    CRect rc;
    m_pView->GetClientRect(&rc);
    return rc;
  }

  // Renders each page of the PDF; fails the test without pdftoppm.
  std::vector<QImage> Rasterize(const std::string& pdf) {
    if (QStandardPaths::findExecutable("pdftoppm").isEmpty()) {
      // ADD_FAILURE marks the test as failed without leaving it; the empty result then stops the
      // callers at their check for exactly one page.
      ADD_FAILURE() << "pdftoppm is missing (Debian package poppler-utils; scripts/setup.sh installs it)";
      return {};
    }
    const QString prefix = QString::fromStdString(m_dir.file("page"));
    // Waits for pdftoppm to finish. Its exit code is not looked at: if it writes no image, the
    // loop below ends at once and the result is empty.
    QProcess::execute("pdftoppm", {"-gray", "-r", QString::number(kRasterDpi), QString::fromStdString(pdf), prefix});
    std::vector<QImage> pages;
    // Reads page-1.pgm, page-2.pgm and so on up to 9, and stops at the first file that does not
    // load.
    for (int i = 1; i < 10; ++i) {
      QImage page(prefix + QString("-%1.pgm").arg(i));
      if (page.isNull()) break;
      pages.push_back(page);
    }
    return pages;
  }

  // Where the page mapping puts a logical point, in raster pixels: the view's
  // client area fills the printable area's width or height, equally scaled,
  // y upward, its top-left corner at the printable area's.
  QPointF Expected(const QPrinter& printer, CSize client, double x, double y) const {
    // In points, and used for the position of the printable area; the rectangle below is in device
    // pixels and used for its size.
    const QRectF paint = printer.pageLayout().paintRectPoints();
    const QRectF area = printer.pageRect(QPrinter::DevicePixel);
    const double toPoints = 72.0 / printer.resolution();
    // The smaller ratio wins, so the whole client area fits. With a 600 by 400 client and a
    // printable area of 4800 by 7200 pixels at 600 dpi, the ratios are 8 and 18, and 8 * 72 / 600
    // gives 0.96 points per logical unit.
    const double scale = std::min(area.width() / client.cx, area.height() / client.cy) * toPoints;
    // Continuing that example, logical (0, 0) lies 150 * 0.96 = 144 points right of the printable
    // area's left edge and 200 * 0.96 = 192 below its top, which is 200 and about 267 raster
    // pixels.
    const double px = paint.left() + (x + client.cx / 4) * scale;
    const double py = paint.top() + (client.cy / 2 - y) * scale;
    return QPointF(px * kRasterDpi / 72.0, py * kRasterDpi / 72.0);
  }

  // Looks for a dark pixel in a square around the point, 5 by 5 with the default radius, because
  // rounding and smoothing can move a thin line by a pixel. The same tolerance makes a blank check
  // stricter: the whole square has to be light.
  static bool DarkNear(const QImage& page, QPointF at, int radius = 2) {
    for (int dy = -radius; dy <= radius; ++dy)
      for (int dx = -radius; dx <= radius; ++dx) {
        const int x = static_cast<int>(std::lround(at.x())) + dx;
        const int y = static_cast<int>(std::lround(at.y())) + dy;
        // Positions off the page are skipped, so a point far outside the image counts as blank
        // rather than as an error.
        if (page.valid(x, y) && qGray(page.pixel(x, y)) < 160) return true;
      }
    return false;
  }

  // Has to stay above m_pdf, whose initial value uses it: members are initialized in the order of
  // their declaration.
  TempDir m_dir;
  std::string m_pdf = m_dir.file("page.pdf");
  // Owned by the fixture and deleted in TearDown, after the frame is gone.
  CHouseDoc* m_pDoc = nullptr;
  // Goes away with its window through DestroyWindow, not through delete. A test that closes the
  // window must set this to null.
  CHouseFrame* m_pFrame = nullptr;
  CHouseView* m_pView = nullptr;
  int m_nDialogs = 0;
  bool m_bAcceptDialog = true;
};

// A wide client area fills the printable area's width, a tall one its height.
TEST_F(PrintTest, PrintGivesOnePageWithTheOutlinesWhereThePageMappingPutsThem) {
  // Both shapes run on the same frame, so the second pass resizes it and lets the layout settle
  // before measuring the client area.
  for (const bool bTall : {false, true}) {
    SCOPED_TRACE(bTall ? "tall client area" : "wide client area");
    if (bTall) {
      m_pFrame->m_hWnd->resize(300, 760);
      QApplication::processEvents();
    }
    const CRect client = ClientRect();
    ASSERT_GT(client.Width(), 0);
    m_pView->draws.clear();
    m_pView->nBegin = m_pView->nEnd = m_nDialogs = 0;
    // Without this the second pass could find and rasterize the PDF of the first.
    QFile::remove(QString::fromStdString(m_pdf));
    Command(ID_FILE_PRINT);
    EXPECT_EQ(m_nDialogs, 1);
    EXPECT_EQ(PrinterSetting::Shared().LastOutcome(), PrinterSetting::Outcome::Printed);
    EXPECT_EQ(m_pView->nBegin, 1);
    EXPECT_EQ(m_pView->nEnd, 1);
    ASSERT_EQ(m_pView->PrintedDraws(), 1);
    // The window extent came from the view's client area, not from the page.
    EXPECT_EQ(m_pView->draws.back().windowExt, CSize(client.Width(), client.Height()));

    const std::vector<QImage> pages = Rasterize(m_pdf);
    ASSERT_EQ(pages.size(), 1u);
    const QPrinter& printer = PrinterSetting::Shared().Printer();
    const QRectF area = printer.pageRect(QPrinter::DevicePixel);
    // True when the height limits the scale. This makes sure that the two window sizes really lead
    // to the two different sides of the minimum in Expected.
    EXPECT_EQ(area.height() / client.Height() < area.width() / client.Width(), bTall);
    const CSize size(client.Width(), client.Height());
    for (const auto& house : kHouses) {
      for (int i = 1; i < 6; ++i) {
        // Tests the middle of each edge: the first one, from (0, 50) to (0, 0), is looked for at
        // (0, 25). A corner would be dark even if one of its two edges were missing.
        const double mx = (house[i - 1][0] + house[i][0]) / 2.0;
        const double my = (house[i - 1][1] + house[i][1]) / 2.0;
        EXPECT_TRUE(DarkNear(pages[0], Expected(printer, size, mx, my))) << "edge ends at " << house[i][0] << ","
                                                                          << house[i][1];
      }
    }
    // Inside the largest outline, between the others, and beyond them: blank.
    EXPECT_FALSE(DarkNear(pages[0], Expected(printer, size, 35, 35)));
    // The outlines reach at most x = 50 and y = 75 and none goes left of x = 0, so this point and
    // the next are outside them by far more than the search radius.
    EXPECT_FALSE(DarkNear(pages[0], Expected(printer, size, 100, 100)));
    EXPECT_FALSE(DarkNear(pages[0], Expected(printer, size, -20, 20)));
  }
}

// The real print dialog: it offers printing to a PDF file, with or without
// printers, and Cancel abandons the job.
TEST_F(PrintTest, TheSystemsPrintDialogPrintsToAFileOrIsCancelled) {
  PrinterSetting::Shared().SetPrintDialogRunner(nullptr);
  QPrinter& printer = PrinterSetting::Shared().Printer();
  // The target is set beforehand because the answers below only accept or reject the dialog and
  // choose nothing in it.
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(QString::fromStdString(m_pdf));
  // Has to be called before the command: the dialog blocks inside it, and the function given here
  // is what ends that wait. It serves one dialog, hence a call before each command.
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
  Command(ID_FILE_PRINT);
  EXPECT_EQ(PrinterSetting::Shared().LastOutcome(), PrinterSetting::Outcome::Cancelled);
  EXPECT_FALSE(QFile::exists(QString::fromStdString(m_pdf)));
  answer(true);
  Command(ID_FILE_PRINT);
  EXPECT_EQ(PrinterSetting::Shared().LastOutcome(), PrinterSetting::Outcome::Printed);
  EXPECT_TRUE(QFile::exists(QString::fromStdString(m_pdf)));
  // The draws are not cleared between the two commands, so a count of 1 also shows that the
  // cancelled one printed nothing.
  EXPECT_EQ(m_pView->PrintedDraws(), 1);
}

TEST_F(PrintTest, CancelledDialogPrintsNothingAndChangesNothing) {
  m_bAcceptDialog = false;
  const CRect client = ClientRect();
  // Remembered before the command, to show afterwards that a cancelled dialog hands the focus back
  // to the same widget.
  QWidget* pFocus = QApplication::focusWidget();
  Command(ID_FILE_PRINT);
  EXPECT_EQ(m_nDialogs, 1);
  EXPECT_EQ(PrinterSetting::Shared().LastOutcome(), PrinterSetting::Outcome::Cancelled);
  EXPECT_EQ(m_pView->nBegin, 0);
  EXPECT_EQ(m_pView->PrintedDraws(), 0);
  EXPECT_FALSE(QFile::exists(QString::fromStdString(m_pdf)));
  EXPECT_EQ(ClientRect(), client);
  EXPECT_TRUE(m_pView->m_hWnd->isVisible());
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
      {"Print Setup", [this] { orlix::qt::FilePrintSetup(m_pFrame->m_hWnd); }},
  };
  for (const auto& [name, choose] : dialogs) {
    SCOPED_TRACE(name);
    // Makes the second pass depend on its own dialog and not on the choice left by the first.
    PrinterSetting::Shared().ForgetDialogChoice();
    choose();
    EXPECT_TRUE(PrinterSetting::Shared().HasDialogChoice());
    // Choosing through Print has already written a file, raised the dialog count and logged a
    // draw. These are reset so that the checks below see Print Direct alone.
    QFile::remove(QString::fromStdString(m_pdf));
    m_nDialogs = 0;
    m_pView->draws.clear();
    Command(ID_FILE_PRINT_DIRECT);
    EXPECT_EQ(m_nDialogs, 0);
    EXPECT_EQ(PrinterSetting::Shared().LastOutcome(), PrinterSetting::Outcome::Printed);
    EXPECT_EQ(m_pView->PrintedDraws(), 1);
    EXPECT_TRUE(QFile::exists(QString::fromStdString(m_pdf)));
    // Once a command has been handled no command is current any more, and the ID is back to 0.
    EXPECT_EQ(CCmdTarget::GetCurrentCommandID(), 0u);
  }
}

TEST_F(PrintTest, PrintDirectWithoutItsPrinterSaysSoAndPrintsNothing) {
  // Collects message boxes for the whole test, so the expected count goes up by one with each
  // failing command: 1, 2, 3.
  RecordingMessageBox boxes;
  // A printer named on the command line that does not exist has to end in an error that names it,
  // and not in another printer being used.
  PrinterSetting::Shared().SetCommandLinePrinter("Orlix No Such Printer");
  Command(ID_FILE_PRINT_DIRECT);
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_NE(boxes.boxes[0].text.str().find("Orlix No Such Printer"), std::string::npos);
  EXPECT_EQ(PrinterSetting::Shared().LastOutcome(), PrinterSetting::Outcome::Failed);
  EXPECT_EQ(m_pView->nBegin, 0);
  EXPECT_EQ(m_nDialogs, 0);

  PrinterSetting::Shared().SetCommandLinePrinter(QString());
  // A default printer on the machine would make the next command really print, so the test stops
  // here unless none is seen.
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
  Command(ID_FILE_PRINT_DIRECT);
  ASSERT_EQ(boxes.boxes.size(), 3u);
  EXPECT_NE(boxes.boxes[2].text.str().find("No default printer"), std::string::npos);
  EXPECT_EQ(PrinterSetting::Shared().LastOutcome(), PrinterSetting::Outcome::Failed);
  EXPECT_EQ(m_pView->nBegin, 0);
  // The printer did hold this path as its target, so the missing file shows that the target alone
  // was not enough to print.
  EXPECT_FALSE(QFile::exists(QString::fromStdString(m_pdf)));
}

// Print Setup is the system's dialog over the shared printer, with the
// printers, printing to a file and, behind Properties, the paper and its
// orientation; what it keeps is what Print Direct and Print Preview use.
TEST_F(PrintTest, PrintSetupChoosesThePrinterAndPageThatPrintDirectAndPreviewUse) {
  // Starts as false and stays so if another window comes up or the button is missing, which fails
  // the check after the call.
  bool bPropertiesOffered = false;
  WhenAModalWindowRuns([&bPropertiesOffered](QWidget* pModal) {
    if (auto* pDialog = qobject_cast<QPrintDialog*>(pModal)) {
      // The button is found by its object name inside Qt's dialog. isVisibleTo asks whether it
      // would show along with the dialog, whatever the dialog's own state is at that moment.
      auto* pProperties = pDialog->findChild<QPushButton*>(QStringLiteral("properties"));
      bPropertiesOffered = pProperties != nullptr && pProperties->isVisibleTo(pDialog);
    }
    // Done for whatever window came up, since FilePrintSetup does not return while it is open.
    pModal->close();
  });
  orlix::qt::FilePrintSetup(m_pFrame->m_hWnd);
  EXPECT_TRUE(bPropertiesOffered);

  PrinterSetting::Shared().SetSetupDialogRunner([this](QPrinter& printer, QWidget*) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(m_pdf));
    printer.setPageOrientation(QPageLayout::Landscape);
    return true;
  });
  orlix::qt::FilePrintSetup(m_pFrame->m_hWnd);
  Command(ID_FILE_PRINT_DIRECT);
  EXPECT_EQ(m_nDialogs, 0);
  const std::vector<QImage> pages = Rasterize(m_pdf);
  ASSERT_EQ(pages.size(), 1u);
  // Wider than tall on the rasterized page, so the orientation reached the PDF and not just the
  // printer object.
  EXPECT_GT(pages[0].width(), pages[0].height());
  Command(ID_FILE_PRINT_PREVIEW);
  PrintPreviewMode* pMode = PrintPreviewMode::Of(*m_pFrame);
  ASSERT_NE(pMode, nullptr);
  EXPECT_EQ(pMode->Preview()->orientation(), QPageLayout::Landscape);
  pMode->Close();
}

TEST_F(PrintTest, PreviewTakesTheViewsPlaceAndCloseRestoresViewBarsAndFocus) {
  const CRect client = ClientRect();
  QMainWindow* pWindow = m_pFrame->GetMainWindow();
  QWidget* pViewWidget = m_pView->m_hWnd;
  // The last check wants the focus back on this widget, which means something only if it was there
  // to begin with.
  ASSERT_EQ(QApplication::focusWidget(), pViewWidget);
  Command(ID_FILE_PRINT_PREVIEW);
  PrintPreviewMode* pMode = PrintPreviewMode::Of(*m_pFrame);
  ASSERT_NE(pMode, nullptr);
  QApplication::processEvents();
  EXPECT_EQ(pWindow->centralWidget(), pMode);
  EXPECT_FALSE(pViewWidget->isVisible());
  EXPECT_FALSE(m_pFrame->m_wndToolBar.m_hWnd->isVisible());
  EXPECT_FALSE(m_pFrame->m_wndStatusBar.m_hWnd->isVisible());
  EXPECT_EQ(pMode->PageCount(), 1);
  // With a single page there is nowhere to go, so both page buttons have to be disabled.
  EXPECT_FALSE(pMode->Action("next")->isEnabled());
  EXPECT_FALSE(pMode->Action("prev")->isEnabled());
  // The page is drawn as it would print, from the client area as it was.
  ASSERT_GE(m_pView->PrintedDraws(), 1);
  EXPECT_EQ(m_pView->draws.back().windowExt, CSize(client.Width(), client.Height()));
  CString strPrompt;
  CString strTip;
  // The two texts are compared only if the string resource can be loaded.
  if (AfxLoadPrompt(AFX_IDS_PREVIEW_CLOSE, strPrompt, strTip)) {
    EXPECT_EQ(pMode->Action("close")->toolTip().toStdString(), "Cancel Preview");
    EXPECT_EQ(pMode->Action("close")->statusTip().toStdString(), "Close print preview mode");
  }
  Command(ID_FILE_PRINT_PREVIEW);  // a second preview does not stack
  EXPECT_EQ(PrintPreviewMode::Of(*m_pFrame), pMode);

  // Esc in the preview closes it. The frame has no preview at once, but the widgets are back in
  // place only after the deferred deletions and pending events below have run.
  QTest::keyClick(pMode->Preview(), Qt::Key_Escape);
  EXPECT_EQ(PrintPreviewMode::Of(*m_pFrame), nullptr);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QApplication::processEvents();
  EXPECT_EQ(pWindow->centralWidget(), pViewWidget);
  EXPECT_TRUE(pViewWidget->isVisible());
  EXPECT_TRUE(m_pFrame->m_wndToolBar.m_hWnd->isVisible());
  EXPECT_TRUE(m_pFrame->m_wndStatusBar.m_hWnd->isVisible());
  // The same client area as before also means that the bars take up the same room again.
  EXPECT_EQ(ClientRect(), client);
  EXPECT_EQ(QApplication::focusWidget(), pViewWidget);
}

TEST_F(PrintTest, PreviewPrintButtonLeavesPreviewAndPrintsThroughTheDialog) {
  Command(ID_FILE_PRINT_PREVIEW);
  PrintPreviewMode* pMode = PrintPreviewMode::Of(*m_pFrame);
  ASSERT_NE(pMode, nullptr);
  pMode->Action("print")->trigger();
  EXPECT_EQ(PrintPreviewMode::Of(*m_pFrame), nullptr);
  // The preview is already gone here, while the dialog may come up only when the event loop runs
  // again, so the test waits for up to 20 seconds instead of checking at once.
  EXPECT_TRUE(QTest::qWaitFor([this] { return m_nDialogs > 0; }, 20000));
  EXPECT_EQ(m_nDialogs, 1);
  EXPECT_TRUE(QFile::exists(QString::fromStdString(m_pdf)));
  EXPECT_EQ(m_pFrame->GetMainWindow()->centralWidget(), m_pView->m_hWnd);
}

// Ctrl+P and File > Print in preview do what its Print button does.
TEST_F(PrintTest, PrintFromPreviewLeavesPreviewAndPrintsThroughTheDialog) {
  // These run later, once the preview is open. The first uses the preview's pointer unchecked and
  // relies on the ASSERT_NE in the loop below.
  const std::pair<const char*, std::function<void()>> ways[] = {
      {"Ctrl+P",
       [this] { QTest::keyClick(PrintPreviewMode::Of(*m_pFrame)->Preview(), Qt::Key_P, Qt::ControlModifier); }},
      {"File > Print",
       [this] {
         QAction* pItem = OpenMenuOf(ID_FILE_PRINT);
         // Inside a lambda a failed ASSERT leaves only the lambda; the loop goes on and its own
         // checks fail in turn.
         ASSERT_NE(pItem, nullptr);
         MenuOf(pItem)->setActiveAction(pItem);
         QTest::keyClick(MenuOf(pItem), Qt::Key_Return);
       }},
  };
  for (const auto& [name, printFromPreview] : ways) {
    SCOPED_TRACE(name);
    QFile::remove(QString::fromStdString(m_pdf));
    m_nDialogs = 0;
    Command(ID_FILE_PRINT_PREVIEW);
    ASSERT_NE(PrintPreviewMode::Of(*m_pFrame), nullptr);
    // Cleared after the preview has opened, because drawing its page is logged as printing too and
    // would be counted as a printed draw.
    m_pView->draws.clear();
    printFromPreview();
    EXPECT_EQ(PrintPreviewMode::Of(*m_pFrame), nullptr);
    EXPECT_TRUE(QTest::qWaitFor([this] { return m_nDialogs > 0; }, 20000));
    EXPECT_EQ(m_nDialogs, 1);
    EXPECT_EQ(m_pView->PrintedDraws(), 1);
    EXPECT_TRUE(QFile::exists(QString::fromStdString(m_pdf)));
    EXPECT_EQ(m_pFrame->GetMainWindow()->centralWidget(), m_pView->m_hWnd);
    EXPECT_TRUE(m_pFrame->m_wndToolBar.m_hWnd->isVisible());
  }
}

// Preview hides the frame's bars; View > Toolbar and View > Status Bar are
// greyed and do nothing until it closes and puts back the bars as they were.
TEST_F(PrintTest, PreviewKeepsTheBarsHiddenAndRestoresThemAsTheyWere) {
  QWidget* pToolBar = m_pFrame->m_wndToolBar.m_hWnd;
  QWidget* pStatusBar = m_pFrame->m_wndStatusBar.m_hWnd;
  // Hides one bar and leaves the other shown before the preview, so that simply showing both bars
  // on closing would not pass.
  Command(ID_VIEW_TOOLBAR);
  ASSERT_FALSE(pToolBar->isVisible());
  Command(ID_FILE_PRINT_PREVIEW);
  PrintPreviewMode* pMode = PrintPreviewMode::Of(*m_pFrame);
  ASSERT_NE(pMode, nullptr);
  for (const UINT nID : {ID_VIEW_TOOLBAR, ID_VIEW_STATUS_BAR}) {
    QAction* pItem = OpenMenuOf(nID);
    ASSERT_NE(pItem, nullptr);
    EXPECT_FALSE(pItem->isEnabled()) << nID;
    MenuOf(pItem)->close();
    // Sent three times on purpose: if the command still toggled the bar, an even number would
    // cancel out and hide the mistake.
    Command(nID);
    Command(nID);
    Command(nID);
  }
  QApplication::processEvents();
  EXPECT_FALSE(pToolBar->isVisible());
  EXPECT_FALSE(pStatusBar->isVisible());

  pMode->Close();
  QApplication::processEvents();
  EXPECT_FALSE(pToolBar->isVisible());
  EXPECT_TRUE(pStatusBar->isVisible());
  QAction* pItem = OpenMenuOf(ID_VIEW_TOOLBAR);
  ASSERT_NE(pItem, nullptr);
  EXPECT_TRUE(pItem->isEnabled());
  MenuOf(pItem)->close();
  // The command works again after the preview and starts from the restored state, so one toggle
  // shows the tool bar.
  Command(ID_VIEW_TOOLBAR);
  EXPECT_TRUE(pToolBar->isVisible());
}

TEST_F(PrintTest, ClosingTheMainWindowFromPreviewEndsCleanly) {
  Command(ID_FILE_PRINT_PREVIEW);
  ASSERT_NE(PrintPreviewMode::Of(*m_pFrame), nullptr);
  // Closes the window with the preview still in the view's place. No expectation follows: the test
  // passes if the deletions below and TearDown run through without a crash.
  m_pFrame->m_hWnd->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QApplication::processEvents();
  m_pFrame = nullptr;  // gone with its window
}

TEST_F(PrintTest, HelpCommandsOpenTheContentsTheContextAndContextHelpMode) {
  HelpWindow& help = HelpWindow::Shared();
  // An empty topic stands for the contents page; ID_DEFAULT_HELP further down has to lead there as
  // well.
  Command(ID_HELP_FINDER);
  EXPECT_TRUE(help.isVisible());
  EXPECT_EQ(help.CurrentTopic(), "");
  Command(ID_HELP);
  EXPECT_EQ(help.CurrentTopic(), "128");  // the frame's own topic
  Command(ID_FILE_PRINT_PREVIEW);
  Command(ID_HELP);
  // While the preview is open the same command asks about the preview, so the topic is no longer
  // the frame's 128.
  EXPECT_EQ(help.CurrentTopic(), "57609");
  // Context help on the preview's Close button gives its topic and keeps the preview.
  PrintPreviewMode* pMode = PrintPreviewMode::Of(*m_pFrame);
  QApplication::processEvents();
  Command(ID_CONTEXT_HELP);
  // An ordinary click here would close the preview. In context help it must only name the topic,
  // which the unchanged pointer below confirms.
  QTest::mouseClick(pMode->ToolBar()->widgetForAction(pMode->Action("close")), Qt::LeftButton);
  EXPECT_EQ(help.CurrentTopic(), QString::number(AFX_IDS_PREVIEW_CLOSE));
  EXPECT_EQ(PrintPreviewMode::Of(*m_pFrame), pMode);
  pMode->Close();
  Command(ID_DEFAULT_HELP);
  EXPECT_EQ(help.CurrentTopic(), "");
  // Closed so that the visibility check after the tool bar click shows that the click opened the
  // window.
  help.close();

  Command(ID_CONTEXT_HELP);
  EXPECT_TRUE(InContextHelp());
  CString strHelpMode;
  if (AfxLoadString(AFX_IDS_HELPMODEMESSAGE, strHelpMode)) {
    EXPECT_EQ(m_pFrame->m_wndStatusBar.GetPaneText(0), strHelpMode);
  }
  // A toolbar button gives its command's topic; the mode then ends.
  QWidget* pPrintButton = m_pFrame->m_wndToolBar.GetButtonWidget(2);
  // Index 2 is the Print button, as the separator counts as 1.
  ASSERT_NE(pPrintButton, nullptr);
  QTest::mouseClick(pPrintButton, Qt::LeftButton);
  EXPECT_FALSE(InContextHelp());
  EXPECT_TRUE(help.isVisible());
  EXPECT_EQ(help.CurrentTopic(), "57607");
  CString strIdle;
  if (AfxLoadString(AFX_IDS_IDLEMESSAGE, strIdle)) {
    EXPECT_EQ(m_pFrame->m_wndStatusBar.GetPaneText(0), strIdle);
  }

  // The view is a window with a topic of its own.
  Command(ID_CONTEXT_HELP);
  QTest::mouseClick(m_pView->m_hWnd, Qt::LeftButton, {}, QPoint(20, 20));
  EXPECT_EQ(help.CurrentTopic(), QString::number(AFX_IDW_PANE_FIRST));
  Command(ID_CONTEXT_HELP);
  QTest::keyClick(m_pView->m_hWnd, Qt::Key_Escape);
  EXPECT_FALSE(InContextHelp());
  // Still empty if the idle text could not be loaded above, in which case there is nothing to
  // compare with.
  if (!strIdle.IsEmpty()) {
    EXPECT_EQ(m_pFrame->m_wndStatusBar.GetPaneText(0), strIdle);
  }
}

// While context help waits, its prompt fills the message line that is shown
// (the status bar's, or the preview's own) whatever is hovered or
// highlighted; when it ends the line's own text returns.
TEST_F(PrintTest, ContextHelpPromptStaysInTheShownMessageLineUntilTheModeEnds) {
  // Here the two texts are what the test is about, so a missing resource fails it instead of
  // skipping the checks.
  CString strHelpMode;
  CString strIdle;
  ASSERT_TRUE(AfxLoadString(AFX_IDS_HELPMODEMESSAGE, strHelpMode));
  ASSERT_TRUE(AfxLoadString(AFX_IDS_IDLEMESSAGE, strIdle));
  const std::string helpMode = strHelpMode.GetString();
  CToolBar& toolBar = m_pFrame->m_wndToolBar;
  // With this style a hovered button shows its prompt in the status bar. Without it the last part
  // of the loop would see no change in the frame's pass.
  toolBar.SetBarStyle(toolBar.GetBarStyle() | CBRS_FLYBY);
  // Sends enter and leave events straight to the button, so the result does not depend on where
  // the real pointer is.
  auto hover = [](QWidget* pButton, bool bEnter) {
    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(pButton->mapToGlobal(QPoint(2, 2))));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(pButton, bEnter ? static_cast<QEvent*>(&enter) : &leave);
  };
  // The frame has to come first: the second pass opens the preview and leaves it open.
  for (const bool bPreview : {false, true}) {
    SCOPED_TRACE(bPreview ? "in preview" : "in the frame");
    if (bPreview) Command(ID_FILE_PRINT_PREVIEW);
    PrintPreviewMode* pMode = PrintPreviewMode::Of(*m_pFrame);
    // Reads the text anew at each call, from the preview's own line if one is open and from pane 0
    // of the status bar otherwise.
    auto line = [&] {
      return pMode != nullptr ? pMode->Prompt().toStdString() : std::string(m_pFrame->m_wndStatusBar.GetPaneText(0));
    };
    const std::string own = bPreview ? "Page 1" : strIdle.GetString();
    QWidget* pButton =
        bPreview ? pMode->ToolBar()->widgetForAction(pMode->Action("close")) : toolBar.GetButtonWidget(2);
    // The widget that takes the keys in this pass, to which the Esc below is sent.
    QWidget* pKeys = bPreview ? static_cast<QWidget*>(pMode->Preview()) : m_pView->m_hWnd;
    ASSERT_EQ(line(), own);

    Command(ID_CONTEXT_HELP);
    EXPECT_EQ(line(), helpMode);
    hover(pButton, true);
    EXPECT_EQ(line(), helpMode);
    hover(pButton, false);
    QAction* pItem = OpenMenuOf(ID_FILE_PRINT);
    ASSERT_NE(pItem, nullptr);
    MenuOf(pItem)->setActiveAction(pItem);
    EXPECT_EQ(line(), helpMode);
    MenuOf(pItem)->close();
    EXPECT_EQ(line(), helpMode);
    QTest::keyClick(pKeys, Qt::Key_Escape);
    EXPECT_FALSE(InContextHelp());
    EXPECT_EQ(line(), own);
    EXPECT_EQ(PrintPreviewMode::Of(*m_pFrame), pMode);  // Esc was the mode's

    // Out of the mode the button's prompt shows while it is hovered.
    hover(pButton, true);
    EXPECT_NE(line(), own);
    hover(pButton, false);
    EXPECT_EQ(line(), own);
  }
}

// A key that is a command ends context help before the command runs, so the
// print dialog's clicks are its own.
TEST_F(PrintTest, ACommandKeyEndsContextHelpBeforeItsCommandRuns) {
  // Starts as true so that the check below fails if the dialog is not reached.
  bool bModeAtDialog = true;
  PrinterSetting::Shared().SetPrintDialogRunner([&](QPrinter&, QWidget*) {
    ++m_nDialogs;
    bModeAtDialog = InContextHelp();
    return false;
  });
  Command(ID_CONTEXT_HELP);
  ASSERT_TRUE(InContextHelp());
  QTest::keyClick(m_pView->m_hWnd, Qt::Key_P, Qt::ControlModifier);
  EXPECT_EQ(m_nDialogs, 1);
  EXPECT_FALSE(bModeAtDialog);
  EXPECT_FALSE(InContextHelp());

  // F1 in an open menu is the frame's help command.
  Command(ID_CONTEXT_HELP);
  // The highlighted item gives the topic, so it has to be made active before F1 is sent to the
  // menu.
  QAction* pItem = OpenMenuOf(ID_FILE_PRINT);
  ASSERT_NE(pItem, nullptr);
  MenuOf(pItem)->setActiveAction(pItem);
  QTest::keyClick(MenuOf(pItem), Qt::Key_F1);
  EXPECT_FALSE(InContextHelp());
  EXPECT_EQ(HelpWindow::Shared().CurrentTopic(), "57607");
  // Keys that are no command leave the mode waiting.
  Command(ID_CONTEXT_HELP);
  QTest::keyClick(m_pView->m_hWnd, Qt::Key_Shift);
  QTest::keyClick(m_pView->m_hWnd, Qt::Key_Q, Qt::ControlModifier);
  EXPECT_TRUE(InContextHelp());
  // Ends the mode that the two keys left waiting, so that the frame is not destroyed in the middle
  // of it.
  QTest::keyClick(m_pView->m_hWnd, Qt::Key_Escape);
}

// Without a window manager nothing is active once the help window closes;
// the frame is made active again, so the preview's Esc still works.
TEST_F(PrintTest, PreviewEscWorksAfterTheHelpWindowCloses) {
  Command(ID_FILE_PRINT_PREVIEW);
  PrintPreviewMode* pMode = PrintPreviewMode::Of(*m_pFrame);
  ASSERT_NE(pMode, nullptr);
  QTest::keyClick(pMode->Preview(), Qt::Key_F1);
  HelpWindow& help = HelpWindow::Shared();
  ASSERT_TRUE(help.isVisible());
  // Activation comes from the window system some time after the window is shown. Sending Esc
  // earlier would not show what happens when an active help window closes.
  ASSERT_TRUE(QTest::qWaitFor([&help] { return QApplication::activeWindow() == &help; }, 20000))
      << "the help window did not become active";
  QTest::keyClick(&help, Qt::Key_Escape);
  ASSERT_FALSE(help.isVisible());
  EXPECT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == m_pFrame->m_hWnd; }, 20000))
      << "the frame did not become active again";
  // As the window system sends it: to the main window, wherever its focus is.
  QTest::keyClick(m_pFrame->m_hWnd->windowHandle(), Qt::Key_Escape);
  // The key was sent to the window and not to the preview widget, so this passes only if the focus
  // is where Esc reaches the preview.
  EXPECT_EQ(PrintPreviewMode::Of(*m_pFrame), nullptr);
}

// F1 in an open menu asks about its highlighted item and closes the menus;
// with nothing highlighted, or no menu open, it asks about the frame or its
// preview.
TEST_F(PrintTest, F1InAnOpenMenuOpensTheHighlightedItemsTopic) {
  struct Case {
    // The cases with a preview have to come last: once one has opened it, nothing in the loop
    // closes it.
    bool bPreview;
    UINT nMenuOf;  // 0: no menu open
    bool bHighlight;
    const char* topic;
  };
  const Case cases[] = {
      {false, ID_FILE_PRINT, true, "57607"},    {false, ID_VIEW_STATUS_BAR, true, "59393"},
      {false, ID_VIEW_STATUS_BAR, false, "128"}, {false, 0, false, "128"},
      {true, ID_FILE_PRINT, true, "57607"},     {true, 0, false, "57609"},
  };
  HelpWindow& help = HelpWindow::Shared();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.nMenuOf << (c.bHighlight ? " highlighted" : "")
                                    << (c.bPreview ? " in preview" : ""));
    if (c.bPreview && PrintPreviewMode::Of(*m_pFrame) == nullptr) Command(ID_FILE_PRINT_PREVIEW);
    // Makes the visibility check below speak of this case and not of the one before.
    help.close();
    QWidget* pTarget = c.bPreview ? PrintPreviewMode::Of(*m_pFrame)->Preview() : m_pView->m_hWnd;
    if (c.nMenuOf != 0) {
      QAction* pItem = OpenMenuOf(c.nMenuOf);
      ASSERT_NE(pItem, nullptr);
      QMenu* pMenu = MenuOf(pItem);
      // Null clears the highlight, so F1 should fall back to the topic of the frame, 128, although
      // a menu is open.
      pMenu->setActiveAction(c.bHighlight ? pItem : nullptr);
      pTarget = pMenu;
    }
    QTest::keyClick(pTarget, Qt::Key_F1);
    EXPECT_TRUE(help.isVisible());
    EXPECT_EQ(help.CurrentTopic(), c.topic);
    // No popup may be left, since F1 has to close the menu as well as open the help.
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  }
  // Asking for help does not end the preview opened by the last cases.
  EXPECT_NE(PrintPreviewMode::Of(*m_pFrame), nullptr);
}

}  // namespace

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
  // The document without a file has to come first, as nothing in the loop takes a path away again
  // once it is set.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    if (c.path != nullptr)
      m_pDoc->SetPathName(c.path, FALSE);
    else
      m_pDoc->SetTitle("Untitled");
    QFile::remove(QString::fromStdString(m_pdf));
    Command(ID_FILE_PRINT);
    ASSERT_EQ(PrinterSetting::Shared().LastOutcome(), PrinterSetting::Outcome::Printed);
    // Checks the name on the printer object; the rest of the loop checks that it also arrived in
    // the written file.
    EXPECT_EQ(PrinterSetting::Shared().Printer().docName(), QString::fromUtf8(c.title));
    QProcess info;
    info.start(pdfinfo, {QString::fromStdString(m_pdf)});
    ASSERT_TRUE(info.waitForFinished(30000));
    const QString output = QString::fromUtf8(info.readAllStandardOutput());
    // With the multiline option ^ and $ match at line ends, so the title has to fill the rest of
    // its line. It is escaped so that its characters are taken literally, and decoded from UTF-8
    // like the output, so that the accented title compares equal.
    EXPECT_TRUE(output.contains(QRegularExpression(QStringLiteral("^Title: +") +
                                                   QRegularExpression::escape(QString::fromUtf8(c.title)) + "$",
                                                   QRegularExpression::MultilineOption)))
        << output.toStdString();
  }
}
