#include "platform/qt/settings/ProfileIniFormat.h"

#include <algorithm>
#include <utility>

#include <QByteArray>
#include <QByteArrayList>
#include <QFileDevice>
#include <QHash>
#include <QIODevice>
#include <QList>
#include <QMutex>
#include <QMutexLocker>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace orlix::qt {
namespace {

const QString kGeneral = QStringLiteral("General");

// "[general]" in any case reads as the entries outside every section.
bool IsGeneral(const QString& name) { return name.compare(kGeneral, Qt::CaseInsensitive) == 0; }

bool IsHexDigit(QChar ch) { return ch.isDigit() || (ch.toLower() >= u'a' && ch.toLower() <= u'f'); }

// Reads up to nMax hex digits from text at i; -1 when there is none.
int ReadHex(const QString& text, qsizetype& i, int nMax) {
  int value = -1;
  for (int n = 0; n < nMax && i < text.size() && IsHexDigit(text[i]); ++n, ++i)
    value = (value < 0 ? 0 : value * 16) + QString(text[i]).toInt(nullptr, 16);
  return value;
}

// "%XX" and "%UXXXX" escapes, as Qt's writer makes them; a lone '%' stays.
QString DecodeName(const QString& text) {
  QString result;
  for (qsizetype i = 0; i < text.size();) {
    if (text[i] == u'%') {
      qsizetype j = i + 1;
      bool bWide = j < text.size() && text[j] == u'U';
      if (bWide) ++j;
      qsizetype start = j;
      int code = ReadHex(text, j, bWide ? 4 : 2);
      if (code >= 0 && j - start == (bWide ? 4 : 2)) {
        result += QChar(code);
        i = j;
        continue;
      }
    }
    result += text[i++];
  }
  return result;
}

// Names keep letters, digits, inner spaces and a few marks as they are; the
// rest is escaped so that it cannot be taken for the file's own syntax.
QString EncodeName(const QString& name) {
  QString result;
  for (qsizetype i = 0; i < name.size(); ++i) {
    const QChar ch = name[i];
    const bool bEdge = i == 0 || i == name.size() - 1;
    // Reading trims the name, so no space of any kind stays plain at its edges.
    const bool bPlain = ch.isSpace() ? ch == u' ' && !bEdge
                                     : ch.isLetterOrNumber() || ch == u'_' || ch == u'-' || ch == u'.' ||
                                           (ch.unicode() >= 0x80 && ch.isPrint());
    if (bPlain)
      result += ch;
    else if (ch.unicode() < 0x100)
      result += QStringLiteral("%%1").arg(ch.unicode(), 2, 16, QLatin1Char('0')).toUpper();
    else
      result += QStringLiteral("%U%1").arg(ch.unicode(), 4, 16, QLatin1Char('0')).toUpper();
  }
  return result;
}

QChar Unescape(const QString& text, qsizetype& i) {
  const QChar ch = text[i++];
  switch (ch.unicode()) {
    case 'a': return QChar(u'\a');
    case 'b': return QChar(u'\b');
    case 'f': return QChar(u'\f');
    case 'n': return QChar(u'\n');
    case 'r': return QChar(u'\r');
    case 't': return QChar(u'\t');
    case 'v': return QChar(u'\v');
    case 'x': {
      int code = ReadHex(text, i, 4);
      return code < 0 ? QChar(u'x') : QChar(code);
    }
    default: break;
  }
  if (ch >= u'0' && ch <= u'7') {
    int code = ch.unicode() - '0';
    for (int n = 0; n < 2 && i < text.size() && text[i] >= u'0' && text[i] <= u'7'; ++n, ++i)
      code = code * 8 + (text[i].unicode() - '0');
    return QChar(code);
  }
  return ch;  // \\ \" \' \? and anything unknown stand for themselves
}

// A value as Qt's INI reader takes it: quoted parts with escapes, items
// split at unquoted commas into a list, "@" forms for the types that are no
// text.
QVariant ParseValue(const QString& text) {
  QStringList items;
  QString item;
  bool bQuoted = false;
  bool bInQuotes = false;
  // Blanks that start an item, or follow a closing quote, are the writer's
  // ", " and no part of the item.
  bool bSkipBlanks = true;
  auto finish = [&] {
    items.append(bQuoted ? item : item.trimmed());
    item.clear();
    bQuoted = false;
  };
  for (qsizetype i = 0; i < text.size();) {
    const QChar ch = text[i++];
    if (!bInQuotes && bSkipBlanks && (ch == u' ' || ch == u'\t')) continue;
    bSkipBlanks = false;
    if (ch == u'"') {
      bInQuotes = !bInQuotes;
      bQuoted = true;
      bSkipBlanks = !bInQuotes;
    } else if (ch == u'\\' && i < text.size()) {
      item += Unescape(text, i);
    } else if (ch == u',' && !bInQuotes) {
      finish();
      bSkipBlanks = true;
    } else {
      item += ch;
    }
  }
  finish();
  if (items.size() > 1) {
    // Each item is a value of its own: "@@" stands for a text's leading
    // '@', and an item of another type makes the list no list of texts.
    for (QString& listed : items) {
      if (!listed.startsWith(u'@')) continue;
      if (!listed.startsWith(QLatin1String("@@"))) return QVariant::fromValue(VerbatimIniValue{text});
      listed.remove(0, 1);
    }
    return items;
  }
  const QString value = items.front();
  if (!value.startsWith(u'@')) return value;
  if (value.startsWith(QLatin1String("@@"))) return value.mid(1);
  if (value == QLatin1String("@Invalid()")) return {};
  if (value.startsWith(QLatin1String("@ByteArray(")) && value.endsWith(u')'))
    return value.mid(11, value.size() - 12).toLatin1();
  // @Variant(...), @Rect(...) and the like: typed values, not texts; they
  // are written back as they stood.
  if (value.contains(u'(') && value.endsWith(u')')) return QVariant::fromValue(VerbatimIniValue{text});
  return value;
}

bool IsLoneSurrogate(const QString& text, qsizetype i) {
  const QChar ch = text[i];
  if (ch.isHighSurrogate()) return i + 1 >= text.size() || !text[i + 1].isLowSurrogate();
  if (ch.isLowSurrogate()) return i == 0 || !text[i - 1].isHighSurrogate();
  return false;
}

// Control characters, lone surrogates (UTF-8 has no form for them) and, in
// a byte array's text, every byte past ASCII go as \x escapes.
bool NeedsHexEscape(const QString& text, qsizetype i, bool bBytes) {
  const char16_t code = text[i].unicode();
  return code < 0x20 || code == 0x7F || (bBytes && code >= 0x80) || IsLoneSurrogate(text, i);
}

// The text in the file's value syntax, quoted where it would not read back
// as it stands.
QString EscapeText(const QString& value, bool bBytes) {
  bool bQuote = !value.isEmpty() && (value.front().isSpace() || value.back().isSpace());
  for (qsizetype i = 0; i < value.size() && !bQuote; ++i) {
    const QChar ch = value[i];
    bQuote = ch == u'"' || ch == u',' || ch == u';' || ch == u'=' || ch == u'\\' || NeedsHexEscape(value, i, bBytes);
  }
  if (!bQuote) return value;
  QString result = QStringLiteral("\"");
  bool bAfterHex = false;
  for (qsizetype i = 0; i < value.size(); ++i) {
    const QChar ch = value[i];
    const bool bHexNext = bAfterHex && IsHexDigit(ch);
    bAfterHex = false;
    if (ch == u'"' || ch == u'\\') {
      result += u'\\';
      result += ch;
    } else if (ch == u'\n') {
      result += QLatin1String("\\n");
    } else if (ch == u'\r') {
      result += QLatin1String("\\r");
    } else if (ch == u'\t') {
      result += QLatin1String("\\t");
    } else if (NeedsHexEscape(value, i, bBytes) || bHexNext) {
      // \x reads up to four hex digits after it, so a digit that follows a
      // short escape is written the same way.
      const int nDigits = ch.unicode() < 0x100 ? 2 : 4;
      result += QStringLiteral("\\x%1").arg(ch.unicode(), nDigits, 16, QLatin1Char('0'));
      bAfterHex = nDigits < 4;
    } else {
      result += ch;
    }
  }
  return result + u'"';
}

QString EscapeValue(QString value) {
  if (value.startsWith(u'@')) value.prepend(u'@');
  return EscapeText(value, false);
}

QString WriteValue(const QVariant& value) {
  if (value.typeId() == QMetaType::QStringList) {
    QStringList items;
    for (const QString& item : value.toStringList()) items.append(EscapeValue(item));
    return items.join(QLatin1String(", "));
  }
  if (value.typeId() == QMetaType::QByteArray)
    return EscapeText(QStringLiteral("@ByteArray(") + QString::fromLatin1(value.toByteArray()) + u')', true);
  if (value.metaType() == QMetaType::fromType<VerbatimIniValue>()) return value.value<VerbatimIniValue>().text;
  if (!value.isValid()) return QStringLiteral("@Invalid()");
  return EscapeValue(value.toString());
}

QString SectionHeader(const QString& name) {
  if (name.isEmpty()) return kGeneral;
  if (name == kGeneral) return QStringLiteral("%General");
  if (IsGeneral(name))
    return QStringLiteral("%%1").arg(name[0].unicode(), 2, 16, QLatin1Char('0')) + EncodeName(name.mid(1));
  return EncodeName(name);
}

// The section a key is written in: its first part, or none.
QString SectionOf(const QString& key) {
  const qsizetype slash = key.indexOf(u'/');
  return slash < 0 ? QString() : key.left(slash);
}

QByteArray EntryLine(const QString& key, const QVariant& value) {
  const QString section = SectionOf(key);
  QStringList parts = (section.isEmpty() ? key : key.mid(section.size() + 1)).split(u'/');
  for (QString& part : parts) part = EncodeName(part);
  return parts.join(u'\\').toUtf8() + '=' + WriteValue(value).toUtf8();
}

bool SameValue(const QVariant& a, const QVariant& b) { return a.metaType() == b.metaType() && a == b; }

// What a file's lines said, so that a rewrite gives back every entry it
// leaves alone, and every section's header, exactly as they stood: other
// programs' entries are theirs, in whatever form their writer chose.
struct ReadLine {
  QByteArray line;
  QVariant value;
};
struct LinesRead {
  QHash<QString, ReadLine> entries;    // by key
  QHash<QString, QByteArray> headers;  // by section
};

// The lines last read from each file, by its name; QSettings reads a file
// before it writes it. Never destroyed: a store may still write its file
// while the application object goes, at static destruction.
QMutex g_linesMutex;
QHash<QString, LinesRead>& LinesReadByFile() {
  static auto* pLines = new QHash<QString, LinesRead>();
  return *pLines;
}

QString FileNameOf(const QIODevice& device) {
  const auto* pFile = qobject_cast<const QFileDevice*>(&device);
  return pFile != nullptr ? pFile->fileName() : QString();
}

void RememberLines(const QIODevice& device, LinesRead lines) {
  const QString name = FileNameOf(device);
  if (name.isEmpty()) return;
  const QMutexLocker lock(&g_linesMutex);
  LinesReadByFile().insert(name, std::move(lines));
}

LinesRead LinesReadFrom(const QIODevice& device) {
  const QString name = FileNameOf(device);
  const QMutexLocker lock(&g_linesMutex);
  return name.isEmpty() ? LinesRead() : LinesReadByFile().value(name);
}

// One file's reading, a line at a time.
class IniReading {
public:
  explicit IniReading(QSettings::SettingsMap& map) : m_map(map) {}

