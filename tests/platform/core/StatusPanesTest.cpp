// A status bar's panes: their texts from the string table, what each shows
// through the frame's update pass, and the lock key each indicator follows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/CCmdTarget.h"
#include "platform/core/CCmdUI.h"
#include "platform/core/CStatusPanes.h"
#include "platform/core/StandardIds.h"

namespace {

constexpr UINT kNoString = 9999;

std::vector<std::string> Shown(const CStatusPanes& panes) {
  std::vector<std::string> shown;
  for (int i = 0; i < panes.GetCount(); ++i) shown.emplace_back(panes.GetShownText(i));
  return shown;
}

TEST(StatusPanes, EachIndicatorHasTheStringOfItsNumberAndTheMessagePaneNone) {
  CStatusPanes panes;
  const UINT ids[] = {ID_SEPARATOR, ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL};
  ASSERT_TRUE(panes.SetIndicators(ids, 4));
  EXPECT_EQ(Shown(panes), (std::vector<std::string>{"", "CAP", "NUM", "SCRL"}));
  EXPECT_TRUE(panes.IsMessagePane(0));
  EXPECT_FALSE(panes.IsMessagePane(1));
  EXPECT_EQ(panes.CommandToIndex(ID_INDICATOR_SCRL), 3);
  EXPECT_EQ(panes.CommandToIndex(ID_INDICATOR_OVR), -1);
  EXPECT_EQ(panes.GetItemID(4), 0u);
  EXPECT_FALSE(panes.SetPaneText(4, "beyond"));

  // No list keeps the panes; a number without a string still gets its pane.
  EXPECT_FALSE(panes.SetIndicators(nullptr, 1));
  EXPECT_FALSE(panes.SetIndicators(ids, -1));
  EXPECT_EQ(panes.GetCount(), 4);
  const UINT withUnknown[] = {ID_SEPARATOR, kNoString, ID_INDICATOR_NUM};
  EXPECT_FALSE(panes.SetIndicators(withUnknown, 3));
  EXPECT_EQ(Shown(panes), (std::vector<std::string>{"", "", "NUM"}));
  EXPECT_TRUE(panes.SetIndicators(nullptr, 0));
  EXPECT_EQ(panes.GetCount(), 0);
}

constexpr UINT kLinePane = 1000;

// A frame whose update handlers have the caps lock on, the num lock off, a
// line number in a pane of its own, and nothing to say of the scroll lock.
// One for the message pane's number would put its text there.
class CFrameTarget : public CCmdTarget {
public:
  int m_nLine = 3;
  void OnUpdateMessage(CCmdUI* pCmdUI) { pCmdUI->SetText("not the frame's message"); }
  void OnUpdateCaps(CCmdUI* pCmdUI) { pCmdUI->Enable(TRUE); }
  void OnUpdateNum(CCmdUI* pCmdUI) { pCmdUI->Enable(FALSE); }
  void OnUpdateLine(CCmdUI* pCmdUI) {
    pCmdUI->Enable(TRUE);
    pCmdUI->SetText(("Ln " + std::to_string(m_nLine)).c_str());
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CFrameTarget, CCmdTarget)
  ON_UPDATE_COMMAND_UI(ID_SEPARATOR, OnUpdateMessage)
  ON_UPDATE_COMMAND_UI(ID_INDICATOR_CAPS, OnUpdateCaps)
  ON_UPDATE_COMMAND_UI(ID_INDICATOR_NUM, OnUpdateNum)
  ON_UPDATE_COMMAND_UI(kLinePane, OnUpdateLine)
END_MESSAGE_MAP()

TEST(StatusPanes, TheUpdatePassDecidesWhatEachIndicatorShowsAndLeavesTheMessage) {
  std::vector<int> changed;
  CStatusPanes panes([&](int nIndex) { changed.push_back(nIndex); });
  const UINT ids[] = {ID_SEPARATOR, ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL, kLinePane};
  EXPECT_FALSE(panes.SetIndicators(ids, 5)) << "the line pane has no string";
  EXPECT_TRUE(changed.empty()) << "new panes are shown as they are made";
  ASSERT_TRUE(panes.SetPaneText(0, "For Help, press F1"));
  EXPECT_EQ(changed, std::vector<int>{0});

  CFrameTarget frame;
  changed.clear();
  panes.UpdatePanes(&frame, nullptr);
  EXPECT_EQ(Shown(panes), (std::vector<std::string>{"For Help, press F1", "CAP", "", "SCRL", "Ln 3"}));
  EXPECT_EQ(panes.GetPaneText(2), "NUM") << "a disabled pane keeps its text for later";
  EXPECT_EQ(changed, (std::vector<int>{2, 4}));

  // Again with nothing changed: only the pane whose text is set anew.
  frame.m_nLine = 4;
  changed.clear();
  panes.UpdatePanes(&frame, nullptr);
  EXPECT_EQ(Shown(panes), (std::vector<std::string>{"For Help, press F1", "CAP", "", "SCRL", "Ln 4"}));
  EXPECT_EQ(changed, std::vector<int>{4});
}

TEST(StatusPanes, TheLockIndicatorsFollowTheirKeys) {
  const struct {
    UINT nID;
    UINT nVirtKey;
  } cases[] = {
      {ID_INDICATOR_CAPS, VK_CAPITAL},
      {ID_INDICATOR_NUM, VK_NUMLOCK},
      {ID_INDICATOR_SCRL, VK_SCROLL},
      {ID_INDICATOR_OVR, 0},
      {ID_SEPARATOR, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(AfxLockKeyOfIndicator(c.nID), c.nVirtKey) << c.nID;
}

}  // namespace
