/*
 * Parses bitmaps, single icon images and the directory that lists the images of an icon group.
 * Both image parsers read the header with AfxReadDibHeader, work out the real height from the
 * stored one and pass it to AfxReadDibPixels; icons then apply their mask to the alpha channel.
 * Results are built locally and moved to the caller after the last check.
 */
#include "platform/core/resources/ByteReader.h"
#include "platform/core/resources/DibDecoder.h"
#include "platform/core/resources/ResourceParsers.h"

BOOL AfxParseBitmap(const BYTE* pData, std::size_t nSize, CBitmapImage& rBitmap, CString* pError) {
  CByteReader reader(pData, nSize, "bitmap");
  CBitmapImage bitmap;
  if (!AfxReadDibHeader(reader, bitmap.m_header, bitmap.m_colorTable)) return AfxReportReadError(reader, pError);
  const LONG nHeight = bitmap.m_header.biHeight;
  bitmap.m_nWidth = bitmap.m_header.biWidth;
  // The sign only tells the row order, which goes to the decoder as its own argument.
  bitmap.m_nHeight = nHeight < 0 ? -nHeight : nHeight;
  if (!AfxReadDibPixels(reader, bitmap.m_header, bitmap.m_nWidth, bitmap.m_nHeight, nHeight < 0, bitmap.m_colorTable,
                        bitmap.m_indices, bitmap.m_rgba))
    return AfxReportReadError(reader, pError);
  rBitmap = std::move(bitmap);
  return TRUE;
}

BOOL AfxParseIconImage(const BYTE* pData, std::size_t nSize, CIconImage& rImage, CString* pError) {
  CByteReader reader(pData, nSize, "icon image");
  // The length is tested first, so a shorter image is not indexed past its end.
  if (nSize >= 4 && pData[0] == 0x89 && pData[1] == 'P' && pData[2] == 'N' && pData[3] == 'G') {
    reader.Fail("PNG-compressed icon images are not supported");
    return AfxReportReadError(reader, pError);
  }
  CIconImage image;
  // The number comes from the caller, not from the data, and would be lost when the whole image is
  // replaced at the end.
  image.m_nID = rImage.m_nID;
  if (!AfxReadDibHeader(reader, image.m_header, image.m_colorTable)) return AfxReportReadError(reader, pError);
  // An icon's header counts the colour rows and the mask rows together.
  const LONG nStoredHeight = image.m_header.biHeight;
  // A stored height of 64 stands for 32 colour rows and 32 mask rows, so an odd or non-positive
  // value cannot be split.
  if (nStoredHeight <= 0 || nStoredHeight % 2 != 0) {
    reader.Failf("stored height %d is not twice an image height", nStoredHeight);
    return AfxReportReadError(reader, pError);
  }
  image.m_nWidth = image.m_header.biWidth;
  image.m_nHeight = nStoredHeight / 2;
  // The mask lies directly behind the colour rows, so the pixels must be read first to leave the
  // cursor on it.
  if (!AfxReadDibPixels(reader, image.m_header, image.m_nWidth, image.m_nHeight, FALSE, image.m_colorTable,
                        image.m_indices, image.m_rgba) ||
      !AfxReadDibMask(reader, image.m_nWidth, image.m_nHeight, FALSE, image.m_andMask))
    return AfxReportReadError(reader, pError);
  // Mask and pixels share the same top-first order, so one mask byte matches each step of four.
  // Masked pixels become transparent and the others keep their alpha.
  BYTE* pAlpha = image.m_rgba.data() + 3;
  for (const BYTE bMasked : image.m_andMask) {
    if (bMasked) *pAlpha = 0;
    pAlpha += 4;
  }
  rImage = std::move(image);
  return TRUE;
}

BOOL AfxParseIconGroupDirectory(const BYTE* pData, std::size_t nSize, std::vector<CIconGroupEntry>& rEntries,
                                CString* pError) {
  CByteReader reader(pData, nSize, "icon group");
  WORD wReserved = 0;
  WORD wType = 0;
  WORD nCount = 0;
  if (!reader.ReadWord(wReserved, "reserved word") || !reader.ReadWord(wType, "type") ||
      !reader.ReadWord(nCount, "image count"))
    return AfxReportReadError(reader, pError);
  if (wType != 1) {
    reader.Failf("type %u is not an icon group", wType);
    return AfxReportReadError(reader, pError);
  }
  // The count is a 16-bit value, so at most 65535 entries are allocated before their data is
  // checked.
  std::vector<CIconGroupEntry> entries(nCount);
  for (CIconGroupEntry& e : entries) {
    BYTE bReserved = 0;
    reader.ReadByte(e.bWidth, "entry width");
    reader.ReadByte(e.bHeight, "entry height");
    reader.ReadByte(e.bColorCount, "entry colour count");
    reader.ReadByte(bReserved, "entry reserved byte");
    reader.ReadWord(e.wPlanes, "entry planes");
    reader.ReadWord(e.wBitCount, "entry bit count");
    reader.ReadDword(e.dwBytesInRes, "entry size");
    // Testing the last read is enough, because it fails if any earlier one in the entry did.
    if (!reader.ReadWord(e.nID, "entry image number")) return AfxReportReadError(reader, pError);
  }
  rEntries = std::move(entries);
  return TRUE;
}
