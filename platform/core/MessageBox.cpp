#include "platform/core/MessageBox.h"

#include <cstdio>
#include <utility>

namespace {

class CStandardErrorPresenter : public CMessageBoxPresenter {
public:
  int Show(const CString& text, UINT nType, UINT /*nIDHelp*/) override {
    std::fprintf(stderr, "%s\n", text.GetString());
    // Nobody can answer here, so the box's default button is the answer.
    bool bSecond = (nType & MB_DEFMASK) == MB_DEFBUTTON2;
    bool bThird = (nType & MB_DEFMASK) == MB_DEFBUTTON3;
    switch (nType & MB_TYPEMASK) {
      case MB_YESNO: return bSecond ? IDNO : IDYES;
      case MB_YESNOCANCEL: return bThird ? IDCANCEL : bSecond ? IDNO : IDYES;
      case MB_OKCANCEL: return bSecond ? IDCANCEL : IDOK;
      default: return IDOK;
    }
  }
};

CStandardErrorPresenter g_standardError;
CMessageBoxPresenter* g_pPresenter = nullptr;

}  // namespace

CMessageBoxPresenter* AfxSetMessageBoxPresenter(CMessageBoxPresenter* pPresenter) {
  return std::exchange(g_pPresenter, pPresenter);
}

CMessageBoxPresenter* AfxGetMessageBoxPresenter() { return g_pPresenter ? g_pPresenter : &g_standardError; }

int AfxMessageBox(LPCTSTR lpszText, UINT nType, UINT nIDHelp) {
  return AfxGetMessageBoxPresenter()->Show(CString(lpszText), nType, nIDHelp);
}
