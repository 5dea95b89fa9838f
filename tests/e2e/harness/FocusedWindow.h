// A small window of another X client that takes the keyboard focus while it
// lives: keys pressed meanwhile go to "another program".
#pragma once

#include <string>

struct _XDisplay;

namespace e2e {

class FocusedWindow {
public:
  explicit FocusedWindow(const std::string& display);
  ~FocusedWindow();
  FocusedWindow(const FocusedWindow&) = delete;
  FocusedWindow& operator=(const FocusedWindow&) = delete;

  // Whether the window has the keyboard focus now.
  bool focused() const;

private:
  _XDisplay* m_display = nullptr;
  unsigned long m_window = 0;
};

}  // namespace e2e
