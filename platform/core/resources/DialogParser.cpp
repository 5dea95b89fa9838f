/*
 * Turns a classic dialog template into a CDialogTemplate: the header, the menu, class and caption,
 * the optional font, then the controls one after another. It leans on the reader's lasting failure
 * state, so runs of reads go unchecked and one HasFailed test settles the whole run. The dialog is
 * built locally and moved out at the end, so rDialog changes only on success.
 */
#include "platform/core/StandardIds.h"
#include "platform/core/resources/ByteReader.h"
#include "platform/core/resources/ResourceParsers.h"

namespace {

BOOL ReadDialogItem(CByteReader& reader, CDialogItemTemplate& rItem) {
  WORD nExtra = 0;
  // Controls start on 4-byte boundaries, but the texts and creation data before them vary in
  // length and can end in between.
  reader.Align(4, "control alignment");
  reader.ReadDword(rItem.m_dwStyle, "control style");
  reader.ReadDword(rItem.m_dwExStyle, "control extended style");
  reader.ReadShort(rItem.m_x, "control x");
  reader.ReadShort(rItem.m_y, "control y");
  reader.ReadShort(rItem.m_cx, "control width");
  reader.ReadShort(rItem.m_cy, "control height");
  reader.ReadWord(rItem.m_nID, "control id");
  reader.ReadNameOrOrdinal(rItem.m_class, "control class");
  reader.ReadNameOrOrdinal(rItem.m_title, "control text");
  reader.ReadWord(nExtra, "control creation data size");
  if (nExtra > 0) reader.ReadBytes(nExtra, rItem.m_creationData, "control creation data");
  return !reader.HasFailed();
}

}  // namespace

BOOL AfxParseDialogTemplate(const BYTE* pData, std::size_t nSize, CDialogTemplate& rDialog, CString* pError) {
  CByteReader reader(pData, nSize, "dialog");
  CDialogTemplate dialog;
  if (!reader.ReadDword(dialog.m_dwStyle, "style")) return AfxReportReadError(reader, pError);
  // An extended template opens with the words 1 and 0xFFFF, which read as one little-endian style
  // give 0xFFFF0001.
  if ((dialog.m_dwStyle & 0xFFFF0000u) == 0xFFFF0000u) {
    reader.Fail("extended dialog templates are not supported");
    return AfxReportReadError(reader, pError);
  }
  WORD nItems = 0;
  reader.ReadDword(dialog.m_dwExStyle, "extended style");
  reader.ReadWord(nItems, "control count");
  reader.ReadShort(dialog.m_x, "x");
  reader.ReadShort(dialog.m_y, "y");
  reader.ReadShort(dialog.m_cx, "width");
  reader.ReadShort(dialog.m_cy, "height");
  reader.ReadNameOrOrdinal(dialog.m_menu, "menu");
  reader.ReadNameOrOrdinal(dialog.m_class, "window class");
  reader.ReadZeroTerminatedText(dialog.m_strCaption, "caption");
  // The font fields are stored only when this style bit is set; reading them without it would eat
  // into the first control.
  if (dialog.m_dwStyle & DS_SETFONT) {
    dialog.m_bHasFont = TRUE;
    reader.ReadWord(dialog.m_nPointSize, "font size");
    reader.ReadZeroTerminatedText(dialog.m_strFaceName, "font name");
  }
  // The count is used next, so a failure in any read above has to surface here first.
  if (reader.HasFailed()) return AfxReportReadError(reader, pError);
  // Each control takes at least 24 bytes, so a count the data cannot hold is
  // refused before anything is allocated for it.
  if (nItems > reader.GetRemaining() / 24 + 1) {
    reader.Failf("%u controls cannot fit in the %zu bytes that remain", nItems, reader.GetRemaining());
    return AfxReportReadError(reader, pError);
  }
  // The limit above is coarse: 48 bytes left let a count of 3 through. ReadDialogItem still
  // catches the control that runs short.
  dialog.m_items.resize(nItems);
  for (CDialogItemTemplate& item : dialog.m_items)
    if (!ReadDialogItem(reader, item)) return AfxReportReadError(reader, pError);
  rDialog = std::move(dialog);
  return TRUE;
}
