// The style words of control bars: which bits are the bar's own, the edges
// a bar may dock at, and what its CBRS_* flags have a tool bar show.
#pragma once

#include "platform/core/CString.h"
#include "platform/core/Types.h"

// The bits of a style word given to a bar's Create that are the bar's own
// (CBRS_*), and the others: the style of the bar's window, always a child.
DWORD AfxBarStyleBits(DWORD dwStyle);
DWORD AfxBarWindowStyle(DWORD dwStyle);

// The edges (CBRS_ALIGN_*) a bar may be docked at and dragged to. A bar
// docking at dwDockStyle may go to those of its edges that its frame docks
// bars at (dwFrameDockStyle; CBRS_ALIGN_ANY for a bar outside a frame) or
// that the bar was placed at; a bar that does not dock (0) stays at its own.
DWORD AfxBarDockEdges(DWORD dwDockStyle, DWORD dwBarStyle, DWORD dwFrameDockStyle);

// A button shows its tip as a tooltip with CBRS_TOOLTIPS, where it has one.
bool AfxBarShowsToolTip(DWORD dwBarStyle, const CString& strTip);
// With CBRS_FLYBY the frame's message pane shows the prompt of the button
// under the pointer.
bool AfxBarShowsFlyBy(DWORD dwBarStyle);
// A floating bar of CBRS_SIZE_DYNAMIC lays its buttons out in a grid whose
// shape follows the size the user drags it to.
bool AfxBarFloatsAsGrid(DWORD dwBarStyle);
// TBSTYLE_FLAT draws the buttons flat, otherwise raised.
bool AfxToolBarIsFlat(DWORD dwCtrlStyle);
