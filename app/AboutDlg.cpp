/*
 * Ties the About box to its template and adds no handling.
 */
#include "app/AboutDlg.h"

CAboutDialog::CAboutDialog() : CDialog(CAboutDialog::IDD) {}

void CAboutDialog::DoDataExchange(CDataExchange* pDX) { CDialog::DoDataExchange(pDX); }

BEGIN_MESSAGE_MAP(CAboutDialog, CDialog)
END_MESSAGE_MAP()
