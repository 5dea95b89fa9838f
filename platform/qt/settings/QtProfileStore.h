// The per-user settings store on QSettings: with an organisation,
// <config>/<organisation>/<application>.conf in Qt's INI form with names
// written as they read; without one, the application's own
// <config>/<application>.ini. On Windows both live in the registry.
//
// When the settings file is something other than a regular file (a FIFO, a
// device, a folder, or a link to one), opening it could block or never end;
// the store then says so once on standard error and keeps its entries in
// memory for this run, leaving that path alone. A file over the read limit
// is read up to it, with a one-line notice, and rewritten only when the
// program's own entries change.
#pragma once

#include <memory>

#include <QMap>
#include <QSet>
#include <QString>
#include <QVariant>

#include "platform/core/ProfileStore.h"

class QSettings;

namespace orlix::qt {

class QtProfileStore : public CProfileStore {
public:
  QtProfileStore(const CString& organisation, const CString& application);
  ~QtProfileStore() override;

  std::optional<CString> ReadString(LPCTSTR lpszSection, LPCTSTR lpszEntry) override;
  BOOL WriteString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszValue) override;
  void RemoveSection(LPCTSTR lpszSection) override;
  // FALSE as well when the entries are kept in memory only.
  BOOL Flush() override;

private:
  std::unique_ptr<QSettings> m_settings;
  // Used in place of m_settings when there is none.
  QMap<QString, QVariant> m_memory;
  // Entries of removed sections, taken out at the next Flush.
  QSet<QString> m_removing;
  QString m_fileName;
};

}  // namespace orlix::qt
