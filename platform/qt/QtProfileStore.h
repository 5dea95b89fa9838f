// The per-user settings store on QSettings: with an organisation,
// <config>/<organisation>/<application>.conf in Qt's INI form with names
// written as they read; without one, the application's own
// <config>/<application>.ini.
#pragma once

#include <memory>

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
  BOOL Flush() override;

  // Where the settings live, for messages.
  CString GetFileName() const;

private:
  std::unique_ptr<QSettings> m_settings;
};
