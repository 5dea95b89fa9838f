/*
 * The presenter replaced in the constructor is put back in the destructor, so nested recorders
 * must end in reverse order.
 */
#include "tests/support/RecordingMessageBox.h"

RecordingMessageBox::RecordingMessageBox(int nAnswer)
    : m_pPrevious(AfxSetMessageBoxPresenter(this)), m_nAnswer(nAnswer) {}

RecordingMessageBox::~RecordingMessageBox() { AfxSetMessageBoxPresenter(m_pPrevious); }

int RecordingMessageBox::Show(const CString& text, UINT nType, UINT nIDHelp) {
  boxes.push_back({text, nType, nIDHelp});
  return m_nAnswer;
}
