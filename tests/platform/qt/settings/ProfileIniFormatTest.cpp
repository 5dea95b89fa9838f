// The settings file's text: names as they read, values that come back as
// written, and the forms Qt's writer or a person may have left in the file.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QStringList>

#include <random>

#include "platform/qt/settings/ProfileIniFormat.h"

using orlix::qt::ReadProfileIni;
using orlix::qt::WriteProfileIni;

namespace {

// Serialises into memory through a QBuffer. A write that reports failure fails the test without
// stopping it, and the text written so far is still returned for the caller's comparison.
QByteArray Write(const QSettings::SettingsMap& map) {
  QByteArray text;
  QBuffer buffer(&text);
  buffer.open(QIODevice::WriteOnly);
  EXPECT_TRUE(WriteProfileIni(buffer, map));
  return text;
}

// The buffer needs a byte array it may modify, hence the copy. Reading must report success even
// for malformed or oversized input, since the tests below pass such text through here.
QSettings::SettingsMap Read(const QByteArray& text) {
  QByteArray copy = text;
  QBuffer buffer(&copy);
  buffer.open(QIODevice::ReadOnly);
  QSettings::SettingsMap map;
  EXPECT_TRUE(ReadProfileIni(buffer, map));
  return map;
}

}  // namespace

TEST(ProfileIniFormatTest, SectionNamesAreWrittenAsTheyRead) {
  QSettings::SettingsMap map;
  map.insert("Recent File List/File1", QString("/home/me/scene"));
  map.insert("Recent File List/File2", QString("/home/me/other scene"));
  map.insert("Settings/PreviewPages", QString("1"));
  // The map is sorted by key, so "Recent File List" comes before "Settings" whatever the order of
  // insertion. A blank line stands between sections, none after the last, and spaces in names stay
  // unescaped.
  EXPECT_EQ(Write(map),
            "[Recent File List]\nFile1=/home/me/scene\nFile2=/home/me/other scene\n\n"
            "[Settings]\nPreviewPages=1\n");
}

TEST(ProfileIniFormatTest, EveryTextComesBackAsWritten) {
  // Each text could be mistaken for syntax: edge spaces, separators, quotes, a leading '@', even a
  // whole "@ByteArray(x)". Lone surrogates have no UTF-8 form, and "1f" and "beef" are hex digits
  // that an escape just before them must not swallow.
  const QString texts[] = {
      "",
      "/plain/path",
      " leading and trailing ",
      "a,b",
      "semi;colon",
      "x=y",
      "quote\"d",
      "back\\slash",
      "@at",
      "@@twice",
      "tab\there",
      "new\nline",
      "ctl\x01"
      "1f",
      "caf\u00e9 \u65e5\u672c",
      "@ByteArray(x)",
      QString(QChar(0xD800)) + "lone",
      "lone" + QString(QChar(0xDFFF)) + "beef",
      "\u00a0edge\u2028",
  };
  QSettings::SettingsMap map;
  int i = 0;
  // arg() replaces both %1 with the same number, so every text gets a section and an entry of its
  // own.
  for (const QString& text : texts) map.insert(QString("Section %1/Entry %1").arg(++i), text);
  // The file's [General] section stands for entries outside every section, so a real section named
  // "General" or "general" must come back distinct from the bare key "top".
  map.insert("General/x", QString("a section called General"));
  map.insert("top", QString("outside every section"));
  map.insert("odd [name]=%/deep/key", QString("v"));
  map.insert("back\\slash/entry\\with\\backslashes", QString("v"));
  map.insert("general/lower case", QString("not the entries outside every section"));
  map.insert("s/\u00a0edge spaces\u3000", QString("v"));
  QSettings::SettingsMap back = Read(Write(map));
  EXPECT_EQ(back, map);
  for (auto it = back.cbegin(); it != back.cend(); ++it)
    EXPECT_EQ(it.value().typeId(), QMetaType::QString) << it.key().toStdString();
}

