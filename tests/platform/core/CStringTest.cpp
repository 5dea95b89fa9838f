/*
 * Pins down CString's text operations on short literals: appending, formatting, slicing, searching
 * and comparing without case, where positions out of range give an empty or whole string instead
 * of failing.
 */
#include <gtest/gtest.h>

#include "platform/core/CString.h"

TEST(CString, AppendsAndFormats) {
  CString s("Error occurred: ");
  CString part;
  part.Format("Unable to resize polygon to %d points.", 6);
  s += part;
  EXPECT_EQ(s, "Error occurred: Unable to resize polygon to 6 points.");
  EXPECT_EQ(s.GetLength(), 53);
}

TEST(CString, FormatsTextLongerThanAnyFixedBuffer) {
  CString s;
  s.Format("%s", std::string(5000, 'x').c_str());
  EXPECT_EQ(s.GetLength(), 5000);
}

TEST(CString, SlicesAndSearchesWithinBounds) {
  CString s("Orlix\n\nMyOrli");
  EXPECT_EQ(s.Find('\n'), 5);
  EXPECT_EQ(s.Left(5), "Orlix");
  EXPECT_EQ(s.Mid(7), "MyOrli");
  EXPECT_EQ(s.Mid(100), "");
  EXPECT_EQ(s.Left(-3), "");
  EXPECT_EQ(s.Right(100), s);
  EXPECT_EQ(s.ReverseFind('z'), -1);
  EXPECT_EQ(CString("PT").CompareNoCase("pt"), 0);
  // Ignoring case still compares whole strings, so a prefix is not equal.
  EXPECT_NE(CString("p").CompareNoCase("pt"), 0);
}
