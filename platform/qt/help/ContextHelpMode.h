// Context-help mode: the help cursor is shown and the next click on a
// button, a menu item or a window asks for that object's help topic instead
// of acting. Esc, a modal window coming up, or the program losing the focus
// to another one, leaves the mode without a topic.
#pragma once

#include <functional>
#include <optional>

#include <QObject>
#include <QPoint>

#include "platform/core/Types.h"

class QAction;
class QWidget;

namespace orlix::qt {

class ContextHelpMode : public QObject {
  Q_OBJECT

public:
  // The topic of a click at globalPos on pWidget, or nothing to let the
  // click do its usual work (opening a menu, say).
  using TopicFinder = std::function<std::optional<UINT>(QWidget* pWidget, const QPoint& globalPos)>;

  explicit ContextHelpMode(TopicFinder findTopic, QObject* parent = nullptr);
  ~ContextHelpMode() override;
  ContextHelpMode(const ContextHelpMode&) = delete;
  ContextHelpMode& operator=(const ContextHelpMode&) = delete;

  // Entering an active mode, or leaving an inactive one, does nothing.
  void Enter();
  void Leave();
  bool IsActive() const { return m_bActive; }

  // The command of a menu item or a toolbar button under globalPos, when
  // pWidget is a menu or a tool button: what most clicks in the mode are
  // about. commandOf gives an action's command number (0 for none).
  static std::optional<UINT> ActionCommandAt(QWidget* pWidget, const QPoint& globalPos,
                                             const std::function<UINT(const QAction*)>& commandOf);

signals:
  void Entered();
  // The mode ended, with or without a topic; emitted before TopicChosen.
  void Left();
  void TopicChosen(UINT nID);

protected:
  bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
  bool OnMouse(QWidget* pWidget, QEvent* pEvent);
  bool OnKey(QWidget* pWidget, QEvent* pEvent);
  void Choose(UINT nID);

  TopicFinder m_findTopic;
  bool m_bActive = false;
  bool m_bSwallowRelease = false;  // the press that chose a topic has its release still to come
};

// Closes every open popup menu, innermost first: an open menu would keep its
// grab over the help window.
void CloseOpenMenus();

}  // namespace orlix::qt
