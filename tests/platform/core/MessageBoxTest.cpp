// With no window to show a box, AfxMessageBox answers the box's default
// button, which must be one of the box's own buttons.
#include <gtest/gtest.h>

#include "platform/core/MessageBox.h"

namespace {

TEST(MessageBox, WithNobodyToAskTheDefaultButtonOfTheBoxAnswers) {
  constexpr UINT kAbortRetryIgnore = 0x2;
  constexpr UINT kRetryCancel = 0x5;
  const struct {
    UINT nType;
    int nExpected;
  } cases[] = {
      {MB_OK, IDOK},
      {MB_OKCANCEL, IDOK},
      {MB_OKCANCEL | MB_DEFBUTTON2, IDCANCEL},
      {MB_YESNO, IDYES},
      {MB_YESNO | MB_DEFBUTTON2, IDNO},
      {MB_YESNOCANCEL | MB_DEFBUTTON3, IDCANCEL},
      {kRetryCancel, IDRETRY},
      {kRetryCancel | MB_DEFBUTTON2, IDCANCEL},
      {kAbortRetryIgnore | MB_DEFBUTTON3, IDIGNORE},
      {MB_YESNO | MB_DEFBUTTON3, IDYES},  // no third button: the first
  };
  CMessageBoxPresenter* pPrevious = AfxSetMessageBoxPresenter(nullptr);
  for (const auto& c : cases) EXPECT_EQ(AfxMessageBox("Question?", c.nType), c.nExpected) << std::hex << c.nType;
  AfxSetMessageBoxPresenter(pPrevious);
}

}  // namespace
