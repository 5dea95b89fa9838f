// A file dialog's listing with the files Qt's file-system model leaves out:
// those whose names are not valid UTF-8, which Qt cannot turn into text and
// back. They follow the folder's other entries, shown with replacement
// characters, and keep the bytes of their real names.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QIdentityProxyModel>
#include <QPersistentModelIndex>

#include <memory>
#include <unordered_set>
#include <vector>

class QFileSystemModel;

namespace orlix::qt {

class UndecodableNameProxy : public QIdentityProxyModel {
public:
  // QFileSystemModel's columns, which the added rows fill too.
  static constexpr int kNameColumn = 0;
  static constexpr int kSizeColumn = 1;
  static constexpr int kTypeColumn = 2;
  static constexpr int kDateColumn = 3;

  explicit UndecodableNameProxy(QObject* pParent = nullptr);
  ~UndecodableNameProxy() override;

  // Takes a QFileSystemModel only; it lists the folder that model's root
  // path names.
  void setSourceModel(QAbstractItemModel* pSource) override;

  // Whether the row is one this model added.
  bool IsAdded(const QModelIndex& index) const;
  // The bytes of an added row's path; empty for any other row.
  QByteArray PathOf(const QModelIndex& index) const;
  // The first added row shown as name, or an invalid index.
  QModelIndex AddedRowNamed(const QString& name) const;

  QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
  QModelIndex parent(const QModelIndex& child) const override;
  QModelIndex sibling(int row, int column, const QModelIndex& index) const override;
  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  bool hasChildren(const QModelIndex& parent = QModelIndex()) const override;
  bool canFetchMore(const QModelIndex& parent) const override;
  void fetchMore(const QModelIndex& parent) override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QMap<int, QVariant> itemData(const QModelIndex& index) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;
  QModelIndex buddy(const QModelIndex& index) const override;
  QModelIndexList match(const QModelIndex& start, int role, const QVariant& value, int hits = 1,
                        Qt::MatchFlags flags = Qt::MatchFlags(Qt::MatchStartsWith | Qt::MatchWrap)) const override;
  QModelIndex mapToSource(const QModelIndex& proxyIndex) const override;

private:
  struct Entry {
    QByteArray path;
    QString name;
    qint64 nSize = 0;
    QDateTime modified;
  };

  // The files of the folder whose names are not UTF-8, by their bytes.
  static std::vector<std::unique_ptr<Entry>> ListFolder(const QByteArray& folder, bool bHidden);
  // Lists the source's root folder again; rows change only when the names do.
  void Relist();
  void SetEntries(std::vector<std::unique_ptr<Entry>> entries);
  const Entry* EntryOf(const QModelIndex& index) const;
  QModelIndex FolderIndex() const;
  int SourceRowCount() const;
  QVariant EntryData(const Entry& entry, int column, int role) const;

  QFileSystemModel* m_pSource = nullptr;
  QPersistentModelIndex m_sourceFolder;
  std::vector<std::unique_ptr<Entry>> m_entries;
  std::unordered_set<const Entry*> m_entrySet;  // the same, to tell an added row by its pointer
};

}  // namespace orlix::qt
