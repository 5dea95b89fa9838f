// The settings file's format: Qt's INI form, except that section and entry
// names are written as they read ("[Recent File List]"), not percent-encoded.
// Files written by Qt's own INI writer, or edited by hand, read the same way:
// percent escapes, quoted values, lists and "@" values are understood.
#pragma once

#include <QSettings>

class QIODevice;

namespace orlix::qt {

// Registered with QSettings on first use; its files end in ".conf".
QSettings::Format ProfileIniFormat();

bool ReadProfileIni(QIODevice& device, QSettings::SettingsMap& map);
bool WriteProfileIni(QIODevice& device, const QSettings::SettingsMap& map);

}  // namespace orlix::qt
