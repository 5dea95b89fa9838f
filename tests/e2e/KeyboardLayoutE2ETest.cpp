// Keyboard layouts of other scripts: the keys in the US letters' places move
// the eye, change the scale and give the accelerators, the menu letters and
// the mnemonics of message boxes as those letters do on a US keyboard.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <thread>

#include "tests/e2e/PictureE2E.h"
#include "tests/support/TempDir.h"

namespace {

using e2e::AppUnderTest;
using e2e::Eye;
using e2e::Millis;

struct LetterKey {
  const char* us;
  float dx, dy, dz, dScale;
};

// The letter keys of the view's key table and what each changes.
constexpr std::array<LetterKey, 12> kLetterKeys = {{
    {"q", -1, 1, 0, 0},
    {"w", 0, 1, 0, 0},
    {"e", 1, 1, 0, 0},
    {"a", -1, 0, 0, 0},
    {"d", 1, 0, 0, 0},
    {"z", -1, -1, 0, 0},
    {"x", 0, -1, 0, 0},
    {"c", 1, -1, 0, 0},
    {"r", 0, 0, 1, 0},
    {"t", 0, 0, -1, 0},
    {"k", 0, 0, 0, 1},
    {"l", 0, 0, 0, -1},
}};

// A layout and the keysyms its keys type in the places of the keys above,
// of N and of F.
struct Layout {
  const char* name;
  std::array<const char*, 12> letters;
  const char* n;
  const char* f;
};

const Layout kRussian = {"ru",
                         {"Cyrillic_shorti", "Cyrillic_tse", "Cyrillic_u", "Cyrillic_ef", "Cyrillic_ve", "Cyrillic_ya",
                          "Cyrillic_che", "Cyrillic_es", "Cyrillic_ka", "Cyrillic_ie", "Cyrillic_el", "Cyrillic_de"},
                         "Cyrillic_te",
                         "Cyrillic_a"};

// Greek's Q key types ; and : instead of a letter.
const Layout kGreek = {"gr",
                       {"semicolon", "Greek_finalsmallsigma", "Greek_epsilon", "Greek_alpha", "Greek_delta",
                        "Greek_zeta", "Greek_chi", "Greek_psi", "Greek_rho", "Greek_tau", "Greek_kappa", "Greek_lamda"},
                       "Greek_nu",
                       "Greek_phi"};

void switchLayout(const AppUnderTest& app, const char* layout) {
  ASSERT_FALSE(e2e::findProgram("setxkbmap").empty()) << "setxkbmap is not installed (package x11-xkb-utils)";
  const e2e::CommandResult r =
      e2e::runCommand({"setxkbmap", "-display", app.display(), layout}, e2e::Environment::inherited(), Millis(10000));
  ASSERT_TRUE(r.finished && r.status == 0) << "setxkbmap " << layout << " did not switch the layout";
}

class KeyboardLayoutE2E : public e2e::OnEachDesktop<e2e::PictureE2E> {
protected:
  void switchLayout(const char* layout) { ::switchLayout(*m_app, layout); }

  bool waitForOpenMenu() {
    return e2e::waitUntil([&] { return !m_app->otherWindowRects().empty(); }, Millis(8000));
  }

