// Plain values that the resource reader turns compiled resources into. All
// texts are UTF-8; all images are decoded to RGBA, top row first.
#pragma once

#include <vector>

#include "platform/core/CString.h"
#include "platform/core/StandardIds.h"
#include "platform/core/Types.h"

// A resource type or name, or a class or menu reference inside a template:
// either a 16-bit ordinal or a text.
struct CResourceName {
  BOOL m_bIsOrdinal = FALSE;
  WORD m_nOrdinal = 0;
  CString m_strName;

  BOOL IsNone() const { return !m_bIsOrdinal && m_strName.IsEmpty(); }
  BOOL IsOrdinal(WORD n) const { return m_bIsOrdinal && m_nOrdinal == n; }
};

// ---- Menus ---------------------------------------------------------------

struct CMenuItemTemplate {
  WORD m_nFlags = 0;                       // MF_* bits as stored, MF_END included
  UINT m_nID = 0;                          // command; 0 for popups and separators
  CString m_strText;                       // "\t" separates the key hint
  std::vector<CMenuItemTemplate> m_items;  // a popup's items

  BOOL IsPopup() const { return (m_nFlags & MF_POPUP) != 0; }
  BOOL IsSeparator() const {
    return !IsPopup() && ((m_nFlags & MF_SEPARATOR) != 0 || (m_nID == 0 && m_strText.IsEmpty()));
  }
  BOOL IsGrayed() const { return (m_nFlags & MF_GRAYED) != 0; }
  BOOL IsDisabled() const { return (m_nFlags & MF_DISABLED) != 0; }
  BOOL IsChecked() const { return (m_nFlags & MF_CHECKED) != 0; }
};

struct CMenuTemplate {
  std::vector<CMenuItemTemplate> m_items;  // the menu bar's popups
};

// ---- Accelerators --------------------------------------------------------

inline constexpr WORD kAccelLastEntry = 0x80;  // flag bit on the table's last entry

struct CAccelEntry {
  WORD m_fFlags = 0;  // FVIRTKEY, FSHIFT, FCONTROL, FALT, and 0x80 on the last
  WORD m_nKey = 0;    // virtual-key code (or character without FVIRTKEY)
  WORD m_nCmd = 0;
};

struct CAcceleratorTable {
  std::vector<CAccelEntry> m_entries;
};

// ---- Toolbars ------------------------------------------------------------

struct CToolBarTemplate {
  WORD m_wVersion = 0;
  WORD m_wWidth = 0;          // image width in pixels
  WORD m_wHeight = 0;         // image height in pixels
  std::vector<UINT> m_items;  // command numbers; 0 is a separator

  // The k-th item that is not a separator uses the k-th image; -1 for a
  // separator or an index out of range.
  int GetImageIndex(int nItem) const;
  int GetButtonCount() const;
};

// ---- Bitmaps and icons -----------------------------------------------------

struct CRgbColor {
  BYTE r = 0;
  BYTE g = 0;
  BYTE b = 0;
  bool operator==(const CRgbColor&) const = default;
};

// The stored BITMAPINFOHEADER fields.
struct CBitmapInfoHeader {
  DWORD biSize = 0;
  LONG biWidth = 0;
  LONG biHeight = 0;  // as stored: positive = bottom row first; icons store twice the height
  WORD biPlanes = 0;
  WORD biBitCount = 0;
  DWORD biCompression = 0;
  DWORD biSizeImage = 0;
  LONG biXPelsPerMeter = 0;
  LONG biYPelsPerMeter = 0;
  DWORD biClrUsed = 0;
  DWORD biClrImportant = 0;
};

struct CBitmapImage {
  CBitmapInfoHeader m_header;
  int m_nWidth = 0;
  int m_nHeight = 0;
  std::vector<CRgbColor> m_colorTable;  // in stored order
  std::vector<BYTE> m_indices;          // palette index per pixel (indexed images), top row first
  std::vector<BYTE> m_rgba;             // 4 bytes per pixel, top row first, alpha 255

  CRgbColor GetPixel(int x, int y) const;  // (0,0) is the top-left pixel
};

