#include "platform/qt/settings/IniSyntax.h"

#include <QStringList>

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

}  // namespace

QString DecodeIniName(const QString& text) {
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

QString EncodeIniName(const QString& name) {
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

namespace {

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

}  // namespace

QVariant ParseIniValue(const QString& text) {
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

namespace {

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

}  // namespace

QString WriteIniValue(const QVariant& value) {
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

QString IniSectionHeader(const QString& name) {
  if (name.isEmpty()) return kGeneral;
  if (name == kGeneral) return QStringLiteral("%General");
  if (IsGeneral(name))
    return QStringLiteral("%%1").arg(name[0].unicode(), 2, 16, QLatin1Char('0')) + EncodeIniName(name.mid(1));
  return EncodeIniName(name);
}

QString IniSectionName(const QString& header) {
  // [General] holds the entries outside every section; a section that is
  // really named so is written "%General".
  if (IsGeneral(header)) return QString();
  return header == QLatin1String("%General") ? kGeneral : DecodeIniName(header);
}

}  // namespace orlix::qt