  void checkLayout(const Layout& layout) {
    focusView(expectPicture(Eye{}, "at start"));
    switchLayout(layout.name);
    Eye eye;
    for (size_t i = 0; i < kLetterKeys.size(); ++i) {
      const LetterKey& key = kLetterKeys[i];
      ASSERT_TRUE(m_app->pressKeys(layout.letters[i]));
      eye = Eye{eye.x + key.dx, eye.y + key.dy, eye.z + key.dz, eye.scale + key.dScale};
      expectPicture(eye, std::string("after the ") + key.us + " key (" + layout.letters[i] + ")");
      ASSERT_FALSE(HasFailure()) << "the later pictures would differ too";
    }
    // From a moved eye: Ctrl with the N key is New; so is the N key in File,
    // which Alt with the F key opens, or the F key after Alt alone (the menu
    // bar's keyboard mode).
    const std::string ctrlN = std::string("ctrl+") + layout.n;
    for (const std::string& open : {std::string(), std::string("alt+") + layout.f, std::string("alt ") + layout.f}) {
      ASSERT_TRUE(m_app->pressKeys(layout.letters[8]));
      expectPicture(Eye{0, 0, 1, 10}, "after the R key");
      if (open.empty()) {
        ASSERT_TRUE(m_app->pressKeys(ctrlN));
      } else {
        ASSERT_TRUE(m_app->pressKeys(open));
        ASSERT_TRUE(waitForOpenMenu()) << "\"" << open << "\" opened no menu";
        ASSERT_TRUE(m_app->pressKeys(layout.n));
      }
      expectPicture(Eye{}, "after \"" + (open.empty() ? ctrlN : open + " " + layout.n) + "\": New");
    }
  }
};

TEST_P(KeyboardLayoutE2E, RussianKeysWorkAsTheUsKeysInTheirPlaces) { checkLayout(kRussian); }

TEST_P(KeyboardLayoutE2E, GreekKeysWorkAsTheUsKeysInTheirPlaces) { checkLayout(kGreek); }

INSTANTIATE_TEST_SUITE_P(Desktop, KeyboardLayoutE2E, e2e::eachDesktop(), testing::PrintToStringParamName());

// Print preview's buttons answer Alt with the keys in their letters' places:
// Alt and the C key closes it, and the keys move the eye again.
TEST_P(KeyboardLayoutE2E, RussianAltWithTheCKeyClosesThePrintPreview) {
  focusView(expectPicture(Eye{}, "at start"));
  switchLayout(kRussian.name);
  ASSERT_TRUE(m_app->pressKeys(std::string("alt+") + kRussian.f));
  ASSERT_TRUE(waitForOpenMenu()) << "Alt and the F key opened no menu";
  ASSERT_TRUE(m_app->pressKeys("Cyrillic_em"));  // the V key: Print Preview
  ASSERT_TRUE(m_app->pressKeys("alt+Cyrillic_es"));
  expectPicture(Eye{}, "after Alt and the C key: the view again");
  ASSERT_TRUE(m_app->pressKeys(kRussian.letters[8]));
  expectPicture(Eye{0, 0, 1, 10}, "after the R key");
}

// Saving over a file that holds data asks first, in a message box with Yes
// and No: the N key, alone or with Alt, answers No and keeps the file; Alt
// with the Y key answers Yes and saves the empty document over it.
TEST(KeyboardLayoutBoxE2E, TheYAndNKeysAnswerAMessageBoxOnRussianAndGreek) {
  struct BoxKeys {
    const char* layout;
    const char* s;  // the keysyms in the places of S, Y and N
    const char* y;
    const char* n;
  };
  const BoxKeys layouts[] = {{"ru", "Cyrillic_yeru", "Cyrillic_en", "Cyrillic_te"},
                             {"gr", "Greek_sigma", "Greek_upsilon", "Greek_nu"}};
  const std::string program = e2e::envOr("ORLIX_E2E_PROGRAM", ORLIX_E2E_PROGRAM);
  const std::string missing = AppUnderTest::missingPrerequisite(program);
  ASSERT_TRUE(missing.empty()) << missing;
  for (const BoxKeys& keys : layouts) {
    SCOPED_TRACE(keys.layout);
    TempDir files;
    const std::string path = files.write("notes.txt", "kept");
    std::string error;
    auto app = AppUnderTest::launch(program, "notes.txt", error, {.args = {path}});
    ASSERT_NE(app, nullptr) << error;
    ASSERT_TRUE(app->focus(300, 300));
    switchLayout(*app, keys.layout);
    auto boxOpen = [&] { return !app->otherWindowRects().empty(); };
    const std::pair<std::string, const char*> answers[] = {
        {keys.n, "kept"}, {std::string("alt+") + keys.n, "kept"}, {std::string("alt+") + keys.y, ""}};
    for (const auto& pair : answers) {
      const std::string& answer = pair.first;
      const char* const contents = pair.second;
      ASSERT_TRUE(app->pressKeys(std::string("ctrl+") + keys.s));
      ASSERT_TRUE(e2e::waitUntil(boxOpen, Millis(8000))) << "Save showed no message box\n" << app->programLog();
      ASSERT_TRUE(app->pressKeys(answer));
      EXPECT_TRUE(e2e::waitUntil([&] { return !boxOpen(); }, Millis(8000))) << answer << " left the box open";
      EXPECT_TRUE(e2e::waitUntil([&] { return TempDir::read(path) == contents; }, Millis(8000)))
          << "after " << answer << " the file holds \"" << TempDir::read(path) << "\"";
    }
  }
}

}  // namespace
