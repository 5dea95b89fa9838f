// The settings file's text: names as they read, values that come back as
// written, and the forms Qt's writer or a person may have left in the file.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QStringList>

#include "platform/qt/ProfileIniFormat.h"

using orlix::qt::ReadProfileIni;
using orlix::qt::WriteProfileIni;

namespace {

// Runs the writer against an in-memory device, so no file is involved. The EXPECT records a failed
// write but doesn't stop the test, and whatever text was produced is still returned.
QByteArray Write(const QSettings::SettingsMap& map) {
  QByteArray text;
  QBuffer buffer(&text);
  buffer.open(QIODevice::WriteOnly);
  EXPECT_TRUE(WriteProfileIni(buffer, map));
  return text;
}

// QBuffer works on a pointer to a mutable array, so the const input is copied first.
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
  EXPECT_EQ(Write(map),
            "[Recent File List]\nFile1=/home/me/scene\nFile2=/home/me/other scene\n\n"
            "[Settings]\nPreviewPages=1\n");
}

TEST(ProfileIniFormatTest, EveryTextComesBackAsWritten) {
  const QString texts[] = {
      "", "/plain/path", " leading and trailing ", "a,b", "semi;colon", "x=y", "quote\"d", "back\\slash",
      "@at", "@@twice", "tab\there", "new\nline", "ctl\x01" "1f", "caf\u00e9 \u65e5\u672c", "@ByteArray(x)",
  };
  QSettings::SettingsMap map;
  int i = 0;
  // arg() replaces both %1 markers with the same number: the empty text is stored under "Section
  // 1/Entry 1", the next under "Section 2/Entry 2".
  for (const QString& text : texts) map.insert(QString("Section %1/Entry %1").arg(++i), text);
  // Qt's format keeps keys without a section under [General], so a real section of that name and
  // the bare key "top" must stay apart in the file.
  map.insert("General/x", QString("a section called General"));
  map.insert("top", QString("outside every section"));
  map.insert("odd [name]=%/deep/key", QString("v"));
  QSettings::SettingsMap back = Read(Write(map));
  EXPECT_EQ(back, map);
  // Checks the type too: "@ByteArray(x)" has to return as a string, not as a byte array.
  for (auto it = back.cbegin(); it != back.cend(); ++it) EXPECT_EQ(it.value().typeId(), QMetaType::QString) << it.key().toStdString();
}

TEST(ProfileIniFormatTest, ReadsQtsOwnFormAndHandEditedFiles) {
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
  // The bare comma splits this value into a list, while the quoted comma in File1 stays part of
  // one string.
  EXPECT_EQ(map.value("Recent File List/File2").typeId(), QMetaType::QStringList);
  EXPECT_EQ(map.value("Recent File List/File3").typeId(), QMetaType::QByteArray);
  // The blanks around name and value and the carriage return are all dropped.
  EXPECT_EQ(map.value("Recent File List/File4"), QVariant(QString("/home/me/spaced")));
  EXPECT_EQ(map.value("top"), QVariant(QString("1")));
  EXPECT_EQ(map.value("unterminated/k"), QVariant(QString("v")));
  // File1 to File4, top and unterminated/k make six, so the comment, the line without equals, the
  // nameless value and the stray bytes add no entry.
  EXPECT_EQ(map.size(), 6);
}
