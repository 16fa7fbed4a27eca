// Keys and pointer actions of the scripted user reach the program thread's reads
// through the key procedure and the pointer routine.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <thread>

#include "../common/tempdir.h"
#include "app/fileio.h"
#include "app/keys.h"
#include "app/program.h"
#include "app/textutil.h"
#include "platform/runtime.h"
#include "platform/script/script_file.h"
#include "platform/script/script_keys.h"
#include "platform/script/script_ui.h"
#include "platform/settings.h"
#include "platform/units.h"

namespace {

class ScriptKeys : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::reset_runtime();
    platform::script_ui().reset();
    platform::script_keys().reset();
    platform::script_keys().install();
    RESET_KEYS();
  }
  void TearDown() override {
    platform::script_keys().reset();
    platform::reset_runtime();
    RESET_KEYS();
  }
  static int get() {
    char c = 1;
    GET_CHAR(c);
    return static_cast<unsigned char>(c);
  }
  static std::string get2() {
    std::string s = std::to_string(get());
    s += ' ';
    s += std::to_string(get());
    return s;
  }
};

}  // namespace

TEST_F(ScriptKeys, NamedKeysGiveTheProgramsCodes) {
  struct Case { const char* name; const char* expect; };
  const Case cases[] = {{"Right", "0 77"},     {"Ctrl+Right", "0 116"}, {"Alt+Right", "0 157"},
                        {"Ctrl+Alt+Right", "0 157"}, {"F1", "0 59"},  {"Home", "0 71"},
                        {"Left", "0 75"},      {"Ctrl+Up", "0 141"},    {"F10", "0 68"}};
  for (const Case& c : cases) {
    ASSERT_TRUE(platform::script_keys().ext(c.name)) << c.name;
    EXPECT_EQ(get2(), c.expect) << c.name;
  }
  const Case chars[] = {{"Ctrl+A", "1"}, {"Enter", "13"}, {"Escape", "27"}, {"Esc", "27"},
                        {"Tab", "9"},    {"Backspace", "8"}, {"Shift+a", "65"}, {"a", "97"}};
  for (const Case& c : chars) {
    ASSERT_TRUE(platform::script_keys().ext(c.name)) << c.name;
    EXPECT_EQ(std::to_string(get()), c.expect) << c.name;
  }
  EXPECT_FALSE(platform::script_keys().ext("Hyper+Right"));
  EXPECT_FALSE(platform::script_keys().ext("Sinistra"));
}

TEST_F(ScriptKeys, ModifiersAreReleasedBeforeTheNextKey) {
  platform::script_keys().ext("Ctrl+Right");
  platform::script_keys().ext("Right");
  EXPECT_EQ(get2(), "0 116");
  EXPECT_EQ(get2(), "0 77");
  EXPECT_EQ(PEEK.TASTO_CTRL, 0);
}

TEST_F(ScriptKeys, TwoCharactersBeforeTheReadLeaveOnlyTheSecond) {
  auto& k = platform::script_keys();
  k.key('a');
  k.key('b');
  // Both are delivered before the program thread reads.
  k.deliver_next();
  k.deliver_next();
  EXPECT_EQ(get(), 'b');
}

TEST_F(ScriptKeys, PeekCharLeavesTheKeyAndDoesNotTakeQueuedKeys) {
  auto& k = platform::script_keys();
  k.key('q');
  k.key('w');
  // Outside a pick a poll leaves queued keys for the next blocking read.
  EXPECT_FALSE(PEEK_CHAR());
  EXPECT_EQ(k.pending(), 2u);
  EXPECT_EQ(get(), 'q');
  k.deliver_next();
  EXPECT_TRUE(PEEK_CHAR());
  EXPECT_TRUE(PEEK_CHAR());
  EXPECT_EQ(IICHAR1(), 'W');
}

TEST_F(ScriptKeys, AnEmptyQueueEndsABlockingRead) {
  EXPECT_THROW(get(), platform::ScriptEnd);
  EXPECT_EQ(IICHAR1(), '\0');  // a poll outside a pick just finds nothing
}

TEST_F(ScriptKeys, ClicksReachAPickThatPolls) {
  auto& k = platform::script_keys();
  MOUSEINIT(1);
  k.move(100, 50);
  k.click(120, 60);
  k.ext("Enter");
  // The way the graphic cursor waits: each pass reads the pointer, then polls.
  PtrPos p;
  GETPTRPOS(p);
  EXPECT_EQ(p.keystate, 0);
  EXPECT_FALSE(PEEK_CHAR());  // takes the move
  GETPTRPOS(p);
  EXPECT_EQ(p.x, 100);
  EXPECT_EQ(p.y, 50);
  EXPECT_FALSE(PEEK_CHAR());  // takes the click
  GETPTRPOS(p);
  EXPECT_EQ(p.x, 120);
  EXPECT_EQ(p.y, 60);
  EXPECT_EQ(p.keystate, 1);
  EXPECT_EQ(LAST_PTR_EVENT(), 1);
  // The next pick waits for the button to be released: it is, once the press was read.
  GETPTRPOS(p);
  EXPECT_EQ(p.keystate, 0);
  EXPECT_EQ(LAST_PTR_EVENT(), 2);
  EXPECT_TRUE(PEEK_CHAR());  // takes Enter
  EXPECT_EQ(get(), 13);
  // Used up during a pick: the script ends the program thread.
  EXPECT_THROW({ while (!PEEK_CHAR()) GETPTRPOS(p); }, platform::ScriptEnd);
}

