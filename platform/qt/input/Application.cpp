/*
 * Brackets Qt's dispatch of a key press or release with a KeyDelivery; other events pass straight
 * through.
 */
#include "platform/qt/input/Application.h"

#include <QKeyEvent>
#include <optional>

#include "platform/qt/input/KeyMessage.h"

namespace orlix::qt {

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {}

bool Application::notify(QObject* pReceiver, QEvent* pEvent) {
  // Declared outside the if so that it lasts until the handlers have returned.
  std::optional<KeyDelivery> delivery;
  if (pEvent->type() == QEvent::KeyPress || pEvent->type() == QEvent::KeyRelease)
    delivery.emplace(*static_cast<QKeyEvent*>(pEvent));
  return QApplication::notify(pReceiver, pEvent);
}

}  // namespace orlix::qt
