/*
 * Collects pointers to compiled resource data, parses them into one shared module on first use and
 * forwards the load functions to it. Registering only notes the pointer and size; LoadedModule
 * does the parsing, once. Data registered after the first load or error query is therefore not
 * read.
 */
#include "platform/core/resources/Resources.h"

#include <vector>

namespace {

struct CRegisteredData {
  const BYTE* pData;
  std::size_t nSize;
};

std::vector<CRegisteredData>& RegisteredData() {
  // A function-local static exists as soon as it is first asked for, so registration works in
  // whatever order the static initialisers of different source files run.
  static std::vector<CRegisteredData> data;
  return data;
}

struct CLoadedModule {
  CResourceModule module;
  CString strError;
};

const CLoadedModule& LoadedModule() {
  // The initialiser runs once, even if several threads arrive together.
  static const CLoadedModule loaded = [] {
    CLoadedModule result;
    for (const CRegisteredData& d : RegisteredData()) {
      CString strError;
      // AddResFile stands first so that && cannot skip it after an earlier failure. Data that
      // fails is left out, the rest still loads, and the first message is the one kept.
      if (!result.module.AddResFile(d.pData, d.nSize, &strError) && result.strError.IsEmpty())
        result.strError = strError;
    }
    return result;
  }();
  return loaded;
}

}  // namespace

BOOL AfxRegisterResourceData(const BYTE* pData, std::size_t nSize) {
  RegisteredData().push_back(CRegisteredData{pData, nSize});
  return TRUE;
}

const CResourceModule& AfxGetResourceModule() { return LoadedModule().module; }

CString AfxGetResourceLoadError() { return LoadedModule().strError; }

BOOL AfxLoadString(UINT nID, CString& rString, WORD* pLanguage) {
  return AfxGetResourceModule().LoadString(nID, rString, pLanguage);
}

void AfxSplitPrompt(const CString& strFull, CString& rPrompt, CString& rTip) {
  // Later newlines stay in the tip.
  const int nNewline = strFull.Find('\n');
  if (nNewline < 0) {
    rPrompt = strFull;
    rTip.Empty();
  } else {
    rPrompt = strFull.Left(nNewline);
    rTip = strFull.Mid(nNewline + 1);
  }
}

BOOL AfxLoadPrompt(UINT nID, CString& rPrompt, CString& rTip) {
  CString strFull;
  if (!AfxLoadString(nID, strFull)) return FALSE;
  AfxSplitPrompt(strFull, rPrompt, rTip);
  return TRUE;
}

BOOL AfxExtractSubString(CString& rString, LPCTSTR lpszFullString, int iSubString, char chSep) {
  rString.Empty();
  if (!lpszFullString || iSubString < 0) return FALSE;
  const CString strFull(lpszFullString);
  // Skips iSubString separators to reach the field. In "A\n\nC" field 1 is empty but exists, so
  // the result is TRUE; field 2 is "C", and field 3 gives FALSE with rString empty.
  int nStart = 0;
  for (int i = 0; i < iSubString; ++i) {
    const int nSep = strFull.Find(chSep, nStart);
    if (nSep < 0) return FALSE;
    nStart = nSep + 1;
  }
  const int nEnd = strFull.Find(chSep, nStart);
  rString = nEnd < 0 ? strFull.Mid(nStart) : strFull.Mid(nStart, nEnd - nStart);
  return TRUE;
}

BOOL AfxLoadMenu(UINT nID, CMenuTemplate& rMenu, CString* pError) {
  return AfxGetResourceModule().LoadMenu(nID, rMenu, pError);
}
BOOL AfxLoadAccelerators(UINT nID, CAcceleratorTable& rTable, CString* pError) {
  return AfxGetResourceModule().LoadAccelerators(nID, rTable, pError);
}
BOOL AfxLoadToolBar(UINT nID, CToolBarTemplate& rToolBar, CString* pError) {
  return AfxGetResourceModule().LoadToolBar(nID, rToolBar, pError);
}
BOOL AfxLoadBitmap(UINT nID, CBitmapImage& rBitmap, CString* pError) {
  return AfxGetResourceModule().LoadBitmap(nID, rBitmap, pError);
}
BOOL AfxLoadIconGroup(UINT nID, CIconGroup& rGroup, CString* pError) {
  return AfxGetResourceModule().LoadIconGroup(nID, rGroup, pError);
}
BOOL AfxLoadDialogTemplate(UINT nID, CDialogTemplate& rDialog, CString* pError) {
  return AfxGetResourceModule().LoadDialogTemplate(nID, rDialog, pError);
}
BOOL AfxLoadVersionInfo(UINT nID, CVersionInfo& rVersion, CString* pError) {
  return AfxGetResourceModule().LoadVersionInfo(nID, rVersion, pError);
}
