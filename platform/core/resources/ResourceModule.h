// The resources of one compiled resource file (.res): each found by its type
// and number whatever its language, and each kind turned into a typed value.
// Every reader checks its bounds; bad data gives FALSE and a message.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/core/CString.h"
#include "platform/core/Types.h"
#include "platform/core/resources/ResourceTemplates.h"

struct CResourceEntry {
  CResourceName m_type;
  CResourceName m_name;
  WORD m_wLanguage = 0;
  WORD m_wMemoryFlags = 0;
  DWORD m_dwDataVersion = 0;
  DWORD m_dwVersion = 0;
  DWORD m_dwCharacteristics = 0;
  std::vector<BYTE> m_data;
};

class CResourceModule {
public:
  // Adds the resources of a compiled resource file. On malformed data adds
  // nothing, returns FALSE and says why in *pError.
  BOOL AddResFile(const BYTE* pData, std::size_t nSize, CString* pError = nullptr);

  const std::vector<CResourceEntry>& GetEntries() const { return m_entries; }

  // The resource of that type and number in whatever language it exists in
  // (the first one stored if several), or nullptr.
  const CResourceEntry* Find(WORD nType, WORD nName) const;
  const CResourceEntry* Find(WORD nType, WORD nName, WORD wLanguage) const;

  // Strings live in blocks of 16 (block id/16 + 1); an empty slot is no string.
  BOOL LoadString(UINT nID, CString& rString, WORD* pLanguage = nullptr) const;
  std::vector<CStringResource> GetAllStrings(CString* pError = nullptr) const;

  BOOL LoadMenu(UINT nID, CMenuTemplate& rMenu, CString* pError = nullptr) const;
  BOOL LoadAccelerators(UINT nID, CAcceleratorTable& rTable, CString* pError = nullptr) const;
  BOOL LoadToolBar(UINT nID, CToolBarTemplate& rToolBar, CString* pError = nullptr) const;
  BOOL LoadBitmap(UINT nID, CBitmapImage& rBitmap, CString* pError = nullptr) const;
  BOOL LoadIconGroup(UINT nID, CIconGroup& rGroup, CString* pError = nullptr) const;
  BOOL LoadDialogTemplate(UINT nID, CDialogTemplate& rDialog, CString* pError = nullptr) const;
  BOOL LoadVersionInfo(UINT nID, CVersionInfo& rVersion, CString* pError = nullptr) const;

  // The language a resource is stored in, or 0 if it does not exist.
  WORD GetLanguage(WORD nType, WORD nName) const;

private:
  const CResourceEntry* FindOrFail(WORD nType, UINT nID, const char* pszKind, CString* pError) const;

  std::vector<CResourceEntry> m_entries;
};
