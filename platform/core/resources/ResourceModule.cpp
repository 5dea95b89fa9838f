/*
 * Splits the bytes of a .res file into entries, keeps them in one list and answers lookups by
 * scanning that list from the front. AddResFile appends entries; the Load methods find an entry
 * and pass its bytes to the parser for its kind, so a resource is decoded afresh on each call. Of
 * several matching entries the one added first wins, except for strings, where an unusable block
 * lets the search go on. Pointers returned by the Find methods point into the list and hold only
 * until the next AddResFile.
 */
#include "platform/core/resources/ResourceModule.h"

#include <algorithm>

#include "platform/core/StandardIds.h"
#include "platform/core/resources/ByteReader.h"
#include "platform/core/resources/ResourceParsers.h"

namespace {

// One resource of a .res file: a header (sizes, type, name, language) and
// its data, each entry starting on a 4-byte boundary.
BOOL ReadResEntry(CByteReader& file, CResourceEntry& rEntry) {
  const std::size_t nStart = file.GetOffset();
  DWORD dwDataSize = 0;
  DWORD dwHeaderSize = 0;
  if (!file.ReadDword(dwDataSize, "entry data size") || !file.ReadDword(dwHeaderSize, "entry header size"))
    return FALSE;
  // The header size counts from nStart and includes the two size fields just read, hence the
  // minimum of 8. The limits subtract from the file size instead of adding to the offset, so huge
  // sizes cannot wrap around. In a 100-byte file, an entry at 40 with a 32-byte header may hold at
  // most 28 bytes of data.
  if (dwHeaderSize < 8 || dwHeaderSize > file.GetSize() - nStart ||
      dwDataSize > file.GetSize() - nStart - dwHeaderSize) {
    return file.Failf("entry at offset %zu (header %u bytes, data %u bytes) runs past the end of the file", nStart,
                      dwHeaderSize, dwDataSize);
  }
  // A second reader that ends with the header keeps a name without a terminator from being read on
  // into the data.
  CByteReader header(file.GetData() + nStart, dwHeaderSize, "resource file");
  header.Skip(8, "entry sizes");
  header.ReadNameOrOrdinal(rEntry.m_type, "entry type");
  header.ReadNameOrOrdinal(rEntry.m_name, "entry name");
  header.Align(4, "entry header alignment");
  header.ReadDword(rEntry.m_dwDataVersion, "entry data version");
  header.ReadWord(rEntry.m_wMemoryFlags, "entry memory flags");
  header.ReadWord(rEntry.m_wLanguage, "entry language");
  header.ReadDword(rEntry.m_dwVersion, "entry version");
  header.ReadDword(rEntry.m_dwCharacteristics, "entry characteristics");
  // The header reads are not tested one by one; this check covers them all and moves the failure
  // to the file reader, from which AddResFile reports.
  if (header.HasFailed()) return file.FailAs(header);
  const BYTE* pData = file.GetData() + nStart + dwHeaderSize;
  rEntry.m_data.assign(pData, pData + dwDataSize);
  // The padding is not part of the data size: a 32-byte header at 0 with 5 data bytes ends at 37,
  // and the next entry starts at 40.
  file.Seek(nStart + dwHeaderSize + dwDataSize, "next entry");
  return file.Align(4, "next entry alignment");
}

}  // namespace

BOOL CResourceModule::AddResFile(const BYTE* pData, std::size_t nSize, CString* pError) {
  CByteReader file(pData, nSize, "resource file");
  std::vector<CResourceEntry> entries;
  // Entries collect in a local list, so a fault halfway through leaves m_entries untouched. Each
  // entry read takes at least 8 bytes, so the loop comes to an end.
  while (!file.IsAtEnd()) {
    CResourceEntry entry;
    if (!ReadResEntry(file, entry)) return AfxReportReadError(file, pError);
    // The file opens with an empty entry that only marks the format.
    const BOOL bMarker = entry.m_type.IsOrdinal(0) && entry.m_name.IsOrdinal(0) && entry.m_data.empty();
    // Such an entry is dropped wherever it stands, not just at the front.
    if (!bMarker) entries.push_back(std::move(entry));
  }
  m_entries.insert(m_entries.end(), std::make_move_iterator(entries.begin()), std::make_move_iterator(entries.end()));
  return TRUE;
}

const CResourceEntry* CResourceModule::Find(WORD nType, WORD nName) const {
  for (const CResourceEntry& e : m_entries)
    if (e.m_type.IsOrdinal(nType) && e.m_name.IsOrdinal(nName)) return &e;
  return nullptr;
}

// Matches the language exactly; there is no fallback to another one.
const CResourceEntry* CResourceModule::Find(WORD nType, WORD nName, WORD wLanguage) const {
  for (const CResourceEntry& e : m_entries)
    if (e.m_type.IsOrdinal(nType) && e.m_name.IsOrdinal(nName) && e.m_wLanguage == wLanguage) return &e;
  return nullptr;
}

// A resource stored with language 0 gives the same answer as a missing one.
WORD CResourceModule::GetLanguage(WORD nType, WORD nName) const {
  const CResourceEntry* pEntry = Find(nType, nName);
  return pEntry ? pEntry->m_wLanguage : 0;
}

const CResourceEntry* CResourceModule::FindOrFail(WORD nType, UINT nID, const char* pszKind, CString* pError) const {
  // Without the range test the cast would cut the number short: 0x10065 would find resource 0x65.
  const CResourceEntry* pEntry = nID <= 0xFFFF ? Find(nType, static_cast<WORD>(nID)) : nullptr;
  if (!pEntry && pError) pError->Format("%s %u does not exist", pszKind, nID);
  return pEntry;
}

