/* The framework's standard numbers: commands, strings, window and control
   styles, messages and key codes. Only #define lines with plain numbers, so
   that the resource compiler and the C++ code read the same header. */
#ifndef ORLIX_PLATFORM_STANDARD_IDS_H
#define ORLIX_PLATFORM_STANDARD_IDS_H

/* The numbers stand in one column, as a table; clang-format leaves it so. */
/* clang-format off */

/* File commands */
#define ID_FILE_NEW                 57600
#define ID_FILE_OPEN                57601
#define ID_FILE_CLOSE               57602
#define ID_FILE_SAVE                57603
#define ID_FILE_SAVE_AS             57604
#define ID_FILE_PAGE_SETUP          57605
#define ID_FILE_PRINT_SETUP         57606
#define ID_FILE_PRINT               57607
#define ID_FILE_PRINT_DIRECT        57608
#define ID_FILE_PRINT_PREVIEW       57609
/* The sixteen recent-file commands are consecutive, so one ON_COMMAND_EX_RANGE entry can cover
   them and the handler gets a zero-based index by subtracting ID_FILE_MRU_FILE1: 57618 gives 2. */
#define ID_FILE_MRU_FILE1           57616
#define ID_FILE_MRU_FILE2           57617
#define ID_FILE_MRU_FILE3           57618
#define ID_FILE_MRU_FILE4           57619
#define ID_FILE_MRU_FILE5           57620
#define ID_FILE_MRU_FILE6           57621
#define ID_FILE_MRU_FILE7           57622
#define ID_FILE_MRU_FILE8           57623
#define ID_FILE_MRU_FILE9           57624
#define ID_FILE_MRU_FILE10          57625
#define ID_FILE_MRU_FILE11          57626
#define ID_FILE_MRU_FILE12          57627
#define ID_FILE_MRU_FILE13          57628
#define ID_FILE_MRU_FILE14          57629
#define ID_FILE_MRU_FILE15          57630
/* The block cannot grow in place, because the next number, 57632, is already ID_EDIT_CLEAR. */
#define ID_FILE_MRU_FILE16          57631

/* Edit commands */
#define ID_EDIT_CLEAR               57632
#define ID_EDIT_CLEAR_ALL           57633
#define ID_EDIT_COPY                57634
#define ID_EDIT_CUT                 57635
#define ID_EDIT_FIND                57636
#define ID_EDIT_PASTE               57637
#define ID_EDIT_REPEAT              57640
#define ID_EDIT_REPLACE             57641
#define ID_EDIT_SELECT_ALL          57642
#define ID_EDIT_UNDO                57643
#define ID_EDIT_REDO                57644

/* Window, application and help commands */
#define ID_WINDOW_SPLIT             57653
#define ID_APP_ABOUT                57664
#define ID_APP_EXIT                 57665
#define ID_HELP_INDEX               57666
#define ID_HELP_FINDER              57667
#define ID_HELP_USING               57668
#define ID_CONTEXT_HELP             57669
#define ID_HELP                     57670
#define ID_DEFAULT_HELP             57671
#define ID_NEXT_PANE                57680
#define ID_PREV_PANE                57681

/* Control bars and their View commands */
#define AFX_IDW_TOOLBAR             0xE800
#define AFX_IDW_STATUS_BAR          0xE801
#define ID_VIEW_TOOLBAR             0xE800
#define ID_VIEW_STATUS_BAR          0xE801
#define AFX_IDW_PANE_FIRST          0xE900

/* Status-bar panes */
#define ID_SEPARATOR                0
/* In MFC an indicator's number serves both as the string shown in the pane and as the command
   whose update handler switches the pane on or off. */
#define ID_INDICATOR_EXT            59136
#define ID_INDICATOR_CAPS           59137
#define ID_INDICATOR_NUM            59138
#define ID_INDICATOR_SCRL           59139
#define ID_INDICATOR_OVR            59140
#define ID_INDICATOR_REC            59141

