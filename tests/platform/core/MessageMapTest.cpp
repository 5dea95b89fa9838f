/*
 * Checks how a command id finds its handler through the maps of a class and its base, first by
 * dispatching through OnCmdMsg and DoUpdate, then by asking AfxFindMessageEntry directly. The two
 * targets both map id 100 and otherwise hold separate ids, so an answer shows which map it came
 * from. Handlers log to one global list, which a test has to clear before it compares the whole of
 * it. The last two tests repeat lookups in changing orders, because an answer kept for one
 * question must not be given to another.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/core/CCmdTarget.h"
#include "platform/core/CCmdUI.h"

namespace {

std::vector<std::string> g_calls;

class CBaseTarget : public CCmdTarget {
public:
  void OnShared() { g_calls.push_back("base shared"); }
  void OnBaseOnly() { g_calls.push_back("base only"); }
  // Leaves no line in g_calls; the check mark of 1 is the trace that this update handler ran.
  void OnUpdateChecked(CCmdUI* pCmdUI) { pCmdUI->SetCheck(1); }
  DECLARE_MESSAGE_MAP()
};

class CDerivedTarget : public CBaseTarget {
public:
  // Hides the base function rather than overriding it, as OnShared is not virtual. Which of the
  // two runs is therefore decided by the map entry that is found first.
  void OnShared() { g_calls.push_back("derived shared"); }
  void OnRange() { g_calls.push_back("range"); }
  DECLARE_MESSAGE_MAP()
};

// The ids matter to the tests below: 100 is in both maps, 101 has a command and an update entry in
// the base map only, and 200 to 203 are in the derived map only. The expected answers further down
// spell out the same layout and must change with it.
BEGIN_MESSAGE_MAP(CBaseTarget, CCmdTarget)
  ON_COMMAND(100, OnShared)
  ON_COMMAND(101, OnBaseOnly)
  ON_UPDATE_COMMAND_UI(101, OnUpdateChecked)
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CDerivedTarget, CBaseTarget)
  ON_COMMAND(100, OnShared)
  ON_COMMAND_RANGE(200, 203, OnRange)
END_MESSAGE_MAP()

}  // namespace

TEST(MessageMap, MostDerivedEntryWinsAndBaseEntriesAreInherited) {
  g_calls.clear();
  CDerivedTarget target;
  EXPECT_TRUE(target.OnCmdMsg(100, CN_COMMAND, nullptr, nullptr));
  EXPECT_TRUE(target.OnCmdMsg(101, CN_COMMAND, nullptr, nullptr));
  // Both ends of the range belong to it: 203 is handled, while 204 is one past the end and must
  // add nothing to g_calls.
  EXPECT_TRUE(target.OnCmdMsg(203, CN_COMMAND, nullptr, nullptr));
  EXPECT_FALSE(target.OnCmdMsg(204, CN_COMMAND, nullptr, nullptr));
  EXPECT_EQ(g_calls, (std::vector<std::string>{"derived shared", "base only", "range"}));
}

TEST(MessageMap, LookupSaysWhichClassMapHoldsTheEntry) {
  CDerivedTarget target;
  struct Case {
    UINT nID;
    const char* pszClass;
  };
  for (Case c : {Case{100, "CDerivedTarget"}, Case{101, "CBaseTarget"}, Case{202, "CDerivedTarget"}}) {
    AFX_CMDHANDLERINFO info;
    ASSERT_TRUE(target.OnCmdMsg(c.nID, CN_COMMAND, nullptr, &info)) << c.nID;
    EXPECT_STREQ(info.pMap->lpszClassName, c.pszClass) << c.nID;
    // For id 101 the entry lies in the base class's map, yet the target is still the derived
    // object that was asked.
    EXPECT_EQ(info.pTarget, &target);
  }
}

TEST(MessageMap, UpdatePassEnablesExactlyTheHandledCommands) {
  CDerivedTarget target;
  CCmdUI handled;
  handled.m_nID = 101;
  handled.DoUpdate(&target, TRUE);
  EXPECT_TRUE(handled.m_bEnabled);
  EXPECT_EQ(handled.m_nCheck, 1);

  // Neither map has an entry for 57634, so with TRUE passed the item must end up disabled.
  CCmdUI unhandled;
  unhandled.m_nID = 57634;
  unhandled.DoUpdate(&target, TRUE);
  EXPECT_FALSE(unhandled.m_bEnabled);
}

// Lookups are kept once made: asked again, in any order, through a base map or
// for another kind of entry, each gives the answer a fresh search gives.
TEST(MessageMap, RepeatedLookupsKeepEachMapsOwnAnswer) {
  const CBaseTarget base;
  const CDerivedTarget derived;
  struct Case {
    const AFX_MSGMAP* pMap;
    UINT nCode;
    UINT nID;
    const char* pszFoundIn;  // null: no entry
  };
  // Neighbouring rows differ in little, so that a mixed-up answer shows. Id 100 has a command
  // entry but no update entry, and 202 is asked of the base map first, so the miss there must not
  // hide the derived map's entry.
  const Case cases[] = {
      {derived.GetMessageMapForLookup(), CN_COMMAND, 100, "CDerivedTarget"},
      {base.GetMessageMapForLookup(), CN_COMMAND, 100, "CBaseTarget"},
      {derived.GetMessageMapForLookup(), CN_UPDATE_COMMAND_UI, 101, "CBaseTarget"},
      {derived.GetMessageMapForLookup(), CN_UPDATE_COMMAND_UI, 100, nullptr},
      {base.GetMessageMapForLookup(), CN_COMMAND, 202, nullptr},
      {derived.GetMessageMapForLookup(), CN_COMMAND, 202, "CDerivedTarget"},
  };
  // The second round asks what the first has already answered, so a kept answer is held to the
  // same result as a fresh one.
  for (int nRound = 0; nRound < 2; ++nRound) {
    for (const Case& c : cases) {
      const AFX_MSGMAP* pFoundIn = c.pMap;  // a miss must clear it
      const AFX_MSGMAP_ENTRY* pEntry = AfxFindMessageEntry(c.pMap, WM_COMMAND, c.nCode, c.nID, &pFoundIn);
      SCOPED_TRACE(testing::Message() << "round " << nRound << ", code " << c.nCode << ", id " << c.nID);
      if (c.pszFoundIn == nullptr) {
        EXPECT_EQ(pEntry, nullptr);
        EXPECT_EQ(pFoundIn, nullptr);
      } else {
        ASSERT_NE(pEntry, nullptr);
        ASSERT_NE(pFoundIn, nullptr);
        EXPECT_STREQ(pFoundIn->lpszClassName, c.pszFoundIn);
        EXPECT_EQ(pEntry->nCode, c.nCode);
      }
    }
  }
}

// Far more questions than the latest answers have room for, asked twice in
// opposite orders: each answer is still the one its own map gives, whichever
// question last held its place.
TEST(MessageMap, AnswersStayTrueWhenQuestionsCrowdEachOtherOut) {
  const CBaseTarget base;
  const CDerivedTarget derived;
  const AFX_MSGMAP* pBase = base.GetMessageMapForLookup();
  const AFX_MSGMAP* pDerived = derived.GetMessageMapForLookup();
  // The map holding the entry a fresh search finds, or null.
  auto expected = [&](const AFX_MSGMAP* pMap, UINT nMessage, UINT nCode, UINT nID) -> const AFX_MSGMAP* {
    // The key message questions carry ids that do exist as commands, such as 100; they must still
    // find nothing.
    if (nMessage != WM_COMMAND) return nullptr;
    if (nCode == CN_UPDATE_COMMAND_UI) return nID == 101 ? pBase : nullptr;
    // Both maps hold 100, so the search ends in the map where it starts.
    if (nID == 100) return pMap;
    if (nID == 101) return pBase;
    return pMap == pDerived && nID >= 200 && nID <= 203 ? pDerived : nullptr;
  };
  struct Question {
    const AFX_MSGMAP* pMap;
    UINT nMessage;
    UINT nCode;
    UINT nID;
  };
  std::vector<Question> questions;
  // 1500 ids, two maps and three kinds of question make 9000 questions.
  for (UINT nID = 0; nID < 1500; ++nID) {
    for (const AFX_MSGMAP* pMap : {pBase, pDerived}) {
      for (UINT nCode : {UINT{CN_COMMAND}, UINT{CN_UPDATE_COMMAND_UI}})
        questions.push_back({pMap, WM_COMMAND, nCode, nID});
      questions.push_back({pMap, WM_KEYDOWN, CN_COMMAND, nID});
    }
  }
  for (int nRound = 0; nRound < 2; ++nRound) {
    int nWrong = 0;
    for (const Question& q : questions) {
      const AFX_MSGMAP* pFoundIn = nullptr;
      const AFX_MSGMAP_ENTRY* pEntry = AfxFindMessageEntry(q.pMap, q.nMessage, q.nCode, q.nID, &pFoundIn);
      const AFX_MSGMAP* pWant = expected(q.pMap, q.nMessage, q.nCode, q.nID);
      // Map, entry, code and id must all agree. The id is tested against a range because one entry
      // can serve several: 202 is answered by the entry running from 200 to 203.
      const bool bRight =
          pFoundIn == pWant && (pEntry == nullptr) == (pWant == nullptr) &&
          (pEntry == nullptr || (pEntry->nCode == q.nCode && q.nID >= pEntry->nID && q.nID <= pEntry->nLastID));
      // Every wrong answer is counted, but only the first five of a round are printed, so that a
      // broken lookup does not flood the log.
      if (!bRight && ++nWrong <= 5)
        ADD_FAILURE() << "round " << nRound << ": message " << q.nMessage << ", code " << q.nCode << ", id " << q.nID;
    }
    EXPECT_EQ(nWrong, 0) << "round " << nRound;
    std::reverse(questions.begin(), questions.end());
  }
}
