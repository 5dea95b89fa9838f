// The settings file's format: Qt's INI form, except that section and entry
// names are written as they read ("[Recent File List]"), not percent-encoded.
// Files written by Qt's own INI writer, or edited by hand, read the same way:
// percent escapes, quoted values, lists and "@" values are understood, and a
// rewrite of a file gives back each line it read and leaves alone (another
// program's entry, a section's header) byte for byte.
// Values are texts or byte arrays; a byte array's bytes past ASCII are
// written as \x escapes, so any byte string survives.
#pragma once

#include <QSettings>
#include <QString>

#include "platform/qt/settings/IniSyntax.h"

class QIODevice;

namespace orlix::qt {

// The program's own settings are a handful of lines: a file is read up to
// this many bytes and no further.
constexpr qint64 kProfileReadLimit = qint64{1} << 20;

// A key as QSettings compares it: no '/' at either end and none doubled
// ("/Recent File List//File1/" is "Recent File List/File1").
QString NormalProfileKey(const QString& key);

// Registered with QSettings on first use; its files end in ".conf". Keys
// are read in their normal form; where two lines name one entry, the one
// that spells it plainly counts, else the first.
QSettings::Format ProfileIniFormat();

bool ReadProfileIni(QIODevice& device, QSettings::SettingsMap& map);
bool WriteProfileIni(QIODevice& device, const QSettings::SettingsMap& map);

}  // namespace orlix::qt
