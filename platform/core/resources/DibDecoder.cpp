/*
 * Decodes the header, colour table, pixel rows and 1-bit mask of a device-independent bitmap into
 * top-first arrays. AfxReadDibHeader comes first: it rejects formats and sizes that the later
 * steps do not handle and leaves the cursor at the pixel rows. AfxReadDibPixels unpacks palette
 * rows to indices and then colours them, or converts direct-colour rows straight to RGBA. For an
 * icon, AfxReadDibMask continues where the pixel rows end. Each function fills local buffers and
 * hands them over only when it succeeds.
 */
#include "platform/core/resources/DibDecoder.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace {

// Larger images are taken for corrupt headers rather than allocated.
constexpr LONG kMaxDimension = 16384;
constexpr DWORD kBiRgb = 0;
constexpr DWORD kBiBitfields = 3;

std::size_t RowStride(int nWidth, int nBitCount) {
  // Rows are padded to whole 4-byte units: 5 pixels of 24 bits are 120 bits, (120 + 31) / 32 = 4
  // units, so 16 bytes.
  return ((static_cast<std::size_t>(nWidth) * static_cast<std::size_t>(nBitCount) + 31) / 32) * 4;
}

using CRgbaPixel = std::array<BYTE, 4>;

// The colour table as the opaque RGBA each index stands for.
std::vector<CRgbaPixel> RgbaPalette(const std::vector<CRgbColor>& colorTable) {
  std::vector<CRgbaPixel> palette;
  palette.reserve(colorTable.size());
  for (const CRgbColor& c : colorTable) palette.push_back(CRgbaPixel{c.r, c.g, c.b, 255});
  return palette;
}

// The index of pixel x in a row of nBits indices, leftmost in the high bits.
BYTE IndexAt(const BYTE* pRow, int x, int nBits) {
  const std::size_t nBit = static_cast<std::size_t>(x) * static_cast<std::size_t>(nBits);
  // For x = 10 at 1 bit, nBit is 10, so the index lies in byte 1 and is shifted down by 8 - 1 - 2
  // = 5. This works because nBits divides 8 and no index spans two bytes.
  const int nShift = 8 - nBits - static_cast<int>(nBit % 8);
  return static_cast<BYTE>((pRow[nBit / 8] >> nShift) & ((1 << nBits) - 1));
}

// Unpacks one row of nBits indices (1, 4 or 8).
void UnpackIndexRow(const BYTE* pRow, int nWidth, int nBits, BYTE* pIndices) {
  if (nBits == 8) {
    std::memcpy(pIndices, pRow, static_cast<std::size_t>(nWidth));
  } else if (nBits == 4) {  // tool bar bitmaps and icons: two pixels to a byte
    int x = 0;
    for (; x + 1 < nWidth; x += 2, ++pRow) {
      pIndices[x] = static_cast<BYTE>(*pRow >> 4);
      pIndices[x + 1] = static_cast<BYTE>(*pRow & 0x0F);
    }
    // An odd width leaves one pixel in the high half of the last byte: with 5 pixels the loop
    // handles 0 to 3 and this line handles 4.
    if (x < nWidth) pIndices[x] = static_cast<BYTE>(*pRow >> 4);
  } else {
    for (int x = 0; x < nWidth; ++x) pIndices[x] = IndexAt(pRow, x, nBits);
  }
}

// Colours one row of indices; returns the first x whose index is past the
// palette, or nWidth.
int ColourIndexRow(const BYTE* pIndices, int nWidth, const std::vector<CRgbaPixel>& palette, BYTE* pRgba) {
  for (int x = 0; x < nWidth; ++x, pRgba += 4) {
    // A colour table may be shorter than the bit count allows, so an index that fits its bits can
    // still lie past the palette.
    if (pIndices[x] >= palette.size()) return x;
    std::memcpy(pRgba, palette[pIndices[x]].data(), 4);
  }
  return nWidth;
}

