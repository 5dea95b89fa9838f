// The settings file's syntax, as Qt's INI form has it: names with their
// escapes, values with their quotes, escapes, lists and "@" forms.
#pragma once

#include <QMetaType>
#include <QString>
#include <QVariant>

namespace orlix::qt {

// A typed value ("@Variant(...)", "@Rect(...)") that some other writer left:
// no text, and written back exactly as it stood.
struct VerbatimIniValue {
  QString text;
  bool operator==(const VerbatimIniValue&) const = default;
};

// "%XX" and "%UXXXX" escapes, as Qt's writer makes them; a lone '%' stays.
QString DecodeIniName(const QString& text);
// Names keep letters, digits, inner spaces and a few marks as they are; the
// rest is escaped so that it cannot be taken for the file's own syntax.
QString EncodeIniName(const QString& name);

// A section's name between the brackets of its header ("" is the entries
// outside every section), and back.
QString IniSectionHeader(const QString& name);
QString IniSectionName(const QString& header);

// A value as Qt's INI reader takes it: quoted parts with escapes, items
// split at unquoted commas into a list, "@" forms for the types that are no
// text.
QVariant ParseIniValue(const QString& text);
// The value in the file's syntax, quoted where it would not read back as it
// stands; a byte array's bytes past ASCII go as \x escapes.
QString WriteIniValue(const QVariant& value);

}  // namespace orlix::qt

Q_DECLARE_METATYPE(orlix::qt::VerbatimIniValue)