/* Framework strings */
#define AFX_IDS_APP_TITLE           57344
#define AFX_IDS_IDLEMESSAGE         57345
#define AFX_IDS_HELPMODEMESSAGE     57346
/* Asked before a save replaces a file that holds data; %1 is its name. */
#define AFX_IDP_REPLACE_DATA        61936
/* Printing asked for where the program's print module cannot be loaded. */
#define AFX_IDP_NO_PRINTING         61937
/* Save where the document's file cannot be written: %1 is its name, %2 why.
   Asks whether to save under another name. */
#define AFX_IDP_SAVE_UNWRITABLE     61938
/* Save As to a name that cannot be written: %1 is the name, %2 why. */
#define AFX_IDP_SAVE_AS_UNWRITABLE  61939
#define AFX_IDS_PREVIEW_CLOSE       61445
/* The system-menu prompts follow the Windows SC_ numbers: 0xEF00 plus (SC value - 0xF000) / 16.
   SC_CLOSE is 0xF060, which gives 0xEF06, or 61190. */
#define AFX_IDS_SCSIZE              61184
#define AFX_IDS_SCMOVE              61185
#define AFX_IDS_SCMINIMIZE          61186
#define AFX_IDS_SCMAXIMIZE          61187
#define AFX_IDS_SCNEXTWINDOW        61188
#define AFX_IDS_SCPREVWINDOW        61189
#define AFX_IDS_SCCLOSE             61190
/* The jump in the numbers follows the same rule: SC_RESTORE is 0xF120, which gives 0xEF12, or
   61202. */
#define AFX_IDS_SCRESTORE           61202
#define AFX_IDS_SCTASKLIST          61203

/* Dialog results and control ids */
#define IDOK                        1
#define IDCANCEL                    2
#define IDABORT                     3
#define IDRETRY                     4
#define IDIGNORE                    5
#define IDYES                       6
#define IDNO                        7
/* Controls that code never looks up may share this id; one that has to be found needs a number of
   its own. The parentheses keep the minus sign with the number inside a larger expression. */
#define IDC_STATIC                  (-1)

/* Message boxes */
#define MB_OK                       0x00000000
/* The low four bits hold a number, not flags: MB_YESNOCANCEL (3) contains the bit of MB_OKCANCEL
   (1). Mask with MB_TYPEMASK and compare, as AfxMessageBoxResults does. */
#define MB_OKCANCEL                 0x00000001
/* The sets 2 and 5 have no name here; AfxMessageBoxResults defines them as local constants. */
#define MB_YESNOCANCEL              0x00000003
#define MB_YESNO                    0x00000004
/* The icon is a number within MB_ICONMASK too: 0x30 is the exclamation mark, not hand and question
   mark together. */
#define MB_ICONHAND                 0x00000010
#define MB_ICONSTOP                 0x00000010
#define MB_ICONQUESTION             0x00000020
#define MB_ICONEXCLAMATION          0x00000030
#define MB_ICONINFORMATION          0x00000040
#define MB_TYPEMASK                 0x0000000F
#define MB_ICONMASK                 0x000000F0
#define MB_DEFBUTTON1               0x00000000
#define MB_DEFBUTTON2               0x00000100
#define MB_DEFBUTTON3               0x00000200
#define MB_DEFMASK                  0x00000F00

/* Window styles */
#define WS_OVERLAPPED               0x00000000
#define WS_POPUP                    0x80000000
#define WS_CHILD                    0x40000000
#define WS_MINIMIZE                 0x20000000
#define WS_VISIBLE                  0x10000000
#define WS_DISABLED                 0x08000000
#define WS_CLIPSIBLINGS             0x04000000
#define WS_CLIPCHILDREN             0x02000000
#define WS_MAXIMIZE                 0x01000000
/* WS_BORDER and WS_DLGFRAME together (0x00800000 + 0x00400000). A test for a caption has to
   compare both bits, since a plain border sets one of them. */
