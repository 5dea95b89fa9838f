// The per-user settings store on QSettings: with an organisation,
// <config>/<organisation>/<application>.conf in Qt's INI form with names
// written as they read; without one, the application's own
// <config>/<application>.ini. On Windows both live in the registry.
//
// When the settings file is something other than a regular file (a FIFO, a
// device, a folder, or a link to one), opening it could block or never end;
// the store then says so once on standard error and keeps its entries in
// memory for this run, leaving that path alone.
#pragma once

#include <memory>

#include <QMap>
#include <QString>

#include "platform/core/ProfileStore.h"

class QSettings;

class QtProfileStore : public CProfileStore {
public:
  QtProfileStore(const CString& organisation, const CString& application);
  ~QtProfileStore() override;

  std::optional<CString> ReadString(LPCTSTR lpszSection, LPCTSTR lpszEntry) override;
  BOOL WriteString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszValue) override;
  void RemoveEntry(LPCTSTR lpszSection, LPCTSTR lpszEntry) override;
  void RemoveSection(LPCTSTR lpszSection) override;
  // FALSE as well when the entries are kept in memory only.
  BOOL Flush() override;

  // Where the settings live, for messages.
  CString GetFileName() const;

private:
  std::unique_ptr<QSettings> m_settings;
  // Used in place of m_settings when there is none.
  QMap<QString, QString> m_memory;
  QString m_fileName;
};