struct CIconImage {
  UINT m_nID = 0;  // number of the icon image resource
  CBitmapInfoHeader m_header;
  int m_nWidth = 0;
  int m_nHeight = 0;
  std::vector<CRgbColor> m_colorTable;
  std::vector<BYTE> m_indices;  // top row first
  std::vector<BYTE> m_andMask;  // 1 per pixel: 1 = transparent, top row first
  std::vector<BYTE> m_rgba;     // alpha 0 where the mask is set

  BOOL IsTransparent(int x, int y) const;
};

// The group directory's entry for one image, as stored.
struct CIconGroupEntry {
  BYTE bWidth = 0;  // 0 means 256
  BYTE bHeight = 0;
  BYTE bColorCount = 0;
  WORD wPlanes = 0;
  WORD wBitCount = 0;
  DWORD dwBytesInRes = 0;
  WORD nID = 0;
};

struct CIconGroup {
  std::vector<CIconGroupEntry> m_entries;
  std::vector<CIconImage> m_images;  // same order as m_entries
};

// ---- Dialogs ---------------------------------------------------------------

// Predefined control classes, stored as ordinals.
inline constexpr WORD kDlgClassButton = 0x0080;
inline constexpr WORD kDlgClassEdit = 0x0081;
inline constexpr WORD kDlgClassStatic = 0x0082;
inline constexpr WORD kDlgClassListBox = 0x0083;
inline constexpr WORD kDlgClassScrollBar = 0x0084;
inline constexpr WORD kDlgClassComboBox = 0x0085;

struct CDialogItemTemplate {
  DWORD m_dwStyle = 0;
  DWORD m_dwExStyle = 0;
  short m_x = 0, m_y = 0, m_cx = 0, m_cy = 0;
  WORD m_nID = 0;         // 0xFFFF for IDC_STATIC
  CResourceName m_class;  // ordinal kDlgClass* or a class name
  CResourceName m_title;  // text, or a resource ordinal (an icon's number)
  std::vector<BYTE> m_creationData;
};

struct CDialogTemplate {
  DWORD m_dwStyle = 0;
  DWORD m_dwExStyle = 0;
  short m_x = 0, m_y = 0, m_cx = 0, m_cy = 0;
  CResourceName m_menu;
  CResourceName m_class;
  CString m_strCaption;
  BOOL m_bHasFont = FALSE;  // DS_SETFONT
  WORD m_nPointSize = 0;
  CString m_strFaceName;
  std::vector<CDialogItemTemplate> m_items;
};

// ---- Version record ------------------------------------------------------------

struct CVersionFixedInfo {
  DWORD dwSignature = 0;  // 0xFEEF04BD
  DWORD dwStrucVersion = 0;
  DWORD dwFileVersionMS = 0;
  DWORD dwFileVersionLS = 0;
  DWORD dwProductVersionMS = 0;
  DWORD dwProductVersionLS = 0;
  DWORD dwFileFlagsMask = 0;
  DWORD dwFileFlags = 0;
  DWORD dwFileOS = 0;
  DWORD dwFileType = 0;
  DWORD dwFileSubtype = 0;
  DWORD dwFileDateMS = 0;
  DWORD dwFileDateLS = 0;
};

struct CVersionString {
  CString m_strKey;
  CString m_strValue;       // without the terminating zero
  WORD m_wValueLength = 0;  // as stored, in characters, the zero included
  WORD m_wType = 0;         // 1 = text
};

struct CVersionStringTable {
  CString m_strKey;                       // e.g. "040904B0"
  std::vector<CVersionString> m_strings;  // in stored order
};

struct CVersionTranslation {
  WORD wLanguage = 0;
  WORD wCodePage = 0;
};

struct CVersionInfo {
  BOOL m_bHasFixedInfo = FALSE;
  CVersionFixedInfo m_fixed;
  std::vector<CVersionStringTable> m_stringTables;
  std::vector<CVersionTranslation> m_translations;
};

// ---- Strings -------------------------------------------------------------

struct CStringResource {
  UINT m_nID = 0;
  CString m_strText;
  WORD m_wLanguage = 0;
};