TEST(ProfileIniFormatTest, ReadsQtsOwnFormAndHandEditedFiles) {
  // Unquoted commas make a list, while quotes keep a comma inside one text. Spaces around a name
  // and its value are dropped, along with the carriage return, and a section header without its
  // closing bracket still opens the section.
  QSettings::SettingsMap map = Read(
      "[Recent%20File%20List]\n"
      "File1=\"/home/me/quoted, with comma\"\n"
      "File2=/home/me/a,b\n"
      "File3=@ByteArray(\\x1\\x2)\n"
      "  File4 = /home/me/spaced  \r\n"
      "; a comment\n"
      "garbage without equals\n"
      "=no name\n"
      "\n[General]\ntop=1\n"
      "[unterminated\nk=v\n"
      "\x01\x02\xff\n");
  EXPECT_EQ(map.value("Recent File List/File1"), QVariant(QString("/home/me/quoted, with comma")));
  EXPECT_EQ(map.value("Recent File List/File2").typeId(), QMetaType::QStringList);
  EXPECT_EQ(map.value("Recent File List/File3").typeId(), QMetaType::QByteArray);
  EXPECT_EQ(map.value("Recent File List/File4"), QVariant(QString("/home/me/spaced")));
  EXPECT_EQ(map.value("top"), QVariant(QString("1")));
  EXPECT_EQ(map.value("unterminated/k"), QVariant(QString("v")));
  // Four File entries, "top" and "unterminated/k" make six, so the comment, the line without '=',
  // the nameless value and the stray bytes added nothing.
  EXPECT_EQ(map.size(), 6);
}

// Byte arrays: every byte comes back, and no byte breaks the line.
TEST(ProfileIniFormatTest, EveryByteArrayComesBackAsWritten) {
  QByteArray all;
  for (int b = 0; b < 256; ++b) all.append(static_cast<char>(b));
  // Several of these are invalid as UTF-8, such as a lone 0xe9 or the three bytes of an encoded
  // surrogate, so they cannot be stored raw in a UTF-8 file.
  const QByteArray values[] = {"", "/tmp/caf\xe9", "/tmp/\xff\xfe,\"x\"", "a\nb\\c", all, "\xed\xa0\x80"};
  QSettings::SettingsMap map;
  int i = 0;
  for (const QByteArray& value : values) map.insert(QString("Bytes/Entry%1").arg(++i), value);
  const QByteArray text = Write(map);
  // Decoding replaces invalid sequences, so the text survives the round trip unchanged only if it
  // was valid UTF-8.
  EXPECT_EQ(QString::fromUtf8(text).toUtf8(), text) << "the file is not UTF-8";
  // One line for the header and one for each of the six values gives 7; a raw newline inside a
  // value would raise the count.
  EXPECT_EQ(text.count('\n'), map.size() + 1);
  EXPECT_EQ(Read(text), map);
}

// Random names and values of any UTF-16 units and bytes, the file's own
// marks among them.
TEST(ProfileIniFormatTest, ARandomMapComesBackAsWritten) {
  // The fixed seed makes every run generate the same maps, so a failure can be repeated.
  std::mt19937 random(20261224);
  const char16_t marks[] = {u'/', u'\\', u'%',  u'=',  u';',  u'#',   u'[',   u']',   u'"',   u',',
                            u'@', u' ',  u'\t', u'\n', u'\r', 0x00a0, 0x2028, 0xd800, 0xdc00, 0xfeff};
  // Marks, ASCII, any UTF-16 unit and plain letters are equally likely, so syntax characters and
  // lone surrogates turn up often beside ordinary text.
  auto unit = [&]() -> QChar {
    switch (random() % 4) {
      case 0: return QChar(marks[random() % std::size(marks)]);
      case 1: return QChar(static_cast<char16_t>(random() % 0x80));
      case 2: return QChar(static_cast<char16_t>(random() % 0x10000));
      default: return QChar(static_cast<char16_t>(u'a' + random() % 26));
    }
  };
  // Names get 1 to 12 units, values 0 to 11, so empty values are covered too.
  auto text = [&](bool bName) {
    QString s;
    for (int n = static_cast<int>(random() % 12) + (bName ? 1 : 0); n > 0; --n) {
      QChar ch = unit();
      // A name's parts are split at '/', and never empty.
      if (bName && ch == u'/') ch = u'x';
      s += ch;
    }
    return s;
  };
  for (int round = 0; round < 200; ++round) {
    QSettings::SettingsMap map;
    for (int n = 0; n < 8; ++n) {
      QString key = text(true);
      // Adds up to two further parts, giving keys with no section as well as keys with more than
      // one slash.
      for (int k = static_cast<int>(random() % 3); k > 0; --k) key += u'/' + text(true);
      if (random() % 3 == 0) {
        QByteArray bytes;
        for (int b = static_cast<int>(random() % 12); b > 0; --b) bytes.append(static_cast<char>(random() % 256));
        map.insert(key, bytes);
      } else {
        map.insert(key, text(false));
      }
    }
    const QSettings::SettingsMap back = Read(Write(map));
    ASSERT_EQ(back, map) << Write(map).toStdString();
    for (auto it = back.cbegin(); it != back.cend(); ++it)
      ASSERT_EQ(it.value().typeId(), map.value(it.key()).typeId()) << it.key().toStdString();
  }
}

