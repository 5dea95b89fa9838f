// The application object of Orlix: selects the settings store, registers the
// single-document template and processes the command line at start-up, and
// shows the About box.
#pragma once

#include "platform/qt/CWinApp.h"

class CMyOrlixApp : public CWinApp {
public:
  CMyOrlixApp() = default;

  BOOL InitInstance() override;

  void OnAppAbout();

protected:
  DECLARE_MESSAGE_MAP()
};

extern CMyOrlixApp theApp;