BOOL CResourceModule::LoadString(UINT nID, CString& rString, WORD* pLanguage) const {
  if (nID > 0xFFFF) return FALSE;
  // String 57 is in block 57 / 16 + 1 = 4, at slot 57 % 16 = 9.
  const UINT nBlock = nID / 16 + 1;
  // A block may exist in several languages; the first that holds the string
  // wins, and a block that does not parse holds none.
  for (const CResourceEntry& e : m_entries) {
    if (!e.m_type.IsOrdinal(RT_STRING) || !e.m_name.IsOrdinal(static_cast<WORD>(nBlock))) continue;
    CString str;
    // The null error pointer keeps a bad block silent. rString and *pLanguage are written only
    // once a string is found.
    if (!AfxParseBlockString(e.m_data.data(), e.m_data.size(), nID % 16, str, nullptr) || str.IsEmpty()) continue;
    rString = std::move(str);
    if (pLanguage) *pLanguage = e.m_wLanguage;
    return TRUE;
  }
  return FALSE;
}

std::vector<CStringResource> CResourceModule::GetAllStrings(CString* pError) const {
  std::vector<CStringResource> all;
  for (const CResourceEntry& e : m_entries) {
    // Block numbers start at 1; number 0 would make the subtraction below wrap around.
    if (!e.m_type.IsOrdinal(RT_STRING) || !e.m_name.m_bIsOrdinal || e.m_name.m_nOrdinal == 0) continue;
    std::vector<CString> strings;
    // A bad block is left out and the rest still listed, so a filled result can come with a
    // message in *pError.
    if (!AfxParseStringBlock(e.m_data.data(), e.m_data.size(), strings, pError)) continue;
    // Reverses the split in LoadString: block 4, slot 9 gives (4 - 1) * 16 + 9 = 57.
    for (UINT i = 0; i < 16; ++i)
      if (!strings[i].IsEmpty())
        all.push_back(CStringResource{(e.m_name.m_nOrdinal - 1u) * 16u + i, strings[i], e.m_wLanguage});
  }
  // The stable sort keeps strings of equal number, one per language for example, in the order they
  // were stored.
  std::stable_sort(all.begin(), all.end(),
                   [](const CStringResource& a, const CStringResource& b) { return a.m_nID < b.m_nID; });
  return all;
}

BOOL CResourceModule::LoadMenu(UINT nID, CMenuTemplate& rMenu, CString* pError) const {
  // FindOrFail supplies the message for a missing entry and the parser the one for bad data; &&
  // keeps a null entry from the parser. The other loaders of this shape work the same way.
  const CResourceEntry* p = FindOrFail(RT_MENU, nID, "menu", pError);
  return p && AfxParseMenuTemplate(p->m_data.data(), p->m_data.size(), rMenu, pError);
}

BOOL CResourceModule::LoadAccelerators(UINT nID, CAcceleratorTable& rTable, CString* pError) const {
  const CResourceEntry* p = FindOrFail(RT_ACCELERATOR, nID, "accelerator table", pError);
  return p && AfxParseAcceleratorTable(p->m_data.data(), p->m_data.size(), rTable, pError);
}

BOOL CResourceModule::LoadToolBar(UINT nID, CToolBarTemplate& rToolBar, CString* pError) const {
  const CResourceEntry* p = FindOrFail(RT_TOOLBAR, nID, "toolbar", pError);
  return p && AfxParseToolBarTemplate(p->m_data.data(), p->m_data.size(), rToolBar, pError);
}

BOOL CResourceModule::LoadBitmap(UINT nID, CBitmapImage& rBitmap, CString* pError) const {
  const CResourceEntry* p = FindOrFail(RT_BITMAP, nID, "bitmap", pError);
  return p && AfxParseBitmap(p->m_data.data(), p->m_data.size(), rBitmap, pError);
}

BOOL CResourceModule::LoadDialogTemplate(UINT nID, CDialogTemplate& rDialog, CString* pError) const {
  const CResourceEntry* p = FindOrFail(RT_DIALOG, nID, "dialog", pError);
  return p && AfxParseDialogTemplate(p->m_data.data(), p->m_data.size(), rDialog, pError);
}

BOOL CResourceModule::LoadVersionInfo(UINT nID, CVersionInfo& rVersion, CString* pError) const {
  const CResourceEntry* p = FindOrFail(RT_VERSION, nID, "version record", pError);
  return p && AfxParseVersionInfo(p->m_data.data(), p->m_data.size(), rVersion, pError);
}

BOOL CResourceModule::LoadIconGroup(UINT nID, CIconGroup& rGroup, CString* pError) const {
  const CResourceEntry* p = FindOrFail(RT_GROUP_ICON, nID, "icon group", pError);
  CIconGroup group;
  if (!p || !AfxParseIconGroupDirectory(p->m_data.data(), p->m_data.size(), group.m_entries, pError)) return FALSE;
  // The directory names its images by number, and each is a resource of its own. Fetching them in
  // directory order keeps m_images parallel to m_entries. One missing or bad image fails the whole
  // group and leaves rGroup as it was.
  for (const CIconGroupEntry& entry : group.m_entries) {
    const CResourceEntry* pImage = FindOrFail(RT_ICON, entry.nID, "icon image", pError);
    CIconImage image;
    image.m_nID = entry.nID;
    if (!pImage || !AfxParseIconImage(pImage->m_data.data(), pImage->m_data.size(), image, pError)) return FALSE;
    group.m_images.push_back(std::move(image));
  }
  rGroup = std::move(group);
  return TRUE;
}
