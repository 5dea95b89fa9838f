#include "platform/core/MessageBox.h"

#include <cstdio>
#include <utility>

namespace {

class CStandardErrorPresenter : public CMessageBoxPresenter {
public:
  int Show(const CString& text, UINT nType, UINT /*nIDHelp*/) override {
    std::fprintf(stderr, "%s\n", text.GetString());
    switch (nType & MB_TYPEMASK) {
      case MB_YESNO:
      case MB_YESNOCANCEL:
        return IDYES;
      default:
        return IDOK;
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
