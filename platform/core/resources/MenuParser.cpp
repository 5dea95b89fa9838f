/*
 * Reads a classic menu template into a tree of items. After the version and header, ReadMenuLevel
 * reads one level and calls itself for each popup, so the nesting of the data becomes the nesting
 * of m_items. A level ends at the item flagged MF_END, and a failure at any depth returns through
 * every level and leaves rMenu unchanged.
 */
#include "platform/core/StandardIds.h"
#include "platform/core/resources/ByteReader.h"
#include "platform/core/resources/ResourceParsers.h"

namespace {

// Deeper nesting than this is taken for corrupt data rather than recursed into.
constexpr int kMaxMenuDepth = 16;

BOOL ReadMenuLevel(CByteReader& reader, std::vector<CMenuItemTemplate>& rItems, int nDepth) {
  if (nDepth > kMaxMenuDepth) return reader.Fail("popups are nested too deeply");
  for (;;) {
    CMenuItemTemplate item;
    if (reader.IsAtEnd()) return reader.Fail("menu level ends without an item marked as its last");
    if (!reader.ReadWord(item.m_nFlags, "item flags")) return FALSE;
    if (item.m_nFlags & MF_POPUP) {
      // A popup has no command word: its text follows the flags, and its own items follow the
      // text.
      if (!reader.ReadZeroTerminatedText(item.m_strText, "popup text") ||
          !ReadMenuLevel(reader, item.m_items, nDepth + 1))
        return FALSE;
    } else {
      WORD nID = 0;
      if (!reader.ReadWord(nID, "item command") || !reader.ReadZeroTerminatedText(item.m_strText, "item text"))
        return FALSE;
      item.m_nID = nID;
    }
    // For a popup this is tested after its children are read, since its MF_END closes the level it
    // stands in, not the one it opens.
    const BOOL bLast = (item.m_nFlags & MF_END) != 0;
    rItems.push_back(std::move(item));
    if (bLast) return TRUE;
  }
}

}  // namespace

BOOL AfxParseMenuTemplate(const BYTE* pData, std::size_t nSize, CMenuTemplate& rMenu, CString* pError) {
  CByteReader reader(pData, nSize, "menu");
  WORD wVersion = 0;
  WORD wHeaderSize = 0;
  if (!reader.ReadWord(wVersion, "version") || !reader.ReadWord(wHeaderSize, "header size"))
    return AfxReportReadError(reader, pError);
  if (wVersion != 0) {
    reader.Failf("template version %u is not a classic menu template", wVersion);
    return AfxReportReadError(reader, pError);
  }
  CMenuTemplate menu;
  // The header size tells how many extra bytes lie before the first item; they are passed over
  // unread.
  if (!reader.Skip(wHeaderSize, "header") || !ReadMenuLevel(reader, menu.m_items, 0))
    return AfxReportReadError(reader, pError);
  rMenu = std::move(menu);
  return TRUE;
}
