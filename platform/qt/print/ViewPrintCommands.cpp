// The view's printing commands, handed to the print commands in use.
#include "platform/core/MessageBox.h"
#include "platform/core/StandardIds.h"
#include "platform/core/resources/Resources.h"
#include "platform/qt/print/PrintCommands.h"
#include "platform/qt/print/PrintRequest.h"
#include "platform/qt/windows/CView.h"

orlix::qt::PrintCommands* orlix::qt::PrintCommandsOrSayWhy() {
  PrintCommands* pCommands = PrintCommandsInUse();
  CString strText;
  if (pCommands == nullptr && AfxLoadString(AFX_IDP_NO_PRINTING, strText))
    AfxMessageBox(strText, MB_OK | MB_ICONEXCLAMATION);
  return pCommands;
}

BOOL CView::DoPreparePrinting(CPrintInfo* pInfo) {
  orlix::qt::PrintCommands* pCommands = pInfo != nullptr ? orlix::qt::PrintCommandsOrSayWhy() : nullptr;
  return pCommands != nullptr && pCommands->PreparePrinting(*this, *pInfo);
}

void CView::OnFilePrint() {
  // One handler for both: Print Direct goes without the print dialog. The
  // command's sender learns the outcome through its request, if it made one.
  orlix::qt::PrintCommands* pCommands = orlix::qt::PrintCommandsOrSayWhy();
  const orlix::qt::PrintOutcome outcome =
      pCommands != nullptr ? pCommands->FilePrint(*this, GetCurrentCommandID() == ID_FILE_PRINT_DIRECT)
                           : orlix::qt::PrintOutcome::Failed;
  if (orlix::qt::PrintRequest* pRequest = orlix::qt::PrintRequest::Current()) pRequest->SetOutcome(outcome);
}

void CView::OnFilePrintPreview() {
  if (orlix::qt::PrintCommands* pCommands = orlix::qt::PrintCommandsOrSayWhy()) pCommands->FilePrintPreview(*this);
}
