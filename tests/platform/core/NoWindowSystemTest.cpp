// A window class used before a window system is installed: it is not made,
// and standard error names the class and what is missing.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/core/CDialog.h"
#include "platform/core/CFrameWnd.h"
#include "platform/core/CStatusBar.h"
#include "platform/core/CToolBar.h"
#include "platform/core/CView.h"
#include "tests/platform/core/FakeWindowSystem.h"

namespace {

class CBlankView : public CView {
public:
  void OnDraw(CDC* /*pDC*/) override {}
};

// Self-owning windows delete themselves when their creation fails.
BOOL CreateOn(CWnd& wnd) { return wnd.CreateEx(0, nullptr, "w", WS_OVERLAPPEDWINDOW, RECT{0, 0, 100, 80}, nullptr, 0); }

TEST(NoWindowSystem, WindowsAreNotMadeAndTheMessageSaysWhatIsMissing) {
  // The bars need a parent window, made while a system is there.
  FakeWindowSystem system;
  CWnd parent;
  ASSERT_TRUE(CreateOn(parent));
  AfxSetWindowSystem(nullptr);
  CWnd wnd;
  CStatusBar statusBar;
  CToolBar toolBar;
  const struct {
    const char* pszClass;
    std::function<bool()> make;
  } cases[] = {
      {"CWnd", [&] { return CreateOn(wnd) != FALSE; }},
      {"CFrameWnd", [] { return CreateOn(*new CFrameWnd) != FALSE; }},
      {"CView", [] { return CreateOn(*new CBlankView) != FALSE; }},
      {"CDialog", [] { return CDialog(1).DoModal() != -1; }},
      {"CStatusBar", [&] { return statusBar.Create(&parent) != FALSE; }},
      {"CToolBar", [&] { return toolBar.Create(&parent) != FALSE; }},
  };
  for (const auto& c : cases) {
    testing::internal::CaptureStderr();
    EXPECT_FALSE(c.make()) << c.pszClass;
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find(std::string(c.pszClass) + " cannot be made: no window system is installed"), std::string::npos)
        << said;
  }
  EXPECT_EQ(wnd.m_hWnd, nullptr);
  AfxSetWindowSystem(&system);
  parent.DestroyWindow();
}

}  // namespace
