// The application's one printer setting: Print Setup changes it, and Print,
// Print Direct and Print Preview start from it.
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

  // The setting the whole program shares.
  static PrinterSetting& Shared();

  PrinterSetting();
  ~PrinterSetting();
  PrinterSetting(const PrinterSetting&) = delete;
  PrinterSetting& operator=(const PrinterSetting&) = delete;

  // Made on first use, on the system's default printer when there is one.
  QPrinter& Printer();

  // Names the next job after a document, before its print dialog: a PDF is
  // offered under that name, and a PDF that was named after the last job's
  // document follows (a name the user chose stays).
  void NameJob(const QString& title);
  // The PDF file name offered for a job of that name: the name with its
  // extension replaced by ".pdf", in the current folder where that is in the
  // home folder, else in the home folder.
  static QString OfferedPdfPath(const QString& jobName);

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

private:
  std::unique_ptr<QPrinter> m_pPrinter;
  DialogRunner m_runPrintDialog;
  DialogRunner m_runSetupDialog;
  bool m_bDialogChoice = false;
};

}  // namespace orlix::qt
