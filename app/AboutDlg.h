// The About box: dialog IDD_ABOUTBOX with the program's icon, name, version
// and copyright; OK and Esc close it.
#pragma once

#include "platform/core/CDialog.h"
#include "res/resource.h"

class CAboutDialog : public CDialog {
public:
  CAboutDialog();

  enum { IDD = IDD_ABOUTBOX };

protected:
  void DoDataExchange(CDataExchange* pDX) override;

  DECLARE_MESSAGE_MAP()
};
