#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "app/keys.h"
#include "app/scratch.h"
#include "app/shell.h"
#include "platform/script/script_ui.h"
#include "platform/units.h"
#include "tests/common/tempdir.h"

namespace fs = std::filesystem;
using platform::script_ui;

namespace {
// The scripted user with a settable file-dialog error code.
class DialogErrorUi : public platform::ScriptUi {
 public:
  // Set anew for each case; COMDLGER sees it only while this object is installed with set_ui.
  int code = 0;
  int file_dialog_error() override { return code; }
};

class Shell : public ::testing::Test {
 protected:
  void SetUp() override {
    old_ = fs::current_path();
    dir_ = test_common::enter_temp_dir("varlo_shell_");
    fio::close_all();
    RESET_KEYS();
    script_ui().reset();
    INIT_SCRATCH_NAMES();
    const char* p = std::getenv("PATH");
    // getenv gives null when PATH is unset, and a string may not be built from null; an unset PATH
    // is therefore put back as an empty one.
    old_path_ = p ? p : "";
  }
  // Units are closed before their folder is left. The user interface is uninstalled here because a
  // test may have installed one that was local to its body and is already gone.
  void TearDown() override {
    setenv("PATH", old_path_.c_str(), 1);
    fio::close_all();
    RESET_KEYS();
    script_ui().reset();
    platform::set_ui(nullptr);
    test_common::leave_temp_dir(old_, dir_);
  }
  static void write(const std::string& name, const std::string& text) { std::ofstream(name) << text; }
  // A file that is missing or cannot be opened reads as an empty string, so tests that care
  // whether it exists ask fs::exists as well.
  static std::string read(const std::string& name) {
    std::ifstream f(name);
    return std::string(std::istreambuf_iterator<char>(f), {});
  }
  // A stand-in print command in its own folder, first on PATH: it records its arguments
  // one a line in lp_args.txt and ends with the given status.
  void fake_lp(int status) {
    fs::create_directory("bin");
    // The record's path is absolute, so it lands in the test folder whatever the working folder of
    // the print command.
    std::string script = "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"" +
                         (dir_ / "lp_args.txt").string() + "\"\nexit " + std::to_string(status) + "\n";
    write("bin/lp", script);
    // A file made by ofstream has no execute permission, and without it the PATH search would not
    // run the script.
    fs::permissions("bin/lp", fs::perms::owner_all);
    // PATH becomes this one folder, so a real print command cannot be reached; the script still
    // starts because it names its interpreter by full path.
    setenv("PATH", (dir_ / "bin").string().c_str(), 1);
  }
  // The boxes in the order shown, questions included: a question answered yes and then an error
  // make two, the error at index 1.
  std::vector<platform::Shown> boxes() const {
    std::vector<platform::Shown> r;
    for (const auto& s : script_ui().shown)
      if (s.kind == "box") r.push_back(s);
    return r;
  }
  fs::path old_, dir_;
  std::string old_path_;
};
}  // namespace

TEST_F(Shell, SysPrAnsweredNoDeletesOnlyWithTheFlag) {
  struct Case { bool flag; bool kept; } cases[] = {{true, false}, {false, true}};
  for (const auto& c : cases) {
    // Written again on each pass, since the first case deletes it.
    write("stam.txt", "report");
    script_ui().box_answers = {platform::IDNO};
    SYS_PR("stam.txt  ", c.flag);
    EXPECT_EQ(fs::exists("stam.txt"), c.kept) << c.flag;
    ASSERT_FALSE(script_ui().shown.empty());
    EXPECT_EQ(script_ui().shown.back().text, " Procedo alla Stampa ? .. [S]/[N]");
    EXPECT_FALSE(fs::exists("lp_args.txt"));
  }
}

TEST_F(Shell, SysPrPrintsWithAnArgumentListThenDeletes) {
  fake_lp(0);
  // A leading hyphen, a blank, a semicolon and a substitution: a shell would split this name and
  // create x, and a bare hyphen would look like an option.
  std::string name = "-rep o;$(touch x).txt";
  write(name, "report");
  script_ui().box_answers = {platform::IDYES};
  // The length 4 is needed to carry the NUL and the three blanks into the string; SYS_PR must cut
  // them off to find the file.
  SYS_PR(name + std::string("\0   ", 4), true);
  EXPECT_EQ(read("lp_args.txt"), "./" + name + "\n");  // one argument, not read as an option
  EXPECT_FALSE(fs::exists(name));
  EXPECT_FALSE(fs::exists("x"));
}

TEST_F(Shell, SysPrKeepsAReportThatWasNotPrinted) {
  write("stam.txt", "report");
  // Status 1 stands for a failed print: the file must stay although the delete flag is true.
  fake_lp(1);
  script_ui().box_answers = {platform::IDYES};
  SYS_PR("stam.txt", true);
  EXPECT_TRUE(fs::exists("stam.txt"));
  ASSERT_EQ(boxes().size(), 2u);
  EXPECT_EQ(boxes()[1].caption, " ------ Errore -----");

  script_ui().reset();
  // This folder is never created, so the search for the command finds nothing.
  setenv("PATH", (dir_ / "empty").string().c_str(), 1);  // no print command at all
  script_ui().box_answers = {platform::IDYES};
  SYS_PR("stam.txt", true);
  EXPECT_TRUE(fs::exists("stam.txt"));
  ASSERT_EQ(boxes().size(), 2u);
  EXPECT_EQ(boxes()[1].text, "The command interpreter cannot be found");
}

