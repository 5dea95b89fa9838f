/*
 * Swaps a preview widget into a frame's central place and later puts the view back. The preview
 * control asks for its pages through a signal, which PaintPages answers by running an ordinary
 * print job of the view on the preview's printer. TakeOverFrame and Restore are a pair: what the
 * first hides or moves is kept in members for the second to undo. Closing takes effect at once,
 * but the object itself lives until the event loop deletes it, so slots and key handlers that led
 * to the close can still return through it.
 */
#include "platform/qt/print/PrintPreviewMode.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QStatusTipEvent>
#include <QTimer>
#include <QToolBar>
#include <QVBoxLayout>

#include "platform/core/CControlBar.h"
#include "platform/core/CFrameWnd.h"
#include "platform/core/CPrintInfo.h"
#include "platform/core/CView.h"
#include "platform/core/StandardIds.h"
#include "platform/core/resources/Resources.h"
#include "platform/qt/print/PrintJob.h"
#include "platform/qt/print/PrinterSetting.h"
#include "platform/qt/strings/QtStrings.h"
#include "platform/qt/windows/FramePeer.h"
#include "platform/qt/windows/WidgetHandle.h"

namespace orlix::qt {

PrintPreviewMode* PrintPreviewMode::Of(const CFrameWnd& frame) { return frame.FindMode<PrintPreviewMode>(); }

PrintPreviewMode* PrintPreviewMode::Begin(CFrameWnd& frame, CView& view) {
  // A view without a window is turned away too, since the constructor needs its widget.
  if (GetMainWindow(frame) == nullptr || view.m_hWnd == nullptr || Of(frame) != nullptr) return nullptr;
  // The main window owns the preview once TakeOverFrame makes it the central widget.
  return new PrintPreviewMode(frame, view);
}

PrintPreviewMode::PrintPreviewMode(CFrameWnd& frame, CView& view)
    : QWidget(nullptr), m_frame(frame), m_view(view), m_pViewWidget(WidgetOf(view)) {
  setProperty(kHelpTopicProperty, ID_FILE_PRINT_PREVIEW);
  // Noted before the view is hidden, which would take the focus from it.
  m_pFocus = QApplication::focusWidget();
  MakeToolBar();
  // The shared printer, so the pages have the paper and orientation that a real job would get.
  m_pPreview = new QPrintPreviewWidget(&PrinterSetting::Shared().Printer(), this);
  m_pPreview->setZoomMode(QPrintPreviewWidget::FitInView);
  m_pPrompt = new QLabel(this);
  m_pPrompt->setMargin(2);

  auto* pLayout = new QVBoxLayout(this);
  pLayout->setContentsMargins(0, 0, 0, 0);
  pLayout->setSpacing(0);
  pLayout->addWidget(m_pToolBar);
  pLayout->addWidget(m_pPreview, 1);
  pLayout->addWidget(m_pPrompt);

  // Must follow the making of the buttons and the preview, and come before updatePreview, whose
  // request for pages would otherwise find no PaintPages connected.
  ConnectActions();
  TakeOverFrame();
  m_pPreview->setFocus();
  m_pPreview->updatePreview();
  UpdateButtons();
}

void PrintPreviewMode::MakeToolBar() {
  m_pToolBar = new QToolBar(this);
  m_pToolBar->setMovable(false);
  m_pToolBar->setToolButtonStyle(Qt::ToolButtonTextOnly);
  // The names are the keys for Action, whose result is used unchecked when connecting and enabling
  // buttons, so a name changed here must change there as well.
  AddButton("print", tr("&Print..."), ID_FILE_PRINT_PREVIEW);
  AddButton("next", tr("&Next Page"), ID_FILE_PRINT_PREVIEW);
  AddButton("prev", tr("Pre&v Page"), ID_FILE_PRINT_PREVIEW);
  AddButton("pages", tr("&Two Page"), ID_FILE_PRINT_PREVIEW);
  AddButton("zoomIn", tr("Zoom &In"), ID_FILE_PRINT_PREVIEW);
  AddButton("zoomOut", tr("Zoom &Out"), ID_FILE_PRINT_PREVIEW);
  QAction* pClose = AddButton("close", tr("&Close"), AFX_IDS_PREVIEW_CLOSE);
  CString strPrompt;
  CString strTip;
  if (AfxLoadPrompt(AFX_IDS_PREVIEW_CLOSE, strPrompt, strTip)) {
    pClose->setStatusTip(ToQString(strPrompt));
    pClose->setToolTip(ToQString(strTip));
  }
}

void PrintPreviewMode::ConnectActions() {
  connect(m_pPreview, &QPrintPreviewWidget::paintRequested, this, &PrintPreviewMode::PaintPages);
  connect(m_pPreview, &QPrintPreviewWidget::previewChanged, this, &PrintPreviewMode::UpdateButtons);
  connect(Action("print"), &QAction::triggered, this, &PrintPreviewMode::Print);
  connect(Action("next"), &QAction::triggered, this, [this] {
    m_pPreview->setCurrentPage(m_pPreview->currentPage() + 1);
    UpdateButtons();
  });
  connect(Action("prev"), &QAction::triggered, this, [this] {
    m_pPreview->setCurrentPage(m_pPreview->currentPage() - 1);
    UpdateButtons();
  });
  connect(Action("pages"), &QAction::triggered, this, [this] {
    // The button's text names what the next press does: from a single page, bTwo is true, two
    // pages are shown and the button then offers one page.
    const bool bTwo = m_pPreview->viewMode() != QPrintPreviewWidget::FacingPagesView;
    m_pPreview->setViewMode(bTwo ? QPrintPreviewWidget::FacingPagesView : QPrintPreviewWidget::SinglePageView);
    SetButtonText(Action("pages"), bTwo ? tr("&One Page") : tr("&Two Page"));
  });
  connect(Action("zoomIn"), &QAction::triggered, m_pPreview, [this] { m_pPreview->zoomIn(); });
  connect(Action("zoomOut"), &QAction::triggered, m_pPreview, [this] { m_pPreview->zoomOut(); });
  connect(Action("close"), &QAction::triggered, this, &PrintPreviewMode::Close);
}

void PrintPreviewMode::TakeOverFrame() {
  // The view leaves the frame's layout but keeps its window and its size:
  // the page is drawn from the view's client area as it was.
  for (CControlBar* pBar : m_frame.GetControlBars()) {
    QWidget* pBarWidget = WidgetOf(*pBar);
    // Bars that were hidden already are not noted, so Restore leaves them hidden.
    if (pBarWidget != nullptr && pBarWidget->isVisible()) {
      m_hiddenBars.emplace_back(pBarWidget);
      pBarWidget->hide();
    }
  }
  QMainWindow* pWindow = GetMainWindow(m_frame);
  const QRect viewGeometry = m_pViewWidget->geometry();
  // Taken out first because setCentralWidget would delete the view's widget as the one it
  // replaces. Taking it leaves it without a parent, hence the setParent that follows, and the
  // geometry has to be read before both.
  pWindow->takeCentralWidget();
  m_pViewWidget->setParent(pWindow);
  m_pViewWidget->setGeometry(viewGeometry);
  m_pViewWidget->hide();
  pWindow->setCentralWidget(this);
  // From here Of finds this preview, so a second Begin on the frame gives null.
  m_frame.AddMode(this);
}

PrintPreviewMode::~PrintPreviewMode() = default;

QAction* PrintPreviewMode::AddButton(const char* name, const QString& text, UINT nTopic) {
  QAction* pAction = m_pToolBar->addAction(QString());
  SetButtonText(pAction, text);
  // A tool bar's buttons take no focus of their own; these are the
  // preview's controls, which Tab reaches.
  m_pToolBar->widgetForAction(pAction)->setFocusPolicy(Qt::TabFocus);
  pAction->setObjectName(QString::fromLatin1(name));
  pAction->setProperty(kHelpTopicProperty, nTopic);
  m_buttons.emplace_back(name, pAction);
  return pAction;
}

void PrintPreviewMode::SetButtonText(QAction* pAction, const QString& text) {
  pAction->setText(text);
  // A button shows the text an action was given for it as it stands, so
  // its mnemonic is underlined and Alt with the letter presses it; made from
  // the action's text, it would have neither.
  pAction->setIconText(text);
}

QAction* PrintPreviewMode::Action(const char* name) const {
  for (const auto& [buttonName, pAction] : m_buttons) {
    if (buttonName == name) return pAction;
  }
  return nullptr;
}

QString PrintPreviewMode::Prompt() const { return m_pPrompt->text(); }

int PrintPreviewMode::PageCount() const { return m_pPreview->pageCount(); }

// Runs for each request of the preview control, with a fresh CPrintInfo. With m_bPreview set, the
// print commands' PreparePrinting agrees without a dialog; if the view declines, no page is drawn.
void PrintPreviewMode::PaintPages(QPrinter* pPrinter) {
  CPrintInfo info;
  info.m_bPreview = TRUE;
  if (!m_view.OnPreparePrinting(&info)) return;
  RunPrintJob(m_view, info, *pPrinter);
}

// The disabled buttons keep the steps of one page within range: on page 1 of 3 just Next is
// enabled, on page 3 just Prev, and with a single page neither.
void PrintPreviewMode::UpdateButtons() {
  const int nPage = m_pPreview->currentPage();
  const int nPages = m_pPreview->pageCount();
  Action("next")->setEnabled(nPage < nPages);
  Action("prev")->setEnabled(nPage > 1);
  m_idlePrompt = tr("Page %1").arg(nPage);
  ShowPrompt(QString());
}

void PrintPreviewMode::OnMessageText(const CString& text) { SetMessage(ToQString(text)); }

bool PrintPreviewMode::OnKeyDown(UINT nVirtKey, BOOL bShift, BOOL bCtrl, BOOL bAlt) {
  // False leaves the key to others; Esc with a modifier is not the preview's.
  if (nVirtKey != VK_ESCAPE || bShift || bCtrl || bAlt) return false;
  // Esc is the preview's while the focus is in it; the menu bar's keyboard
  // mode, say, takes its own.
  const QWidget* pFocus = QApplication::focusWidget();
  if (pFocus == nullptr || (pFocus != this && !isAncestorOf(pFocus))) return false;
  Close();
  return true;
}

UINT PrintPreviewMode::GetHelpTopic() const { return ID_FILE_PRINT_PREVIEW; }

void PrintPreviewMode::SetMessage(const QString& message) {
  m_message = message;
  ShowPrompt(QString());
}

// The frame's message comes first, then the button's tip, then the page number. An empty tip, as
// when the mouse leaves a button, therefore brings back "Page 1" unless a message is held.
void PrintPreviewMode::ShowPrompt(const QString& tip) {
  if (!m_message.isEmpty())
    m_pPrompt->setText(m_message);
  else
    m_pPrompt->setText(tip.isEmpty() ? m_idlePrompt : tip);
}

bool PrintPreviewMode::event(QEvent* pEvent) {
  // Button prompts show in the preview's own line while the frame's status
  // bar is hidden.
  if (pEvent->type() == QEvent::StatusTip) {
    ShowPrompt(static_cast<QStatusTipEvent*>(pEvent)->tip());
    // Accepted here so that it does not go on to the main window, which would show it in its
    // status bar.
    pEvent->accept();
    return true;
  }
  return QWidget::event(pEvent);
}

void PrintPreviewMode::Restore() {
  QMainWindow* pWindow = GetMainWindow(m_frame);
  // The window or the view's widget may be gone already, and then there is nothing to put back.
  if (pWindow == nullptr || m_pViewWidget == nullptr) return;
  // Taken out before the view returns, or setCentralWidget would dispose of the preview itself.
  if (pWindow->centralWidget() == this) pWindow->takeCentralWidget();
  setParent(pWindow);  // goes with the frame if it closes before deleteLater runs
  hide();
  pWindow->setCentralWidget(m_pViewWidget);
  m_pViewWidget->show();
  for (const QPointer<QWidget>& pBar : m_hiddenBars) {
    // A bar destroyed during the preview has become null in its QPointer.
    if (pBar != nullptr) pBar->show();
  }
  m_hiddenBars.clear();
  // Falls back to the view when nothing had the focus or that widget is gone. The focus is set
  // after the view is shown, as a hidden widget cannot take it.
  QWidget* pFocus = m_pFocus != nullptr ? m_pFocus.data() : m_pViewWidget.data();
  pFocus->setFocus();
  m_pViewWidget->update();
}

void PrintPreviewMode::Close() {
  if (m_bClosed) return;
  // Set before anything else, so that a call coming back in during the steps below does nothing.
  m_bClosed = true;
  // Goes before Restore, so the mode that disallows bars has left the frame when they are shown
  // again.
  m_frame.RemoveMode(this);
  Restore();
  // Not a plain delete: Close can be running inside this object's own button signal or OnKeyDown.
  deleteLater();
}

void PrintPreviewMode::Print() {
  if (m_bClosed) return;
  // Copied to locals because the timer's function may run after this object is deleted.
  CView* pView = &m_view;
  QPointer<QWidget> pViewWidget = m_pViewWidget;
  Close();
  // From the view, as if chosen there, once the preview is gone.
  QTimer::singleShot(0, pViewWidget, [pView, pViewWidget] {
    // The view is used only if its widget still exists and still belongs to it. FilePrint then
    // finds no preview on the frame and goes on to the print dialog instead of coming back here.
    if (pViewWidget != nullptr && WindowOf(pViewWidget) == pView) pView->SendMessage(WM_COMMAND, ID_FILE_PRINT);
  });
}

}  // namespace orlix::qt
