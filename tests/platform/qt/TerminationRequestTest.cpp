#include "platform/qt/TerminationRequest.h"

#include <gtest/gtest.h>
#include <signal.h>

#include <QTest>

#include "tests/platform/qt/PaintingTestApp.h"

namespace {

// A SIGTERM reaches the event loop as one request per burst, never runs the
// request inside the signal handler, and the old disposition comes back.
TEST(TerminationRequestTest, SigtermBecomesOneRequestInTheEventLoop) {
  EnsureTestApplication();
  struct sigaction ignore {}, before {}, after {};
  ignore.sa_handler = SIG_IGN;
  ASSERT_EQ(::sigaction(SIGTERM, &ignore, &before), 0);
  {
    int nRequests = 0;
    orlix::qt::TerminationRequest request([&] { ++nRequests; });
    ASSERT_EQ(::raise(SIGTERM), 0);
    EXPECT_EQ(nRequests, 0) << "the request ran inside the signal handler";
    EXPECT_TRUE(QTest::qWaitFor([&] { return nRequests == 1; }, 10000)) << nRequests;
    ASSERT_EQ(::raise(SIGTERM), 0);
    EXPECT_TRUE(QTest::qWaitFor([&] { return nRequests == 2; }, 10000)) << nRequests;
  }
  ASSERT_EQ(::sigaction(SIGTERM, &before, &after), 0);
  EXPECT_EQ(after.sa_handler, SIG_IGN);
}

}  // namespace
