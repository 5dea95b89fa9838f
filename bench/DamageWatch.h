// Watches one private X display from outside the program being measured:
// which top-level window it maps, when that window has been drawn whole, and
// when the drawing a key press causes ends. Times are when the server's
// damage reports reach this process, so both programs are timed alike and
// neither needs any code of its own for it.
#pragma once

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <vector>

struct _XDisplay;

namespace bench {

using Clock = std::chrono::steady_clock;

struct WindowArea {
  unsigned long window = 0;
  int x = 0, y = 0, width = 0, height = 0;
};

class DamageWatch {
public:
  // Connects and starts watching; false (with a reason) when the display
  // lacks the DAMAGE or XTEST extension.
  bool open(const std::string& display, std::string& error);
  ~DamageWatch();

  // Forgets the window of an earlier run and every report so far.
  void reset();
  // Waits until a top-level window of at least 200 x 200 is mapped and every
  // pixel of it has been drawn; returns when the last of them arrived.
  std::optional<Clock::time_point> waitForFirstFrame(Clock::time_point deadline);
  // Presses (or releases) a key through XTEST and returns the time it was sent
  // and the time of the last drawing that followed before `quiet` passed
  // without any; no end when nothing was drawn.
  struct KeyTiming {
    Clock::time_point sent;
    std::optional<Clock::time_point> lastDrawn;
  };
  KeyTiming sendKey(const char* keysym, bool press, std::chrono::milliseconds quiet);
  // Waits until nothing has been drawn for `quiet`.
  void settle(std::chrono::milliseconds quiet, Clock::time_point deadline);
  const WindowArea& window() const { return m_main; }

private:
  // Handles every event that arrives until `until`; returns whether any part
  // of the main window was drawn, and when the last drawing arrived.
  bool pump(Clock::time_point until, Clock::time_point* lastDrawn);
  void handle(void* event, Clock::time_point when, bool& drawn, Clock::time_point* lastDrawn);
  void markDrawn(int x, int y, int width, int height);

  struct Known {
    WindowArea area;
    bool bOverrideRedirect = false;
  };

  _XDisplay* m_display = nullptr;
  int m_damageEvent = 0;
  unsigned long m_damage = 0;
  std::map<unsigned long, Known> m_known;  // top-level windows by id
  WindowArea m_main;
  std::vector<bool> m_drawn;  // per pixel of the main window, until whole
  long m_missing = -1;        // pixels not drawn yet; 0 once whole
  Clock::time_point m_wholeAt;
};

}  // namespace bench
