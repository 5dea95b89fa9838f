// The state of one print or print-preview job, handed to the view's printing
// operations.
#pragma once

#include "platform/core/Types.h"

class CPrintInfo {
public:
  CPrintInfo() = default;

  UINT GetMinPage() const { return m_nMinPage; }
  UINT GetMaxPage() const { return m_nMaxPage; }
  UINT GetFromPage() const { return m_nFromPage; }
  UINT GetToPage() const { return m_nToPage; }

  BOOL m_bDirect = FALSE;   // no print dialog (the command-line print)
  BOOL m_bPreview = FALSE;  // print preview, not a printer
  BOOL m_bContinuePrinting = TRUE;
  UINT m_nCurPage = 1;
  UINT m_nNumPreviewPages = 1;
  LPVOID m_lpUserData = nullptr;
  CRect m_rectDraw;       // the page's printable area, in logical units
  void* m_pPD = nullptr;  // the print dialog's settings, owned by the printing path

  UINT m_nMinPage = 1;
  UINT m_nMaxPage = 0xFFFF;  // no page count set
  UINT m_nFromPage = 1;
  UINT m_nToPage = 0xFFFF;
};
