/*
 * Answers questions about windows and pixels through one Xlib connection, opened by the
 * constructor and closed by the destructor. If the connection failed, each query returns its empty
 * result. Window searches walk the children of the root and use windowRect to leave out those not
 * viewable; the rectangles are in root coordinates, which is also what grab expects. Windows can
 * vanish between two requests, so X errors are swallowed and the code goes by the return value of
 * each call.
 */
#include "tests/e2e/harness/ScreenReader.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>

namespace e2e {

namespace {

// A window that vanished between two requests must not end the test run.
int ignoreErrors(Display*, XErrorEvent*) { return 0; }

// A mask of 0xFF00 gives 8; the test for zero keeps an empty mask from looping forever.
int shiftOf(unsigned long mask) {
  int s = 0;
  while (mask != 0 && (mask & 1) == 0) {
    mask >>= 1;
    ++s;
  }
  return s;
}

}  // namespace

ScreenReader::ScreenReader(const std::string& display) : m_display(XOpenDisplay(display.c_str())) {
  // Xlib keeps one error handler for the whole process, so this affects other connections too. The
  // default handler would exit the program.
  XSetErrorHandler(ignoreErrors);
}

ScreenReader::~ScreenReader() {
  if (m_display != nullptr) XCloseDisplay(m_display);
}

std::optional<Rect> ScreenReader::windowRect(unsigned long window) const {
  if (m_display == nullptr) return std::nullopt;
  XWindowAttributes attrs;
  // IsViewable also requires every ancestor to be mapped, so a window inside a hidden frame does
  // not count.
  if (XGetWindowAttributes(m_display, window, &attrs) == 0 || attrs.map_state != IsViewable) return std::nullopt;
  int x = 0, y = 0;
  Window child = 0;
  // The attributes give a position relative to the parent, which may be a frame, so the window's
  // own corner is translated to root coordinates.
  if (XTranslateCoordinates(m_display, window, DefaultRootWindow(m_display), 0, 0, &x, &y, &child) == 0)
    return std::nullopt;
  return Rect{x, y, attrs.width, attrs.height};
}

namespace {

std::string textProperty(Display* d, Window w, const char* name) {
  XTextProperty prop;
  if (XGetTextProperty(d, w, &prop, XInternAtom(d, name, False)) == 0 || prop.value == nullptr) return "";
  // The bytes are taken as stored, with no conversion between encodings.
  std::string text(reinterpret_cast<const char*>(prop.value), prop.nitems);
  XFree(prop.value);
  return text;
}

bool hasWmState(Display* d, Window w) {
  Atom type = 0;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  const Atom state = XInternAtom(d, "WM_STATE", False);
  // A requested length of zero fetches no content; an existing property still reports its type,
  // and a missing one reports None.
  const bool has =
      XGetWindowProperty(d, w, state, 0, 0, False, AnyPropertyType, &type, &format, &count, &after, &data) == Success &&
      type != None;
  if (data != nullptr) XFree(data);
  return has;
}

// The program's own window inside a window manager's frame (the window the
// manager marks with WM_STATE), or w itself where nothing frames it.
Window clientOf(Display* d, Window w) {
  if (hasWmState(d, w)) return w;
  Window root = 0, parent = 0;
  Window* children = nullptr;
  unsigned count = 0;
  Window client = 0;
  // Searches depth first and stops at the first marked window. The recursive call returns its
  // argument when it finds nothing, so a result equal to the child counts only if that child
  // carries the mark itself. With a frame holding an unmarked A that holds a marked C, the call
  // for A returns C, which differs from A and is accepted.
  if (XQueryTree(d, w, &root, &parent, &children, &count) != 0)
    for (unsigned i = 0; i < count && client == 0; ++i)
      if (Window inner = clientOf(d, children[i]); inner != children[i] || hasWmState(d, inner)) client = inner;
  if (children != nullptr) XFree(children);
  return client != 0 ? client : w;
}

}  // namespace

unsigned long ScreenReader::findWindow(const std::string& titlePart) const {
  if (m_display == nullptr) return 0;
  Window root = 0, parent = 0;
  Window* children = nullptr;
  unsigned count = 0;
  if (XQueryTree(m_display, DefaultRootWindow(m_display), &root, &parent, &children, &count) == 0) return 0;
  unsigned long found = 0;
  for (unsigned i = 0; i < count && found == 0; ++i) {
    // The newline between the two titles keeps titlePart from matching across the end of one and
    // the start of the other.
    const std::string title =
        textProperty(m_display, children[i], "_NET_WM_NAME") + "\n" + textProperty(m_display, children[i], "WM_NAME");
    if (title.find(titlePart) != std::string::npos && windowRect(children[i])) found = children[i];
  }
  if (children != nullptr) XFree(children);
  return found;
}

std::vector<Rect> ScreenReader::topLevelRects() const {
  std::vector<Rect> rects;
  if (m_display == nullptr) return rects;
  Window root = 0, parent = 0;
  Window* children = nullptr;
  unsigned count = 0;
  // XQueryTree lists children from the bottom of the stack to the top, and the result keeps that
  // order.
  if (XQueryTree(m_display, DefaultRootWindow(m_display), &root, &parent, &children, &count) == 0) return rects;
  Screen* screen = DefaultScreenOfDisplay(m_display);
  for (unsigned i = 0; i < count; ++i) {
    if (!windowRect(children[i])) continue;
    auto r = windowRect(clientOf(m_display, children[i]));
    // Off the screen: a window manager's own check window, seen by no one.
    if (r && r->right() > 0 && r->bottom() > 0 && r->left < WidthOfScreen(screen) && r->top < HeightOfScreen(screen))
      rects.push_back(*r);
  }
  if (children != nullptr) XFree(children);
  return rects;
}

unsigned long ScreenReader::inputFocus() const {
  Window focus = 0;
  int revert = 0;
  if (m_display == nullptr || XGetInputFocus(m_display, &focus, &revert) == 0) return 0;
  // PointerRoot is a special value, not a window id, and None is already 0.
  return focus == PointerRoot || focus == DefaultRootWindow(m_display) ? 0 : focus;
}

Image ScreenReader::grab(const Rect& r) const {
  if (m_display == nullptr) return {};
  Screen* screen = DefaultScreenOfDisplay(m_display);
  // XGetImage fails for an area that reaches beyond the screen, so the rectangle is clipped first.
  // A left of -10 with a width of 50 gives columns 0 to 39, and pixel 0 of the image is then
  // screen column 0, not r.left.
  int left = std::max(r.left, 0), top = std::max(r.top, 0);
  int right = std::min(r.right(), WidthOfScreen(screen)), bottom = std::min(r.bottom(), HeightOfScreen(screen));
  if (right <= left || bottom <= top) return {};
  XImage* xi = XGetImage(m_display, DefaultRootWindow(m_display), left, top, unsigned(right - left),
                         unsigned(bottom - top), AllPlanes, ZPixmap);
  if (xi == nullptr) return {};
  Image image(right - left, bottom - top);
  // With a red mask of 0xFF0000 the shift is 16, so pixel 0x123456 gives a red of 0x12.
  const int rs = shiftOf(xi->red_mask), gs = shiftOf(xi->green_mask), bs = shiftOf(xi->blue_mask);
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      unsigned long p = XGetPixel(xi, x, y);
      image.set(x, y,
                Rgb{uint8_t((p & xi->red_mask) >> rs), uint8_t((p & xi->green_mask) >> gs),
                    uint8_t((p & xi->blue_mask) >> bs)});
    }
  XDestroyImage(xi);
  return image;
}

}  // namespace e2e
