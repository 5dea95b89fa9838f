/*
 * Appends rows of its own after the source model's rows in one folder, the source's root path.
 * Relist scans that folder with readdir, keeps the files whose names the UTF-8 decoder reports as
 * broken, and announces changed rows to the views. An added row's index carries a pointer to its
 * Entry, and EntryOf uses it to tell such rows from the source's. Each override asks EntryOf first
 * and passes other indexes to the base class, since an added row has no source index to map to.
 */
#include "platform/qt/app/UndecodableNameProxy.h"

#include <dirent.h>
#include <sys/stat.h>

#include <QAbstractFileIconProvider>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLocale>
#include <QMimeDatabase>
#include <QStringDecoder>

#include <algorithm>

namespace orlix::qt {

UndecodableNameProxy::UndecodableNameProxy(QObject* pParent) : QIdentityProxyModel(pParent) {}

UndecodableNameProxy::~UndecodableNameProxy() = default;

void UndecodableNameProxy::setSourceModel(QAbstractItemModel* pSource) {
  // Without this, setting the same source again would leave each signal connected twice.
  if (m_pSource != nullptr) disconnect(m_pSource, nullptr, this, nullptr);
  SetEntries({});
  // The persistent index belongs to the old source, so it must not be compared with or mapped
  // through the new one.
  m_sourceFolder = QPersistentModelIndex();
  QIdentityProxyModel::setSourceModel(pSource);
  m_pSource = qobject_cast<QFileSystemModel*>(pSource);
  if (m_pSource == nullptr) return;
  connect(m_pSource, &QFileSystemModel::rootPathChanged, this, &UndecodableNameProxy::Relist);
  // The signal comes for any folder the source finishes loading, but the added rows concern the
  // root folder alone.
  connect(m_pSource, &QFileSystemModel::directoryLoaded, this, [this](const QString& path) {
    if (path == m_pSource->rootPath()) Relist();
  });
  // The proxy is being reset along with its source: its added rows go
  // without signals of their own.
  connect(m_pSource, &QAbstractItemModel::modelAboutToBeReset, this, [this] { SetEntries({}); });
  // Connected after the base class made its own connections, so the base has finished its reset by
  // the time Relist announces rows.
  connect(m_pSource, &QAbstractItemModel::modelReset, this, &UndecodableNameProxy::Relist);
  Relist();
}

std::vector<std::unique_ptr<UndecodableNameProxy::Entry>> UndecodableNameProxy::ListFolder(const QByteArray& folder,
                                                                                           bool bHidden) {
  std::vector<std::unique_ptr<Entry>> found;
  // A folder that cannot be opened gives an empty list, the same as one with no such files.
  DIR* pDir = ::opendir(folder.constData());
  if (pDir == nullptr) return found;
  const QByteArray prefix = folder.endsWith('/') ? folder : folder + '/';
  while (const dirent* pEntry = ::readdir(pDir)) {
    const QByteArray name(pEntry->d_name);
    if (name == "." || name == ".." || (!bHidden && name.startsWith('.'))) continue;
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString shown = decoder.decode(name);
    if (!decoder.hasError()) continue;  // the source lists it
    auto entry = std::make_unique<Entry>();
    entry->path = prefix + name;
    struct stat st = {};
    // A folder would have to be entered, and Qt's model cannot list one
    // whose name it cannot hold.
    if (::stat(entry->path.constData(), &st) != 0 || S_ISDIR(st.st_mode)) continue;
    entry->name = shown;
    entry->nSize = st.st_size;
    entry->modified = QDateTime::fromSecsSinceEpoch(st.st_mtim.tv_sec);
    found.push_back(std::move(entry));
  }
  ::closedir(pDir);
  // readdir promises no order. Sorting by bytes lets Relist compare two listings pairwise and
  // keeps rows in place between scans.
  std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a->path < b->path; });
  return found;
}