#define WS_CAPTION                  0x00C00000
#define WS_BORDER                   0x00800000
#define WS_DLGFRAME                 0x00400000
#define WS_VSCROLL                  0x00200000
#define WS_HSCROLL                  0x00100000
#define WS_SYSMENU                  0x00080000
#define WS_THICKFRAME               0x00040000
#define WS_GROUP                    0x00020000
#define WS_TABSTOP                  0x00010000
/* Shares its bit with WS_GROUP, as WS_MAXIMIZEBOX does with WS_TABSTOP. The bits mean the boxes on
   a window with a caption, and grouping and tab order on a control in a dialog. */
#define WS_MINIMIZEBOX              0x00020000
#define WS_MAXIMIZEBOX              0x00010000
/* Caption, system menu, thick frame and both boxes: 0xC00000 + 0x80000 + 0x40000 + 0x20000 +
   0x10000. */
#define WS_OVERLAPPEDWINDOW         0x00CF0000
/* Belongs to the separate extended style word; in an ordinary style word the same bit would be
   read as something else. */
#define WS_EX_CLIENTEDGE            0x00000200

/* Dialog, static and button styles */
#define DS_SETFONT                  0x00000040
#define DS_MODALFRAME               0x00000080
#define SS_LEFT                     0x00000000
#define SS_CENTER                   0x00000001
#define SS_RIGHT                    0x00000002
#define SS_ICON                     0x00000003
#define SS_NOPREFIX                 0x00000080
#define BS_PUSHBUTTON               0x00000000
#define BS_DEFPUSHBUTTON            0x00000001

/* Control-bar styles */
#define CBRS_ALIGN_LEFT             0x1000
#define CBRS_ALIGN_TOP              0x2000
#define CBRS_ALIGN_RIGHT            0x4000
#define CBRS_ALIGN_BOTTOM           0x8000
/* The four edges together; AfxBarDockEdges uses it to strip borders and other flags from a style. */
#define CBRS_ALIGN_ANY              0xF000
#define CBRS_BORDER_LEFT            0x0100
#define CBRS_BORDER_TOP             0x0200
#define CBRS_BORDER_RIGHT           0x0400
#define CBRS_BORDER_BOTTOM          0x0800
#define CBRS_BORDER_ANY             0x0F00
#define CBRS_TOOLTIPS               0x0010
#define CBRS_FLYBY                  0x0020
#define CBRS_FLOAT_MULTI            0x0040
#define CBRS_BORDER_3D              0x0080
#define CBRS_HIDE_INPLACE           0x0008
#define CBRS_SIZE_DYNAMIC           0x0004
#define CBRS_SIZE_FIXED             0x0002
#define CBRS_FLOATING               0x0001
/* Lies outside the low 16 bits that hold the other CBRS_ flags, so a mask for bar styles has to
   include it separately, as kBarStyleBits does. */
#define CBRS_GRIPPER                0x00400000
/* Each of these four joins an edge with a border on the opposite side, facing the frame's inside:
   CBRS_TOP is CBRS_ALIGN_TOP (0x2000) plus CBRS_BORDER_BOTTOM (0x0800). */
#define CBRS_TOP                    0x2800
#define CBRS_BOTTOM                 0x8200
#define CBRS_LEFT                   0x1400
#define CBRS_RIGHT                  0x4100
#define CBRS_NOALIGN                0x00000000
/* Has the value of CBRS_BORDER_BOTTOM but belongs to the tool bar control's own style word, so the
   two words must not be mixed. */
#define TBSTYLE_FLAT                0x0800

/* Mapping modes */
#define MM_TEXT                     1
/* From here to MM_TWIPS a unit has a fixed physical size and y grows upwards, whereas MM_TEXT
   counts pixels downwards. */
#define MM_LOMETRIC                 2
#define MM_HIMETRIC                 3
#define MM_LOENGLISH                4
#define MM_HIENGLISH                5
#define MM_TWIPS                    6
/* For this mode and the next the scale comes from the window and viewport extents; this one keeps
   both axes at the same scale. */
#define MM_ISOTROPIC                7
#define MM_ANISOTROPIC              8

