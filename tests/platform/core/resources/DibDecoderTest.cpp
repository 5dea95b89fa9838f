// The pixel rows of small crafted bitmaps and icon images, in every bit depth
// the reader takes, against the format read one pixel at a time.
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/resources/ResourceParsers.h"

namespace {

using Bytes = std::vector<BYTE>;

void Put32(Bytes& b, DWORD v) {
  for (int s = 0; s < 32; s += 8) b.push_back(static_cast<BYTE>(v >> s));
}

std::size_t Stride(int nWidth, int nBits) { return (static_cast<std::size_t>(nWidth) * nBits + 31) / 32 * 4; }

// A header, nColours table entries (colour i is {i, 255 - i, 3 i}) and
// nRows stored rows filled from a fixed pattern, padding included.
Bytes Dib(int nBits, LONG nWidth, LONG nStoredHeight, std::size_t nColours, int nRows) {
  Bytes b;
  Put32(b, 40);
  Put32(b, static_cast<DWORD>(nWidth));
  Put32(b, static_cast<DWORD>(nStoredHeight));
  b.insert(b.end(), {1, 0, static_cast<BYTE>(nBits), 0});
  Put32(b, 0);
  for (int i = 0; i < 5; ++i) Put32(b, i == 3 ? static_cast<DWORD>(nColours) : 0);
  for (std::size_t i = 0; i < nColours; ++i)
    b.insert(b.end(), {static_cast<BYTE>(3 * i), static_cast<BYTE>(255 - i), static_cast<BYTE>(i), 0});
  const std::size_t nPixelBytes = Stride(nWidth, nBits) * static_cast<std::size_t>(nRows);
  for (std::size_t i = 0; i < nPixelBytes; ++i) b.push_back(static_cast<BYTE>(i * 37 + 11));
  return b;
}

// Pixel x,y (y from the top) of the rows at pRows, read on its own.
std::vector<BYTE> ExpectedRgba(const BYTE* pRows, int nBits, int nWidth, int nHeight, bool bTopDown, int x, int y) {
  const BYTE* pRow = pRows + Stride(nWidth, nBits) * static_cast<std::size_t>(bTopDown ? y : nHeight - 1 - y);
  if (nBits > 8) {
    const BYTE* p = pRow + x * (nBits / 8);
    return {p[2], p[1], p[0], static_cast<BYTE>(nBits == 32 ? p[3] : 255)};
  }
  const int nBit = x * nBits;
  const int nIndex = (pRow[nBit / 8] >> (8 - nBits - nBit % 8)) & ((1 << nBits) - 1);
  return {static_cast<BYTE>(nIndex), static_cast<BYTE>(255 - nIndex), static_cast<BYTE>(3 * nIndex), 255};
}

TEST(DibPixels, EveryDepthWidthAndRowOrderDecodesPixelByPixelAsStored) {
  for (int nBits : {1, 4, 8, 24, 32}) {
    // Widths that end inside a byte, on a byte and exactly on a row's 4 bytes.
    for (int nWidth : {1, 3, 5, 8, 9, 32, 33}) {
      for (LONG nStoredHeight : {3, -3}) {
        SCOPED_TRACE(testing::Message() << nBits << " bits, " << nWidth << " x " << nStoredHeight);
        const std::size_t nColours = nBits <= 8 ? std::size_t{1} << nBits : 0;
        const Bytes data = Dib(nBits, nWidth, nStoredHeight, nColours, 3);
        CBitmapImage bitmap;
        CString strError;
        ASSERT_TRUE(AfxParseBitmap(data.data(), data.size(), bitmap, &strError)) << strError.GetString();
        ASSERT_EQ(bitmap.m_rgba.size(), static_cast<std::size_t>(nWidth) * 3 * 4);
        const BYTE* pRows = data.data() + data.size() - Stride(nWidth, nBits) * 3;
        for (int y = 0; y < 3; ++y)
          for (int x = 0; x < nWidth; ++x) {
            const std::size_t i = static_cast<std::size_t>(y * nWidth + x);
            const std::vector<BYTE> expected = ExpectedRgba(pRows, nBits, nWidth, 3, nStoredHeight < 0, x, y);
            EXPECT_EQ(Bytes(bitmap.m_rgba.begin() + 4 * i, bitmap.m_rgba.begin() + 4 * i + 4), expected)
                << x << "," << y;
            if (nBits <= 8) {
              EXPECT_EQ(bitmap.m_indices[i], expected[0]) << x << "," << y;
            }
          }
        EXPECT_EQ(bitmap.m_indices.empty(), nBits > 8);

        const Bytes cut(data.begin(), data.end() - 1);
        EXPECT_FALSE(AfxParseBitmap(cut.data(), cut.size(), bitmap, &strError));
        EXPECT_NE(strError.Find("pixel rows run past the end"), -1) << strError.GetString();
      }
    }
  }
}

// Two rows of the given indices at nBits each, padding set to all ones.
Bytes PackedDib(int nBits, int nWidth, const std::vector<BYTE>& indices) {
  Bytes data = Dib(nBits, nWidth, 2, 2, 0);
  for (int nRow = 0; nRow < 2; ++nRow) {
    Bytes row(Stride(nWidth, nBits), 0xFF);
    for (int x = 0; x < nWidth; ++x) {
      const int nBit = x * nBits;
      const int nShift = 8 - nBits - nBit % 8;
      row[nBit / 8] = static_cast<BYTE>((row[nBit / 8] & ~(((1 << nBits) - 1) << nShift)) |
                                        (indices[static_cast<std::size_t>(nRow * nWidth + x)] << nShift));
    }
    data.insert(data.end(), row.begin(), row.end());
  }
  return data;
}

TEST(DibPixels, TheSameIndicesReadAlikeAtOneFourAndEightBits) {
  for (int nWidth : {1, 2, 3, 7, 8, 9, 33}) {
    SCOPED_TRACE(nWidth);
    std::vector<BYTE> indices;
    for (int i = 0; i < 2 * nWidth; ++i) indices.push_back(static_cast<BYTE>((i * 5 / 3) % 2));
    std::vector<CBitmapImage> read;
    for (int nBits : {1, 4, 8}) {
      const Bytes data = PackedDib(nBits, nWidth, indices);
      CBitmapImage bitmap;
      CString strError;
      ASSERT_TRUE(AfxParseBitmap(data.data(), data.size(), bitmap, &strError)) << nBits << ": " << strError.GetString();
      read.push_back(bitmap);
    }
    for (const CBitmapImage& bitmap : read) {
      // Stored bottom row first: the second stored row is the top one.
      EXPECT_EQ(Bytes(bitmap.m_indices.begin(), bitmap.m_indices.begin() + nWidth),
                Bytes(indices.begin() + nWidth, indices.end()));
      EXPECT_EQ(bitmap.m_rgba, read[0].m_rgba);
    }
  }
}

TEST(DibPixels, AnIndexPastTheColourTableFailsAtItsPixelButPaddingIsNotRead) {
  // 4 bits, 3 pixels wide, two rows stored bottom row first; 5 colours.
  Bytes data = Dib(4, 3, 2, 5, 0);
  data.insert(data.end(), {0x01, 0x2F, 0xFF, 0xFF});  // row y=1: 0 1 2, the padding all 15
  data.insert(data.end(), {0x34, 0x7F, 0xFF, 0xFF});  // row y=0: 3 4 7
  CBitmapImage bitmap;
  CString strError;
  EXPECT_FALSE(AfxParseBitmap(data.data(), data.size(), bitmap, &strError));
  EXPECT_NE(strError.Find("pixel 2,0 uses colour 7 of a 5-entry colour table"), -1) << strError.GetString();
  data[data.size() - 3] = 0x0F;  // colour 0 in place of 7
  ASSERT_TRUE(AfxParseBitmap(data.data(), data.size(), bitmap, &strError)) << strError.GetString();
  EXPECT_EQ(bitmap.m_indices, Bytes({3, 4, 0, 0, 1, 2}));
}

TEST(DibPixels, AnIconsMaskRowsMakeTheirPixelsClearAtOddWidths) {
  for (int nWidth : {1, 5, 9, 33}) {
    SCOPED_TRACE(nWidth);
    // The colour rows; then the mask rows, bottom row first as well.
    Bytes data = Dib(24, nWidth, 4, 0, 2);
    const std::size_t nMaskStride = Stride(nWidth, 1);
    const std::size_t nMaskStart = data.size();
    for (std::size_t i = 0; i < 2 * nMaskStride; ++i) data.push_back(static_cast<BYTE>(0xA5 ^ (i * 29)));
    CIconImage image;
    CString strError;
    ASSERT_TRUE(AfxParseIconImage(data.data(), data.size(), image, &strError)) << strError.GetString();
    for (int y = 0; y < 2; ++y)
      for (int x = 0; x < nWidth; ++x) {
        const BYTE* pMaskRow = data.data() + nMaskStart + nMaskStride * static_cast<std::size_t>(1 - y);
        const bool bClear = (pMaskRow[x / 8] >> (7 - x % 8)) & 1;
        EXPECT_EQ(image.IsTransparent(x, y), bClear) << x << "," << y;
        EXPECT_EQ(image.m_rgba[static_cast<std::size_t>(y * nWidth + x) * 4 + 3], bClear ? 0 : 255) << x << "," << y;
      }
    const Bytes cut(data.begin(), data.end() - 1);
    EXPECT_FALSE(AfxParseIconImage(cut.data(), cut.size(), image, &strError));
    EXPECT_NE(strError.Find("mask rows run past the end"), -1) << strError.GetString();
  }
}

}  // namespace
