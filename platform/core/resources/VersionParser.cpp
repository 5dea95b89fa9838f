/*
 * Walks the nested nodes of a version record: a root with an optional fixed part, then string
 * tables and translation lists. ReadNodeHeader leaves the reader at a node's value, the function
 * for that kind reads on from there, and SeekNextSibling jumps to the end given by the node's
 * length, passing over whatever was not read. They all share one CByteReader, whose failure state
 * ends the loops. The caller's record is replaced only if no failure occurred.
 */
#include "platform/core/resources/ByteReader.h"
#include "platform/core/resources/ResourceParsers.h"

namespace {

// One node of the version tree: length, value length, type, key, value, and
// children up to the end that its length gives.
struct CVersionNode {
  std::size_t nStart = 0;
  std::size_t nEnd = 0;
  WORD wLength = 0;
  WORD wValueLength = 0;
  WORD wType = 0;
  CString strKey;
};

BOOL ReadNodeHeader(CByteReader& reader, std::size_t nParentEnd, CVersionNode& rNode) {
  rNode.nStart = reader.GetOffset();
  if (!reader.ReadWord(rNode.wLength, "node length") || !reader.ReadWord(rNode.wValueLength, "node value length") ||
      !reader.ReadWord(rNode.wType, "node type"))
    return FALSE;
  // The length counts from the node's first byte and includes the three words just read, hence the
  // minimum of 6. Holding each node within its parent keeps the tree nested, and the minimum makes
  // the sibling loops advance.
  rNode.nEnd = rNode.nStart + rNode.wLength;
  if (rNode.wLength < 6 || rNode.nEnd > nParentEnd) {
    return reader.Failf("node at offset %zu has length %u, outside its parent (ending at %zu)", rNode.nStart,
                        rNode.wLength, nParentEnd);
  }
  // This reader ends with the node, so a key without a terminator cannot run on into the next one.
  // It starts at the same byte as the main reader, so offsets carry over between the two
  // unchanged.
  CByteReader keyReader(reader.GetData(), rNode.nEnd, "version record");
  keyReader.Seek(reader.GetOffset(), "node key");
  if (!keyReader.ReadZeroTerminatedText(rNode.strKey, "node key")) return reader.FailAs(keyReader);
  reader.Seek(keyReader.GetOffset(), "node key");
  // The value starts on a 4-byte boundary unless the node ends first.
  if (reader.GetOffset() % 4 != 0 && rNode.nEnd - reader.GetOffset() >= 4 - reader.GetOffset() % 4)
    reader.Align(4, "node value alignment");
  return !reader.HasFailed();
}

BOOL SeekNextSibling(CByteReader& reader, const CVersionNode& node) {
  // A node's length leaves out the padding behind it: after a node ending at 45 the next starts at
  // 48.
  reader.Seek(node.nEnd, "next node");
  return reader.Align(4, "next node alignment");
}

BOOL ReadStringTable(CByteReader& reader, const CVersionNode& table, CVersionStringTable& rTable) {
  rTable.m_strKey = table.strKey;
  reader.Align(4, "string alignment");
  while (!reader.HasFailed() && reader.GetOffset() < table.nEnd) {
    CVersionNode node;
    if (!ReadNodeHeader(reader, table.nEnd, node)) return FALSE;
    CVersionString str;
    str.m_strKey = node.strKey;
    str.m_wValueLength = node.wValueLength;
    str.m_wType = node.wType;
    // String values are counted in 16-bit characters, so the bytes left in the node are halved for
    // the comparison.
    if (node.wValueLength > (node.nEnd - reader.GetOffset()) / 2) {
      return reader.Failf("value of \"%s\" (%u characters) runs past the end of its node", node.strKey.GetString(),
                          node.wValueLength);
    }
    if (!reader.ReadCountedText(node.wValueLength, str.m_strValue, "string value")) return FALSE;
    // Drops the terminator and anything behind it; m_wValueLength keeps the stored count.
    const int nZero = str.m_strValue.Find('\0');
    if (nZero >= 0) str.m_strValue = str.m_strValue.Left(nZero);
    rTable.m_strings.push_back(std::move(str));
    // The result can be ignored because the loop condition tests the reader for failure.
    SeekNextSibling(reader, node);
  }
  return !reader.HasFailed();
}

BOOL ReadStringFileInfo(CByteReader& reader, const CVersionNode& info, std::vector<CVersionStringTable>& rTables) {
  while (!reader.HasFailed() && reader.GetOffset() < info.nEnd) {
    CVersionNode table;
    CVersionStringTable stringTable;
    if (!ReadNodeHeader(reader, info.nEnd, table) || !ReadStringTable(reader, table, stringTable)) return FALSE;
    rTables.push_back(std::move(stringTable));
    SeekNextSibling(reader, table);
  }
  return !reader.HasFailed();
}

BOOL ReadVarFileInfo(CByteReader& reader, const CVersionNode& info, std::vector<CVersionTranslation>& rTranslations) {
  while (!reader.HasFailed() && reader.GetOffset() < info.nEnd) {
    CVersionNode node;
    if (!ReadNodeHeader(reader, info.nEnd, node)) return FALSE;
    // Here the value length is in bytes, unlike in string nodes.
    if (node.wValueLength > node.nEnd - reader.GetOffset())
      return reader.Fail("translation list runs past the end of its node");
    if (node.strKey == "Translation") {
      // Each pair takes 4 bytes and a shorter rest is ignored: a length of 10 gives two pairs.
      for (WORD i = 0; i + 4 <= node.wValueLength; i = static_cast<WORD>(i + 4)) {
        CVersionTranslation t;
        reader.ReadWord(t.wLanguage, "translation language");
        reader.ReadWord(t.wCodePage, "translation code page");
        rTranslations.push_back(t);
      }
    }
    SeekNextSibling(reader, node);
  }
  return !reader.HasFailed();
}

}  // namespace

