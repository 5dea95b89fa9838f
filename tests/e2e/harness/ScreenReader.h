// Reads windows and pixels of an X display directly through Xlib, so that
// screenshots need no extra tool.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tests/e2e/harness/Image.h"

struct _XDisplay;

namespace e2e {

class ScreenReader {
public:
  explicit ScreenReader(const std::string& display);
  ~ScreenReader();
  ScreenReader(const ScreenReader&) = delete;
  ScreenReader& operator=(const ScreenReader&) = delete;

  bool connected() const { return m_display != nullptr; }
  // The window's outer rectangle in screen coordinates, if it is mapped.
  std::optional<Rect> windowRect(unsigned long window) const;
  // A mapped top-level window whose title contains titlePart, or 0.
  unsigned long findWindow(const std::string& titlePart) const;
  // The screen rectangles of the mapped top-level windows on the screen,
  // bottom to top; of the program's window alone where a window manager
  // frames it.
  std::vector<Rect> topLevelRects() const;
  // The window with the X server's keyboard focus; 0 for none or the root.
  unsigned long inputFocus() const;
  // The pixels of r (clipped to the screen).
  Image grab(const Rect& r) const;

private:
  _XDisplay* m_display = nullptr;
};

}  // namespace e2e
