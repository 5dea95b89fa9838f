/*
 * Checks a recent file list from three sides: which paths it takes and in what order it holds
 * them, how an entry is shown in a menu, and how the list goes out to a profile and comes back.
 * Each test builds its own list, changes it, and compares the result, newest first, with plain
 * strings. Where a profile is needed, a map in memory takes its place, so a test can plant damaged
 * values directly.
 */
#include <gtest/gtest.h>

#include <map>
#include <utility>

#include "platform/core/CRecentFileList.h"
#include "platform/core/ProfileStore.h"
#include "platform/core/StandardIds.h"

namespace {

// A profile in memory. Values that are not text are stored as nothing.
class CMemoryProfileStore : public CProfileStore {
public:
  // Keyed by section and entry name. A key holding nullopt is an entry that exists but is not
  // text; ReadString answers nullopt for it and for an absent key alike.
  std::map<std::pair<std::string, std::string>, std::optional<CString>> entries;
  int nFlushes = 0;

  std::optional<CString> ReadString(LPCTSTR lpszSection, LPCTSTR lpszEntry) override {
    auto it = entries.find({lpszSection, lpszEntry});
    return it == entries.end() ? std::nullopt : it->second;
  }
  BOOL WriteString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszValue) override {
    entries[{lpszSection, lpszEntry}] = CString(lpszValue);
    return TRUE;
  }
  void RemoveSection(LPCTSTR lpszSection) override {
    std::erase_if(entries, [&](const auto& e) { return e.first.first == lpszSection; });
  }
  BOOL Flush() override {
    ++nFlushes;
    return TRUE;
  }
};

CRecentFileList MakeList() { return CRecentFileList(ID_FILE_MRU_FILE1, "Recent File List", "File%d", 4); }

std::vector<std::string> Names(const CRecentFileList& list) {
  std::vector<std::string> names;
  for (int i = 0; i < list.GetCount(); ++i) names.push_back(list[i].str());
  return names;
}

using Names_t = std::vector<std::string>;

}  // namespace

TEST(RecentFileList, AddPutsNewestFirstMovesDuplicatesUpAndKeepsFour) {
  CRecentFileList list = MakeList();
  EXPECT_TRUE(list.Add("/a"));
  EXPECT_TRUE(list.Add("/b"));
  EXPECT_TRUE(list.Add("/c"));
  EXPECT_EQ(Names(list), (Names_t{"/c", "/b", "/a"}));
  EXPECT_TRUE(list.Add("/a"));
  EXPECT_EQ(Names(list), (Names_t{"/a", "/c", "/b"}));
  EXPECT_FALSE(list.Add("/a"));  // already first: nothing to write
  EXPECT_TRUE(list.Add("/d"));
  // The list was full with /d, /a, /c, /b, so the new name pushes out /b, the oldest.
  EXPECT_TRUE(list.Add("/e"));
  EXPECT_EQ(Names(list), (Names_t{"/e", "/d", "/a", "/c"}));
  EXPECT_TRUE(list.Add("/A"));  // names differ by case on this system
  EXPECT_EQ(Names(list), (Names_t{"/A", "/e", "/d", "/a"}));
}

TEST(RecentFileList, RefusesPathsThatAreNotSafeEntries) {
  CRecentFileList list = MakeList();
  // The last two literals are split because a hex escape takes in all the hex digits that follow:
  // "\x7fdel" would be read as \x7fde and an "l".
  for (const char* path : {"", "relative/name", "/with\nnewline", "/with\ttab",
                           "/with\x7f"
                           "del",
                           "/with\x1b"
                           "esc"})
    EXPECT_FALSE(list.Add(path)) << path;
  // One character over the limit, and otherwise acceptable: it starts with a slash and has no
  // control characters.
  EXPECT_FALSE(list.Add(std::string(CRecentFileList::kMaxPathLength, '/').append("x").c_str()));
  EXPECT_EQ(list.GetCount(), 0);
  EXPECT_TRUE(list.Add("/odd but fine & \xc3\xa9"));
}

TEST(RecentFileList, RemoveTakesOutOneEntryAndIgnoresBadIndexes) {
  CRecentFileList list = MakeList();
  list.Add("/a");
  list.Add("/b");
  list.Add("/c");
  list.Remove(1);
  EXPECT_EQ(Names(list), (Names_t{"/c", "/a"}));
  list.Remove(-1);
  // Two entries are left, so index 2 is the first past the end.
  list.Remove(2);
  EXPECT_EQ(Names(list), (Names_t{"/c", "/a"}));
}

