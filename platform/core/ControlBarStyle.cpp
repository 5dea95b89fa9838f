/*
 * Splits, combines and tests control-bar style words with plain bit masks, keeping no state.
 */
#include "platform/core/ControlBarStyle.h"

#include "platform/core/StandardIds.h"

namespace {
// The bit 0x00400000 is both CBRS_GRIPPER and WS_DLGFRAME; it counts as the bar's, so
// AfxBarWindowStyle drops it.
constexpr DWORD kBarStyleBits = 0x0040FFFFu;  // CBRS_* bits of a bar style word
}

DWORD AfxBarStyleBits(DWORD dwStyle) { return dwStyle & kBarStyleBits; }

DWORD AfxBarWindowStyle(DWORD dwStyle) { return (dwStyle & ~kBarStyleBits) | WS_CHILD; }

DWORD AfxBarDockEdges(DWORD dwDockStyle, DWORD dwBarStyle, DWORD dwFrameDockStyle) {
  const DWORD dwPlaced = dwBarStyle & CBRS_ALIGN_ANY;
  if ((dwDockStyle & CBRS_ALIGN_ANY) == 0) return dwPlaced;
  // A bar docking anywhere (0xF000), placed at the top (0x2000) in a frame docking at the bottom
  // (0x8000), gets 0xA000.
  return dwDockStyle & CBRS_ALIGN_ANY & (dwFrameDockStyle | dwPlaced);
}

bool AfxBarShowsToolTip(DWORD dwBarStyle, const CString& strTip) {
  return (dwBarStyle & CBRS_TOOLTIPS) != 0 && !strTip.IsEmpty();
}

bool AfxBarShowsFlyBy(DWORD dwBarStyle) { return (dwBarStyle & CBRS_FLYBY) != 0; }

bool AfxBarFloatsAsGrid(DWORD dwBarStyle) { return (dwBarStyle & CBRS_SIZE_DYNAMIC) != 0; }

bool AfxToolBarIsFlat(DWORD dwCtrlStyle) { return (dwCtrlStyle & TBSTYLE_FLAT) != 0; }
