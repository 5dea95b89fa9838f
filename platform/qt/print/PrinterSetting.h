// The application's one printer setting: Print Setup changes it, and Print,
// Print Direct and Print Preview start from it. It also carries what the
// command line asks of the next direct job and how the last job ended.
#pragma once

#include <functional>
#include <memory>

#include <QString>

class QPrinter;
class QWidget;

namespace orlix::qt {

class PrinterSetting {
public:
  // Runs a dialog over the printer; true when the user accepted it.
  using DialogRunner = std::function<bool(QPrinter& printer, QWidget* pParent)>;

  enum class Outcome { None, Printed, Cancelled, Failed };

  // The setting the whole program shares.
  static PrinterSetting& Shared();

  PrinterSetting();
  ~PrinterSetting();
  PrinterSetting(const PrinterSetting&) = delete;
  PrinterSetting& operator=(const PrinterSetting&) = delete;

  // Made on first use, on the system's default printer when there is one.
  QPrinter& Printer();

  // The print dialog (printers of the system and printing to a PDF file)
  // and the print set-up dialog, both over Printer(). Tests replace them.
  bool RunPrintDialog(QWidget* pParent);
  bool RunSetupDialog(QWidget* pParent);
  void SetPrintDialogRunner(DialogRunner runner);
  void SetSetupDialogRunner(DialogRunner runner);

  // Points Printer() at the target of a job without a dialog: the printer
  // named, or else the one a dialog chose in this run, or else the system's
  // default. Returns the message for the user when there is no such
  // printer, an empty string when the job can go.
  QString PrepareDirectJob(const QString& printerName);

  // Whether Print or Print Setup was accepted in this run, so that the
  // printer the setting names is the user's choice; ForgetDialogChoice
  // goes back to the system's default.
  bool HasDialogChoice() const { return m_bDialogChoice; }
  void ForgetDialogChoice() { m_bDialogChoice = false; }

  // The printer the command line names for its direct job; empty for the
  // default one.
  void SetCommandLinePrinter(const QString& printerName) { m_commandLinePrinter = printerName; }
  const QString& CommandLinePrinter() const { return m_commandLinePrinter; }

  Outcome LastOutcome() const { return m_lastOutcome; }
  void SetLastOutcome(Outcome outcome) { m_lastOutcome = outcome; }

private:
  std::unique_ptr<QPrinter> m_pPrinter;
  DialogRunner m_runPrintDialog;
  DialogRunner m_runSetupDialog;
  QString m_commandLinePrinter;
  Outcome m_lastOutcome = Outcome::None;
  bool m_bDialogChoice = false;
};

}  // namespace orlix::qt