/* Show commands */
#define SW_HIDE                     0
#define SW_SHOWNORMAL               1
#define SW_SHOWMINIMIZED            2
#define SW_SHOWMAXIMIZED            3
#define SW_SHOWNOACTIVATE           4
#define SW_SHOW                     5

/* Messages and command notifications */
#define WM_CREATE                   0x0001
#define WM_DESTROY                  0x0002
#define WM_SIZE                     0x0005
#define WM_PAINT                    0x000F
#define WM_CLOSE                    0x0010
#define WM_ERASEBKGND               0x0014
#define WM_KEYDOWN                  0x0100
#define WM_KEYUP                    0x0101
#define WM_CHAR                     0x0102
/* On Windows a key pressed with Alt held arrives as this message instead of WM_KEYDOWN, so a class
   that handles both needs both message-map entries. */
#define WM_SYSKEYDOWN               0x0104
#define WM_SYSKEYUP                 0x0105
/* Message-map entries for commands carry this as nMessage; nCode then tells running a command from
   updating its user interface. */
#define WM_COMMAND                  0x0111
#define WM_SYSCOMMAND               0x0112
#define CN_COMMAND                  0
/* As a hexadecimal literal this is already unsigned, so it fits the UINT nCode of a message-map
   entry without narrowing. */
#define CN_UPDATE_COMMAND_UI        0xFFFFFFFF

/* Accelerator flags */
#define FVIRTKEY                    0x01
#define FNOINVERT                   0x02
#define FSHIFT                      0x04
#define FCONTROL                    0x08
#define FALT                        0x10

/* Virtual-key codes. Letters and digits are their upper-case ASCII codes. */
#define VK_BACK                     0x08
#define VK_TAB                      0x09
#define VK_CLEAR                    0x0C
#define VK_RETURN                   0x0D
#define VK_SHIFT                    0x10
#define VK_CONTROL                  0x11
/* The Alt key. */
#define VK_MENU                     0x12
#define VK_PAUSE                    0x13
#define VK_CAPITAL                  0x14
#define VK_ESCAPE                   0x1B
#define VK_SPACE                    0x20
/* Page Up; VK_NEXT is Page Down. */
#define VK_PRIOR                    0x21
#define VK_NEXT                     0x22
#define VK_END                      0x23
#define VK_HOME                     0x24
#define VK_LEFT                     0x25
#define VK_UP                       0x26
#define VK_RIGHT                    0x27
#define VK_DOWN                     0x28
#define VK_SELECT                   0x29
#define VK_PRINT                    0x2A
/* The Print Screen key, distinct from VK_PRINT. */
#define VK_SNAPSHOT                 0x2C
#define VK_INSERT                   0x2D
#define VK_DELETE                   0x2E
#define VK_HELP                     0x2F
#define VK_LWIN                     0x5B
#define VK_RWIN                     0x5C
#define VK_APPS                     0x5D
/* The keypad digits are consecutive, so code minus VK_NUMPAD0 is the digit. They differ from the
   main row, where 0 is 0x30. */
#define VK_NUMPAD0                  0x60
#define VK_NUMPAD1                  0x61
#define VK_NUMPAD2                  0x62
#define VK_NUMPAD3                  0x63
#define VK_NUMPAD4                  0x64
#define VK_NUMPAD5                  0x65
#define VK_NUMPAD6                  0x66
#define VK_NUMPAD7                  0x67
#define VK_NUMPAD8                  0x68
#define VK_NUMPAD9                  0x69
#define VK_MULTIPLY                 0x6A
#define VK_ADD                      0x6B
#define VK_SEPARATOR                0x6C
#define VK_SUBTRACT                 0x6D
#define VK_DECIMAL                  0x6E
#define VK_DIVIDE                   0x6F
#define VK_F1                       0x70
#define VK_F2                       0x71
#define VK_F3                       0x72
#define VK_F4                       0x73
#define VK_F5                       0x74
#define VK_F6                       0x75
#define VK_F7                       0x76
#define VK_F8                       0x77
#define VK_F9                       0x78
#define VK_F10                      0x79
#define VK_F11                      0x7A
#define VK_F12                      0x7B
#define VK_F13                      0x7C
/* Function key n is 0x6F + n, here 0x6F + 24 = 0x87, so F14 to F23 fill the gap after VK_F13. */
#define VK_F24                      0x87
#define VK_NUMLOCK                  0x90
#define VK_SCROLL                   0x91
#define VK_LSHIFT                   0xA0
#define VK_RSHIFT                   0xA1
#define VK_LCONTROL                 0xA2
#define VK_RCONTROL                 0xA3
#define VK_LMENU                    0xA4
#define VK_RMENU                    0xA5
/* The numbered OEM keys carry characters that depend on the keyboard layout, whereas the plus,
   comma, minus and period codes name their character. */
