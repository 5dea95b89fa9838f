/*
 * Sends each AfxMessageBox call to the installed presenter, or to a built-in one that prints the
 * text and answers at once. That answer comes from the button table for the box type, so the order
 * of the table's entries decides which result a default-button flag selects.
 */
#include "platform/core/MessageBox.h"

#include <utility>

#include "platform/core/ErrorLine.h"

namespace {

class CStandardErrorPresenter : public CMessageBoxPresenter {
public:
  int Show(const CString& text, UINT nType, UINT /*nIDHelp*/) override {
    AfxErrorLine("%s", text.GetString());
    // Nobody can answer here, so the box's default button is the answer.
    return AfxMessageBoxDefaultResult(nType);
  }
};

CStandardErrorPresenter g_standardError;
// Null stands for g_standardError. The pointer is not owned: a presenter has to live for as long
// as it is installed.
CMessageBoxPresenter* g_pPresenter = nullptr;

}  // namespace

CMessageBoxPresenter* AfxSetMessageBoxPresenter(CMessageBoxPresenter* pPresenter) {
  return std::exchange(g_pPresenter, pPresenter);
}

CMessageBoxPresenter* AfxGetMessageBoxPresenter() { return g_pPresenter ? g_pPresenter : &g_standardError; }

std::vector<int> AfxMessageBoxResults(UINT nType) {
  // Button sets without a name among the standard numbers.
  constexpr UINT kAbortRetryIgnore = 0x2;
  constexpr UINT kRetryCancel = 0x5;
  switch (nType & MB_TYPEMASK) {
    case MB_OKCANCEL: return {IDOK, IDCANCEL};
    case kAbortRetryIgnore: return {IDABORT, IDRETRY, IDIGNORE};
    case MB_YESNOCANCEL: return {IDYES, IDNO, IDCANCEL};
    case MB_YESNO: return {IDYES, IDNO};
    case kRetryCancel: return {IDRETRY, IDCANCEL};
    default: return {IDOK};
  }
}

int AfxMessageBoxDefaultResult(UINT nType) {
  const std::vector<int> results = AfxMessageBoxResults(nType);
  // MB_DEFBUTTON2 is 0x100, so the shift gives index 1 and MB_YESNO answers IDNO. An index past
  // the last button falls back to the first.
  const size_t nDefault = (nType & MB_DEFMASK) >> 8;
  return results[nDefault < results.size() ? nDefault : 0];
}

int AfxMessageBox(LPCTSTR lpszText, UINT nType, UINT nIDHelp) {
  return AfxGetMessageBoxPresenter()->Show(CString(lpszText), nType, nIDHelp);
}
