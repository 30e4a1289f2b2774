// The page and the web front-end agree on their protocol: each key event the page's keyboard
// makes, packed by the page's own code with the numbers the program hands over, unpacks in the
// program to the same kind and modifiers, and each console event the program sends is heard by
// the page as what it is. The page's side runs in Node; skips without it.
#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>

#include "platform/frontends/web/web_protocol.h"
#include "tests/support/child_process.h"

namespace bivak::test {
namespace {

constexpr std::string_view kNode = BIVAK_NODE;

TEST(WebProtocol, ThePagesKeysAndConsoleEventsMeanToTheProgramWhatTheyMeanToThePage) {
  if (kNode.empty() || kNode.ends_with("NOTFOUND"))
    GTEST_SKIP() << "Node (Debian's nodejs) is not installed: the page's side cannot run";
  const ChildRun page = RunChild(std::string(kNode),
                                 {BIVAK_TEST_SOURCE_DIR "/tests/frontends/web_page_protocol.mjs",
                                  BIVAK_TEST_SOURCE_DIR "/web/page", WebProtocolJson()},
                                 "");
  ASSERT_EQ(page.exit_code, 0) << page.errors;

  const std::map<std::string, int> program_kinds = {
      {"text", kWebKeyText}, {"named", kWebKeyNamed}, {"scanCode", kWebKeyScanCode}};
  const std::map<int, std::string> console_names = {{kWebConsoleCharacter, "character"},
                                                    {kWebConsoleLineEnd, "lineEnd"},
                                                    {kWebConsoleClear, "clear"},
                                                    {kWebConsoleBackspace, "backspace"}};
  int keys = 0;
  int console_events = 0;
  std::istringstream lines(page.output);
  for (std::string line; std::getline(lines, line);) {
    SCOPED_TRACE(line);
    std::istringstream words(line);
    std::string what;
    words >> what;
    if (what == "key") {
      std::string kind;
      int control = 0, shift = 0, alt = 0, packed = 0;
      ASSERT_TRUE(words >> kind >> control >> shift >> alt >> packed);
      ASSERT_TRUE(program_kinds.contains(kind)) << "a kind of the page's the program has not";
      const WebKeyEvent event = UnpackWebKeyEvent(packed);
      EXPECT_EQ(event.kind, program_kinds.at(kind)) << "the key's kind";
      EXPECT_EQ(event.modifiers, (control ? kWebKeyControl : 0) | (shift ? kWebKeyShift : 0) |
                                     (alt ? kWebKeyAlt : 0))
          << "the key's modifiers";
      ++keys;
    } else if (what == "console") {
      int number = 0;
      std::string name;
      ASSERT_TRUE(words >> number >> name);
      const auto sent = console_names.find(number);
      if (sent != console_names.end()) {
        EXPECT_EQ(name, sent->second) << "console event " << number;
        ++console_events;
      }
    }
  }
  // Three kinds with every set of the three modifiers, and the four console events.
  EXPECT_EQ(keys, 3 * 8) << page.output;
  EXPECT_EQ(console_events, 4) << page.output;
}

}  // namespace
}  // namespace bivak::test
