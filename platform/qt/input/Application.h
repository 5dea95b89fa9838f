// Qt's application object for the program: key events are translated into
// key messages once, as they enter it (KeyMessage.h). Internal to
// platform/qt.
#pragma once

#include <QApplication>

namespace orlix::qt {

class Application : public QApplication {
public:
  Application(int& argc, char** argv);
  bool notify(QObject* pReceiver, QEvent* pEvent) override;
};

}  // namespace orlix::qt
