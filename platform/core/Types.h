// Plain types of the framework layer: the integer and handle types, points,
// sizes and rectangles that framework-style code passes around.
#pragma once

#include <cstdint>

using BOOL = int;
#ifndef TRUE
#define TRUE 1
#endif
#ifndef FALSE
#define FALSE 0
#endif

using BYTE = std::uint8_t;
using WORD = std::uint16_t;
using DWORD = std::uint32_t;
using UINT = unsigned int;
using LONG = std::int32_t;
using ULONG = std::uint32_t;
using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;
using LPCTSTR = const char*;
using LPTSTR = char*;
using LPCSTR = const char*;
using LPVOID = void*;
using TCHAR = char;

// Window and menu handles: opaque, each half's own. Declared as the Win32
// headers declare them, so that either half's handles are these.
struct HWND__;
using HWND = HWND__*;
struct HMENU__;
using HMENU = HMENU__*;

struct POINT {
  LONG x = 0;
  LONG y = 0;
  bool operator==(const POINT&) const = default;
};

struct SIZE {
  LONG cx = 0;
  LONG cy = 0;
  bool operator==(const SIZE&) const = default;
};

struct RECT {
  LONG left = 0;
  LONG top = 0;
  LONG right = 0;
  LONG bottom = 0;
};
using LPRECT = RECT*;
using LPCRECT = const RECT*;

struct CPoint : POINT {
  CPoint() = default;
  CPoint(LONG initX, LONG initY) : POINT{initX, initY} {}
  bool operator==(const CPoint&) const = default;
};

struct CSize : SIZE {
  CSize() = default;
  CSize(LONG initCX, LONG initCY) : SIZE{initCX, initCY} {}
  bool operator==(const CSize&) const = default;
};

struct CRect : RECT {
  CRect() = default;
  CRect(LONG l, LONG t, LONG r, LONG b) : RECT{l, t, r, b} {}
  // Widths and heights are differences of 32-bit values and wrap like them.
  LONG Width() const { return static_cast<LONG>(static_cast<ULONG>(right) - static_cast<ULONG>(left)); }
  LONG Height() const { return static_cast<LONG>(static_cast<ULONG>(bottom) - static_cast<ULONG>(top)); }
  operator LPRECT() { return this; }
  operator LPCRECT() const { return this; }
  bool operator==(const CRect& o) const {
    return left == o.left && top == o.top && right == o.right && bottom == o.bottom;
  }
};

// Window-creation parameters, as a frame or view sees them before and while
// its window is made.
struct CREATESTRUCT {
  LPVOID lpCreateParams = nullptr;
  void* hInstance = nullptr;
  void* hMenu = nullptr;
  HWND hwndParent = nullptr;
  int cy = 0;
  int cx = 0;
  int y = 0;
  int x = 0;
  LONG style = 0;
  LPCTSTR lpszName = nullptr;
  LPCTSTR lpszClass = nullptr;
  DWORD dwExStyle = 0;
};
using LPCREATESTRUCT = CREATESTRUCT*;

inline WORD LOWORD(DWORD v) { return static_cast<WORD>(v & 0xFFFFu); }
inline WORD HIWORD(DWORD v) { return static_cast<WORD>((v >> 16) & 0xFFFFu); }
