// A tool bar's buttons as every windowing half's CToolBar holds them: the
// command of each item (ID_SEPARATOR for a separator), the bitmap their
// images are cut from, the k-th button's image k-th from the left, and the
// size of an image.
#pragma once

#include <vector>

#include "platform/core/CString.h"
#include "platform/core/Types.h"

#define TBBS_BUTTON 0x0000
#define TBBS_SEPARATOR 0x0001
#define TBBS_CHECKED 0x0100
#define TBBS_DISABLED 0x0400

class CToolBarButtons {
public:
  // Reads tool bar resource nIDResource: takes its image size and the bitmap
  // of the same number, and hands back its items in rItems. FALSE when there
  // is no such tool bar (nothing is taken) or no whole bitmap (the image size
  // is taken).
  BOOL LoadToolBar(UINT nIDResource, std::vector<UINT>& rItems);
  // Takes bitmap nIDResource; FALSE, keeping the one before, when there is no
  // such bitmap or it is not whole.
  BOOL LoadBitmap(UINT nIDResource);
  // false, keeping the size before, for a size without area.
  bool SetImageSize(CSize sizeImage);
  CSize GetImageSize() const { return m_sizeImage; }
  // FALSE, keeping the items before, for a negative count or no array.
  BOOL SetItems(const UINT* lpIDArray, int nIDCount);

  int GetCount() const { return static_cast<int>(m_arrItems.size()); }
  const std::vector<UINT>& GetItems() const { return m_arrItems; }
  // 0 beyond the items.
  UINT GetItemID(int nIndex) const;
  // -1 where no item has the command.
  int CommandToIndex(UINT nIDFind) const;
  bool IsSeparator(int nIndex) const;
  // Where the image of item nIndex lies in the bitmap; false for a separator,
  // beyond the items, without a bitmap or where the bitmap ends before it.
  bool GetImageRect(int nIndex, CRect& rRect) const;
  // The TBBS_* style of item nIndex: a separator, or a button in the state
  // given; 0 beyond the items.
  UINT GetButtonStyle(int nIndex, bool bEnabled, bool bChecked) const;

  // The bitmap as it is stored (RGBA, top row first), for the half to draw
  // the images from; empty until one is loaded.
  const std::vector<BYTE>& GetBitmapRgba() const { return m_bitmapRgba; }
  int GetBitmapWidth() const { return m_nBitmapWidth; }
  int GetBitmapHeight() const { return m_nBitmapHeight; }
  bool HasBitmap() const { return m_nBitmapWidth > 0; }

private:
  CSize m_sizeImage{16, 15};
  std::vector<UINT> m_arrItems;
  std::vector<BYTE> m_bitmapRgba;
  int m_nBitmapWidth = 0;
  int m_nBitmapHeight = 0;
};

// What a button says, from its command's string: its prompt for the frame's
// message pane, its tooltip, and its name, the tip or, where there is none,
// the prompt.
struct CToolButtonTexts {
  CString m_strPrompt;
  CString m_strTip;
  const CString& GetName() const { return m_strTip.IsEmpty() ? m_strPrompt : m_strTip; }
};
CToolButtonTexts AfxLoadToolButtonTexts(UINT nID);
