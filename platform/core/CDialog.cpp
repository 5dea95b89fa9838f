/*
 * Runs a dialog modally through a peer made by the window system. DoModal loads the template,
 * attaches the peer, lets OnInitDialog fill the controls, runs the peer's modal loop and finally
 * destroys the peer. The peer is there only for the run, so EndDialog and GetDlgItem check for it.
 */
#include "platform/core/CDialog.h"

#include "platform/core/ErrorLine.h"
#include "platform/core/WindowSystem.h"
#include "platform/core/resources/Resources.h"

IMPLEMENT_DYNAMIC(CDialog, CWnd)

BEGIN_MESSAGE_MAP(CDialog, CWnd)
  ON_COMMAND(IDOK, OnOK)
  ON_COMMAND(IDCANCEL, OnCancel)
END_MESSAGE_MAP()

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd) : m_nIDTemplate(nIDTemplate) { m_pParentWnd = pParentWnd; }

CDialog::~CDialog() = default;

int CDialog::DoModal() {
  CWindowSystem* pSystem = AfxGetWindowSystem();
  if (m_bRunning || pSystem == nullptr) return -1;
  CDialogTemplate dialogTemplate;
  CString strError;
  if (!AfxLoadDialogTemplate(m_nIDTemplate, dialogTemplate, &strError)) {
    AfxErrorLine("Dialog %u cannot be shown: %s", m_nIDTemplate, strError.GetString());
    return -1;
  }
  std::unique_ptr<CDialogPeer> pPeer = pSystem->CreateDialogPeer(*this, dialogTemplate, m_pParentWnd);
  if (pPeer == nullptr) return -1;
  Attach(std::move(pPeer));
  m_nModalResult = -1;
  m_bEnded = false;
  // Set before OnInitDialog, so that GetDlgItem can already look up controls there.
  m_bRunning = true;

  if (OnInitDialog()) DialogPeer()->FocusFirstTabStop();
  // EndDialog may have been called inside OnInitDialog; then the loop must not start.
  if (!m_bEnded) DialogPeer()->RunModal();

  m_bRunning = false;
  if (GetPeer() != nullptr) Detach()->Destroy();
  return m_nModalResult;
}

BOOL CDialog::OnInitDialog() {
  UpdateData(FALSE);
  return TRUE;
}

void CDialog::EndDialog(int nResult) {
  // Stored here as well as passed on, because DoModal returns this member after the peer is gone.
  m_nModalResult = nResult;
  m_bEnded = true;
  if (GetPeer() != nullptr) DialogPeer()->End(nResult);
}

BOOL CDialog::UpdateData(BOOL bSaveAndValidate) {
  CDataExchange dx(this, bSaveAndValidate);
  DoDataExchange(&dx);
  return TRUE;
}

void CDialog::GetDlgItem(int nID, HWND* phWnd) const {
  if (phWnd != nullptr) *phWnd = m_bRunning && GetPeer() != nullptr ? DialogPeer()->GetItem(nID) : nullptr;
}

void CDialog::OnOK() {
  if (!UpdateData(TRUE)) return;
  EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

void CDialog::DoDataExchange(CDataExchange* /*pDX*/) {}
