/*
 * Feeds keyboard, pointer and image-store calls to the program's input layer and checks what the
 * reading side gets back. Key events go straight into the window handler `subclasschild`, which
 * leaves them in the shared `PEEK` state; `GET_CHAR`, `PEEK_CHAR` and the polling readers then
 * take them from there. Two tests post a character from a second thread instead, so that a waiting
 * read can be ended from outside. Because this state is global, the fixture resets it before each
 * test.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "app/keys.h"
#include "app/textutil.h"
#include "platform/runtime.h"
#include "platform/script/script_ui.h"

namespace {

using Clock = std::chrono::steady_clock;

class Keys : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::reset_runtime();
    platform::script_ui().reset();
    RESET_KEYS();
    // The store outlives a test: the one on a second save ends with a picture still held, and
    // without this reset a later first save would be refused.
    RESET_IMAGE_STORE();
  }
  void TearDown() override { platform::reset_runtime(); RESET_KEYS(); }
  // The scan code matters for extended keys, whose expected codes derive from it; modifiers pass
  // the default 0.
  static void down(int vk, int scan = 0) { subclasschild(platform::UNIT_MAIN, {KeyKind::KeyDown, vk, scan, 0}); }
  static void up(int vk) { subclasschild(platform::UNIT_MAIN, {KeyKind::KeyUp, vk, 0, 0}); }
  static void chr(int c) { subclasschild(platform::UNIT_MAIN, {KeyKind::Char, 0, 0, c}); }
  static std::string read2() {
    // Starting from 1 makes a call that leaves its argument untouched show up, since 0 is a
    // meaningful answer here.
    char a = 1, b = 1;
    GET_CHAR(a);
    GET_CHAR(b);
    // Codes above 127, such as 157, would print as negative where plain char is signed, hence the
    // cast.
    return std::to_string(int(static_cast<unsigned char>(a))) + " " + std::to_string(int(static_cast<unsigned char>(b)));
  }
  static int read1() {
    char a = 1;
    GET_CHAR(a);
    return static_cast<unsigned char>(a);
  }
};

}  // namespace

TEST_F(Keys, ExtendedKeysComeAsZeroThenTheirCode) {
  struct Case { const char* name; bool ctrl, alt; int vk, scan; const char* expect; };
  // Modifiers change the second code: Right is 77, with Ctrl 116, with Alt 157. With both held Alt
  // wins, again 157. Ctrl+Home keeps the plain 71.
  const Case cases[] = {
      {"Right", false, false, 0x27, 77, "0 77"},      {"Ctrl+Right", true, false, 0x27, 77, "0 116"},
      {"Alt+Right", false, true, 0x27, 77, "0 157"},  {"Ctrl+Alt+Right", true, true, 0x27, 77, "0 157"},
      {"Ctrl+Left", true, false, 0x25, 75, "0 115"},  {"Alt+Down", false, true, 0x28, 80, "0 160"},
      {"Ctrl+Up", true, false, 0x26, 72, "0 141"},    {"Home", false, false, 0x24, 71, "0 71"},
      {"F1", false, false, 0x70, 59, "0 59"},         {"F10", false, false, 0x79, 68, "0 68"},
      {"Ctrl+Home", true, false, 0x24, 71, "0 71"},
  };
  for (const Case& c : cases) {
    if (c.ctrl) down(VK_CONTROL_KEY);
    // Alt goes down as a system key but is released below by an ordinary KeyUp, the event that
    // clears it.
    if (c.alt) subclasschild(platform::UNIT_MAIN, {KeyKind::SysKeyDown, VK_ALT_KEY, 56, 0});
    down(c.vk, c.scan);
    EXPECT_EQ(read2(), c.expect) << c.name;
    // Modifier state carries over between events, so a key left down would alter the codes of the
    // next case.
    if (c.ctrl) up(VK_CONTROL_KEY);
    if (c.alt) up(VK_ALT_KEY);
  }
}

TEST_F(Keys, CharactersComeInOneCall) {
  for (int c : {97, 65, 13, 27, 8, 9, 1, 26}) {
    chr(c);
    EXPECT_EQ(read1(), c);
  }
}

TEST_F(Keys, CtrlReleasedBeforeTheArrowGivesThePlainCode) {
  down(VK_CONTROL_KEY);
  up(VK_CONTROL_KEY);
  down(0x25, 75);
  EXPECT_EQ(read2(), "0 75");
}

TEST_F(Keys, SystemKeyUpDoesNotReleaseAlt) {
  subclasschild(platform::UNIT_MAIN, {KeyKind::SysKeyDown, VK_ALT_KEY, 56, 0});
  EXPECT_FALSE(subclasschild(platform::UNIT_MAIN, {KeyKind::SysKeyUp, VK_ALT_KEY, 56, 0}));
  EXPECT_EQ(PEEK.TASTO_ALT, 255);
  // Alt with a letter is a system character: the window's menus get it.
  EXPECT_FALSE(subclasschild(platform::UNIT_MAIN, {KeyKind::Other, 0, 0, 'o'}));
  EXPECT_FALSE(PEEK.TASTO_PENDENTE);
}

TEST_F(Keys, OneSlotKeepsOnlyTheLastKey) {
  chr('a');
  chr('b');
  EXPECT_EQ(read1(), 'b');
  // A character and an extended key together: the character wins, the key goes.
  down(0x27, 77);
  chr('x');
  EXPECT_EQ(read1(), 'x');
  EXPECT_FALSE(PEEK.TASTO_PENDENTE);
  // A character typed between the two calls of an extended key is lost.
  down(0x27, 77);
  // This first call returns the leading 0 and leaves 77 owed; the 'y' arriving now must not
  // replace it.
  EXPECT_EQ(read1(), 0);
  chr('y');
  EXPECT_EQ(read1(), 77);
  EXPECT_FALSE(PEEK.TASTO_PENDENTE);
}

TEST_F(Keys, PeekCharLeavesTheKey) {
  auto t0 = Clock::now();
  EXPECT_FALSE(PEEK_CHAR());
  // With no key the peek waits briefly before answering; 9 ms is a lower bound only.
  EXPECT_GE(Clock::now() - t0, std::chrono::milliseconds(9));
  chr('q');
  EXPECT_TRUE(PEEK_CHAR());
  EXPECT_TRUE(PEEK_CHAR());
  EXPECT_EQ(read1(), 'q');
}

TEST_F(Keys, PostedCharacterEndsAWaitingRead) {
  std::thread w([] {
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    CHPRES('m');
  });
  // The result does not depend on timing: a character posted before the read starts would wait in
  // the slot.
  EXPECT_EQ(read1(), 'm');
  w.join();
}

TEST_F(Keys, KeyPollsUpperCaseAndTimeOut) {
  auto t0 = Clock::now();
  EXPECT_EQ(IICHAR1(), '\0');
  EXPECT_GE(Clock::now() - t0, std::chrono::milliseconds(9));
  chr('q');
  EXPECT_EQ(IICHAR1(), 'Q');
  chr('z');
  EXPECT_EQ(IICHAR(), 'Z');

  t0 = Clock::now();
  // The argument is in seconds: 0.3 must last at least 300 ms, with the upper bound leaving room
  // for scheduling.
  EXPECT_EQ(ASPETTA(0.3f), '\0');
  auto waited = Clock::now() - t0;
  EXPECT_GE(waited, std::chrono::milliseconds(300));
  EXPECT_LT(waited, std::chrono::milliseconds(600));
  // At least one poll, also with no time at all.
  chr('k');
  EXPECT_EQ(ASPETTA(0), 'K');
  // A key pressed during the wait ends it then.
  std::thread w([] {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    CHPRES('s');
  });
  t0 = Clock::now();
  EXPECT_EQ(ASPETTA(2), 'S');
  // The key comes after about 100 ms, so finishing under 1000 ms shows that the 2 s wait was cut
  // short.
  EXPECT_LT(Clock::now() - t0, std::chrono::milliseconds(1000));
  w.join();
}

TEST_F(Keys, ImageStoreSavesAndRestoresOneRectangle) {
  auto& s = platform::active_surface();
  s.set_color(4);
  s.rectangle(true, 10, 10, 40, 30);
  // The saved area is larger than the filled one, so the restore must bring back both colour 4 at
  // (20,20) and the background 0 at (6,6). The point (55,55) lies outside it and keeps the later
  // colour 1.
  GETIMAGEB(5, 5, 50, 35);
  EXPECT_FALSE(IMAGE_STORE_EMPTY());
  s.set_color(1);
  s.rectangle(true, 0, 0, 60, 60);
  PUTIMAGEB(5, 5);
  EXPECT_TRUE(IMAGE_STORE_EMPTY());
  EXPECT_EQ(s.get_pixel(20, 20), 4);
  EXPECT_EQ(s.get_pixel(6, 6), 0);
  EXPECT_EQ(s.get_pixel(55, 55), 1);
  EXPECT_TRUE(platform::script_ui().shown.empty());
}

TEST_F(Keys, PutImageOnAnEmptyStoreWritesAnErrorAndChangesNothing) {
  auto& s = platform::active_surface();
  s.set_color(3);
  s.rectangle(true, 0, 0, 20, 20);
  // Corners are inclusive: 0 to 400 is 401 columns, the 401 used in the offset of the final
  // comparison.
  std::vector<uint8_t> before(std::size_t(s.image_size(0, 0, 400, 300)));
  s.get_image(0, 0, 400, 300, before);
  PUTIMAGEB(0, 0);
  ASSERT_EQ(platform::script_ui().shown.size(), 1u);
  EXPECT_EQ(platform::script_ui().shown[0].kind, "console");
  EXPECT_EQ(platform::script_ui().shown[0].text, "Errore in PutImageB");
  std::vector<uint8_t> after(before.size());
  s.get_image(0, 0, 400, 300, after);
  // The error line is written on the text rows; the picture below them is untouched.
  EXPECT_EQ(std::vector<uint8_t>(before.begin() + 8 + 4 * 401 * 16, before.end()),
            std::vector<uint8_t>(after.begin() + 8 + 4 * 401 * 16, after.end()));
}

TEST_F(Keys, SecondSaveWhileOneIsHeldIsRefusedAndFreesTheStore) {
  GETIMAGEB(0, 0, 10, 10);
  // No restore came between the two saves, so this one reports an error and also drops the held
  // picture, which lets the third save succeed.
  GETIMAGEB(0, 0, 10, 10);
  EXPECT_TRUE(IMAGE_STORE_EMPTY());
  ASSERT_EQ(platform::script_ui().shown.size(), 1u);
  EXPECT_EQ(platform::script_ui().shown[0].text, "Errore in GetImageB");
  GETIMAGEB(0, 0, 10, 10);
  EXPECT_FALSE(IMAGE_STORE_EMPTY());
}

TEST_F(Keys, PointerEventsReachThePointerStateOnceRegistered) {
  EXPECT_FALSE(platform::deliver_pointer_event(platform::UNIT_MAIN, platform::PTR_MOVE, 0, 5, 6));
  MOUSEINIT(1);
  EXPECT_TRUE(platform::deliver_pointer_event(platform::UNIT_MAIN, platform::PTR_LBUTTONDOWN,
                                              platform::KS_LBUTTON | platform::KS_CONTROL, 120, 80));
  PtrPos p;
  GETPTRPOS(p);
  EXPECT_EQ(p.x, 120);
  EXPECT_EQ(p.y, 80);
  // The left button and Ctrl flags combine into 9.
  EXPECT_EQ(p.keystate, 9);
  EXPECT_EQ(LAST_PTR_EVENT(), 1);
  // Setting the position by program also clears the key state, from 9 to 0.
  SETPTRPOS(30, 40);
  GETPTRPOS(p);
  EXPECT_EQ(p.x, 30);
  EXPECT_EQ(p.y, 40);
  EXPECT_EQ(p.keystate, 0);
  MOUSEFINIT(1);
  EXPECT_FALSE(platform::deliver_pointer_event(platform::UNIT_MAIN, platform::PTR_MOVE, 0, 5, 6));
  EXPECT_FALSE(FOCUS_WINDOW_CAMME());
  platform::open_window(platform::UNIT_CAM, "Sollecitazioni Meccaniche");
  platform::set_focus_unit(platform::UNIT_CAM);
  EXPECT_TRUE(FOCUS_WINDOW_CAMME());
}