// One row of 24-bit BGR or 32-bit BGRA pixels.
void DecodeDirectRow(const BYTE* pRow, int nWidth, int nBits, BYTE* pRgba) {
  const std::size_t nBytes = static_cast<std::size_t>(nBits / 8);
  for (int x = 0; x < nWidth; ++x, pRow += nBytes, pRgba += 4) {
    pRgba[0] = pRow[2];
    pRgba[1] = pRow[1];
    pRgba[2] = pRow[0];
    // 32-bit pixels keep their fourth byte as alpha; 24-bit pixels have none and become opaque.
    pRgba[3] = nBits == 32 ? pRow[3] : 255;
  }
}

}  // namespace

BOOL AfxReadDibHeader(CByteReader& reader, CBitmapInfoHeader& rHeader, std::vector<CRgbColor>& rColorTable) {
  CBitmapInfoHeader h;
  const std::size_t nStart = reader.GetOffset();
  if (!reader.ReadDword(h.biSize, "header size")) return FALSE;
  // The fields read here, biSize included, add up to 40 bytes.
  if (h.biSize < 40) {
    return reader.Failf("header size %u is not an information header of at least 40 bytes", h.biSize);
  }
  reader.ReadLong(h.biWidth, "width");
  reader.ReadLong(h.biHeight, "height");
  reader.ReadWord(h.biPlanes, "planes");
  reader.ReadWord(h.biBitCount, "bit count");
  reader.ReadDword(h.biCompression, "compression");
  reader.ReadDword(h.biSizeImage, "image size");
  reader.ReadLong(h.biXPelsPerMeter, "horizontal resolution");
  reader.ReadLong(h.biYPelsPerMeter, "vertical resolution");
  reader.ReadDword(h.biClrUsed, "colours used");
  reader.ReadDword(h.biClrImportant, "important colours");
  // Longer headers carry further fields, which this jumps over, counting from where the header
  // began. Seek also fails if any read above did, so the checks below see complete values.
  if (!reader.Seek(nStart + h.biSize, "end of the information header")) return FALSE;

  if (h.biPlanes != 1) {
    return reader.Failf("%u planes; only one plane is supported", h.biPlanes);
  }
  if (h.biBitCount != 1 && h.biBitCount != 4 && h.biBitCount != 8 && h.biBitCount != 24 && h.biBitCount != 32) {
    return reader.Failf("%u bits per pixel is not supported", h.biBitCount);
  }
  if (h.biCompression != kBiRgb && !(h.biCompression == kBiBitfields && h.biBitCount == 32)) {
    return reader.Failf("compression %u is not supported", h.biCompression);
  }
  // The height limit is doubled because an icon stores its colour and mask rows under one height.
  // A negative height marks rows stored top first, and the lower bound keeps its later negation
  // from overflowing.
  if (h.biWidth <= 0 || h.biWidth > kMaxDimension || h.biHeight == 0 || h.biHeight < -2 * kMaxDimension ||
      h.biHeight > 2 * kMaxDimension) {
    return reader.Failf("size %d x %d is out of range", h.biWidth, h.biHeight);
  }

  std::size_t nColors = 0;
  if (h.biBitCount <= 8) {
    const std::size_t nMax = std::size_t{1} << h.biBitCount;
    // Zero colours used means a full table, so a 4-bit image then has 16 entries.
    nColors = h.biClrUsed ? h.biClrUsed : nMax;
    if (nColors > nMax) {
      return reader.Failf("%u colours used, more than %zu bits can address", h.biClrUsed, nMax);
    }
  }
  if (h.biCompression == kBiBitfields && !reader.Skip(12, "colour masks")) return FALSE;
  // The checks above cap this at 256 entries, so the table can be sized before its bytes are known
  // to be present.
  std::vector<CRgbColor> colors(nColors);
  for (CRgbColor& c : colors) {
    BYTE bReserved = 0;
    reader.ReadByte(c.b, "colour table");
    reader.ReadByte(c.g, "colour table");
    reader.ReadByte(c.r, "colour table");
    reader.ReadByte(bReserved, "colour table");
  }
  if (reader.HasFailed()) return FALSE;
  rHeader = h;
  rColorTable = std::move(colors);
  return TRUE;
}

