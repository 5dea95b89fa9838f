/*
 * Keeps the item commands, the bitmap and the image size of a tool bar, and works out which part
 * of the bitmap belongs to which item. Loading checks a resource before replacing what is held, so
 * a failed bitmap load leaves the earlier bitmap in use. LoadToolBar hands its items back instead
 * of storing them; the caller passes them to SetItems.
 */
#include "platform/core/CToolBarButtons.h"

#include <algorithm>
#include <utility>

#include "platform/core/StandardIds.h"
#include "platform/core/resources/Resources.h"

BOOL CToolBarButtons::LoadToolBar(UINT nIDResource, std::vector<UINT>& rItems) {
  CToolBarTemplate tpl;
  if (!AfxLoadToolBar(nIDResource, tpl)) return FALSE;
  // The result is not tested: a template size without area leaves the size before in place.
  SetImageSize(CSize(tpl.m_wWidth, tpl.m_wHeight));
  if (!LoadBitmap(nIDResource)) return FALSE;
  rItems = std::move(tpl.m_items);
  return TRUE;
}

BOOL CToolBarButtons::LoadBitmap(UINT nIDResource) {
  CBitmapImage bitmap;
  if (!AfxLoadBitmap(nIDResource, bitmap)) return FALSE;
  // Four bytes per pixel: a 16 by 15 image needs exactly 960. The product is formed in size_t so
  // that large dimensions don't overflow int.
  if (bitmap.m_nWidth <= 0 || bitmap.m_nHeight <= 0 ||
      bitmap.m_rgba.size() != static_cast<size_t>(bitmap.m_nWidth) * static_cast<size_t>(bitmap.m_nHeight) * 4)
    return FALSE;
  m_bitmapRgba = std::move(bitmap.m_rgba);
  m_nBitmapWidth = bitmap.m_nWidth;
  m_nBitmapHeight = bitmap.m_nHeight;
  return TRUE;
}

bool CToolBarButtons::SetImageSize(CSize sizeImage) {
  if (sizeImage.cx <= 0 || sizeImage.cy <= 0) return false;
  m_sizeImage = sizeImage;
  return true;
}

BOOL CToolBarButtons::SetItems(const UINT* lpIDArray, int nIDCount) {
  // A null array with a count of 0 is valid and empties the items.
  if (nIDCount < 0 || (nIDCount > 0 && lpIDArray == nullptr)) return FALSE;
  m_arrItems.assign(lpIDArray, lpIDArray + nIDCount);
  return TRUE;
}

UINT CToolBarButtons::GetItemID(int nIndex) const {
  return nIndex >= 0 && nIndex < GetCount() ? m_arrItems[static_cast<size_t>(nIndex)] : 0;
}

int CToolBarButtons::CommandToIndex(UINT nIDFind) const {
  // The first match wins when a command occurs twice.
  const auto it = std::find(m_arrItems.begin(), m_arrItems.end(), nIDFind);
  return it != m_arrItems.end() ? static_cast<int>(it - m_arrItems.begin()) : -1;
}

bool CToolBarButtons::IsSeparator(int nIndex) const {
  return nIndex >= 0 && nIndex < GetCount() && m_arrItems[static_cast<size_t>(nIndex)] == ID_SEPARATOR;
}

bool CToolBarButtons::GetImageRect(int nIndex, CRect& rRect) const {
  if (nIndex < 0 || nIndex >= GetCount() || IsSeparator(nIndex) || !HasBitmap()) return false;
  // Separators take no image, so the buttons before nIndex are counted. With a button, a separator
  // and a button, 16 wide each, item 2 has one button before it and starts at x = 16.
  const auto nImage =
      std::count_if(m_arrItems.begin(), m_arrItems.begin() + nIndex, [](UINT nID) { return nID != ID_SEPARATOR; });
  const LONG x = static_cast<LONG>(nImage) * m_sizeImage.cx;
  // An image cut off at the right is refused whole, whereas one too tall is clipped to the
  // bitmap's height below.
  if (x + m_sizeImage.cx > m_nBitmapWidth) return false;
  rRect = CRect(x, 0, x + m_sizeImage.cx, std::min<LONG>(m_sizeImage.cy, m_nBitmapHeight));
  return true;
}

UINT CToolBarButtons::GetButtonStyle(int nIndex, bool bEnabled, bool bChecked) const {
  if (nIndex < 0 || nIndex >= GetCount()) return 0;
  if (IsSeparator(nIndex)) return TBBS_SEPARATOR;
  // The states combine: a disabled, checked button gives 0x0400 | 0x0100 = 0x0500.
  UINT nStyle = TBBS_BUTTON;
  if (!bEnabled) nStyle |= TBBS_DISABLED;
  if (bChecked) nStyle |= TBBS_CHECKED;
  return nStyle;
}

CToolButtonTexts AfxLoadToolButtonTexts(UINT nID) {
  CToolButtonTexts texts;
  AfxLoadPrompt(nID, texts.m_strPrompt, texts.m_strTip);
  return texts;
}
