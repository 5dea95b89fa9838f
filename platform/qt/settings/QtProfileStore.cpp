#include "platform/qt/settings/QtProfileStore.h"

#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QVariant>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif

#include "platform/core/ErrorLine.h"
#include "platform/qt/settings/ProfileIniFormat.h"
#include "platform/qt/strings/QtStrings.h"

namespace orlix::qt {

using orlix::qt::ToCString;
using orlix::qt::ToQString;

namespace {
// Keys are compared, kept and removed in the one form QSettings gives them,
// so that two spellings of one entry are never taken for two entries.
QString Key(LPCTSTR lpszSection, LPCTSTR lpszEntry) {
  return orlix::qt::NormalProfileKey(ToQString(lpszSection) + QLatin1Char('/') + ToQString(lpszEntry));
}

// A value as the file keeps it: a text where the bytes are UTF-8, else the
// bytes themselves (file names on Linux are any bytes), so that every value
// reads back exactly as it was written.
QVariant StoredForm(const QByteArray& bytes) {
  QString text = QString::fromUtf8(bytes);
  if (text.toUtf8() == bytes) return text;
  return bytes;
}

std::optional<CString> FromStoredForm(const QVariant& value) {
  // Hand-edited files can hold lists ("a,b") or typed values: none of them
  // is a text this program wrote.
  if (value.typeId() == QMetaType::QString) return ToCString(value.toString());
  if (value.typeId() == QMetaType::QByteArray) return CString(value.toByteArray().toStdString());
  return std::nullopt;
}

bool SameStoredForm(const QVariant& a, const QVariant& b) { return a.typeId() == b.typeId() && a == b; }

#ifndef Q_OS_WIN
// The file QSettings' organisation/application form would use, named here
// so that the store opens that one file and none of the fallbacks beside it.
QString UserSettingsPath(const QString& organisation, const QString& application) {
  const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
  if (organisation.isEmpty()) return config + QLatin1Char('/') + application + QLatin1String(".ini");
  return config + QLatin1Char('/') + organisation + QLatin1Char('/') + application + QLatin1String(".conf");
}

// A missing file is fine (it is made on the first write); anything there
// that is not a regular file, after following links, could block or never
// end when read.
bool IsUnusableSettingsPath(const QString& path, off_t& nSize) {
  struct stat info = {};
  nSize = 0;
  if (::stat(QFile::encodeName(path).constData(), &info) != 0) return false;
  nSize = info.st_size;
  return !S_ISREG(info.st_mode);
}
#endif
}  // namespace

QtProfileStore::QtProfileStore(const CString& organisation, const CString& application) {
  const QString org = ToQString(organisation);
  const QString app = ToQString(application);
#ifdef Q_OS_WIN
  if (org.isEmpty())
    m_settings = std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, app);
  else
    m_settings = std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, org, app);
  m_settings->setFallbacksEnabled(false);
  m_fileName = m_settings->fileName();
#else
  m_fileName = UserSettingsPath(org, app);
  off_t nSize = 0;
  if (IsUnusableSettingsPath(m_fileName, nSize)) {
    AfxErrorLine("the settings file %s is not a regular file; settings are kept for this run only.",
                 m_fileName.toUtf8().constData());
    return;
  }
  if (!org.isEmpty() && nSize > orlix::qt::kProfileReadLimit)
    AfxErrorLine(
        "the settings file %s is over 1 MiB; only its first 1 MiB is read, and the rest is dropped when the settings "
        "change.",
        m_fileName.toUtf8().constData());
  m_settings =
      std::make_unique<QSettings>(m_fileName, org.isEmpty() ? QSettings::IniFormat : orlix::qt::ProfileIniFormat());
#endif
}

QtProfileStore::~QtProfileStore() { Flush(); }

std::optional<CString> QtProfileStore::ReadString(LPCTSTR lpszSection, LPCTSTR lpszEntry) {
  const QString key = Key(lpszSection, lpszEntry);
  if (!m_settings) {
    auto it = m_memory.constFind(key);
    if (it == m_memory.cend()) return std::nullopt;
    return FromStoredForm(*it);
  }
  if (m_removing.contains(key)) return std::nullopt;
  return FromStoredForm(m_settings->value(key));
}

// Writing what is there already changes nothing, so that the file is not
// rewritten when the program's entries stay as they were.
BOOL QtProfileStore::WriteString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszValue) {
  const QString key = Key(lpszSection, lpszEntry);
  const QVariant value = StoredForm(QByteArray(lpszValue ? lpszValue : ""));
  if (!m_settings) {
    m_memory.insert(key, value);
    return TRUE;
  }
  m_removing.remove(key);
  if (!m_settings->contains(key) || !SameStoredForm(m_settings->value(key), value)) m_settings->setValue(key, value);
  return TRUE;
}

// The section's entries go at the next Flush unless written again before
// it: a section rewritten with the same entries is no change.
void QtProfileStore::RemoveSection(LPCTSTR lpszSection) {
  const QString section = orlix::qt::NormalProfileKey(ToQString(lpszSection));
  const QString prefix = section + QLatin1Char('/');
  if (!m_settings) {
    for (auto it = m_memory.begin(); it != m_memory.end();)
      it = it.key().startsWith(prefix) ? m_memory.erase(it) : std::next(it);
    return;
  }
  m_settings->beginGroup(section);
  const QStringList keys = m_settings->allKeys();
  m_settings->endGroup();
  for (const QString& key : keys) m_removing.insert(orlix::qt::NormalProfileKey(prefix + key));
}

BOOL QtProfileStore::Flush() {
  if (!m_settings) return FALSE;
  for (const QString& key : std::as_const(m_removing)) m_settings->remove(key);
  m_removing.clear();
  m_settings->sync();
  return m_settings->status() == QSettings::NoError;
}

}  // namespace orlix::qt