#define VK_OEM_1                    0xBA
#define VK_OEM_PLUS                 0xBB
#define VK_OEM_COMMA                0xBC
#define VK_OEM_MINUS                0xBD
#define VK_OEM_PERIOD               0xBE
#define VK_OEM_2                    0xBF
#define VK_OEM_3                    0xC0
#define VK_OEM_4                    0xDB
#define VK_OEM_5                    0xDC
#define VK_OEM_6                    0xDD
#define VK_OEM_7                    0xDE
#define VK_OEM_102                  0xE2


/* Resource types */
#define RT_CURSOR                   1
#define RT_BITMAP                   2
#define RT_ICON                     3
#define RT_MENU                     4
#define RT_DIALOG                   5
/* Strings are stored in blocks of 16, and the resource's number is id / 16 + 1: string 57345 is
   entry 1 of block 3585. */
#define RT_STRING                   6
#define RT_FONTDIR                  7
#define RT_FONT                     8
#define RT_ACCELERATOR              9
#define RT_RCDATA                   10
#define RT_MESSAGETABLE             11
/* A group lists the sizes of one image, and its type is the single image's type plus 11: 1 + 11
   here, and 3 + 11 = 14 for icons. */
#define RT_GROUP_CURSOR             12
#define RT_GROUP_ICON               14
#define RT_VERSION                  16
#define RT_TOOLBAR                  241

/* Resource languages: primary language in bits 0-9, sublanguage above */
#define LANG_NEUTRAL                0x00
#define LANG_ENGLISH                0x09
#define SUBLANG_NEUTRAL             0x00
#define SUBLANG_DEFAULT             0x01
#define SUBLANG_ENGLISH_US          0x01
#define SUBLANG_ENGLISH_UK          0x02
/* Sublanguage shifted left by 10, plus the primary language: (1 << 10) + 9 = 0x0409, and (2 << 10)
   + 9 = 0x0809 for the UK. */
#define LANGID_ENGLISH_US           0x0409
#define LANGID_ENGLISH_UK           0x0809

/* Menu item flags as stored in menu templates */
#define MF_STRING                   0x0000
#define MF_GRAYED                   0x0001
#define MF_DISABLED                 0x0002
#define MF_BITMAP                   0x0004
#define MF_CHECKED                  0x0008
#define MF_POPUP                    0x0010
#define MF_MENUBARBREAK             0x0020
#define MF_MENUBREAK                0x0040
/* Marks the last item of a menu level in a template, which is how a reader knows where a popup
   ends. */
#define MF_END                      0x0080
#define MF_OWNERDRAW                0x0100
#define MF_SEPARATOR                0x0800
#define MF_HELP                     0x4000

/* Version record values */
#define VS_FFI_SIGNATURE            0xFEEF04BD
/* The major version is in the high word and the minor in the low word: 1.0. */
#define VS_FFI_STRUCVERSION         0x00010000
/* Tells which bits of the record's file flags are valid, not which of them are set. */
#define VS_FFI_FILEFLAGSMASK        0x0000003F
#define VOS__WINDOWS32              0x00000004
#define VFT_APP                     0x00000001
#define VFT2_UNKNOWN                0x00000000

/* clang-format on */

#endif
