#include "platform/qt/help/HelpWindow.h"

#include "platform/core/CWinApp.h"
#include "platform/core/CWnd.h"
#include "platform/qt/strings/QtStrings.h"
#include "platform/qt/windows/ModalReactivation.h"
#include "platform/qt/windows/ScreenPlacement.h"
#include "platform/qt/windows/WidgetHandle.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPointer>
#include <QScreen>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

namespace orlix::qt {

QUrl HelpWindow::DefaultBook() { return QUrl(QStringLiteral("qrc:/help/orlix.html")); }

HelpWindow& HelpWindow::Shared() {
  // Not a static object: the window must go before the application does, and
  // closing the main window must end the program even while help is open.
  static QPointer<HelpWindow> s_pWindow;
  // Closing only hides the window, so the same one comes back with its place and history; should
  // it be destroyed, the QPointer turns null and a new one is made.
  if (!s_pWindow) s_pWindow = new HelpWindow();
  return *s_pWindow;
}

HelpWindow::HelpWindow(const QUrl& book, QWidget* parent) : QWidget(parent, Qt::Window), m_book(book) {
  setAttribute(Qt::WA_QuitOnClose, false);
  ReactivateFrameWhenClosed(this);
  const QString appName = ToQString(AfxGetAppName());
  setWindowTitle(appName.isEmpty() ? tr("Help") : tr("%1 Help").arg(appName));
  resize(520, 600);

  auto* pContents = new QToolButton(this);
  pContents->setText(tr("&Contents"));
  pContents->setToolTip(tr("Contents (Alt+Home)"));
  m_pBack = new QToolButton(this);
  m_pBack->setText(tr("&Back"));
  m_pBack->setToolTip(tr("Back (Alt+Left)"));
  m_pBack->setEnabled(false);
  m_pForward = new QToolButton(this);
  m_pForward->setText(tr("&Forward"));
  m_pForward->setToolTip(tr("Forward (Alt+Right)"));
  m_pForward->setEnabled(false);

  m_pBrowser = new QTextBrowser(this);
  m_pBrowser->setOpenExternalLinks(false);
  m_pBrowser->setSource(m_book);

  auto* pButtons = new QHBoxLayout;
  pButtons->addWidget(pContents);
  pButtons->addWidget(m_pBack);
  pButtons->addWidget(m_pForward);
  pButtons->addStretch(1);
  auto* pLayout = new QVBoxLayout(this);
  pLayout->addLayout(pButtons);
  pLayout->addWidget(m_pBrowser, 1);

  connect(pContents, &QToolButton::clicked, this, [this] { Open(QString()); });
  connect(m_pBack, &QToolButton::clicked, m_pBrowser, &QTextBrowser::backward);
  connect(m_pForward, &QToolButton::clicked, m_pBrowser, &QTextBrowser::forward);
  connect(m_pBrowser, &QTextBrowser::backwardAvailable, m_pBack, &QToolButton::setEnabled);
  connect(m_pBrowser, &QTextBrowser::forwardAvailable, m_pForward, &QToolButton::setEnabled);
}

void HelpWindow::ShowContents() {
  Open(QString());
  Present();
}

void HelpWindow::ShowTopic(UINT nID) {
  Open(HasTopic(nID) ? QString::number(nID) : QString());
  Present();
}

bool HelpWindow::HasTopic(UINT nID) const {
  // The same search the browser makes when it scrolls to an anchor.
  const QString name = QString::number(nID);
  const QTextDocument* pDoc = m_pBrowser->document();
  for (QTextBlock block = pDoc->begin(); block.isValid(); block = block.next()) {
    const QTextCharFormat blockFormat = block.charFormat();
    // Anchor names can sit on the block's own format or on a fragment of its text, so both are
    // searched. Names are compared whole: 12 does not match an anchor 123.
    if (blockFormat.isAnchor() && blockFormat.anchorNames().contains(name)) return true;
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextCharFormat format = it.fragment().charFormat();
      if (format.isAnchor() && format.anchorNames().contains(name)) return true;
    }
  }
  return false;
}

QString HelpWindow::CurrentTopic() const { return m_pBrowser->source().fragment(); }

void HelpWindow::Open(const QString& anchor) {
  QUrl url = m_book;
  if (!anchor.isEmpty()) url.setFragment(anchor);
  if (m_pBrowser->source() == url) {
    // The same address again: the browser would not move, so scroll there.
    if (anchor.isEmpty())
      m_pBrowser->scrollToAnchor(QStringLiteral("contents"));
    else
      m_pBrowser->scrollToAnchor(anchor);
    return;
  }
  m_pBrowser->setSource(url);
  if (anchor.isEmpty()) m_pBrowser->scrollToAnchor(QStringLiteral("contents"));
  // The first page shown has nothing to go back to.
  if (!m_bPlaced) m_pBrowser->clearHistory();
}

QRect HelpWindow::PlaceBeside(const QRect& owner, const QSize& size, const QRect& screen) {
  const int width = std::min(size.width(), screen.width());
  int x = owner.right() + 1;
  if (x + width > screen.right() + 1 && owner.left() - width >= screen.left()) x = owner.left() - width;
  return FitInto(QRect(QPoint(x, owner.top()), size), screen);
}

void HelpWindow::PlaceBesideMainWindow() {
  // Without a window manager a new window would open at the screen's corner,
  // over the main window's menu bar and toolbars. Wayland leaves placing
  // windows to the compositor, and tells no window where it is.
  if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) return;
  const CWnd* pMainWnd = AfxGetMainWnd();
  QWidget* pOwner = pMainWnd != nullptr ? WidgetOf(*pMainWnd) : nullptr;
  if (pOwner == nullptr || !pOwner->isVisible()) pOwner = QApplication::activeWindow();
  if (pOwner == nullptr || pOwner == this || !pOwner->isVisible()) return;
  const QScreen* pScreen = pOwner->screen();
  if (pScreen == nullptr) return;
  // Before its first showing this window's frame is unknown; the owner's
  // stands in for it.
  const QMargins margins = FrameMargins(*this, pOwner);
  const QSize decoration(margins.left() + margins.right(), margins.top() + margins.bottom());
  const QRect place = PlaceBeside(pOwner->frameGeometry(), size() + decoration, pScreen->availableGeometry());
  resize(place.size() - decoration);
  move(place.topLeft());
}

void HelpWindow::Present() {
  if (!m_bPlaced) {
    // Set even if no place is found, so placing is tried only once.
    m_bPlaced = true;
    PlaceBesideMainWindow();
  }
  show();
  raise();
  activateWindow();
}

void HelpWindow::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    close();
    return;
  }
  // The modifiers must be exactly Alt; with Shift or Ctrl held as well, the key goes on to
  // QWidget.
  if (event->modifiers() == Qt::AltModifier) {
    switch (event->key()) {
      case Qt::Key_Left: m_pBrowser->backward(); return;
      case Qt::Key_Right: m_pBrowser->forward(); return;
      case Qt::Key_Home: Open(QString()); return;
      default: break;
    }
  }
  QWidget::keyPressEvent(event);
}

}  // namespace orlix::qt