TEST(RecentFileList, MenuTextsNumberTheEntriesAndShowAmpersandsAsThemselves) {
  CRecentFileList list = MakeList();
  list.Add("/home/me/this & that");
  list.Add("/home/me/scenes/a very long folder name/house");
  list.Add("/work/x");
  list.Add("/home/me/plain");
  // The second argument is the current folder: a file directly in it is shown by its name alone.
  // Index 0 is the path added last.
  EXPECT_EQ(list.GetMenuText(0, "/home/me"), "&1 plain");
  EXPECT_EQ(list.GetMenuText(1, "/home/me"), "&2 /work/x");
  // Keeping one more folder from the end would make "/home/.../a very long folder name/house", 39
  // characters, too long for the default limit.
  EXPECT_EQ(list.GetMenuText(2, "/home/me"), "&3 /home/.../house");
  // A single ampersand marks a menu's access key, as in "&4", so one in a path is doubled.
  EXPECT_EQ(list.GetMenuText(3, "/home/me"), "&4 this && that");
  EXPECT_EQ(list.GetMenuText(3, "/elsewhere"), "&4 /home/me/this && that");
}

TEST(RecentFileList, LongPathsKeepTheirFirstFolderAndAsMuchOfTheEndAsFits) {
  CRecentFileList list(ID_FILE_MRU_FILE1, "Recent File List", "File%d", 4, 21);
  list.Add("/usr/share/orlix/scenes/house");
  // Exactly the 21 characters this list allows; with "/orlix" kept too it would be 27.
  EXPECT_EQ(list.GetDisplayName(0, "/"), "/usr/.../scenes/house");
  list.Add("/usr/share/orlix/scenes/a-name-longer-than-21-chars");
  // The name alone has 27 characters, yet it is shown whole: the folders are dropped but the name
  // is not cut.
  EXPECT_EQ(list.GetDisplayName(0, "/"), "a-name-longer-than-21-chars");
}

TEST(RecentFileList, WriteReplacesTheSectionAndReadGetsTheSameListBack) {
  CMemoryProfileStore store;
  // Two entries will be written, so neither overwrites File7; it goes away only if the whole
  // section is cleared first.
  store.WriteString("Recent File List", "File7", "/stale");
  store.WriteString("Other", "File1", "/kept");
  CRecentFileList list = MakeList();
  list.Add("/a");
  list.Add("/b");
  ASSERT_TRUE(list.WriteList(store));
  EXPECT_EQ(store.ReadString("Recent File List", "File1"), CString("/b"));
  EXPECT_EQ(store.ReadString("Recent File List", "File2"), CString("/a"));
  EXPECT_FALSE(store.ReadString("Recent File List", "File3"));
  EXPECT_FALSE(store.ReadString("Recent File List", "File7"));
  EXPECT_EQ(store.ReadString("Other", "File1"), CString("/kept"));

  CRecentFileList again = MakeList();
  again.ReadList(store);
  EXPECT_EQ(Names(again), (Names_t{"/b", "/a"}));
}

TEST(RecentFileList, CorruptedSettingsNeverGiveABadEntry) {
  struct Case {
    const char* name;
    std::vector<std::pair<const char*, std::optional<CString>>> entries;
    Names_t expected;
  };
  // Entries are looked up as File1 to File4 by exact name, and a bad or absent one is skipped
  // without ending the read: with File2 absent, File3 still gives "/c". Of duplicates the first
  // stays.
  const Case cases[] = {
      {"empty section", {}, {}},
      {"blank and spaces", {{"File1", CString("")}, {"File2", CString("/a")}}, {"/a"}},
      {"gap in the numbers", {{"File1", CString("/a")}, {"File3", CString("/c")}}, {"/a", "/c"}},
      {"more than four",
       {{"File1", CString("/1")},
        {"File2", CString("/2")},
        {"File3", CString("/3")},
        {"File4", CString("/4")},
        {"File5", CString("/5")}},
       {"/1", "/2", "/3", "/4"}},
      {"not text", {{"File1", std::nullopt}, {"File2", CString("/b")}}, {"/b"}},
      {"duplicates", {{"File1", CString("/a")}, {"File2", CString("/a")}, {"File3", CString("/b")}}, {"/a", "/b"}},
      {"control characters",
       {{"File1", CString("/a\nb")}, {"File2", CString("/c\r")}, {"File3", CString("/d")}},
       {"/d"}},
      {"relative", {{"File1", CString("a")}, {"File2", CString("/b")}}, {"/b"}},
      {"overlong", {{"File1", CString(std::string(CRecentFileList::kMaxPathLength + 1, 'x').insert(0, "/"))}}, {}},
      {"other entry names",
       {{"file1", CString("/lower")}, {"File01", CString("/zero")}, {"File2", CString("/b")}},
       {"/b"}},
  };
  for (const Case& c : cases) {
    CMemoryProfileStore store;
    // Put straight into the map, since WriteString cannot store a value that is not text.
    for (const auto& [entry, value] : c.entries) store.entries[{"Recent File List", entry}] = value;
    CRecentFileList list = MakeList();
    // ReadList must replace what the list held, even when the section is empty.
    list.Add("/left over");
    list.ReadList(store);
    EXPECT_EQ(Names(list), c.expected) << c.name;
    for (int i = 0; i < list.GetCount(); ++i) EXPECT_TRUE(CRecentFileList::IsAcceptablePath(list[i])) << c.name;
  }
}
