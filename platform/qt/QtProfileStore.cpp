#include "platform/qt/QtProfileStore.h"

#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QVariant>

#include <cstdio>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif

#include "platform/qt/ProfileIniFormat.h"

namespace {
QString Key(LPCTSTR lpszSection, LPCTSTR lpszEntry) {
  return QString::fromUtf8(lpszSection) + QLatin1Char('/') + QString::fromUtf8(lpszEntry);
}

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
bool IsUnusableSettingsPath(const QString& path) {
  struct stat info {};
  if (::stat(QFile::encodeName(path).constData(), &info) != 0) return false;
  return !S_ISREG(info.st_mode);
}
#endif
}  // namespace

QtProfileStore::QtProfileStore(const CString& organisation, const CString& application) {
  const QString org = QString::fromUtf8(organisation.GetString());
  const QString app = QString::fromUtf8(application.GetString());
#ifdef Q_OS_WIN
  if (org.isEmpty())
    m_settings = std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope, app);
  else
    m_settings = std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, org, app);
  m_settings->setFallbacksEnabled(false);
  m_fileName = m_settings->fileName();
#else
  m_fileName = UserSettingsPath(org, app);
  if (IsUnusableSettingsPath(m_fileName)) {
    std::fprintf(stderr, "%s: the settings file %s is not a regular file; settings are kept for this run only.\n",
                 app.toUtf8().constData(), m_fileName.toUtf8().constData());
    return;
  }
  m_settings = std::make_unique<QSettings>(
      m_fileName, org.isEmpty() ? QSettings::IniFormat : orlix::qt::ProfileIniFormat());
#endif
}

QtProfileStore::~QtProfileStore() = default;

std::optional<CString> QtProfileStore::ReadString(LPCTSTR lpszSection, LPCTSTR lpszEntry) {
  const QString key = Key(lpszSection, lpszEntry);
  if (!m_settings) {
    auto it = m_memory.constFind(key);
    if (it == m_memory.cend()) return std::nullopt;
    return CString(it->toStdString());
  }
  QVariant value = m_settings->value(key);
  // Hand-edited files can hold lists ("a,b"), binary or typed values: none
  // of them is a text this program wrote.
  if (value.typeId() != QMetaType::QString) return std::nullopt;
  return CString(value.toString().toStdString());
}

BOOL QtProfileStore::WriteString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszValue) {
  const QString key = Key(lpszSection, lpszEntry);
  const QString value = QString::fromUtf8(lpszValue ? lpszValue : "");
  if (m_settings)
    m_settings->setValue(key, value);
  else
    m_memory.insert(key, value);
  return TRUE;
}

void QtProfileStore::RemoveEntry(LPCTSTR lpszSection, LPCTSTR lpszEntry) {
  const QString key = Key(lpszSection, lpszEntry);
  if (m_settings)
    m_settings->remove(key);
  else
    m_memory.remove(key);
}

void QtProfileStore::RemoveSection(LPCTSTR lpszSection) {
  const QString section = QString::fromUtf8(lpszSection);
  if (m_settings) {
    m_settings->remove(section);
    return;
  }
  const QString prefix = section + QLatin1Char('/');
  for (auto it = m_memory.begin(); it != m_memory.end();)
    it = it.key().startsWith(prefix) ? m_memory.erase(it) : std::next(it);
}

BOOL QtProfileStore::Flush() {
  if (!m_settings) return FALSE;
  m_settings->sync();
  return m_settings->status() == QSettings::NoError;
}

CString QtProfileStore::GetFileName() const { return CString(m_fileName.toStdString()); }
