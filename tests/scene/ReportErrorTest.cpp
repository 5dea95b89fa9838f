/*
 * Runs ReportError with a RecordingMessageBox in place, so the box it raises lands in a vector
 * where its text, flags and count can be checked.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "scene/ReportError.h"
#include "tests/support/RecordingMessageBox.h"

TEST(ReportError, ShowsTheFormattedTextAfterThePrefixAndReturnsZero) {
  RecordingMessageBox boxes;
  EXPECT_EQ(ReportError(nullptr, "Low on memory:\nUnable to resize polygon to %d points.", 6), 0);
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].text, "Error occurred: Low on memory:\nUnable to resize polygon to 6 points.");
  EXPECT_EQ(boxes.boxes[0].nType, static_cast<UINT>(MB_OK));
  EXPECT_EQ(boxes.boxes[0].nIDHelp, 0u);
}

TEST(ReportError, KeepsAnOverlongTextWithinItsBuffer) {
  RecordingMessageBox boxes;
  // The cut falls on the formatted text, not on the prefix: of the 5000 x's 1023 remain, and " and
  // more" is lost.
  const std::string longText(5000, 'x');
  EXPECT_EQ(ReportError(nullptr, "%s and more", longText.c_str()), 0);
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].text, "Error occurred: " + std::string(1023, 'x'));
}

TEST(ReportError, ClosesTheStreamItIsGivenAfterTheMessage) {
  int fds[2];
  ASSERT_EQ(::pipe(fds), 0);
  std::FILE* pStream = ::fdopen(fds[1], "w");
  ASSERT_NE(pStream, nullptr);
  ASSERT_GE(std::fputs("pending", pStream), 0);

  RecordingMessageBox boxes;
  EXPECT_EQ(ReportError(pStream, "%s", "disk full"), 0);
  EXPECT_EQ(boxes.boxes.size(), 1u);

  // Closed: the buffered text was flushed and the pipe now ends.
  char buffer[16] = {};
  // The seven bytes are "pending"; the 0 from the second read means end of file, which comes only
  // once the write end is closed. With it still open that read would block.
  EXPECT_EQ(::read(fds[0], buffer, sizeof buffer), 7);
  EXPECT_EQ(std::string(buffer, 7), "pending");
  EXPECT_EQ(::read(fds[0], buffer, sizeof buffer), 0);
  ::close(fds[0]);
}
