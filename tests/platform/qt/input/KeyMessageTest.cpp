// A key event's message is made as the event enters the application, and
// each handler on its way is handed that message.
#include "platform/qt/input/KeyMessage.h"

#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QWidget>
#include <optional>
#include <utility>
#include <vector>

#include "platform/core/StandardIds.h"
#include "platform/qt/input/Application.h"
#include "platform/qt/input/VirtualKeys.h"
#include "tests/platform/qt/PaintingTestApp.h"

using orlix::qt::VirtualKeyFromQtKey;

namespace {

// Notes the message of each key pressed in it, and passes the key on to its
// parent, which notes it again.
class KeyRecorder : public QWidget {
public:
  using QWidget::QWidget;
  std::vector<orlix::qt::KeyMessage> messages;

protected:
  void keyPressEvent(QKeyEvent* e) override {
    messages.push_back(orlix::qt::KeyMessageOf(*e));
    e->ignore();
  }
};

}  // namespace

// One event's message is the same wherever it is asked; another event, even
// in the same place in memory, gets its own.
TEST(KeyMessageTest, EachKeyEventKeepsItsOwnCode) {
  EnsureTestApplication();
  ASSERT_NE(dynamic_cast<orlix::qt::Application*>(qApp), nullptr) << "the tests' application is not the program's";
  KeyRecorder parent;
  auto* pChild = new KeyRecorder(&parent);
  const std::pair<int, Qt::KeyboardModifiers> keys[] = {
      {Qt::Key_A, Qt::NoModifier}, {Qt::Key_1, Qt::NoModifier},   {Qt::Key_1, Qt::KeypadModifier},
      {Qt::Key_A, Qt::NoModifier}, {Qt::Key_F10, Qt::NoModifier}, {Qt::Key_Escape, Qt::NoModifier},
  };
  std::optional<QKeyEvent> event;  // the same storage for every event
  for (const auto& [key, modifiers] : keys) {
    event.emplace(QEvent::KeyPress, key, modifiers);
    const UINT expected = VirtualKeyFromQtKey(key, modifiers);
    parent.messages.clear();
    pChild->messages.clear();
    QCoreApplication::sendEvent(pChild, &*event);
    ASSERT_EQ(pChild->messages.size(), 1u);
    ASSERT_EQ(parent.messages.size(), 1u);
    EXPECT_EQ(pChild->messages[0].nVirtKey, expected) << "Qt key 0x" << std::hex << key;
    EXPECT_EQ(parent.messages[0].nVirtKey, expected) << "Qt key 0x" << std::hex << key << ", in the parent";
    EXPECT_EQ(orlix::qt::KeyMessageOf(*event).nVirtKey, expected) << "Qt key 0x" << std::hex << key << ", asked again";
  }
}