TEST_F(Shell, Stampa2ToFileCopiesOverAnExistingFile) {
  write("stam.txt", "new report");
  write("out.txt", "an older, longer file");
  CHPRES('f');
  script_ui().file_answers = {(dir_ / "out.txt").string()};
  STAMPA2("stam.txt", true);
  // The old text has 21 characters and the new one 10, so an exact match also proves that no old
  // tail remains.
  EXPECT_EQ(read("out.txt"), "new report");
  EXPECT_FALSE(fs::exists("stam.txt"));
  // The save dialog's own question before replacing the file, and no error.
  ASSERT_EQ(boxes().size(), 1u);
  EXPECT_EQ(boxes()[0].caption, "FILE DI OUTPUT");
  // The menu was shown, and the save dialog asked for a .txt file.
  bool menu = false, dialog = false;
  for (const auto& s : script_ui().shown) {
    if (s.kind == "console" && s.text.find(" [F]   -> stampa su FILE") != std::string::npos) menu = true;
    if (s.kind == "file" && s.text == "FILE DI OUTPUT" && (s.flags & 1u) == 0) dialog = true;
  }
  EXPECT_TRUE(menu);
  EXPECT_TRUE(dialog);
}

TEST_F(Shell, Stampa2FailedCopyKeepsTheReportAndSaysSo) {
  write("stam.txt", "report");
  CHPRES('F');
  // The parent folders do not exist, so the copy cannot create its target; nothing is there to
  // replace, hence a single box.
  script_ui().file_answers = {(dir_ / "no" / "such" / "dir" / "out.txt").string()};
  STAMPA2("stam.txt", true);
  EXPECT_EQ(read("stam.txt"), "report");
  ASSERT_EQ(boxes().size(), 1u);
  EXPECT_EQ(boxes()[0].caption, " ------ Errore -----");
  EXPECT_EQ(boxes()[0].text.rfind("Errore nella copia del file\nstam.txt\n", 0), 0u) << boxes()[0].text;

  // Copying the report onto itself fails too and keeps it.
  script_ui().reset();
  CHPRES('F');
  script_ui().file_answers = {(dir_ / "stam.txt").string()};
  STAMPA2("stam.txt", true);
  EXPECT_EQ(read("stam.txt"), "report");
  ASSERT_EQ(boxes().size(), 2u);  // the replace question, then the error
  EXPECT_EQ(boxes()[1].caption, " ------ Errore -----");
}

TEST_F(Shell, Stampa2EscapeOrCancelKeepsTheReport) {
  write("stam.txt", "report");
  CHPRES(27);
  STAMPA2("stam.txt", true);
  EXPECT_TRUE(fs::exists("stam.txt"));
  CHPRES('F');  // the file dialog is cancelled (no answer queued)
  STAMPA2("stam.txt", true);
  EXPECT_TRUE(fs::exists("stam.txt"));
}

TEST_F(Shell, ComdlgerShowsTheMessageOfTheCode) {
  DialogErrorUi ui;
  platform::set_ui(&ui);
  struct Case { int code; bool shown; const char* text; } cases[] = {
      {0, false, ""},
      {12290, true, "A filename is invalid."},
      {13, true, "Unknown error number"},
      {5, true, "Gailed to load a specified string."},
  };
  for (const auto& c : cases) {
    ui.reset();
    ui.code = c.code;
    // Starts at a value no case expects, so the zero case proves that COMDLGER stores its result.
    int e = -5;
    int r = COMDLGER(e);
    EXPECT_EQ(r, e);
    if (!c.shown) {
      EXPECT_EQ(e, 0);
      EXPECT_TRUE(ui.shown.empty());
      continue;
    }
    EXPECT_NE(e, 0);
    ASSERT_EQ(ui.shown.size(), 1u);
    EXPECT_EQ(ui.shown[0].text, c.text);
    EXPECT_EQ(ui.shown[0].caption, "FILE OPEN DIALOG FAILURE");
    EXPECT_EQ(ui.shown[0].flags, platform::MB_OK | platform::MB_ICONEXCLAMATION);
  }
}

TEST_F(Shell, SysRmOfThisRunsPidDeletesOnlyItsFiles) {
  std::string pid = PID.str();
  std::string other = std::to_string(getpid() + 1);
  for (std::string p : {"xy.", "sva.", "TRAS.", "stam."}) {
    write(p + pid, "mine");
    write(p + other, "another copy's");
  }
  // The suffix must match whole: with pid 4242, xy.4242 goes while xy.4243 and xy.42420 stay.
  write("xy." + pid + "0", "not a scratch name of this run");
  EXPECT_EQ(SYS_RM("*." + pid + std::string("\0  ", 3)), 4);
  for (std::string p : {"xy.", "sva.", "TRAS.", "stam."}) {
    EXPECT_FALSE(fs::exists(p + pid));
    EXPECT_TRUE(fs::exists(p + other));
  }
  EXPECT_TRUE(fs::exists("xy." + pid + "0"));
}

