// The program's help book in a window of its own: a browser over the HTML
// book shipped with the program, whose topics are anchors named by the
// number of the command, window or bar they describe.
#pragma once

#include <QRect>
#include <QString>
#include <QUrl>
#include <QWidget>

#include "platform/core/Types.h"

class QTextBrowser;
class QToolButton;

namespace orlix::qt {

class HelpWindow : public QWidget {
  Q_OBJECT

public:
  // The book compiled into the program.
  static QUrl DefaultBook();
  // The one window the help commands use, made on first use.
  static HelpWindow& Shared();

  explicit HelpWindow(const QUrl& book = DefaultBook(), QWidget* parent = nullptr);

  // Shows and raises the window at the book's start.
  void ShowContents();
  // Shows and raises the window at topic nID; a number without a topic
  // opens the contents instead.
  void ShowTopic(UINT nID);

  // Where the window of the given size first goes beside the owner window:
  // to its right if it fits on the screen, else to its left, else as far
  // right as fits; top-aligned with it, kept on the screen, shrunk to fit.
  static QRect PlaceBeside(const QRect& owner, const QSize& size, const QRect& screen);

  bool HasTopic(UINT nID) const;
  // The anchor now shown: empty for the contents.
  QString CurrentTopic() const;
  QTextBrowser* Browser() const { return m_pBrowser; }

protected:
  void keyPressEvent(QKeyEvent* event) override;

private:
  void Open(const QString& anchor);
  void Present();
  void PlaceBesideMainWindow();

  QUrl m_book;
  QTextBrowser* m_pBrowser = nullptr;
  QToolButton* m_pBack = nullptr;
  QToolButton* m_pForward = nullptr;
  bool m_bPlaced = false;  // later shows keep the place the user gave it
};

}  // namespace orlix::qt
