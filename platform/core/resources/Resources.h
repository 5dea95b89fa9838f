// The program's resources: the compiled resource data linked into the
// program (library orlix_resources) registers itself here during static
// initialisation; the window layer loads menus, keys, bars, strings, dialogs,
// icons and the version record from it by number.
#pragma once

#include <cstddef>

#include "platform/core/CString.h"
#include "platform/core/Types.h"
#include "platform/core/resources/ResourceModule.h"
#include "platform/core/resources/ResourceTemplates.h"

// Hands compiled resource data (a .res image) to the reader. The data must
// stay valid for the life of the process. Returns TRUE so that it can
// initialise a static.
BOOL AfxRegisterResourceData(const BYTE* pData, std::size_t nSize);

// The module holding every registered resource. Parsed on first use; load
// resources from InitInstance on, not from other static initialisers.
const CResourceModule& AfxGetResourceModule();
// Why the registered data could not be read; empty when all was well.
CString AfxGetResourceLoadError();

// *pLanguage, when given, receives the language the string is stored in.
BOOL AfxLoadString(UINT nID, CString& rString, WORD* pLanguage = nullptr);
// Splits a command string at its first newline into the status-bar prompt
// and the tooltip (empty when there is no newline).
void AfxSplitPrompt(const CString& strFull, CString& rPrompt, CString& rTip);
// Loads the command's string and splits it; FALSE when there is none.
BOOL AfxLoadPrompt(UINT nID, CString& rPrompt, CString& rTip);
// Field iSubString of a text whose fields are separated by chSep (the
// document string's "\n"); FALSE when there is no such field.
BOOL AfxExtractSubString(CString& rString, LPCTSTR lpszFullString, int iSubString, char chSep = '\n');

BOOL AfxLoadMenu(UINT nID, CMenuTemplate& rMenu, CString* pError = nullptr);
BOOL AfxLoadAccelerators(UINT nID, CAcceleratorTable& rTable, CString* pError = nullptr);
BOOL AfxLoadToolBar(UINT nID, CToolBarTemplate& rToolBar, CString* pError = nullptr);
BOOL AfxLoadBitmap(UINT nID, CBitmapImage& rBitmap, CString* pError = nullptr);
BOOL AfxLoadIconGroup(UINT nID, CIconGroup& rGroup, CString* pError = nullptr);
BOOL AfxLoadDialogTemplate(UINT nID, CDialogTemplate& rDialog, CString* pError = nullptr);
BOOL AfxLoadVersionInfo(UINT nID, CVersionInfo& rVersion, CString* pError = nullptr);