// Typed values of other writers are no texts, and survive a rewrite.
TEST(ProfileIniFormatTest, TypedValuesAreWrittenBackAsTheyStood) {
  const QByteArray text = "[Other]\nsize=@Size(640 480)\nwhat=@Variant(\\0\\0\\0\\x7f)\n";
  const QSettings::SettingsMap map = Read(text);
  EXPECT_NE(map.value("Other/size").typeId(), QMetaType::QString);
  EXPECT_NE(map.value("Other/size").typeId(), QMetaType::QByteArray);
  // The comparison is byte for byte, so the escapes inside @Variant must also keep their spelling.
  EXPECT_EQ(Write(map), text);
}

// A huge file is read up to the limit; a line the limit cuts counts for nothing.
TEST(ProfileIniFormatTest, AFileIsReadUpToTheLimit) {
  const QByteArray head = "[Recent File List]\nFile1=/home/me/first\n";
  QByteArray filler = "; " + QByteArray(200, 'x') + "\n";
  QByteArray text = head;
  while (text.size() + filler.size() < orlix::qt::kProfileReadLimit) text += filler;
  // The next line starts 10 bytes before the limit.
  text += "; " + QByteArray(orlix::qt::kProfileReadLimit - 10 - text.size() - 3, 'y') + "\n";
  // The 3 subtracted above is for "; " and the newline. Were the filler to end too close to the
  // limit, the padding could not add up and this would stop the test.
  ASSERT_EQ(text.size(), orlix::qt::kProfileReadLimit - 10);
  // Ten bytes fit, so the reader gets as far as "File2=/hom". That looks like a complete entry,
  // and keeping it would yield a wrong path.
  text += "File2=/home/me/cut-off-by-the-limit\n";
  text += "File3=/home/me/past-the-limit\n";
  const QSettings::SettingsMap map = Read(text);
  EXPECT_EQ(map.value("Recent File List/File1"), QVariant(QString("/home/me/first")));
  EXPECT_FALSE(map.contains("Recent File List/File2"));
  EXPECT_FALSE(map.contains("Recent File List/File3"));
}

// Lists as Qt's writer puts them: ", " between the items, quotes where an
// item needs them, "@@" for an item's leading '@'. They read as that list
// and are written back in the same words.
TEST(ProfileIniFormatTest, ListsReadAsQtsWriterWroteThem) {
  // One '@' is dropped from an item that starts with two or more: "@@b" reads as "@b" and "@@@c"
  // as "@@c".
  const struct {
    QByteArray value;
    QStringList items;
  } cases[] = {
      {"a, b", {"a", "b"}},
      {"@@a, b", {"@a", "b"}},
      {"a, @@b, @@@c", {"a", "@b", "@@c"}},
      {"a, \"b,c\"", {"a", "b,c"}},
      {"\"a;b\", \"c=d\", \" e \"", {"a;b", "c=d", " e "}},
      {"a, \"x\\\"y\", z", {"a", "x\"y", "z"}},
  };
  for (const auto& c : cases) {
    const QByteArray text = "[Other]\nlist=" + c.value + "\n";
    const QSettings::SettingsMap map = Read(text);
    const QVariant list = map.value("Other/list");
    EXPECT_EQ(list.typeId(), QMetaType::QStringList) << c.value.toStdString();
    // No item contains '|', so equal joined strings mean the same items in the same order.
    EXPECT_EQ(list.toStringList().join('|').toStdString(), c.items.join('|').toStdString());
    EXPECT_EQ(Write(map).toStdString(), text.toStdString());
  }
  // An item of another type makes it no list of texts: it stays as it stood.
  const QByteArray typed = "[Other]\nlist=@Rect(1 2 3 4), x\n";
  EXPECT_NE(Read(typed).value("Other/list").typeId(), QMetaType::QStringList);
  EXPECT_EQ(Write(Read(typed)).toStdString(), typed.toStdString());
}
