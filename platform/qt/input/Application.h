// Qt's application object for the program: a key event's delivery, with
// its one key message, begins as the event enters it (KeyMessage.h).
// Internal to platform/qt.
#pragma once

#include <QApplication>

namespace orlix::qt {

class Application : public QApplication {
public:
  Application(int& argc, char** argv);
  bool notify(QObject* pReceiver, QEvent* pEvent) override;
};

}  // namespace orlix::qt
