// What the sender of one print command asks of it and learns from it: the
// printer a direct job goes to and how the job ended. The sender keeps the
// request on its stack for the command's length, so nothing of one command
// is left behind for the next; the shared printer choice is PrinterSetting's.
#pragma once

#include <QString>

namespace orlix::qt {

enum class PrintOutcome { None, Printed, Cancelled, Failed };

class PrintRequest {
public:
  // directPrinter: the printer a direct job must use, empty for the one
  // the shared setting gives.
  explicit PrintRequest(QString directPrinter = QString());
  ~PrintRequest();
  PrintRequest(const PrintRequest&) = delete;
  PrintRequest& operator=(const PrintRequest&) = delete;

  // The innermost request in force; null when the command's sender made none.
  static PrintRequest* Current();

  const QString& DirectPrinter() const { return m_directPrinter; }
  PrintOutcome Outcome() const { return m_outcome; }
  void SetOutcome(PrintOutcome outcome) { m_outcome = outcome; }

private:
  QString m_directPrinter;
  PrintOutcome m_outcome = PrintOutcome::None;
  PrintRequest* m_pOuter;
};

}  // namespace orlix::qt