void UndecodableNameProxy::Relist() {
  const QString folder = m_pSource != nullptr ? m_pSource->rootPath() : QString();
  const bool bHidden = m_pSource != nullptr && (m_pSource->filter() & QDir::Hidden);
  std::vector<std::unique_ptr<Entry>> found;
  if (!folder.isEmpty()) found = ListFolder(QFile::encodeName(folder), bHidden);

  const QModelIndex sourceFolder = folder.isEmpty() || m_pSource == nullptr ? QModelIndex() : m_pSource->index(folder);
  // Compares folder and paths, not sizes or dates, so a file that merely grew keeps its row, its
  // Entry and thus any index or selection pointing at it.
  const bool bSame = sourceFolder == m_sourceFolder && found.size() == m_entries.size() &&
                     std::equal(found.begin(), found.end(), m_entries.begin(),
                                [](const auto& a, const auto& b) { return a->path == b->path; });
  if (bSame) {
    // The same files: only what is known of them may have changed.
    for (std::size_t i = 0; i < found.size(); ++i) {
      // Values are copied into the old entries rather than swapping the lists, because live
      // indexes hold pointers to the old ones.
      m_entries[i]->nSize = found[i]->nSize;
      m_entries[i]->modified = found[i]->modified;
    }
    if (!m_entries.empty()) {
      // Added rows start right after the source's: with 5 source rows and 2 entries, rows 5 to 6
      // are reported as changed.
      const int nFirst = SourceRowCount();
      const QModelIndex folderIndex = FolderIndex();
      emit dataChanged(index(nFirst, 0, folderIndex), index(nFirst + static_cast<int>(m_entries.size()) - 1,
                                                            columnCount(folderIndex) - 1, folderIndex));
    }
    return;
  }
  // The old rows must go while m_sourceFolder still names the old folder, as FolderIndex and
  // SourceRowCount both depend on it.
  if (!m_entries.empty()) {
    const int nFirst = SourceRowCount();
    beginRemoveRows(FolderIndex(), nFirst, nFirst + static_cast<int>(m_entries.size()) - 1);
    SetEntries({});
    endRemoveRows();
  }
  m_sourceFolder = sourceFolder;
  // With no files or no valid folder, nothing is announced; an insert of zero rows would have its
  // last row before its first.
  if (found.empty() || !m_sourceFolder.isValid()) return;
  const int nFirst = SourceRowCount();
  beginInsertRows(FolderIndex(), nFirst, nFirst + static_cast<int>(found.size()) - 1);
  // The entries change between the begin and end calls, so rowCount agrees with what the views
  // have been told at each point.
  SetEntries(std::move(found));
  endInsertRows();
}

void UndecodableNameProxy::SetEntries(std::vector<std::unique_ptr<Entry>> entries) {
  m_entries = std::move(entries);
  // Rebuilt together with the list, so that a pointer to a freed Entry is no longer recognised.
  m_entrySet.clear();
  for (const auto& entry : m_entries) m_entrySet.insert(entry.get());
}

// By the index's pointer, never its row: while the source changes, an index
// of an added row may stand at a row it is about to leave.
const UndecodableNameProxy::Entry* UndecodableNameProxy::EntryOf(const QModelIndex& index) const {
  // The model check comes first because another model's internal pointer means something else. The
  // pointer is then only looked up in the set, and not dereferenced unless found there.
  if (!index.isValid() || index.model() != this || m_entries.empty()) return nullptr;
  const auto* pEntry = static_cast<const Entry*>(index.internalPointer());
  return m_entrySet.contains(pEntry) ? pEntry : nullptr;
}

QModelIndex UndecodableNameProxy::FolderIndex() const { return mapFromSource(m_sourceFolder); }

int UndecodableNameProxy::SourceRowCount() const {
  return m_pSource != nullptr && m_sourceFolder.isValid() ? m_pSource->rowCount(m_sourceFolder) : 0;
}

bool UndecodableNameProxy::IsAdded(const QModelIndex& index) const { return EntryOf(index) != nullptr; }

QByteArray UndecodableNameProxy::PathOf(const QModelIndex& index) const {
  const Entry* pEntry = EntryOf(index);
  return pEntry != nullptr ? pEntry->path : QByteArray();
}

QModelIndex UndecodableNameProxy::AddedRowNamed(const QString& name) const {
  // Different byte names can show as the same text: a\xFEb and a\xFFb both read as "a", a
  // replacement character and "b". The one first in byte order, a\xFEb, is returned.
  for (std::size_t i = 0; i < m_entries.size(); ++i)
    if (m_entries[i]->name == name)
      return createIndex(SourceRowCount() + static_cast<int>(i), kNameColumn, m_entries[i].get());
  return QModelIndex();
}

QModelIndex UndecodableNameProxy::index(int row, int column, const QModelIndex& parent) const {
  if (EntryOf(parent) != nullptr || row < 0 || column < 0 || column >= columnCount(parent)) return QModelIndex();
  // The base count leaves out the added rows. With 5 source rows and 2 entries, row 4 goes to the
  // base, row 6 becomes entry 1, and row 7 is refused.
  const int nSource = QIdentityProxyModel::rowCount(parent);
  if (row < nSource) return QIdentityProxyModel::index(row, column, parent);
  const auto nAdded = static_cast<std::size_t>(row - nSource);
  if (!m_sourceFolder.isValid() || nAdded >= m_entries.size() || parent != FolderIndex()) return QModelIndex();
  return createIndex(row, column, m_entries[nAdded].get());
}

QModelIndex UndecodableNameProxy::parent(const QModelIndex& child) const {
  if (EntryOf(child) != nullptr) return FolderIndex();
  return QIdentityProxyModel::parent(child);
}

