// A frame loaded from its resources: one whose creation fails is gone with
// its window, and its accelerators need exactly their modifiers.
#include <gtest/gtest.h>

#include "platform/core/CFrameWnd.h"
#include "tests/platform/core/FakeWindowSystem.h"

namespace {

class FrameCreationTest : public ::testing::Test {
protected:
  FakeWindowSystem m_system;
};

int g_nFramesDestroyed = 0;

class RefusingFrame : public CFrameWnd {
public:
  BOOL m_bRefuseParameters = FALSE;
  ~RefusingFrame() override { ++g_nFramesDestroyed; }
  BOOL PreCreateWindow(CREATESTRUCT& cs) override {
    return m_bRefuseParameters ? FALSE : CFrameWnd::PreCreateWindow(cs);
  }
  int OnCreate(LPCREATESTRUCT lpcs) {
    if (CFrameWnd::OnCreate(lpcs) == -1) return -1;
    return -1;  // as a frame whose bars could not be made
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(RefusingFrame, CFrameWnd)
  ON_WM_CREATE()
END_MESSAGE_MAP()

TEST_F(FrameCreationTest, AFrameWhoseCreationFailsIsGoneWithItsWindow) {
  g_nFramesDestroyed = 0;
  auto* pFrame = new RefusingFrame;
  EXPECT_FALSE(pFrame->LoadFrame(128));
  EXPECT_EQ(g_nFramesDestroyed, 1);

  auto* pRefusing = new RefusingFrame;
  pRefusing->m_bRefuseParameters = TRUE;
  EXPECT_FALSE(pRefusing->LoadFrame(128));
  EXPECT_EQ(g_nFramesDestroyed, 2);
}

TEST_F(FrameCreationTest, AcceleratorsNeedExactlyTheirModifiers) {
  auto* pFrame = new CFrameWnd;
  ASSERT_TRUE(pFrame->LoadFrame(128));
  // Entry 10 of table 128: Shift+Delete is Cut. Ctrl+Shift+Delete is nothing.
  EXPECT_TRUE(pFrame->TranslateAccelerator(VK_DELETE, TRUE, FALSE, FALSE));
  EXPECT_FALSE(pFrame->TranslateAccelerator(VK_DELETE, TRUE, TRUE, FALSE));
  EXPECT_FALSE(pFrame->TranslateAccelerator(VK_DELETE, FALSE, FALSE, FALSE));
  EXPECT_TRUE(pFrame->TranslateAccelerator(VK_F1, FALSE, FALSE, FALSE));
  EXPECT_TRUE(pFrame->TranslateAccelerator(VK_BACK, FALSE, FALSE, TRUE));
  EXPECT_FALSE(pFrame->TranslateAccelerator('Z', FALSE, FALSE, FALSE));
  pFrame->DestroyWindow();
}

}  // namespace
