/*
 * Compares the about box and the version record, as decoded from the compiled resources, with
 * literal values field by field. Each resource has two tests: the first loads it through the
 * module from LoadedResources() and also checks its language, the second goes through the AfxLoad
 * function and walks the nested list of controls or strings. A load or a count that later steps
 * depend on is an ASSERT, so a bad one ends the test before anything is indexed.
 */
#include <vector>

#include "platform/core/StandardIds.h"
#include "res/resource.h"
#include "tests/res/ResourceTestSupport.h"

namespace {

TEST(AboutDialog, IsAClassicTemplateWithItsStyleCaptionAndFont) {
  const CResourceModule& module = LoadedResources();
  CDialogTemplate dialog;
  CString strError;
  ASSERT_TRUE(module.LoadDialogTemplate(IDD_ABOUTBOX, dialog, &strError)) << strError.GetString();
  EXPECT_EQ(module.GetLanguage(RT_DIALOG, IDD_ABOUTBOX), LANGID_ENGLISH_US);
  EXPECT_EQ(dialog.m_dwStyle, 0x80C800C0u);
  // The same value built from the platform constants: 0x80000000 + 0xC00000 + 0x80000 + 0x80 +
  // 0x40 gives 0x80C800C0. The literal above pins the stored bits even if a constant were defined
  // wrongly.
  EXPECT_EQ(dialog.m_dwStyle, static_cast<DWORD>(WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT));
  EXPECT_EQ(dialog.m_dwExStyle, 0u);
  EXPECT_EQ(dialog.m_x, 0);
  EXPECT_EQ(dialog.m_y, 0);
  EXPECT_EQ(dialog.m_cx, 235);
  EXPECT_EQ(dialog.m_cy, 55);
  EXPECT_TRUE(dialog.m_menu.IsNone());
  EXPECT_TRUE(dialog.m_class.IsNone());
  EXPECT_EQ(dialog.m_strCaption, "About Orlix");
  EXPECT_TRUE(dialog.m_bHasFont);
  EXPECT_EQ(dialog.m_nPointSize, 8);
  EXPECT_EQ(dialog.m_strFaceName, "MS Sans Serif");
}

// The table lists the controls in stored order, which is also the tab order, so moving a row
// changes what is tested.
TEST(AboutDialog, HasItsFourControlsInTabOrder) {
  struct Expected {
    WORD nClass;
    WORD nID;
    const char* pszText;  // nullptr: the title is icon 128 by number
    short x, y, cx, cy;
    // The whole style word, including bits the resource script leaves implicit; a control passes
    // only if no bit is added or lost.
    DWORD dwStyle;
  } expected[] = {
      {kDlgClassStatic, 0xFFFF, nullptr, 11, 17, 20, 20, 0x50000003},
      {kDlgClassStatic, 0xFFFF, "Orlix Version 1.0", 40, 10, 119, 8, 0x50020080},
      {kDlgClassStatic, 0xFFFF, "Copyright (C) 2026 Quorvel", 40, 25, 119, 8, 0x50020000},
      {kDlgClassButton, IDOK, "OK", 178, 7, 50, 14, 0x50030001},
  };
  CDialogTemplate dialog;
  ASSERT_TRUE(AfxLoadDialogTemplate(IDD_ABOUTBOX, dialog));
  // The loop uses one index for both lists, so unequal sizes must stop the test here.
  ASSERT_EQ(dialog.m_items.size(), std::size(expected));
  int nTabStops = 0;
  for (std::size_t i = 0; i < dialog.m_items.size(); ++i) {
    const CDialogItemTemplate& item = dialog.m_items[i];
    const Expected& e = expected[i];
    // Failures name the control by its position counted from 1.
    SCOPED_TRACE(i + 1);
    EXPECT_TRUE(item.m_class.IsOrdinal(e.nClass));
    EXPECT_EQ(item.m_nID, e.nID);
    if (e.pszText) {
      EXPECT_FALSE(item.m_title.m_bIsOrdinal);
      EXPECT_EQ(item.m_title.m_strName, e.pszText);
    } else {
      EXPECT_TRUE(item.m_title.IsOrdinal(IDR_MAINFRAME));
    }
    EXPECT_EQ(item.m_x, e.x);
    EXPECT_EQ(item.m_y, e.y);
    EXPECT_EQ(item.m_cx, e.cx);
    EXPECT_EQ(item.m_cy, e.cy);
    EXPECT_EQ(item.m_dwStyle, e.dwStyle);
    EXPECT_EQ(item.m_dwExStyle, 0u);
    EXPECT_TRUE(item.m_creationData.empty());
    // The comparison adds 0 or 1. Only the button's 0x50030001 contains WS_TABSTOP (0x00010000);
    // the 0x5002.... styles of the texts do not.
    nTabStops += (item.m_dwStyle & WS_TABSTOP) != 0;
  }
  EXPECT_EQ(nTabStops, 1);
}

TEST(VersionRecord, FixedPartHoldsVersionsFlagsAndFileType) {
  const CResourceModule& module = LoadedResources();
  CVersionInfo version;
  CString strError;
  ASSERT_TRUE(module.LoadVersionInfo(1, version, &strError)) << strError.GetString();
  EXPECT_EQ(module.GetLanguage(RT_VERSION, 1), LANGID_ENGLISH_US);
  ASSERT_TRUE(version.m_bHasFixedInfo);
  const CVersionFixedInfo& f = version.m_fixed;
  EXPECT_EQ(f.dwSignature, 0xFEEF04BDu);
  EXPECT_EQ(f.dwStrucVersion, 0x00010000u);
  // Each half packs two numbers, the higher one in the upper 16 bits: 0x00010000 is 1.0 and
  // 0x00000001 is 0.1, together the 1, 0, 0, 1 of the version strings.
  EXPECT_EQ(f.dwFileVersionMS, 0x00010000u);
  EXPECT_EQ(f.dwFileVersionLS, 0x00000001u);
  EXPECT_EQ(f.dwProductVersionMS, 0x00010000u);
  EXPECT_EQ(f.dwProductVersionLS, 0x00000001u);
  EXPECT_EQ(f.dwFileFlagsMask, 0x3Fu);
  EXPECT_EQ(f.dwFileFlags, 0u);
  EXPECT_EQ(f.dwFileOS, 0x4u);
  EXPECT_EQ(f.dwFileType, 0x1u);
  EXPECT_EQ(f.dwFileSubtype, 0u);
  EXPECT_EQ(f.dwFileDateMS, 0u);
  EXPECT_EQ(f.dwFileDateLS, 0u);
  ASSERT_EQ(version.m_translations.size(), 1u);
  // Language and code page written together as hex digits make 040904B0, the key of the string
  // table checked in the next test.
  EXPECT_EQ(version.m_translations[0].wLanguage, 0x0409);
  EXPECT_EQ(version.m_translations[0].wCodePage, 0x04B0);
}

TEST(VersionRecord, TextBlockHoldsTheKeysInOrderWithEmptyValuesOfLengthZero) {
  struct Expected {
    const char* pszKey;
    const char* pszValue;
  } expected[] = {
      {"CompanyName", ""},
      {"FileDescription", "Orlix MFC Application"},
      {"FileVersion", "1, 0, 0, 1"},
      {"InternalName", "Orlix"},
      {"LegalCopyright", "Copyright (C) 2026 Quorvel"},
      {"LegalTrademarks", ""},
      {"OriginalFilename", "Orlix.EXE"},
      {"ProductName", "Orlix Application"},
      {"ProductVersion", "1, 0, 0, 1"},
  };
  CVersionInfo version;
  ASSERT_TRUE(AfxLoadVersionInfo(1, version));
  ASSERT_EQ(version.m_stringTables.size(), 1u);
  EXPECT_EQ(version.m_stringTables[0].m_strKey, "040904B0");
  const std::vector<CVersionString>& strings = version.m_stringTables[0].m_strings;
  ASSERT_EQ(strings.size(), std::size(expected));
  // Compared by position, not looked up by key, so a changed order fails too.
  for (std::size_t i = 0; i < strings.size(); ++i) {
    SCOPED_TRACE(expected[i].pszKey);
    EXPECT_EQ(strings[i].m_strKey, expected[i].pszKey);
    EXPECT_EQ(strings[i].m_strValue, expected[i].pszValue);
    EXPECT_EQ(strings[i].m_wType, 1);
    // For example "Orlix" has length 5 and is stored as 6, while the empty CompanyName is stored
    // as 0 and not 1.
    const int nLength = CString(expected[i].pszValue).GetLength();
    // A non-empty value counts its terminating zero; an empty one is length 0.
    EXPECT_EQ(strings[i].m_wValueLength, nLength == 0 ? 0 : nLength + 1);
  }
}

}  // namespace
