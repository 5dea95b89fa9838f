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

#include "platform/qt/settings/IniSyntax.h"

namespace orlix::qt {
namespace {

// The section a key is written in: its first part, or none.
QString SectionOf(const QString& key) {
  const qsizetype slash = key.indexOf(u'/');
  return slash < 0 ? QString() : key.left(slash);
}

QByteArray EntryLine(const QString& key, const QVariant& value) {
  const QString section = SectionOf(key);
  QStringList parts = (section.isEmpty() ? key : key.mid(section.size() + 1)).split(u'/');
  for (QString& part : parts) part = EncodeIniName(part);
  return parts.join(u'\\').toUtf8() + '=' + WriteIniValue(value).toUtf8();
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
    m_section = IniSectionName(name);
    if (!lines.headers.contains(m_section)) lines.headers.insert(m_section, raw);
  }

  void ReadEntry(const QString& line, const QByteArray& raw) {
    qsizetype eq = line.indexOf(u'=');
    if (eq <= 0) return;
    // A backslash in the file separates the parts of a name; one that is
    // part of a name is escaped, so the parts are split before decoding.
    QStringList parts = line.left(eq).trimmed().split(u'\\');
    for (QString& part : parts) part = DecodeIniName(part);
    const QString spelled = m_section.isEmpty() ? parts.join(u'/') : m_section + u'/' + parts.join(u'/');
    // QSettings looks keys up, and removes them, in their normal form only:
    // a key kept as spelled could be neither read nor removed, and its
    // removal would take the plain entry instead.
    const QString key = NormalProfileKey(spelled);
    if (key.isEmpty()) return;
    const bool bPlain = key == spelled;
    if (m_map.contains(key) && (m_plain.contains(key) || !bPlain)) return;
    if (bPlain) m_plain.insert(key);
    const QVariant value = ParseIniValue(line.mid(eq + 1).trimmed());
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
    QByteArray block = lines.headers.value(it.key(), '[' + IniSectionHeader(it.key()).toUtf8() + ']') + '\n';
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
