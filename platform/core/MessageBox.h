// AfxMessageBox and its pluggable presentation. The window layer installs a
// presenter that shows a real modal box; tests install one that records.
#pragma once

#include <vector>

#include "platform/core/CString.h"
#include "platform/core/StandardIds.h"
#include "platform/core/Types.h"

class CMessageBoxPresenter {
public:
  virtual ~CMessageBoxPresenter() = default;
  // Shows the text and returns the button that closed the box (IDOK, ...).
  virtual int Show(const CString& text, UINT nType, UINT nIDHelp) = 0;
};

// Installs pPresenter (null: the default, which writes the text to standard
// error and answers with the box's default button) and returns the one it
// replaces.
CMessageBoxPresenter* AfxSetMessageBoxPresenter(CMessageBoxPresenter* pPresenter);
CMessageBoxPresenter* AfxGetMessageBoxPresenter();

int AfxMessageBox(LPCTSTR lpszText, UINT nType = MB_OK, UINT nIDHelp = 0);

// What each button of a box of type nType answers (IDOK, IDYES, ...), in
// the order the buttons stand.
std::vector<int> AfxMessageBoxResults(UINT nType);
// What the box's default button (MB_DEFBUTTON1 to 3) answers.
int AfxMessageBoxDefaultResult(UINT nType);
