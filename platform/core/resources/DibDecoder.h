// Decoding of device-independent bitmaps as stored in bitmap and icon
// resources: the information header, the colour table and the pixel rows.
#pragma once

#include <vector>

#include "platform/core/resources/ByteReader.h"
#include "platform/core/resources/ResourceTemplates.h"

// Reads the information header and the colour table, and checks that the
// format is one we decode (uncompressed, 1/4/8/24/32 bits, one plane).
BOOL AfxReadDibHeader(CByteReader& reader, CBitmapInfoHeader& rHeader, std::vector<CRgbColor>& rColorTable);

// Reads nHeight rows of nWidth pixels (bottom row first unless bTopDown) and
// fills indices (for palette images) and opaque RGBA, both top row first.
BOOL AfxReadDibPixels(CByteReader& reader, const CBitmapInfoHeader& header, int nWidth, int nHeight, BOOL bTopDown,
                      const std::vector<CRgbColor>& colorTable, std::vector<BYTE>& rIndices, std::vector<BYTE>& rRgba);

// Reads a 1-bit mask of nHeight rows (bottom row first unless bTopDown), one
// byte per pixel, top row first.
BOOL AfxReadDibMask(CByteReader& reader, int nWidth, int nHeight, BOOL bTopDown, std::vector<BYTE>& rMask);