BOOL AfxParseVersionInfo(const BYTE* pData, std::size_t nSize, CVersionInfo& rVersion, CString* pError) {
  CByteReader reader(pData, nSize, "version record");
  CVersionInfo version;
  CVersionNode root;
  // The root may end before nSize; bytes after it are not looked at.
  if (!ReadNodeHeader(reader, nSize, root)) return AfxReportReadError(reader, pError);
  if (!(root.strKey == "VS_VERSION_INFO")) {
    reader.Fail("root key is not VS_VERSION_INFO");
    return AfxReportReadError(reader, pError);
  }
  // A value length of 0 means there is no fixed part, which is accepted and leaves m_bHasFixedInfo
  // FALSE.
  if (root.wValueLength != 0) {
    CVersionFixedInfo& f = version.m_fixed;
    if (root.wValueLength != 52 || root.nEnd - reader.GetOffset() < 52) {
      reader.Fail("fixed part is not 52 bytes long");
      return AfxReportReadError(reader, pError);
    }
    // The order of this list is the stored order, so it must not change; 13 fields of 4 bytes make
    // up the 52.
    DWORD* fields[] = {&f.dwSignature,        &f.dwStrucVersion,     &f.dwFileVersionMS, &f.dwFileVersionLS,
                       &f.dwProductVersionMS, &f.dwProductVersionLS, &f.dwFileFlagsMask, &f.dwFileFlags,
                       &f.dwFileOS,           &f.dwFileType,         &f.dwFileSubtype,   &f.dwFileDateMS,
                       &f.dwFileDateLS};
    for (DWORD* p : fields) reader.ReadDword(*p, "fixed part");
    if (f.dwSignature != 0xFEEF04BDu) {
      reader.Fail("fixed part lacks its signature");
      return AfxReportReadError(reader, pError);
    }
    version.m_bHasFixedInfo = TRUE;
  }
  reader.Align(4, "child alignment");
  while (!reader.HasFailed() && reader.GetOffset() < root.nEnd) {
    CVersionNode child;
    if (!ReadNodeHeader(reader, root.nEnd, child)) break;
    // Results are not tested here because a failure stays in the reader, ends the loop and is
    // reported below it. Children with other keys are skipped by the seek.
    if (child.strKey == "StringFileInfo")
      ReadStringFileInfo(reader, child, version.m_stringTables);
    else if (child.strKey == "VarFileInfo")
      ReadVarFileInfo(reader, child, version.m_translations);
    SeekNextSibling(reader, child);
  }
  if (reader.HasFailed()) return AfxReportReadError(reader, pError);
  rVersion = std::move(version);
  return TRUE;
}
