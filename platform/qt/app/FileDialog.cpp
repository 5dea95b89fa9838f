#include "platform/qt/app/FileDialog.h"

#include <sys/stat.h>

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTreeView>

#include <algorithm>

#include "platform/core/CFile.h"
#include "platform/qt/app/FileNameIconProvider.h"
#include "platform/qt/app/UndecodableNameProxy.h"

namespace orlix::qt {

namespace {

QByteArray JoinPath(const QByteArray& folder, const QByteArray& name) {
  return folder.endsWith('/') ? folder + name : folder + '/' + name;
}

// How wide a cell of the view must be to show text whole.
int CellWidth(const QAbstractItemView& view, const QString& text, Qt::Alignment alignment) {
  QStyleOptionViewItem option;
  option.initFrom(&view);
  option.widget = &view;
  option.font = view.font();
  option.fontMetrics = QFontMetrics(option.font);
  option.features = QStyleOptionViewItem::HasDisplay;
  option.displayAlignment = alignment;
  option.text = text;
  return view.style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), &view).width();
}

// The widest sizes and dates the listing can show, as Qt's file-system model
// writes them: sizes in the system locale's units, dates in its short form.
QStringList SizeSamples() {
  QStringList samples;
  for (int nPower = 1; nPower <= 6; ++nPower)
    samples << QLocale::system().formattedDataSize((qint64(1) << (10 * nPower)) - 1);
  return samples;
}

QStringList DateSamples() {
  QStringList samples;
  const int nYear = QDate::currentDate().year();
  for (int nMonth = 1; nMonth <= 12; ++nMonth)
    for (int nDay : {10, 28})
      for (int nHour : {0, 10, 12, 22, 23})
        samples << QLocale::system().toString(QDateTime(QDate(nYear, nMonth, nDay), QTime(nHour, 58)),
                                              QLocale::ShortFormat);
  return samples;
}

}  // namespace

