#include "platform/qt/QtProfileStore.h"

#include <QSettings>
#include <QString>
#include <QVariant>

#include "platform/qt/ProfileIniFormat.h"

namespace {
QString Key(LPCTSTR lpszSection, LPCTSTR lpszEntry) {
  return QString::fromUtf8(lpszSection) + QLatin1Char('/') + QString::fromUtf8(lpszEntry);
}

// The registry where there is one; elsewhere the file form that keeps the
// section names readable.
QSettings::Format UserFormat() {
#ifdef Q_OS_WIN
  return QSettings::NativeFormat;
#else
  return orlix::qt::ProfileIniFormat();
#endif
}
}  // namespace

QtProfileStore::QtProfileStore(const CString& organisation, const CString& application) {
  if (organisation.IsEmpty())
    m_settings = std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                             QString::fromUtf8(application.GetString()));
  else
    m_settings = std::make_unique<QSettings>(UserFormat(), QSettings::UserScope,
                                             QString::fromUtf8(organisation.GetString()),
                                             QString::fromUtf8(application.GetString()));
  m_settings->setFallbacksEnabled(false);
}

QtProfileStore::~QtProfileStore() = default;

std::optional<CString> QtProfileStore::ReadString(LPCTSTR lpszSection, LPCTSTR lpszEntry) {
  QVariant value = m_settings->value(Key(lpszSection, lpszEntry));
  // Hand-edited files can hold lists ("a,b"), binary or typed values: none
  // of them is a text this program wrote.
  if (value.typeId() != QMetaType::QString) return std::nullopt;
  return CString(value.toString().toStdString());
}

BOOL QtProfileStore::WriteString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszValue) {
  m_settings->setValue(Key(lpszSection, lpszEntry), QString::fromUtf8(lpszValue ? lpszValue : ""));
  return TRUE;
}

void QtProfileStore::RemoveEntry(LPCTSTR lpszSection, LPCTSTR lpszEntry) {
  m_settings->remove(Key(lpszSection, lpszEntry));
}

void QtProfileStore::RemoveSection(LPCTSTR lpszSection) { m_settings->remove(QString::fromUtf8(lpszSection)); }

BOOL QtProfileStore::Flush() {
  m_settings->sync();
  return m_settings->status() == QSettings::NoError;
}

CString QtProfileStore::GetFileName() const { return CString(m_settings->fileName().toStdString()); }
