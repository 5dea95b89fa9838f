// A frame with one view, a tool bar and a status bar; the view draws the
// three house outlines, and what it prints goes to PDF files that the tests
// read back with pdftoppm. The print, preview and frame help tests share it.
#pragma once

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/core/CDC.h"
#include "platform/core/CDocument.h"
#include "platform/core/CFrameWnd.h"
#include "platform/core/CMenu.h"
#include "platform/core/CStatusBar.h"
#include "platform/core/CToolBar.h"
#include "platform/core/CView.h"
#include "platform/qt/help/FrameHelp.h"
#include "platform/qt/help/HelpWindow.h"
#include "platform/qt/print/PrintRequest.h"
#include "platform/qt/print/PrinterSetting.h"
#include "platform/qt/windows/MenuItems.h"
#include "platform/qt/windows/WidgetHandle.h"
#include "tests/platform/qt/PaintingTestApp.h"
#include "tests/support/TempDir.h"

using orlix::qt::HelpWindow;
using orlix::qt::PrinterSetting;
using orlix::qt::PrintOutcome;
using orlix::qt::PrintRequest;

// The three house outlines of a new scene, as the drawing routine issues
// them (depths 20, 50 and 70, scale 10, eye at the origin).
const int kHouses[3][6][2] = {
    {{0, 50}, {0, 0}, {50, 0}, {50, 50}, {25, 75}, {0, 50}},
    {{0, 20}, {0, 0}, {20, 0}, {20, 20}, {10, 30}, {0, 20}},
    {{0, 14}, {0, 0}, {14, 0}, {14, 14}, {7, 21}, {0, 14}},
};

class CHouseDoc : public CDocument {
  DECLARE_DYNCREATE(CHouseDoc)
};

struct DrawRecord {
  BOOL bPrinting;
  CSize windowExt;
};

class CHouseView : public CView {
  DECLARE_DYNCREATE(CHouseView)

public:
  std::vector<DrawRecord> draws;
  int nBegin = 0;
  int nEnd = 0;

