// The Open and Save As dialog: Qt's own file dialog, whatever the desktop,
// made to take file names as they are. What the name field holds is one
// name, double quotes and all (the dialog would read quotes as a list of
// names); files whose names are not valid UTF-8 are listed too and chosen by
// their real bytes, as is the name offered. Save As asks before replacing
// only an empty file that can be written: the document asks about one that
// holds data, and says why one cannot be written.
#pragma once

#include <QByteArray>
#include <QFileDialog>
#include <QString>

class QAbstractItemView;
class QLineEdit;

namespace orlix::qt {

class UndecodableNameProxy;

class FileDialog : public QFileDialog {
public:
  // bOpen: a file to open, else a name to save under.
  FileDialog(bool bOpen, QWidget* pParent);

  // Offers a file: the bytes of its path, or of a bare name in the folder
  // shown.
  void Propose(const QByteArray& path);
  // The bytes of the chosen file's path, once the dialog was accepted.
  QByteArray ChosenPath() const;

  void accept() override;

protected:
  bool eventFilter(QObject* pObject, QEvent* pEvent) override;

private:
  QLineEdit* NameField() const;
  QAbstractItemView* ListView() const;
  QAbstractItemView* ViewOf(QObject* pObject) const;
  // The added row the name field's text stands for: the selected one, or
  // else the first shown under that name.
  QModelIndex AddedRowFor(const QString& text) const;
  // Whether the dialog's own reading of the text would miss the file.
  bool ReadsTextItself(const QString& text) const;
  QByteArray PathFor(const QString& text) const;
  void ChooseAddedRow(const QModelIndex& index);
  void ShowSelectedAddedRow();
  void UpdateAcceptButton();
  bool ConfirmReplacing(const QByteArray& path);
  void WidenDetailColumns();

  UndecodableNameProxy* m_pNames = nullptr;  // owned by the dialog
  QString m_proposedFolder;                  // empty: any folder
  QString m_proposedName;
  QByteArray m_proposedNameBytes;
  QByteArray m_chosenPath;
};

}  // namespace orlix::qt
