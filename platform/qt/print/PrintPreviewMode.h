// Print preview inside a frame: the preview takes the view's place, the
// frame's bars are hidden for its own toolbar (Print, Next and Previous Page,
// One or Two Page, Zoom In and Out, Close), and the page is drawn through the
// view's printing operations on a preview printer. Close or Esc puts the
// view, the bars and the focus back as they were.
#pragma once

#include <QPointer>
#include <QWidget>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/CFrameMode.h"
#include "platform/core/Types.h"
#include "platform/qt/windows/HelpTopicProperty.h"

class CFrameWnd;
class CView;
class QAction;
class QLabel;
class QPrintPreviewWidget;
class QPrinter;
class QToolBar;

namespace orlix::qt {

// One of its frame's modes from Begin to Close: the message line is its
// own, the bars stay hidden, Esc closes it and F1 shows the preview's topic.
class PrintPreviewMode : public QWidget, public CFrameMode {
  Q_OBJECT

public:
  // Puts the frame into preview of the view; null when the frame has no
  // window or is in preview already.
  static PrintPreviewMode* Begin(CFrameWnd& frame, CView& view);
  // The frame's preview, or null when it is not in preview.
  static PrintPreviewMode* Of(const CFrameWnd& frame);

  ~PrintPreviewMode() override;

  // Leaves preview mode; the widget goes once control returns to the loop.
  void Close();
  // Leaves preview mode and prints through the print dialog.
  void Print();

  QPrintPreviewWidget* Preview() const { return m_pPreview; }
  QToolBar* ToolBar() const { return m_pToolBar; }
  // A tool-bar button by its name ("print", "next", "prev", "pages",
  // "zoomIn", "zoomOut", "close"), or null.
  QAction* Action(const char* name) const;
  QString Prompt() const;
  // The frame's message for the prompt line while the preview hides the
  // status bar; it goes before the buttons' prompts. Empty gives the line
  // back to the page number and the prompts.
  void SetMessage(const QString& message);
  int PageCount() const;

  // As one of the frame's modes.
  void OnMessageText(const CString& text) override;
  void OnIdleMessage() override { SetMessage(QString()); }
  bool AllowsBars() const override { return false; }
  bool OnKeyDown(UINT nVirtKey, BOOL bShift, BOOL bCtrl, BOOL bAlt) override;
  UINT GetHelpTopic() const override;

protected:
  bool event(QEvent* pEvent) override;

private:
  PrintPreviewMode(CFrameWnd& frame, CView& view);
  void MakeToolBar();
  QAction* AddButton(const char* name, const QString& text, UINT nTopic);
  static void SetButtonText(QAction* pAction, const QString& text);
  void ConnectActions();
  void TakeOverFrame();
  void PaintPages(QPrinter* pPrinter);
  void UpdateButtons();
  void ShowPrompt(const QString& tip);
  void Restore();

  CFrameWnd& m_frame;
  CView& m_view;
  QPointer<QWidget> m_pViewWidget;
  QPointer<QWidget> m_pFocus;
  std::vector<QPointer<QWidget>> m_hiddenBars;
  QToolBar* m_pToolBar = nullptr;
  std::vector<std::pair<std::string, QAction*>> m_buttons;
  QPrintPreviewWidget* m_pPreview = nullptr;
  QLabel* m_pPrompt = nullptr;
  QString m_idlePrompt;
  QString m_message;
  bool m_bClosed = false;
};

}  // namespace orlix::qt