  // The drawing routine's calls: isotropic mapping over the client area.
  void OnDraw(CDC* pDC) override {
    ::SetMapMode(pDC->m_hDC, MM_ISOTROPIC);
    CRect rc;
    GetClientRect(&rc);
    pDC->SetWindowExt(rc.Width(), rc.Height());
    pDC->SetWindowOrg(-(rc.Width() / 4), rc.Height() / 2);
    for (const auto& house : kHouses) {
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
  int PrintedDraws() const {
    int n = 0;
    for (const DrawRecord& d : draws) n += d.bPrinting ? 1 : 0;
    return n;
  }

  DECLARE_MESSAGE_MAP()
};

class CHouseFrame : public CFrameWnd {
  DECLARE_DYNCREATE(CHouseFrame)

public:
  CToolBar m_wndToolBar;
  CStatusBar m_wndStatusBar;

  int OnCreate(LPCREATESTRUCT lpcs) {
    if (CFrameWnd::OnCreate(lpcs) == -1) return -1;
    static const UINT buttons[] = {ID_FILE_NEW, 0, ID_FILE_PRINT, ID_CONTEXT_HELP};
    static const UINT indicators[] = {ID_SEPARATOR, ID_INDICATOR_CAPS};
    if (!m_wndToolBar.CreateEx(this) || !m_wndToolBar.SetButtons(buttons, 4)) return -1;
    if (!m_wndStatusBar.Create(this) || !m_wndStatusBar.SetIndicators(indicators, 2)) return -1;
    return 0;
  }

  DECLARE_MESSAGE_MAP()
};

class PrintTest : public testing::Test {
protected:
  static constexpr double kRasterDpi = 100.0;

  void SetUp() override {
    EnsureTestApplication();
    m_pDoc = new CHouseDoc();
    CCreateContext context;
    context.m_pNewViewClass = RUNTIME_CLASS(CHouseView);
    context.m_pCurrentDoc = m_pDoc;
    m_pFrame = new CHouseFrame();
    ASSERT_TRUE(m_pFrame->LoadFrame(128, WS_OVERLAPPEDWINDOW, nullptr, &context));
    orlix::qt::WidgetOf(*m_pFrame)->resize(640, 480);
    m_pFrame->InitialUpdateFrame(m_pDoc, TRUE);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(orlix::qt::WidgetOf(*m_pFrame)));
    m_pView = static_cast<CHouseView*>(m_pFrame->GetActiveView());
    ASSERT_NE(m_pView, nullptr);
    m_pView->SetFocus();
    QApplication::processEvents();

    PrinterSetting& setting = PrinterSetting::Shared();
    setting.Printer().setOutputFileName(QString());
    setting.Printer().setPrinterName(QString());
    setting.ForgetDialogChoice();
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
    PrinterSetting::Shared().Printer().setPageOrientation(QPageLayout::Portrait);
    if (m_pFrame != nullptr) m_pFrame->DestroyWindow();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    HelpWindow::Shared().close();
    delete m_pDoc;
  }

  void Command(UINT nID) { m_pFrame->SendMessage(WM_COMMAND, nID); }
  bool InContextHelp() const { return orlix::qt::FrameContextHelpMode(*m_pFrame) != nullptr; }

  // Sends a print command as the command line does, and gives its outcome.
  PrintOutcome PrintCommand(UINT nID, const QString& directPrinter = QString()) {
    PrintRequest request(directPrinter);
    Command(nID);
    return request.Outcome();
  }

  // Opens the menu holding command nID from the menu bar, as a click on its
  // title does, and gives the item.
  QAction* OpenMenuOf(UINT nID) {
    QAction* pItem = orlix::qt::FindMenuItem(*m_pFrame->GetMenu(), nID, MF_BYCOMMAND);
    QMenu* pMenu = MenuOf(pItem);
    if (pMenu == nullptr) return nullptr;
    qobject_cast<QMenuBar*>(orlix::qt::MenuWidget(*m_pFrame->GetMenu()))->setActiveAction(pMenu->menuAction());
    return QTest::qWaitForWindowExposed(pMenu) ? pItem : nullptr;
  }

  static QMenu* MenuOf(const QAction* pItem) {
    if (pItem == nullptr) return nullptr;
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
      ADD_FAILURE() << "pdftoppm is missing (Debian package poppler-utils; scripts/setup.sh installs it)";
      return {};
    }
    const QString prefix = QString::fromStdString(m_dir.file("page"));
    QProcess::execute("pdftoppm", {"-gray", "-r", QString::number(kRasterDpi), QString::fromStdString(pdf), prefix});
    std::vector<QImage> pages;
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
    const QRectF paint = printer.pageLayout().paintRectPoints();
    const QRectF area = printer.pageRect(QPrinter::DevicePixel);
    const double toPoints = 72.0 / printer.resolution();
    const double scale = std::min(area.width() / client.cx, area.height() / client.cy) * toPoints;
    const double px = paint.left() + (x + client.cx / 4) * scale;
    const double py = paint.top() + (client.cy / 2 - y) * scale;
    return QPointF(px * kRasterDpi / 72.0, py * kRasterDpi / 72.0);
  }

  static bool DarkNear(const QImage& page, QPointF at, int radius = 2) {
    for (int dy = -radius; dy <= radius; ++dy)
      for (int dx = -radius; dx <= radius; ++dx) {
        const int x = static_cast<int>(std::lround(at.x())) + dx;
        const int y = static_cast<int>(std::lround(at.y())) + dy;
        if (page.valid(x, y) && qGray(page.pixel(x, y)) < 160) return true;
      }
    return false;
  }

  TempDir m_dir;
  std::string m_pdf = m_dir.file("page.pdf");
  CHouseDoc* m_pDoc = nullptr;
  CHouseFrame* m_pFrame = nullptr;
  CHouseView* m_pView = nullptr;
  int m_nDialogs = 0;
  bool m_bAcceptDialog = true;
};
