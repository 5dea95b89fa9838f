#include "platform/qt/app/QtArguments.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

// Each argument in a buffer of exactly its own size, as the sanitizers see
// it: a read past an argument's end is caught.
class ExactArguments {
public:
  explicit ExactArguments(const std::vector<std::string>& args) {
    for (const std::string& arg : args) {
      m_buffers.push_back(std::make_unique<char[]>(arg.size() + 1));
      std::memcpy(m_buffers.back().get(), arg.c_str(), arg.size() + 1);
      m_argv.push_back(m_buffers.back().get());
    }
    m_argv.push_back(nullptr);
  }
  int argc() const { return static_cast<int>(m_argv.size()) - 1; }
  char** argv() { return m_argv.data(); }

private:
  std::vector<std::unique_ptr<char[]>> m_buffers;
  std::vector<char*> m_argv;
};

TEST(QtArguments, TheOptionsValueIsFoundAndEmptyArgumentsAreNoOption) {
  const struct {
    std::vector<std::string> args;
    std::string platform;
  } cases[] = {
      {{"orlix", "-platform", "xcb"}, "xcb"},     {{"orlix", "--platform", "offscreen"}, "offscreen"},
      {{"orlix", "", "-platform", "xcb"}, "xcb"}, {{"orlix", "", ""}, ""},
      {{"orlix", "-platform", ""}, ""},           {{"orlix", "", "platform"}, ""},        // no dash: a file name
      {{"orlix", "-", "platform"}, ""},           {{"orlix", "scene", "-platform"}, ""},  // no value follows
      {{"orlix", "-platformx", "xcb"}, ""},       {{"orlix", "---platform", "xcb"}, ""},
      {{"orlix", "--", "-platform", "xcb"}, ""},  {{"orlix", "-platform", "xcb", "--"}, "xcb"},  // "--" ends them
  };
  for (const auto& c : cases) {
    ExactArguments args(c.args);
    std::string label;
    for (const std::string& a : c.args) label += "[" + a + "]";
    EXPECT_EQ(orlix::qt::QtArgument(args.argc(), args.argv(), "platform"), c.platform) << label;
  }
}

}  // namespace