FileDialog::FileDialog(bool bOpen, QWidget* pParent) : QFileDialog(pParent) {
  // Qt's own dialog, whatever the desktop, so that the listing goes by file
  // names and never reads a file that may not answer.
  setOption(QFileDialog::DontUseNativeDialog);
  FileNameIconProvider::InstallOn(*this);
  setAcceptMode(bOpen ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
  setFileMode(bOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  m_pNames = new UndecodableNameProxy(this);
  setProxyModel(m_pNames);

  // After the dialog's own handlers, which cannot read the added rows or a
  // quoted name.
  QItemSelectionModel* pSelection = ListView()->selectionModel();
  connect(pSelection, &QItemSelectionModel::selectionChanged, this, [this] {
    ShowSelectedAddedRow();
    UpdateAcceptButton();
  });
  connect(pSelection, &QItemSelectionModel::currentChanged, this, [this] { UpdateAcceptButton(); });
  connect(NameField(), &QLineEdit::textChanged, this, [this] { UpdateAcceptButton(); });
  for (const char* pszView : {"listView", "treeView"}) {
    auto* pView = findChild<QAbstractItemView*>(QLatin1String(pszView));
    pView->installEventFilter(this);
    pView->viewport()->installEventFilter(this);
  }
  WidenDetailColumns();
}

void FileDialog::Propose(const QByteArray& path) {
  if (path.isEmpty()) return;
  const qsizetype nSlash = path.lastIndexOf('/');
  m_proposedNameBytes = path.mid(nSlash + 1);
  m_proposedName = QFile::decodeName(m_proposedNameBytes);
  if (nSlash >= 0) m_proposedFolder = QDir(QFile::decodeName(nSlash == 0 ? "/" : path.left(nSlash))).absolutePath();
  selectFile(QFile::decodeName(path));
}

QByteArray FileDialog::ChosenPath() const {
  if (!m_chosenPath.isEmpty()) return m_chosenPath;
  // Accepted by the dialog's own ways (a file selected, the name field empty).
  const QStringList files = selectedFiles();
  return files.isEmpty() ? QByteArray() : QFile::encodeName(files.front());
}

QLineEdit* FileDialog::NameField() const { return findChild<QLineEdit*>(QStringLiteral("fileNameEdit")); }

// The list of the folder's files; its selection is the dialog's, whichever
// view shows.
QAbstractItemView* FileDialog::ListView() const { return findChild<QAbstractItemView*>(QStringLiteral("listView")); }

QAbstractItemView* FileDialog::ViewOf(QObject* pObject) const {
  for (const char* pszView : {"listView", "treeView"}) {
    auto* pView = findChild<QAbstractItemView*>(QLatin1String(pszView));
    if (pView != nullptr && (pObject == pView || pObject == pView->viewport())) return pView;
  }
  return nullptr;
}

QModelIndex FileDialog::AddedRowFor(const QString& text) const {
  const QAbstractItemView* pView = ListView();
  for (const QModelIndex& index : pView->selectionModel()->selectedRows())
    if (m_pNames->IsAdded(index) && index.data().toString() == text) return index;
  return m_pNames->AddedRowNamed(text);
}

bool FileDialog::ReadsTextItself(const QString& text) const {
  return text.contains(u'"') || AddedRowFor(text).isValid() ||
         (text == m_proposedName && QFile::encodeName(m_proposedName) != m_proposedNameBytes);
}

QByteArray FileDialog::PathFor(const QString& text) const {
  if (const QModelIndex added = AddedRowFor(text); added.isValid()) return m_pNames->PathOf(added);
  const QString folder = directory().absolutePath();
  if (!m_proposedNameBytes.isEmpty() && text == m_proposedName &&
      (m_proposedFolder.isEmpty() || m_proposedFolder == folder))
    return JoinPath(QFile::encodeName(folder), m_proposedNameBytes);
  QString path = text;
  // "~" is the home folder where no file of that name is in the folder shown.
  if ((text == u"~" || text.startsWith(u"~/")) && !QFileInfo::exists(QDir(folder).filePath(text)))
    path = QDir::homePath() + text.mid(1);
  return QFile::encodeName(QDir(folder).filePath(path));
}

void FileDialog::accept() {
  QLineEdit* pField = NameField();
  const QString text = pField->text();
  // Nothing typed, or ".." to go up: the dialog's own ways.
  if (text.isEmpty() || text == u"..") {
    QFileDialog::accept();
    return;
  }
  const QByteArray path = PathFor(text);
  struct stat st = {};
  const bool bExists = ::stat(path.constData(), &st) == 0;
  if (bExists && S_ISDIR(st.st_mode)) {
    setDirectory(QFile::decodeName(path));
    pField->clear();
    return;
  }
  if (acceptMode() == AcceptOpen && !bExists) {
    QMessageBox::warning(this, windowTitle(),
                         tr("%1\nFile not found.\nPlease verify the correct file name was given.").arg(text));
    return;
  }
  if (acceptMode() == AcceptSave && bExists && st.st_size == 0 && !ConfirmReplacing(path)) return;
  m_chosenPath = path;
  QDialog::accept();
}

// An empty file loses nothing: the dialog's own question, where Yes can be
// carried out. The document asks about a file that holds data and tells why
// a file cannot be written.
bool FileDialog::ConfirmReplacing(const QByteArray& path) {
  CString reason;
  if (testOption(DontConfirmOverwrite) || !CFile::CanCreate(path.constData(), reason)) return true;
  const QString name = QFileInfo(QFile::decodeName(path)).fileName();
  return QMessageBox::warning(this, windowTitle(), tr("%1 already exists.\nDo you want to replace it?").arg(name),
                              QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
}

bool FileDialog::eventFilter(QObject* pObject, QEvent* pEvent) {
  // Opening an added row as the dialog opens any other: a double click, or
  // Enter on it. The dialog itself would take it for "My Computer".
  if (QAbstractItemView* pView = ViewOf(pObject)) {
    if (pEvent->type() == QEvent::MouseButtonDblClick && pObject == pView->viewport()) {
      const QModelIndex index = pView->indexAt(static_cast<QMouseEvent*>(pEvent)->position().toPoint());
      if (m_pNames->IsAdded(index)) {
        ChooseAddedRow(index);
        return true;
      }
    } else if (pEvent->type() == QEvent::KeyPress && pObject == pView) {
      const int nKey = static_cast<QKeyEvent*>(pEvent)->key();
      if ((nKey == Qt::Key_Return || nKey == Qt::Key_Enter) && m_pNames->IsAdded(pView->currentIndex())) {
        ChooseAddedRow(pView->currentIndex());
        return true;
      }
    }
  }
  return QFileDialog::eventFilter(pObject, pEvent);
}

void FileDialog::ChooseAddedRow(const QModelIndex& index) {
  const QModelIndex name = index.sibling(index.row(), 0);
  QAbstractItemView* pView = ListView();
  pView->selectionModel()->setCurrentIndex(name, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
  NameField()->setText(name.data().toString());
  accept();
}

void FileDialog::ShowSelectedAddedRow() {
  const QAbstractItemView* pView = ListView();
  for (const QModelIndex& index : pView->selectionModel()->selectedRows()) {
    if (m_pNames->IsAdded(index) && !NameField()->hasFocus()) {
      NameField()->setText(index.data().toString());
      return;
    }
  }
}

void FileDialog::UpdateAcceptButton() {
  const QString text = NameField()->text();
  if (text.isEmpty() || !ReadsTextItself(text)) return;
  auto* pButtons = findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
  QPushButton* pButton = pButtons->button(acceptMode() == AcceptOpen ? QDialogButtonBox::Open : QDialogButtonBox::Save);
  struct stat st = {};
  if (pButton != nullptr)
    pButton->setEnabled(acceptMode() == AcceptSave || ::stat(PathFor(text).constData(), &st) == 0);
}

// The details' size and date columns as wide as the longest size and date
// they can show, and the headings.
void FileDialog::WidenDetailColumns() {
  auto* pTree = findChild<QTreeView*>(QStringLiteral("treeView"));
  QHeaderView* pHeader = pTree->header();
  const struct {
    int nColumn;
    QStringList samples;
    Qt::Alignment alignment;
  } columns[] = {
      {UndecodableNameProxy::kSizeColumn, SizeSamples(), Qt::AlignTrailing | Qt::AlignVCenter},
      {UndecodableNameProxy::kDateColumn, DateSamples(), Qt::AlignLeading | Qt::AlignVCenter},
  };
  for (const auto& column : columns) {
    int nWidth = std::max(pHeader->sectionSize(column.nColumn), pHeader->sectionSizeHint(column.nColumn));
    for (const QString& sample : column.samples) nWidth = std::max(nWidth, CellWidth(*pTree, sample, column.alignment));
    pHeader->resizeSection(column.nColumn, nWidth);
  }
}

}  // namespace orlix::qt
