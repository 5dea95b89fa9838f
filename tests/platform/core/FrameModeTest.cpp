// A frame's modes: what the frame asks of the modes registered with it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/CFrameMode.h"
#include "platform/core/CFrameWnd.h"
#include "platform/core/StandardIds.h"
#include "platform/core/resources/Resources.h"
#include "tests/platform/core/FakeWindowSystem.h"

namespace {

// Registers one recording mode with a frame and reads back from the mode what the frame asked or
// told it. The test changes the mode's public fields between calls, so each block starts from the
// state the block before it left, counters included. The frame is loaded from resource 128, whose
// accelerators supply Ctrl+N, and runs on the fixture's fake window system.
class RecordingMode : public CFrameMode {
public:
  std::vector<std::string> m_messages;
  int m_nIdle = 0;
  int m_nCommandKeys = 0;
  UINT m_nIdleID = 0;
  bool m_bKeepsMessage = false;

  void OnMessageText(const CString& text) override { m_messages.emplace_back(text.GetString()); }
  UINT GetIdleMessageID() const override { return m_nIdleID; }
  void OnIdleMessage() override { ++m_nIdle; }
  bool KeepsMessage() const override { return m_bKeepsMessage; }
  bool OnKeyDown(UINT nVirtKey, BOOL /*bShift*/, BOOL /*bCtrl*/, BOOL /*bAlt*/) override {
    // Other keys give false, which is what lets Ctrl+N go on from the mode to the accelerators.
    return nVirtKey == VK_ESCAPE;
  }
  void OnCommandKey() override { ++m_nCommandKeys; }
};

class CountingFrame : public CFrameWnd {
public:
  int m_nNew = 0;
  void OnFileNew() { ++m_nNew; }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CountingFrame, CFrameWnd)
  ON_COMMAND(ID_FILE_NEW, OnFileNew)
END_MESSAGE_MAP()

class FrameModeTest : public ::testing::Test {
protected:
  // A fatal failure here keeps the test body from running, so the test never compares against a
  // string that was not loaded.
  void SetUp() override {
    ASSERT_TRUE(AfxLoadString(AFX_IDS_IDLEMESSAGE, m_strIdle)) << "the idle message is missing";
    ASSERT_TRUE(AfxLoadString(AFX_IDS_HELPMODEMESSAGE, m_strHelpMode)) << "the help-mode message is missing";
  }
  // Ctrl+N, New's accelerator in table 128.
  static BOOL PressCtrlN(CFrameWnd& frame) { return frame.PreTranslateKey('N', FALSE, TRUE, FALSE); }

  FakeWindowSystem m_system;
  CString m_strIdle;
  CString m_strHelpMode;
};

TEST_F(FrameModeTest, TheFrameAsksTheModesRegisteredWithIt) {
  auto* pFrame = new CountingFrame;
  ASSERT_TRUE(pFrame->LoadFrame(128));
  RecordingMode mode;
  pFrame->AddMode(&mode);
  pFrame->AddMode(&mode);  // once is enough
  pFrame->SetMessageText("Ready to go");
  // Comparing the whole list also checks the double AddMode: a mode registered twice would have
  // heard the text twice.
  EXPECT_EQ(mode.m_messages, std::vector<std::string>{"Ready to go"});

  // A mode's idle text stands in for the frame's; without one the frame's
  // own returns and the mode hears of it.
  mode.m_nIdleID = AFX_IDS_HELPMODEMESSAGE;
  pFrame->ShowIdleMessage();
  EXPECT_EQ(mode.m_messages.back(), m_strHelpMode.GetString());
  // The mode's own text was shown, so OnIdleMessage must not have been called yet; the count rises
  // to 1 only after the ID goes back to 0.
  EXPECT_EQ(mode.m_nIdle, 0);
  mode.m_nIdleID = 0;
  pFrame->ShowIdleMessage();
  EXPECT_EQ(mode.m_messages.back(), m_strIdle.GetString());
  EXPECT_EQ(mode.m_nIdle, 1);

  mode.m_bKeepsMessage = true;
  pFrame->OnMenuSelect(ID_FILE_NEW);
  // While the mode keeps its message the menu selection is not tracked, so the prompt command
  // stays 0; the same call below, without the flag, records the command.
  EXPECT_EQ(pFrame->GetPromptCommand(), 0u);
  mode.m_bKeepsMessage = false;
  pFrame->OnMenuSelect(ID_FILE_NEW);
  EXPECT_EQ(pFrame->GetPromptCommand(), static_cast<UINT>(ID_FILE_NEW));

  // The mode has the keys first; an accelerator tells it before its command.
  EXPECT_TRUE(pFrame->PreTranslateKey(VK_ESCAPE, FALSE, FALSE, FALSE));
  // Escape was taken by the mode and is no command key, so the counter is still 0 and the 1 below
  // comes from Ctrl+N alone.
  EXPECT_EQ(mode.m_nCommandKeys, 0);
  EXPECT_TRUE(PressCtrlN(*pFrame));
  EXPECT_EQ(mode.m_nCommandKeys, 1);
  EXPECT_EQ(pFrame->m_nNew, 1);
  // Neither the mode nor an accelerator wants a plain Q, so false hands the key back to the
  // caller.
  EXPECT_FALSE(pFrame->PreTranslateKey('Q', FALSE, FALSE, FALSE));

  // Taken before the removal, so the check does not depend on how many texts the steps above
  // produced.
  const size_t nHeard = mode.m_messages.size();
  pFrame->RemoveMode(&mode);
  pFrame->SetMessageText("Gone");
  EXPECT_EQ(mode.m_messages.size(), nHeard);
  EXPECT_FALSE(pFrame->PreTranslateKey(VK_ESCAPE, FALSE, FALSE, FALSE));
  pFrame->DestroyWindow();
}

}  // namespace
