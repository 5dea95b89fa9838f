#include "platform/qt/print/PrinterSetting.h"

#include "platform/core/CWinApp.h"
#include "platform/qt/strings/QtStrings.h"
#include "platform/qt/windows/ScreenPlacement.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <QRegularExpression>

namespace orlix::qt {

namespace {

// The job's name with its extension replaced, as Qt's print dialog names a
// PDF on X11.
QString PdfFileName(const QString& jobName) {
  if (jobName.isEmpty()) return QStringLiteral("print.pdf");
  const QRegularExpressionMatch match =
      QRegularExpression(QRegularExpression::anchoredPattern(QStringLiteral("(.*)\\.\\S+"))).match(jobName);
  return (match.hasMatch() ? match.captured(1) : jobName) + QStringLiteral(".pdf");
}

bool ExecPrintDialog(QPrinter& printer, QWidget* pParent) {
  ScreenKept<QPrintDialog> dialog(&printer, pParent);
  // Qt's dialog offers a PDF under the job's name on X11 only.
  if (printer.outputFileName().isEmpty()) {
    if (auto* pFileName = dialog.findChild<QLineEdit*>(QStringLiteral("filename")))
      pFileName->setText(PrinterSetting::OfferedPdfPath(printer.docName()));
  }
  // One page per job: there is no range to choose.
  dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
  dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
  return dialog.exec() == QDialog::Accepted;
}

bool ExecSetupDialog(QPrinter& printer, QWidget* pParent) {
  // The print dialog chooses the printer and, through its properties, the
  // paper and orientation; as a set-up dialog it only keeps the choice.
  ScreenKept<QPrintDialog> dialog(&printer, pParent);
  dialog.setWindowTitle(QObject::tr("Print Setup"));
  // Properties (paper, orientation) comes with the page-size option.
  dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
  if (auto* pButtons = dialog.findChild<QDialogButtonBox*>()) {
    if (QPushButton* pOk = pButtons->button(QDialogButtonBox::Ok)) pOk->setText(QObject::tr("OK"));
  }
  return dialog.exec() == QDialog::Accepted;
}

// Points printer at the system's printer of that name, not at a file.
void PrintOn(QPrinter& printer, const QString& printerName) {
  printer.setOutputFormat(QPrinter::NativeFormat);
  printer.setOutputFileName(QString());
  printer.setPrinterName(printerName);
}

}  // namespace

PrinterSetting& PrinterSetting::Shared() {
  // Never destroyed: the printer's system resources must not be released
  // after the application object is gone, at static destruction.
  static PrinterSetting* s_pSetting = new PrinterSetting();
  return *s_pSetting;
}

PrinterSetting::PrinterSetting() : m_runPrintDialog(ExecPrintDialog), m_runSetupDialog(ExecSetupDialog) {}

PrinterSetting::~PrinterSetting() = default;

QPrinter& PrinterSetting::Printer() {
  if (!m_pPrinter) {
    m_pPrinter = std::make_unique<QPrinter>(QPrinter::HighResolution);
    m_pPrinter->setFullPage(false);
    m_pPrinter->setDocName(ToQString(AfxGetAppName()));
  }
  return *m_pPrinter;
}

void PrinterSetting::NameJob(const QString& title) {
  QPrinter& printer = Printer();
  const QFileInfo pdf(printer.outputFileName());
  if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty() &&
      pdf.fileName() == PdfFileName(printer.docName()))
    printer.setOutputFileName(pdf.dir().filePath(PdfFileName(title)));
  printer.setDocName(title);
}

QString PrinterSetting::OfferedPdfPath(const QString& jobName) {
  const QString home = QDir::homePath();
  const QString current = QDir::currentPath();
  const bool bInHome = current == home || current.startsWith(home.endsWith(u'/') ? home : home + u'/');
  return QDir(bInHome ? current : home).filePath(PdfFileName(jobName));
}

bool PrinterSetting::RunPrintDialog(QWidget* pParent) {
  if (!m_runPrintDialog(Printer(), pParent)) return false;
  m_bDialogChoice = true;
  return true;
}

bool PrinterSetting::RunSetupDialog(QWidget* pParent) {
  if (!m_runSetupDialog(Printer(), pParent)) return false;
  m_bDialogChoice = true;
  return true;
}

void PrinterSetting::SetPrintDialogRunner(DialogRunner runner) {
  m_runPrintDialog = runner ? std::move(runner) : DialogRunner(ExecPrintDialog);
}

void PrinterSetting::SetSetupDialogRunner(DialogRunner runner) {
  m_runSetupDialog = runner ? std::move(runner) : DialogRunner(ExecSetupDialog);
}

QString PrinterSetting::PrepareDirectJob(const QString& printerName) {
  QPrinter& printer = Printer();
  if (!printerName.isEmpty()) {
    if (QPrinterInfo::printerInfo(printerName).isNull())
      return QObject::tr("The printer \"%1\" was not found. Nothing was printed.").arg(printerName);
    PrintOn(printer, printerName);
    return QString();
  }
  // A fresh printer already names one of the system's printers, default or
  // not: only a dialog's choice counts as the user's.
  if (m_bDialogChoice) {
    if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty()) return QString();
    if (!printer.printerName().isEmpty() && !QPrinterInfo::printerInfo(printer.printerName()).isNull()) {
      printer.setOutputFormat(QPrinter::NativeFormat);
      return QString();
    }
  }
  const QPrinterInfo defaultPrinter = QPrinterInfo::defaultPrinter();
  if (defaultPrinter.isNull())
    return QObject::tr(
        "No default printer is set up, so nothing was printed. Set up a printer, or choose "
        "Print and print to a file.");
  PrintOn(printer, defaultPrinter.printerName());
  return QString();
}

}  // namespace orlix::qt