// Expects a header accepted by AfxReadDibHeader and a positive nWidth; a width of zero would make
// the stride a zero divisor.
BOOL AfxReadDibPixels(CByteReader& reader, const CBitmapInfoHeader& header, int nWidth, int nHeight, BOOL bTopDown,
                      const std::vector<CRgbColor>& colorTable, std::vector<BYTE>& rIndices, std::vector<BYTE>& rRgba) {
  const int nBits = header.biBitCount;
  const std::size_t nStride = RowStride(nWidth, nBits);
  // Dividing the remaining bytes by the stride avoids an overflowing product, and it proves that
  // all rows are present before the buffers are allocated.
  if (nHeight <= 0 || static_cast<std::size_t>(nHeight) > reader.GetRemaining() / nStride)
    return reader.Fail("pixel rows run past the end of the data");
  const std::size_t nPixels = static_cast<std::size_t>(nWidth) * static_cast<std::size_t>(nHeight);
  // Images above 8 bits have no indices, so their index array stays empty.
  std::vector<BYTE> indices(nBits <= 8 ? nPixels : 0);
  std::vector<BYTE> rgba(nPixels * 4);
  const std::vector<CRgbaPixel> palette = RgbaPalette(colorTable);
  const BYTE* pRows = reader.GetData() + reader.GetOffset();
  for (int nRow = 0; nRow < nHeight; ++nRow) {
    const BYTE* pRow = pRows + static_cast<std::size_t>(nRow) * nStride;
    // With three rows stored bottom first, stored row 0 becomes y = 2 and stored row 2 becomes y =
    // 0.
    const int y = bTopDown ? nRow : nHeight - 1 - nRow;
    const std::size_t nFirst = static_cast<std::size_t>(y) * static_cast<std::size_t>(nWidth);
    if (nBits > 8) {
      DecodeDirectRow(pRow, nWidth, nBits, &rgba[nFirst * 4]);
      continue;
    }
    UnpackIndexRow(pRow, nWidth, nBits, &indices[nFirst]);
    const int x = ColourIndexRow(&indices[nFirst], nWidth, palette, &rgba[nFirst * 4]);
    if (x < nWidth) {
      // The reported y counts from the top of the image, not in stored order.
      return reader.Failf("pixel %d,%d uses colour %u of a %zu-entry colour table", x, y, indices[nFirst + x],
                          colorTable.size());
    }
  }
  // The rows were read through a raw pointer, so the cursor has yet to pass them; an icon's mask
  // is read from there.
  reader.Skip(nStride * static_cast<std::size_t>(nHeight), "pixel rows");
  rIndices = std::move(indices);
  rRgba = std::move(rgba);
  return TRUE;
}

BOOL AfxReadDibMask(CByteReader& reader, int nWidth, int nHeight, BOOL bTopDown, std::vector<BYTE>& rMask) {
  const std::size_t nStride = RowStride(nWidth, 1);
  // The same test as for pixel rows, made before the direct access below.
  if (nHeight <= 0 || static_cast<std::size_t>(nHeight) > reader.GetRemaining() / nStride)
    return reader.Fail("mask rows run past the end of the data");
  std::vector<BYTE> mask(static_cast<std::size_t>(nWidth) * static_cast<std::size_t>(nHeight));
  const BYTE* pRows = reader.GetData() + reader.GetOffset();
  for (int nRow = 0; nRow < nHeight; ++nRow) {
    const BYTE* pRow = pRows + static_cast<std::size_t>(nRow) * nStride;
    const int y = bTopDown ? nRow : nHeight - 1 - nRow;
    BYTE* pOut = &mask[static_cast<std::size_t>(y) * static_cast<std::size_t>(nWidth)];
    // A byte at a time, its leftmost pixel in the high bit.
    for (int x = 0; x < nWidth; ++pRow) {
      unsigned nBits = *pRow;
      // Shifting left brings the next pixel to bit 7. With a width of 10, the second byte supplies
      // pixels 8 and 9 and its other six bits are padding.
      for (const int nEnd = std::min(x + 8, nWidth); x < nEnd; ++x, nBits <<= 1) pOut[x] = (nBits >> 7) & 1;
    }
  }
  reader.Skip(nStride * static_cast<std::size_t>(nHeight), "mask rows");
  rMask = std::move(mask);
  return TRUE;
}