  void Read(QByteArray raw) {
    while (raw.endsWith('\n') || raw.endsWith('\r')) raw.chop(1);
    const QString line = QString::fromUtf8(raw).trimmed();
    if (line.isEmpty() || line.front() == u';' || line.front() == u'#') return;
    if (line.front() == u'[')
      ReadHeader(line, raw);
    else
      ReadEntry(line, raw);
  }

  LinesRead lines;

private:
  void ReadHeader(const QString& line, const QByteArray& raw) {
    qsizetype end = line.indexOf(u']');
    const QString name = (end < 0 ? line.mid(1) : line.mid(1, end - 1)).trimmed();
    // [General] holds the entries outside every section; a section that
    // is really named so is written "%General".
    m_section = IsGeneral(name) ? QString() : name == QLatin1String("%General") ? kGeneral : DecodeName(name);
    if (!lines.headers.contains(m_section)) lines.headers.insert(m_section, raw);
  }

  void ReadEntry(const QString& line, const QByteArray& raw) {
    qsizetype eq = line.indexOf(u'=');
    if (eq <= 0) return;
    // A backslash in the file separates the parts of a name; one that is
    // part of a name is escaped, so the parts are split before decoding.
    QStringList parts = line.left(eq).trimmed().split(u'\\');
    for (QString& part : parts) part = DecodeName(part);
    const QString spelled = m_section.isEmpty() ? parts.join(u'/') : m_section + u'/' + parts.join(u'/');
    // QSettings looks keys up, and removes them, in their normal form only:
    // a key kept as spelled could be neither read nor removed, and its
    // removal would take the plain entry instead.
    const QString key = NormalProfileKey(spelled);
    if (key.isEmpty()) return;
    const bool bPlain = key == spelled;
    if (m_map.contains(key) && (m_plain.contains(key) || !bPlain)) return;
    if (bPlain) m_plain.insert(key);
    const QVariant value = ParseValue(line.mid(eq + 1).trimmed());
    m_map.insert(key, value);
    // The line means the same under the header its key is written with.
    if (SectionOf(key) == m_section)
      lines.entries.insert(key, {raw, value});
    else
      lines.entries.remove(key);
  }

