// The framework's dialog: a window built from a dialog template and run
// modally. Buttons send their control id as a command; IDOK runs OnOK, and
// IDCANCEL, Esc and the close box run OnCancel.
#pragma once

#include "platform/core/CWnd.h"
#include "platform/core/Types.h"

// Handed to DoDataExchange: the direction of the exchange and its dialog.
class CDataExchange {
public:
  CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate) : m_bSaveAndValidate(bSaveAndValidate), m_pDlgWnd(pDlgWnd) {}

  BOOL m_bSaveAndValidate;  // TRUE: controls to members; FALSE: members to controls
  CWnd* m_pDlgWnd;
};

class CDialog : public CWnd {
  DECLARE_DYNAMIC(CDialog)

public:
  // With no parent the dialog's owner is the application's main window.
  explicit CDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
  ~CDialog() override;

  // Builds the dialog from its template, runs it until EndDialog and returns
  // EndDialog's result; -1 when the template cannot be loaded or the dialog
  // is already running. Each run builds fresh windows.
  virtual int DoModal();
  // After the controls exist, before the dialog shows. TRUE: the first tab
  // stop gets the focus.
  virtual BOOL OnInitDialog();
  void EndDialog(int nResult);
  // Runs DoDataExchange; FALSE when it failed.
  BOOL UpdateData(BOOL bSaveAndValidate = TRUE);

  // The control with that id while the dialog runs, or null.
  void GetDlgItem(int nID, HWND* phWnd) const;

protected:
  virtual void OnOK();
  virtual void OnCancel();
  virtual void DoDataExchange(CDataExchange* pDX);

  UINT m_nIDTemplate;

  DECLARE_MESSAGE_MAP()

private:
  CDialogPeer* DialogPeer() const { return static_cast<CDialogPeer*>(GetPeer()); }

  int m_nModalResult = -1;
  bool m_bRunning = false;
  bool m_bEnded = false;
};
