// The message-box presenter of the windowed program: a modal QMessageBox over
// the active window (else the main window, if it is shown), captioned with the
// application's name.
#pragma once

#include "platform/core/CString.h"
#include "platform/core/MessageBox.h"

namespace orlix::qt {

class QtMessageBoxPresenter : public CMessageBoxPresenter {
public:
  explicit QtMessageBoxPresenter(const CString& strCaption = CString());

  void SetCaption(const CString& strCaption) { m_strCaption = strCaption; }

  // The buttons follow MB_TYPEMASK (OK, OK/Cancel, Yes/No, ...), the icon
  // MB_ICONMASK; returns the IDOK, IDCANCEL, IDYES ... of the button chosen.
  int Show(const CString& text, UINT nType, UINT nIDHelp) override;

private:
  CString m_strCaption;
};

}  // namespace orlix::qt
