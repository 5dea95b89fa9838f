// Decoders for the data of single resources, one per kind. Each reads only
// inside [pData, pData + nSize) and returns FALSE with a message on bad data.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/core/CString.h"
#include "platform/core/Types.h"
#include "platform/core/resources/ResourceTemplates.h"

BOOL AfxParseMenuTemplate(const BYTE* pData, std::size_t nSize, CMenuTemplate& rMenu, CString* pError);
BOOL AfxParseAcceleratorTable(const BYTE* pData, std::size_t nSize, CAcceleratorTable& rTable, CString* pError);
BOOL AfxParseToolBarTemplate(const BYTE* pData, std::size_t nSize, CToolBarTemplate& rToolBar, CString* pError);
BOOL AfxParseBitmap(const BYTE* pData, std::size_t nSize, CBitmapImage& rBitmap, CString* pError);
BOOL AfxParseIconImage(const BYTE* pData, std::size_t nSize, CIconImage& rImage, CString* pError);
BOOL AfxParseIconGroupDirectory(const BYTE* pData, std::size_t nSize, std::vector<CIconGroupEntry>& rEntries,
                                CString* pError);
BOOL AfxParseDialogTemplate(const BYTE* pData, std::size_t nSize, CDialogTemplate& rDialog, CString* pError);
BOOL AfxParseVersionInfo(const BYTE* pData, std::size_t nSize, CVersionInfo& rVersion, CString* pError);
// One block of 16 counted UTF-16 strings; rStrings receives 16 texts.
BOOL AfxParseStringBlock(const BYTE* pData, std::size_t nSize, std::vector<CString>& rStrings, CString* pError);
// String nIndex (0 to 15) of such a block, the only one decoded; the whole
// block is checked, so it fails exactly where AfxParseStringBlock does.
BOOL AfxParseBlockString(const BYTE* pData, std::size_t nSize, UINT nIndex, CString& rString, CString* pError);