  QSettings::SettingsMap& m_map;
  QString m_section;
  QSet<QString> m_plain;  // keys that a line spelled plainly
};

}  // namespace

bool ReadProfileIni(QIODevice& device, QSettings::SettingsMap& map) {
  IniReading reading(map);
  // Line by line, so that a huge file never stands whole in memory; past the
  // limit the rest is left unread, and a line that the limit cuts is no line.
  qint64 nLeft = kProfileReadLimit;
  while (nLeft > 0 && !device.atEnd()) {
    const QByteArray raw = device.readLine(nLeft + 1);
    if (raw.isEmpty()) break;
    nLeft -= raw.size();
    if (!raw.endsWith('\n') && !device.atEnd()) break;
    reading.Read(raw);
  }
  RememberLines(device, std::move(reading.lines));
  return true;
}

bool WriteProfileIni(QIODevice& device, const QSettings::SettingsMap& map) {
  const LinesRead lines = LinesReadFrom(device);
  // Sections in name order, the entries outside every section first.
  QMap<QString, QList<QPair<QString, QVariant>>> sections;
  for (auto it = map.cbegin(); it != map.cend(); ++it) sections[SectionOf(it.key())].append({it.key(), it.value()});
  QByteArrayList blocks;
  qsizetype nTotal = 0;
  for (auto it = sections.cbegin(); it != sections.cend(); ++it) {
    QByteArray block = lines.headers.value(it.key(), '[' + SectionHeader(it.key()).toUtf8() + ']') + '\n';
    for (const auto& [key, value] : it.value()) {
      const auto read = lines.entries.constFind(key);
      block +=
          (read != lines.entries.cend() && SameValue(read->value, value) ? read->line : EntryLine(key, value)) + '\n';
    }
    nTotal += block.size() + 1;
    blocks.append(block);
  }
  // A file past the read limit is read only in part: the small sections,
  // among them this program's few lines, then go first so that they stay
  // within what the next read takes.
  if (nTotal > kProfileReadLimit)
    std::stable_sort(blocks.begin(), blocks.end(),
                     [](const QByteArray& a, const QByteArray& b) { return a.size() < b.size(); });
  const QByteArray text = blocks.join('\n');
  return device.write(text) == text.size();
}

QString NormalProfileKey(const QString& key) {
  QString result;
  result.reserve(key.size());
  for (const QChar ch : key) {
    if (ch == u'/' && (result.isEmpty() || result.back() == u'/')) continue;
    result += ch;
  }
  if (result.endsWith(u'/')) result.chop(1);
  return result;
}

QSettings::Format ProfileIniFormat() {
  static const QSettings::Format format =
      QSettings::registerFormat(QStringLiteral("conf"), ReadProfileIni, WriteProfileIni);
  return format;
}

}  // namespace orlix::qt
