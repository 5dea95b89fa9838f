// Icons and type names for a file dialog's listing, found from each file's
// name alone. Qt's own provider reads the first bytes of every listed file to
// find its type, in the GUI thread, and a read of some files never returns
// (/proc/kmsg), which freezes the whole program.
#pragma once

#include <QFileIconProvider>
#include <QMimeDatabase>

class QFileDialog;

namespace orlix::qt {

class FileNameIconProvider : public QFileIconProvider {
public:
  using QFileIconProvider::icon;
  // Folders and drives as the base provider shows them (it reads no
  // contents for them); anything else by the type its name gives.
  QIcon icon(const QFileInfo& info) const override;
  QString type(const QFileInfo& info) const override;

  // Gives the dialog a provider of this kind that lives as long as its
  // listing does; the dialog must be using Qt's own widgets.
  static void InstallOn(QFileDialog& dialog);

private:
  QMimeType TypeByName(const QFileInfo& info) const;

  QMimeDatabase m_mimeDatabase;
};

}  // namespace orlix::qt