QModelIndex UndecodableNameProxy::sibling(int row, int column, const QModelIndex& index) const {
  // Goes through this model's own index and parent, so a sibling can be found across the border
  // between source rows and added rows.
  return index.isValid() ? this->index(row, column, parent(index)) : QModelIndex();
}

int UndecodableNameProxy::rowCount(const QModelIndex& parent) const {
  if (EntryOf(parent) != nullptr) return 0;
  int nRows = QIdentityProxyModel::rowCount(parent);
  // An invalid m_sourceFolder maps to the invalid index, which is also the top level; without the
  // validity check the entries could be counted there.
  if (!m_entries.empty() && m_sourceFolder.isValid() && parent == FolderIndex())
    nRows += static_cast<int>(m_entries.size());
  return nRows;
}

bool UndecodableNameProxy::hasChildren(const QModelIndex& parent) const {
  if (EntryOf(parent) != nullptr) return false;
  return QIdentityProxyModel::hasChildren(parent) ||
         (!m_entries.empty() && m_sourceFolder.isValid() && parent == FolderIndex());
}

bool UndecodableNameProxy::canFetchMore(const QModelIndex& parent) const {
  // An added row maps to the invalid source index, so the base would answer for the source's top
  // level instead.
  return EntryOf(parent) == nullptr && QIdentityProxyModel::canFetchMore(parent);
}

void UndecodableNameProxy::fetchMore(const QModelIndex& parent) {
  if (EntryOf(parent) == nullptr) QIdentityProxyModel::fetchMore(parent);
}

QVariant UndecodableNameProxy::data(const QModelIndex& index, int role) const {
  if (const Entry* pEntry = EntryOf(index)) return EntryData(*pEntry, index.column(), role);
  return QIdentityProxyModel::data(index, role);
}

QVariant UndecodableNameProxy::EntryData(const Entry& entry, int column, int role) const {
  const QString folder = m_pSource->rootPath();
  // Built from the decoded text, so it differs from the real path wherever characters were
  // replaced. Opening the file takes the bytes from PathOf.
  const QString shownPath = (folder.endsWith(u'/') ? folder : folder + u'/') + entry.name;
  switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
      switch (column) {
        case kNameColumn: return entry.name;
        case kSizeColumn: return QLocale::system().formattedDataSize(entry.nSize);
        case kTypeColumn: {
          // Given a name and MatchExtension, the lookup goes by the name alone and does not read
          // the file.
          const QMimeType type = QMimeDatabase().mimeTypeForFile(entry.name, QMimeDatabase::MatchExtension);
          return type.comment().isEmpty() ? type.name() : type.comment();
        }
        case kDateColumn: return QLocale::system().toString(entry.modified, QLocale::ShortFormat);
        default: return QVariant();
      }
      break;
    case Qt::DecorationRole:
      if (column != kNameColumn || m_pSource->iconProvider() == nullptr) return QVariant();
      return m_pSource->iconProvider()->icon(QFileInfo(shownPath));
    case Qt::TextAlignmentRole:
      if (column == kSizeColumn) return QVariant(Qt::AlignTrailing | Qt::AlignVCenter);
      return QVariant();
    case QFileSystemModel::FilePathRole: return shownPath;
    case QFileSystemModel::FileNameRole: return entry.name;
    default: return QVariant();
  }
}

QMap<int, QVariant> UndecodableNameProxy::itemData(const QModelIndex& index) const {
  // The base class would ask the source, which has no such row; the QAbstractItemModel version
  // collects the roles through data() above.
  if (EntryOf(index) != nullptr) return QAbstractItemModel::itemData(index);
  return QIdentityProxyModel::itemData(index);
}

Qt::ItemFlags UndecodableNameProxy::flags(const QModelIndex& index) const {
  if (EntryOf(index) != nullptr) return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
  return QIdentityProxyModel::flags(index);
}

QModelIndex UndecodableNameProxy::buddy(const QModelIndex& index) const {
  // An added row is its own buddy, because mapping it through the source would lose it.
  if (EntryOf(index) != nullptr) return index;
  return QIdentityProxyModel::buddy(index);
}

// Walks this model's own rows, so that the added ones are searched as well.
QModelIndexList UndecodableNameProxy::match(const QModelIndex& start, int role, const QVariant& value, int hits,
                                            Qt::MatchFlags flags) const {
  return QAbstractItemModel::match(start, role, value, hits, flags);
}

QModelIndex UndecodableNameProxy::mapToSource(const QModelIndex& proxyIndex) const {
  // Callers must expect an invalid index here and use IsAdded to tell an added row from no row at
  // all.
  if (EntryOf(proxyIndex) != nullptr) return QModelIndex();
  return QIdentityProxyModel::mapToSource(proxyIndex);
}

}  // namespace orlix::qt
