// Commands of the views and frames that printing and help carry out. Each
// installs its handler as the program starts; the window classes know
// nothing of either, and without a handler the commands do nothing.
#pragma once

#include "platform/core/Types.h"

class CFrameWnd;
class CPrintInfo;
class CView;

class CViewPrintHandler {
public:
  virtual ~CViewPrintHandler() = default;
  // The print dialog for a job of the view's; FALSE when it was cancelled
  // or printing cannot be had.
  virtual BOOL PreparePrinting(CView& view, CPrintInfo& info) = 0;
  // File > Print; bDirect (Print Direct) goes without the print dialog.
  virtual void FilePrint(CView& view, BOOL bDirect) = 0;
  virtual void FilePrintPreview(CView& view) = 0;
};

class CFrameHelpHandler {
public:
  virtual ~CFrameHelpHandler() = default;
  // Help Topics: the help book at its contents.
  virtual void ShowContents() = 0;
  // F1 in the frame, whose own topic is nFrameTopic.
  virtual void ShowHelp(CFrameWnd& frame, UINT nFrameTopic) = 0;
  // Shift+F1: context-help mode in the frame.
  virtual void BeginContextHelp(CFrameWnd& frame, UINT nFrameTopic) = 0;
};

// Install a handler (null: none) and return the one they replace.
CViewPrintHandler* AfxSetViewPrintHandler(CViewPrintHandler* pHandler);
CViewPrintHandler* AfxGetViewPrintHandler();
CFrameHelpHandler* AfxSetFrameHelpHandler(CFrameHelpHandler* pHandler);
CFrameHelpHandler* AfxGetFrameHelpHandler();