TEST_F(ScriptKeys, ScriptFileQueuesKeysPointerAndAnswers) {
  std::istringstream in(
      "# comment\n\nresize 900 700\nkey a\r\ntext b c\nkey  \r\next Ctrl+Right\nclick 3 4\nbox Y\nbox OK\n"
      "file /tmp/x.vrl\nfile\ndlgresize 800 600\n");
  std::string err;
  ASSERT_TRUE(platform::queue_script(in, err)) << err;
  // The resize, a, b, blank, c, blank, Ctrl+Right, click.
  EXPECT_EQ(platform::script_keys().pending(), 8u);
  EXPECT_EQ(platform::script_ui().box_answers, (std::deque<int>{platform::IDYES, platform::IDOK}));
  EXPECT_EQ(platform::script_ui().file_answers, (std::deque<std::string>{"/tmp/x.vrl", ""}));
  ASSERT_EQ(platform::script_ui().dialog_actions.size(), 1u);
  EXPECT_EQ(platform::script_ui().dialog_actions.front().kind, platform::DialogAction::Resize);
  EXPECT_EQ(platform::script_ui().dialog_actions.front().id, 800);
  EXPECT_EQ(platform::script_ui().dialog_actions.front().value, 600);
  // The resize reaches the frame, not the mailbox: the first key read is a.
  EXPECT_EQ(get(), 'a');
  int l = 0, t = 0, r = 0, b = 0;
  platform::frame_client_area(l, t, r, b);
  EXPECT_EQ(r, 900);
  EXPECT_EQ(b, 700);
  EXPECT_EQ(get(), 'b');
  EXPECT_EQ(get(), ' ');
  EXPECT_EQ(get(), 'c');
  EXPECT_EQ(get(), ' ');
  EXPECT_EQ(get2(), "0 116");

  for (const char* bad : {"jump 3", "click 3", "box maybe", "ext Nothing", "key", "key ", "resize 3", "dlgresize 5"}) {
    std::istringstream b(std::string("key x\n") + bad + "\n");
    EXPECT_FALSE(platform::queue_script(b, err)) << bad;
    EXPECT_EQ(err.rfind("line 2: ", 0), 0u) << err;
  }
}

// The main routine in a working directory of its own, without a mechanism; its
// program directory (where the palette is kept at the end) is that directory too.
class MainLoop : public ScriptKeys {
 protected:
  void SetUp() override {
    ScriptKeys::SetUp();
    old_ = std::filesystem::current_path();
    dir_ = test_common::enter_temp_dir("varlo_mainloop_");
    platform::set_settings_folder(dir_ / "cfg");
    platform::setting_set("VARLO_BIN", dir_.string());
    fio::close_all();
    LOG_ATTIVO = false;
  }
  void TearDown() override {
    fio::close_all();
    LOG_ATTIVO = false;
    platform::set_settings_folder({});
    std::filesystem::current_path(old_);
    std::filesystem::remove_all(dir_);
    ScriptKeys::TearDown();
  }
  std::filesystem::path old_, dir_;
};

TEST_F(MainLoop, MainLoopShowsThePromptAndEndsOnE) {
  auto& k = platform::script_keys();
  k.key('x');
  k.ext("F1");
  k.key('e');
  k.key('z');  // never read: E ended the program
  std::thread program([] { VARLO_MAIN(); });
  program.join();
  EXPECT_TRUE(platform::exit_requested());
  std::vector<std::string> prompts, boxes;
  for (auto& s : platform::script_ui().shown) (s.kind == "console" ? prompts : boxes).push_back(s.caption + s.text);
  EXPECT_EQ(prompts, (std::vector<std::string>{" G > ", " G > ", " G > "}));
  ASSERT_EQ(boxes.size(), 2u);  // the short command list, for x and for F1
  EXPECT_EQ(boxes[0].rfind("- Comandi Modulo Gestore - Tasti Abilitati:\nA: Archivio dei Meccanismi", 0), 0u);
  EXPECT_EQ(k.pending(), 1u);
}

TEST_F(MainLoop, MainLoopEndsWhenTheScriptIsUsedUp) {
  platform::script_keys().key('x');
  bool ended = false;
  std::thread program([&] {
    try {
      VARLO_MAIN();
    } catch (const platform::ScriptEnd&) {
      ended = true;
    }
  });
  program.join();
  EXPECT_TRUE(ended);
  EXPECT_FALSE(platform::exit_requested());
}
