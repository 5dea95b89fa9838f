#include "platform/qt/app/FileNameIconProvider.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QIcon>
#include <QObject>

namespace orlix::qt {

namespace {

bool IsFolderOrDrive(const QFileInfo& info) { return info.isDir() || info.isRoot(); }

// Keeps a provider alive for as long as its dialog: a child made after the
// dialog's file-system model is deleted after that model.
class ProviderOwner : public QObject {
public:
  explicit ProviderOwner(QObject* pParent) : QObject(pParent) {}
  FileNameIconProvider provider;
};

}  // namespace

QMimeType FileNameIconProvider::TypeByName(const QFileInfo& info) const {
  // Stats the file for pipes, sockets and devices, never opens it.
  return m_mimeDatabase.mimeTypeForFile(info, QMimeDatabase::MatchExtension);
}

QIcon FileNameIconProvider::icon(const QFileInfo& info) const {
  if (IsFolderOrDrive(info)) return QFileIconProvider::icon(info);
  const QMimeType mimeType = TypeByName(info);
  QIcon themed = QIcon::fromTheme(mimeType.iconName());
  if (themed.isNull()) themed = QIcon::fromTheme(mimeType.genericIconName());
  return themed.isNull() ? icon(QAbstractFileIconProvider::File) : themed;
}

QString FileNameIconProvider::type(const QFileInfo& info) const {
  if (IsFolderOrDrive(info)) return QFileIconProvider::type(info);
  const QMimeType mimeType = TypeByName(info);
  return mimeType.comment().isEmpty() ? mimeType.name() : mimeType.comment();
}

void FileNameIconProvider::InstallOn(QFileDialog& dialog) {
  auto* pOwner = new ProviderOwner(&dialog);
  dialog.setIconProvider(&pOwner->provider);
}

}  // namespace orlix::qt
