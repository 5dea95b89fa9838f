// A bar's style word: the bar's own bits and its window's, the edges it may
// dock at, and when its buttons show tooltips; and the title a bar gets
// without one of its own.
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/ControlBarStyle.h"
#include "platform/core/ControlBarTitle.h"
#include "platform/core/StandardIds.h"

namespace {

TEST(ControlBarStyle, TheBarsBitsAreSplitFromItsWindowsWhichIsAChild) {
  const DWORD dwStyle = WS_VISIBLE | CBRS_TOP | CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_GRIPPER | CBRS_SIZE_DYNAMIC;
  EXPECT_EQ(AfxBarStyleBits(dwStyle),
            static_cast<DWORD>(CBRS_TOP | CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_GRIPPER | CBRS_SIZE_DYNAMIC));
  EXPECT_EQ(AfxBarWindowStyle(dwStyle), static_cast<DWORD>(WS_VISIBLE | WS_CHILD));
}

TEST(ControlBarStyle, ABarDocksWhereItAndItsFrameAgreeOrWhereItWasPlaced) {
  const struct {
    DWORD dwDock;
    DWORD dwBar;
    DWORD dwFrame;
    DWORD dwEdges;
  } cases[] = {
      {CBRS_ALIGN_ANY, CBRS_ALIGN_TOP, CBRS_ALIGN_ANY, CBRS_ALIGN_ANY},
      {CBRS_ALIGN_ANY, CBRS_ALIGN_TOP, CBRS_ALIGN_LEFT | CBRS_ALIGN_RIGHT,
       CBRS_ALIGN_TOP | CBRS_ALIGN_LEFT | CBRS_ALIGN_RIGHT},
      {CBRS_ALIGN_LEFT, CBRS_ALIGN_TOP, CBRS_ALIGN_ANY, CBRS_ALIGN_LEFT},
      {CBRS_ALIGN_BOTTOM, CBRS_ALIGN_TOP, CBRS_ALIGN_TOP, 0},         // the frame takes it nowhere it may go
      {0, CBRS_TOP | CBRS_TOOLTIPS, CBRS_ALIGN_ANY, CBRS_ALIGN_TOP},  // fixed where it was placed
      {CBRS_TOOLTIPS, CBRS_ALIGN_BOTTOM, CBRS_ALIGN_ANY, CBRS_ALIGN_BOTTOM},
  };
  for (const auto& c : cases)
    EXPECT_EQ(AfxBarDockEdges(c.dwDock, c.dwBar, c.dwFrame), c.dwEdges)
        << std::hex << c.dwDock << " " << c.dwBar << " " << c.dwFrame;
}

TEST(ControlBarStyle, TooltipsNeedTheirFlagAndATip) {
  EXPECT_TRUE(AfxBarShowsToolTip(CBRS_TOOLTIPS, "New"));
  EXPECT_FALSE(AfxBarShowsToolTip(CBRS_TOOLTIPS, ""));
  EXPECT_FALSE(AfxBarShowsToolTip(CBRS_FLYBY | CBRS_TOP, "New"));
}

TEST(ControlBarTitle, TheSecondBarOfATitleOnIsNumbered) {
  const struct {
    const char* pszDefault;
    std::vector<CString> titles;
    const char* pszTitle;
  } cases[] = {
      {"Toolbar", {}, "Toolbar"},
      {"Toolbar", {"Toolbar"}, "Toolbar 2"},
      {"Toolbar", {"Toolbar", "Movement Toolbar", "Status Bar"}, "Toolbar 2"},
      {"Toolbar", {"Toolbar", "Toolbar 2"}, "Toolbar 3"},
      {"Status Bar", {"Toolbar", "Toolbar 2"}, "Status Bar"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(AfxDefaultBarTitle(c.pszDefault, c.titles), c.pszTitle) << c.pszDefault << " after " << c.titles.size();
}

}  // namespace
