// The application object of Orlix: selects the settings store, registers the
// single-document template and processes the command line at start-up, and
// shows the About box. Its desktop id names the desktop entry and icon that
// the installation puts in place.
#pragma once

#include "platform/core/CWinApp.h"

class CMyOrlixApp : public CWinApp {
public:
  CMyOrlixApp();

  BOOL InitInstance() override;
  // The platform's usage with the keys and the settings file.
  CString GetUsageText() override;

  void OnAppAbout();

protected:
  DECLARE_MESSAGE_MAP()
};

extern CMyOrlixApp theApp;
