// A frame's modes: what the frame asks of the modes registered with it, and
// context help as the mode of one frame, not of the whole program.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/CFrameMode.h"
#include "platform/core/CFrameWnd.h"
#include "platform/core/StandardIds.h"
#include "platform/core/resources/Resources.h"
#include "platform/qt/help/FrameHelp.h"
#include "tests/platform/qt/PaintingTestApp.h"

namespace {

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
  void SetUp() override {
    EnsureTestApplication();
    ASSERT_TRUE(AfxLoadString(AFX_IDS_IDLEMESSAGE, m_strIdle)) << "the idle message is missing";
    ASSERT_TRUE(AfxLoadString(AFX_IDS_HELPMODEMESSAGE, m_strHelpMode)) << "the help-mode message is missing";
  }
  // Ctrl+N, New's accelerator in table 128.
  static BOOL PressCtrlN(CFrameWnd& frame) { return frame.PreTranslateKey('N', FALSE, TRUE, FALSE); }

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
  EXPECT_EQ(mode.m_messages, std::vector<std::string>{"Ready to go"});

  // A mode's idle text stands in for the frame's; without one the frame's
  // own returns and the mode hears of it.
  mode.m_nIdleID = AFX_IDS_HELPMODEMESSAGE;
  pFrame->ShowIdleMessage();
  EXPECT_EQ(mode.m_messages.back(), m_strHelpMode.GetString());
  EXPECT_EQ(mode.m_nIdle, 0);
  mode.m_nIdleID = 0;
  pFrame->ShowIdleMessage();
  EXPECT_EQ(mode.m_messages.back(), m_strIdle.GetString());
  EXPECT_EQ(mode.m_nIdle, 1);

  mode.m_bKeepsMessage = true;
  pFrame->OnMenuSelect(ID_FILE_NEW);
  EXPECT_EQ(pFrame->GetPromptCommand(), 0u);
  mode.m_bKeepsMessage = false;
  pFrame->OnMenuSelect(ID_FILE_NEW);
  EXPECT_EQ(pFrame->GetPromptCommand(), static_cast<UINT>(ID_FILE_NEW));

  // The mode has the keys first; an accelerator tells it before its command.
  EXPECT_TRUE(pFrame->PreTranslateKey(VK_ESCAPE, FALSE, FALSE, FALSE));
  EXPECT_EQ(mode.m_nCommandKeys, 0);
  EXPECT_TRUE(PressCtrlN(*pFrame));
  EXPECT_EQ(mode.m_nCommandKeys, 1);
  EXPECT_EQ(pFrame->m_nNew, 1);
  EXPECT_FALSE(pFrame->PreTranslateKey('Q', FALSE, FALSE, FALSE));

  const size_t nHeard = mode.m_messages.size();
  pFrame->RemoveMode(&mode);
  pFrame->SetMessageText("Gone");
  EXPECT_EQ(mode.m_messages.size(), nHeard);
  EXPECT_FALSE(pFrame->PreTranslateKey(VK_ESCAPE, FALSE, FALSE, FALSE));
  pFrame->DestroyWindow();
}

// While one frame waits for its help click, another frame's prompts go on;
// a command key ends the wait before its command runs.
TEST_F(FrameModeTest, ContextHelpIsTheModeOfOneFrame) {
  auto* pHelping = new CountingFrame;
  auto* pOther = new CountingFrame;
  ASSERT_TRUE(pHelping->LoadFrame(128));
  ASSERT_TRUE(pOther->LoadFrame(128));
  pHelping->OnContextHelp();
  ASSERT_NE(orlix::qt::FrameContextHelpMode(*pHelping), nullptr);
  EXPECT_EQ(orlix::qt::FrameContextHelpMode(*pOther), nullptr);

  pHelping->OnMenuSelect(ID_FILE_NEW);
  EXPECT_EQ(pHelping->GetPromptCommand(), 0u);
  pOther->OnMenuSelect(ID_FILE_NEW);
  EXPECT_EQ(pOther->GetPromptCommand(), static_cast<UINT>(ID_FILE_NEW));

  EXPECT_TRUE(PressCtrlN(*pHelping));
  EXPECT_EQ(orlix::qt::FrameContextHelpMode(*pHelping), nullptr);
  EXPECT_EQ(pHelping->m_nNew, 1);
  pHelping->DestroyWindow();
  pOther->DestroyWindow();
}

}  // namespace
