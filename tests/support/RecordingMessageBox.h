// Installs itself as the message-box presenter for its lifetime and records
// every box shown instead of showing it.
#pragma once

#include <vector>

#include "platform/core/MessageBox.h"

struct RecordedMessageBox {
  CString text;
  UINT nType;
  UINT nIDHelp;
};

class RecordingMessageBox : public CMessageBoxPresenter {
public:
  explicit RecordingMessageBox(int nAnswer = IDOK);
  ~RecordingMessageBox() override;
  int Show(const CString& text, UINT nType, UINT nIDHelp) override;

  std::vector<RecordedMessageBox> boxes;

private:
  CMessageBoxPresenter* m_pPrevious;
  int m_nAnswer;
};