TEST_F(Shell, HostileNamesAreCopiedAndDeletedExactly) {
  // Passed through a shell, these names would create pwned or delete y.txt, which is why both are
  // checked at the end.
  const std::string names[] = {"a b.txt", "q\"uo'te.txt", "x;rm -rf y.txt", "$(touch pwned).txt", "`touch pwned`"};
  write("y.txt", "bystander");
  for (const std::string& n : names) {
    write(n, "data " + n);
    std::string copy = n + " copy";
    ASSERT_EQ(SYS_CP(n + "   ", copy), 0) << n;
    EXPECT_EQ(read(copy), "data " + n);
    ASSERT_EQ(SYS_CP2(n, copy + "2"), 0) << n;
    EXPECT_EQ(read(copy + "2"), "data " + n);
    EXPECT_EQ(SYS_RM(copy), 1);
    EXPECT_EQ(SYS_RM(copy + "2"), 1);
    EXPECT_EQ(SYS_RM(n), 1);
  }
  EXPECT_FALSE(fs::exists("pwned"));
  EXPECT_EQ(read("y.txt"), "bystander");
  EXPECT_TRUE(boxes().empty());
}

TEST_F(Shell, SysCpOfAMissingSourceReports) {
  write("dst.txt", "kept");
  EXPECT_EQ(SYS_CP("missing.txt", "dst.txt"), -1);
  // The target must not be opened for writing, and so emptied, before the source is known to
  // exist.
  EXPECT_EQ(read("dst.txt"), "kept");
  ASSERT_EQ(boxes().size(), 1u);
  EXPECT_EQ(boxes()[0].caption, " ------ Errore -----");
}

TEST_F(Shell, ExecRunsWithoutAShellAndTracesEveryCommand) {
  EXPECT_EQ(EXEC(std::vector<std::string>{"touch", "a b", "$(c)"}), 0);
  EXPECT_TRUE(fs::exists("a b"));
  EXPECT_TRUE(fs::exists("$(c)"));
  // The text form: blanks separate, double quotes group, nothing else is special.
  EXPECT_EQ(EXEC("touch \"d e\" f;g *   \0ignored"), 0);
  EXPECT_TRUE(fs::exists("d e"));
  EXPECT_TRUE(fs::exists("f;g"));
  EXPECT_TRUE(fs::exists("*"));
  EXPECT_FALSE(fs::exists("ignored"));
  // A program that runs and fails gives its own status without a box; only one that cannot be
  // started gives -1 and a box.
  EXPECT_EQ(EXEC(std::vector<std::string>{"false"}), 1);
  EXPECT_TRUE(boxes().empty());
  EXPECT_EQ(EXEC("varlo-no-such-program x"), -1);
  ASSERT_EQ(boxes().size(), 1u);
  EXPECT_EQ(boxes()[0].text, "The command interpreter cannot be found");
  EXPECT_FALSE(fs::exists("tmp.bat"));

  // The trace is written through unit 98 and must be flushed before it is read from disk by name.
  fio::flush(98);
  std::string trace = read("exec" + PID.str() + ".dbg");
  EXPECT_NE(trace.find(" - touch \"a b\" \"$(c)\"\n"), std::string::npos) << trace;
  EXPECT_NE(trace.find(" - touch \"d e\" \"f;g\" \"*\"\n"), std::string::npos) << trace;
  EXPECT_NE(trace.find(" - varlo-no-such-program x\n"), std::string::npos) << trace;
  // One line for each of the four EXEC calls, the failed ones included.
  EXPECT_EQ(std::count(trace.begin(), trace.end(), '\n'), 4);
  // 18 equals the length of the traced command with its quotes: 5 + 1 + 5 + 1 + 6.
  EXPECT_EQ(trace.rfind("18 - touch \"a b\" \"$(c)\"\n", 0), 0u) << trace;
}

TEST_F(Shell, Stampa2OtherKeyShowsTheMenuAgain) {
  write("stam.txt", "report");
  CHPRES('X');
  // The mailbox holds one key, so Escape may be sent only after X has been taken; sent earlier it
  // would replace X and the menu would appear once.
  std::thread second([] {
    while (PEEK.TASTO_PENDENTE) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    CHPRES(27);
  });
  STAMPA2("stam.txt", true);
  second.join();
  EXPECT_TRUE(fs::exists("stam.txt"));
  int menus = 0;
  for (const auto& s : script_ui().shown)
    if (s.kind == "console" && s.text.find(" [S]   -> invia alla STAMPANTE") != std::string::npos) ++menus;
  EXPECT_EQ(menus, 2);
}
