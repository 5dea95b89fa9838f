/*
 * Builds a label for each pane of a CStatusBar and hands the bar's right-clicks on to it. SetPanes
 * replaces the whole set of labels, and the other methods reach a pane by its position in
 * m_labels, so an index holds only until the next SetPanes. An index outside the current set is
 * tolerated: reads give null or an empty string and writes do nothing.
 */
#include "platform/qt/bars/StatusBarPeer.h"

#include <QContextMenuEvent>
#include <QLabel>
#include <QStatusBar>
#include <vector>

#include "platform/core/CStatusBar.h"
#include "platform/qt/accessibility/AccessibleRole.h"
#include "platform/qt/bars/LockKeyWatch.h"
#include "platform/qt/bars/LockKeys.h"
#include "platform/qt/strings/QtStrings.h"
#include "platform/qt/windows/WidgetPeer.h"
#include "platform/qt/windows/WindowBridge.h"

namespace orlix::qt {

namespace {

class StatusBarWidget : public WindowBridge<QStatusBar> {
public:
  using WindowBridge::WindowBridge;

protected:
  void contextMenuEvent(QContextMenuEvent* pEvent) override {
    if (auto* pBar = static_cast<CStatusBar*>(WindowOf(this)))
      pBar->ShowBarsMenu({pEvent->globalPos().x(), pEvent->globalPos().y()});
    // Accepted with or without a bar, so the event does not travel on to the parent widget.
    pEvent->accept();
  }
};

class StatusBarPeer final : public WidgetPeerOf<CStatusBarPeer> {
public:
  explicit StatusBarPeer(QStatusBar* pBar) : WidgetPeerOf(pBar), m_pBar(pBar) {}

  void SetPanes(const CStatusPanes& panes) override {
    // Deleting a label also takes it out of the QStatusBar, so no removeWidget call is needed.
    for (QLabel* pLabel : m_labels) delete pLabel;
    m_labels.clear();
    for (int i = 0; i < panes.GetCount(); ++i) {
      if (AfxLockKeyOfIndicator(panes.GetItemID(i)) != 0) WatchLockKeysForPanes();
      m_labels.push_back(AddLabel(ToQString(panes.GetPaneText(i)), panes.IsMessagePane(i)));
    }
  }

  void ShowPaneText(int nIndex, const CString& strText) override {
    QLabel* pLabel = Label(nIndex);
    if (pLabel == nullptr) return;
    const QString text = ToQString(strText);
    if (pLabel->text() != text) pLabel->setText(text);
  }

  CString GetShownPaneText(int nIndex) const override {
    QLabel* pLabel = Label(nIndex);
    return pLabel ? ToCString(pLabel->text()) : CString();
  }

  // A state that QueryLockKey cannot tell counts as off.
  BOOL IsLockKeyOn(UINT nVirtKey) const override { return QueryLockKey(nVirtKey).value_or(false) ? TRUE : FALSE; }

  QLabel* Label(int nIndex) const {
    return nIndex >= 0 && nIndex < static_cast<int>(m_labels.size()) ? m_labels[static_cast<size_t>(nIndex)] : nullptr;
  }

private:
  QLabel* AddLabel(const QString& text, bool bMessagePane) {
    auto* pLabel = new QLabel(text, m_pBar);
    pLabel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    if (bMessagePane) {
      pLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
      // Screen readers look for the program's messages in a status bar.
      SetAccessibleRole(pLabel, QAccessible::StatusBar);
      // The stretch of 1 gives the message pane the room the indicators leave; permanent widgets
      // stand to its right.
      m_pBar->addWidget(pLabel, 1);
    } else {
      // An indicator keeps the width of its text while it shows none.
      pLabel->setAlignment(Qt::AlignCenter);
      // Measured once, from the text the pane starts with: a text 24 pixels wide gives a minimum
      // of 36, which stays when ShowPaneText empties the label.
      int nWidth = pLabel->fontMetrics().horizontalAdvance(pLabel->text()) + 12;
      pLabel->setMinimumWidth(nWidth);
      m_pBar->addPermanentWidget(pLabel);
    }
    return pLabel;
  }

  QStatusBar* m_pBar;
  std::vector<QLabel*> m_labels;  // one per pane
};

}  // namespace

std::unique_ptr<CStatusBarPeer> CreateStatusBarPeer(CStatusBar& /*bar*/, const CREATESTRUCT& cs) {
  auto* pBar = new StatusBarWidget(ToWidget(cs.hwndParent));
  pBar->setSizeGripEnabled(true);
  ApplyCreateStruct(pBar, cs);
  return std::make_unique<StatusBarPeer>(pBar);
}

QLabel* StatusPaneWidget(const CStatusBar& bar, int nIndex) {
  // A bar without a peer gives null here too, since dynamic_cast passes null through.
  const auto* pPeer = dynamic_cast<const StatusBarPeer*>(bar.GetPeer());
  return pPeer != nullptr ? pPeer->Label(nIndex) : nullptr;
}

}  // namespace orlix::qt
