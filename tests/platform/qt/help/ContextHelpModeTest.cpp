// Context help as the mode of one frame, not of the whole program.
#include <gtest/gtest.h>

#include "platform/core/CFrameWnd.h"
#include "platform/core/StandardIds.h"
#include "platform/qt/help/FrameHelp.h"
#include "tests/platform/qt/PaintingTestApp.h"

namespace {

class CountingFrame : public CFrameWnd {
public:
  int m_nNew = 0;
  void OnFileNew() { ++m_nNew; }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CountingFrame, CFrameWnd)
  ON_COMMAND(ID_FILE_NEW, OnFileNew)
END_MESSAGE_MAP()

class ContextHelpModeTest : public ::testing::Test {
protected:
  void SetUp() override { EnsureTestApplication(); }
  // Ctrl+N, New's accelerator in table 128.
  static BOOL PressCtrlN(CFrameWnd& frame) { return frame.PreTranslateKey('N', FALSE, TRUE, FALSE); }
};

// While one frame waits for its help click, another frame's prompts go on;
// a command key ends the wait before its command runs.
TEST_F(ContextHelpModeTest, ContextHelpIsTheModeOfOneFrame) {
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
