/*
 * Holds the program's string table against a list written out by hand, and checks the functions
 * that take such strings apart. The table is compared both ways: each listed string is loaded by
 * its ID, then the IDs of all stored strings are collected and must equal the listed ones. The
 * other tests cover IDs that have no string, the split of a command string into prompt and
 * tooltip, and the fields of the document string. Adding, removing or rewording a string means
 * changing the list here too.
 */
#include <set>
#include <vector>

#include "platform/core/StandardIds.h"
#include "res/resource.h"
#include "tests/res/ResourceTestSupport.h"

namespace {

constexpr WORD kUS = LANGID_ENGLISH_US;
constexpr WORD kUK = LANGID_ENGLISH_UK;

struct ExpectedString {
  UINT nID;
  const char* pszText;
  WORD wLanguage;
};

// Gives 64 rows written out plus 16 for the recent files, 80 in all. Texts are compared whole, so
// the newlines between parts and the %1 style placeholders count as well.
std::vector<ExpectedString> ExpectedStrings() {
  std::vector<ExpectedString> v = {
      {IDR_MAINFRAME, "Orlix\n\nMyOrli\n\n\nMyOrlix.Document\nMyOrli Document", kUS},
      {ID_MOVE_LEFT, "Move selected item to the Left\nMove selected item to the Left", kUK},
      {ID_MOVE_UP, "Move selected item Up\nMove selected item Up", kUK},
      {ID_MOVE_RIGHT, "Move selected item to the Right\nMove selected item to the Right", kUK},
      {ID_MOVE_DOWN, "Move selected item Down\nMove selected item Down", kUK},
      {ID_MOVE_FORWARD, "Move selected item to the Forward\nMove selected item to the Forward", kUK},
      {ID_MOVE_BACK, "Move selected item to the Back\nMove selected item to the Back", kUK},
      {AFX_IDS_APP_TITLE, "Orlix", kUS},
      {IDS_PICTURE, "Picture\nEye at %1, %2, %3; scale %4", kUS},
      {IDS_MOVEBAR, "Show or hide the movement toolbar\nMovement Toolbar", kUS},
      {AFX_IDS_IDLEMESSAGE, "For Help, press F1", kUS},
      {AFX_IDS_HELPMODEMESSAGE, "Select an object on which to get Help", kUS},
      {AFX_IDP_REPLACE_DATA,
       "\"%1\" holds data that an Orlix document does not keep. Saving replaces it with an empty document.\n"
       "Replace it?",
       kUS},
      {AFX_IDP_NO_PRINTING,
       "Printing is not available: the print module of Orlix is missing. Installing Orlix again brings it back.", kUS},
      {AFX_IDP_SAVE_UNWRITABLE, "The document cannot be saved to \"%1\".\n%2\nSave it under another name?", kUS},
      {AFX_IDP_SAVE_AS_UNWRITABLE, "The document cannot be saved to \"%1\".\n%2\nChoose another name for it.", kUS},
      {ID_FILE_NEW, "Create a new document\nNew", kUS},
      {ID_FILE_OPEN, "Open an existing document\nOpen", kUS},
      {ID_FILE_CLOSE, "Close the active document\nClose", kUS},
      {ID_FILE_SAVE, "Save the active document\nSave", kUS},
      {ID_FILE_SAVE_AS, "Save the active document with a new name\nSave As", kUS},
      {ID_FILE_PAGE_SETUP, "Change the printing options\nPage Setup", kUS},
      {ID_FILE_PRINT_SETUP, "Change the printer and printing options\nPrint Setup", kUS},
      {ID_FILE_PRINT, "Print the active document\nPrint", kUS},
      {ID_FILE_PRINT_PREVIEW, "Display full pages\nPrint Preview", kUS},
      {ID_EDIT_CLEAR, "Erase the selection\nErase", kUS},
      {ID_EDIT_CLEAR_ALL, "Erase everything\nErase All", kUS},
      {ID_EDIT_COPY, "Copy the selection and put it on the Clipboard\nCopy", kUS},
      {ID_EDIT_CUT, "Cut the selection and put it on the Clipboard\nCut", kUS},
      {ID_EDIT_FIND, "Find the specified text\nFind", kUS},
      {ID_EDIT_PASTE, "Insert Clipboard contents\nPaste", kUS},
      {ID_EDIT_REPEAT, "Repeat the last action\nRepeat", kUS},
      {ID_EDIT_REPLACE, "Replace specific text with different text\nReplace", kUS},
      {ID_EDIT_SELECT_ALL, "Select the entire document\nSelect All", kUS},
      {ID_EDIT_UNDO, "Undo the last action\nUndo", kUS},
      {ID_EDIT_REDO, "Redo the previously undone action\nRedo", kUS},
      {ID_WINDOW_SPLIT, "Split the active window into panes\nSplit", kUS},
      {ID_APP_ABOUT, "Display program information, version number and copyright\nAbout", kUS},
      {ID_APP_EXIT, "Quit the application; prompts to save documents\nExit", kUS},
      {ID_HELP_INDEX, "Opens Help\nHelp Topics", kUS},
      {ID_HELP_FINDER, "List Help topics\nHelp Topics", kUS},
      {ID_HELP_USING, "Display instructions about how to use help\nHelp", kUS},
      {ID_CONTEXT_HELP, "Display help for clicked on buttons, menus and windows\nHelp", kUS},
      {ID_HELP, "Display help for current task or command\nHelp", kUS},
      {ID_NEXT_PANE, "Switch to the next window pane\nNext Pane", kUS},
      {ID_PREV_PANE, "Switch back to the previous window pane\nPrevious Pane", kUS},
      {ID_INDICATOR_EXT, "EXT", kUS},
      {ID_INDICATOR_CAPS, "CAP", kUS},
      {ID_INDICATOR_NUM, "NUM", kUS},
      {ID_INDICATOR_SCRL, "SCRL", kUS},
      {ID_INDICATOR_OVR, "OVR", kUS},
      {ID_INDICATOR_REC, "REC", kUS},
      {ID_VIEW_TOOLBAR, "Show or hide the toolbar\nToggle ToolBar", kUS},
      {ID_VIEW_STATUS_BAR, "Show or hide the status bar\nToggle StatusBar", kUS},
      {AFX_IDS_SCSIZE, "Change the window size", kUS},
      {AFX_IDS_SCMOVE, "Change the window position", kUS},
      {AFX_IDS_SCMINIMIZE, "Reduce the window to an icon", kUS},
      {AFX_IDS_SCMAXIMIZE, "Enlarge the window to full size", kUS},
      {AFX_IDS_SCNEXTWINDOW, "Switch to the next document window", kUS},
      {AFX_IDS_SCPREVWINDOW, "Switch to the previous document window", kUS},
      {AFX_IDS_SCCLOSE, "Close the active window and prompts to save the documents", kUS},
      {AFX_IDS_SCRESTORE, "Restore the window to normal size", kUS},
      {AFX_IDS_SCTASKLIST, "Activate Task List", kUS},
      {AFX_IDS_PREVIEW_CLOSE, "Close print preview mode\nCancel Preview", kUS},
  };
  // The recent file entries share one text. The loop relies on their IDs being consecutive.
  for (UINT n = ID_FILE_MRU_FILE1; n <= ID_FILE_MRU_FILE16; ++n) v.push_back({n, "Open this document", kUS});
  return v;
}

TEST(StringTable, HoldsExactlyTheEightyStringsWithTheirTextsAndLanguages) {
  const CResourceModule& module = LoadedResources();
  const std::vector<ExpectedString> expected = ExpectedStrings();
  // Checks the list itself, so that a row lost or added here by mistake does not pass for a change
  // in the resources.
  ASSERT_EQ(expected.size(), 80u);
  for (const ExpectedString& e : expected) {
    CString str;
    // Starts from 0 for each string, so a language left over from the string before cannot pass.
    WORD wLanguage = 0;
    ASSERT_TRUE(module.LoadString(e.nID, str, &wLanguage)) << "string " << e.nID;
    EXPECT_EQ(str, e.pszText) << "string " << e.nID;
    EXPECT_EQ(wLanguage, e.wLanguage) << "string " << e.nID;
  }
  // The loads above show only that nothing is missing. Comparing the sets of IDs also finds a
  // stored string that the list does not have.
  std::set<UINT> expectedIds;
  for (const ExpectedString& e : expected) expectedIds.insert(e.nID);
  std::set<UINT> storedIds;
  CString strError;
  // insert().second is false for an ID already in the set. Without this check a string stored
  // twice would vanish in the set and go unnoticed.
  for (const CStringResource& s : module.GetAllStrings(&strError))
    EXPECT_TRUE(storedIds.insert(s.m_nID).second) << "string " << s.m_nID << " stored twice";
  // An error while the strings are being read is reported through this text, not through the
  // returned list.
  EXPECT_TRUE(strError.IsEmpty()) << strError.GetString();
  EXPECT_EQ(storedIds, expectedIds);
}

TEST(StringTable, HasNoStringForTheCommandsThatNothingSends) {
  for (UINT nID : {32773u, static_cast<UINT>(ID_FILE_PRINT_DIRECT), static_cast<UINT>(ID_DEFAULT_HELP)}) {
    // Filled beforehand to show that a failed load leaves the caller's string alone and does not
    // empty it.
    CString str("unchanged");
    EXPECT_FALSE(AfxLoadString(nID, str)) << nID;
    EXPECT_EQ(str, "unchanged");
  }
}

TEST(StringTable, CommandStringsSplitIntoPromptAndTooltipAtTheFirstNewline) {
  // A string without a newline is all prompt: the recent file entry gives "Open this document" and
  // an empty tooltip, and loading it still succeeds.
  struct Case {
    UINT nID;
    const char* pszPrompt;
    const char* pszTip;
  } cases[] = {
      {ID_MOVE_DOWN, "Move selected item Down", "Move selected item Down"},
      {ID_FILE_NEW, "Create a new document", "New"},
      {AFX_IDS_PREVIEW_CLOSE, "Close print preview mode", "Cancel Preview"},
      {ID_FILE_MRU_FILE3, "Open this document", ""},
      {AFX_IDS_SCCLOSE, "Close the active window and prompts to save the documents", ""},
  };
  for (const Case& c : cases) {
    CString strPrompt, strTip;
    ASSERT_TRUE(AfxLoadPrompt(c.nID, strPrompt, strTip)) << c.nID;
    EXPECT_EQ(strPrompt, c.pszPrompt);
    EXPECT_EQ(strTip, c.pszTip);
  }
  CString strPrompt, strTip;
  // Just the first newline splits. The second stays inside the tooltip, so nothing after it is
  // lost.
  AfxSplitPrompt("a\nb\nc", strPrompt, strTip);
  EXPECT_EQ(strPrompt, "a");
  EXPECT_EQ(strTip, "b\nc");
}

// The string has six newlines and so seven fields, numbered from 0. Fields 1, 3 and 4 are empty;
// if neighbouring newlines were taken as one separator, "MyOrli" would move from field 2 to field
// 1.
TEST(StringTable, DocumentStringHasSevenFieldsWithEmptyOnesKept) {
  CString strDoc;
  ASSERT_TRUE(AfxLoadString(IDR_MAINFRAME, strDoc));
  const char* fields[] = {"Orlix", "", "MyOrli", "", "", "MyOrlix.Document", "MyOrli Document"};
  for (int i = 0; i < 7; ++i) {
    // The "x" makes an empty field visible: extraction has to overwrite it with an empty string
    // and still report success.
    CString strField("x");
    ASSERT_TRUE(AfxExtractSubString(strField, strDoc, i)) << i;
    EXPECT_EQ(strField, fields[i]) << i;
  }
  CString strField;
  // An index one past the last field fails. The return value is thus what tells a field that is
  // absent from one that is there but empty.
  EXPECT_FALSE(AfxExtractSubString(strField, strDoc, 7));
}

}  // namespace
