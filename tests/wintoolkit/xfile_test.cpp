// File and folder dialogs, the directory scan and the environment.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/ftext.h"
#include "platform/script/script_ui.h"
#include "tests/common/tempdir.h"
#include "wintoolkit/xfile.h"

namespace fs = std::filesystem;

namespace {
// Runs the folder, file, environment and shortcut helpers in a temporary folder, with the scripted
// user interface reset before and after each test. Dialog tests queue their answers in the shared
// script_ui() object first, then call the toolkit and check three things: the result, the
// blank-padded text buffers and, for folder browsing, what the dialog was given to show. The
// member old is set at construction, before SetUp enters the new folder, so TearDown can hand the
// earlier one back.
struct Xfile : ::testing::Test {
  fs::path old = fs::current_path(), dir;
  void SetUp() override {
    dir = test_common::enter_temp_dir("xfile");
    platform::script_ui().reset();
  }
  void TearDown() override {
    platform::script_ui().reset();
    test_common::leave_temp_dir(old, dir);
  }
  void touch(const fs::path& p) { std::ofstream(p) << "x"; }
};
}  // namespace

TEST_F(Xfile, ScanVisitsSubfoldersFirstAndStops) {
  fs::create_directories(dir / "sub");
  touch(dir / "a.vrl");
  touch(dir / "B.VRL");
  touch(dir / "c.txt");
  touch(dir / "sub" / "d.vrl");
  std::vector<std::string> seen;
  int32_t n = XFILE_SCAN(dir.string(), "*.vrl", [&](std::string_view p, int32_t& v) {
    seen.push_back(fs::path(p).filename().string());
    ++v;
    return 0;
  }, 1, 10);
  EXPECT_EQ(n, 3);
  // The file in sub comes ahead of the folder's own files. B.VRL before a.vrl agrees with byte
  // order, 'B' (0x42) being below 'a' (0x61), and its presence shows that the pattern ignores
  // case.
  EXPECT_EQ(seen, (std::vector<std::string>{"d.vrl", "B.VRL", "a.vrl"}));
  // "*.*" visits every entry, "." and ".." too; a stop at the third ends everything.
  int calls = 0;
  // The callback leaves its counter argument alone, yet the result is 3: the entry that stops the
  // scan is counted too.
  n = XFILE_SCAN(dir.string(), "*.*", [&](std::string_view, int32_t&) { return ++calls == 3 ? 1 : 0; }, 1);
  EXPECT_EQ(n, 3);
  EXPECT_EQ(calls, 3);
  EXPECT_EQ(XFILE_SCAN((dir / "none").string(), "*.*", nullptr), 0);
}

TEST_F(Xfile, EnvironmentValues) {
  setenv("VARLO_XENV_T", "12345", 1);
  FText<10> v;
  EXPECT_EQ(XENV_GET("VARLO_XENV_T", v.span()), 1);
  EXPECT_EQ(v.trimmed(), "12345");
  FText<5> same;
  EXPECT_EQ(XENV_GET("VARLO_XENV_T", same.span()), 0);  // no room for the terminator
  // This failure overwrites the buffer with the start of a message, cut at five characters, so a
  // caller must test the result before using the text.
  EXPECT_EQ(std::string(same.view()), "TOO S");
  FText<20> e;
  EXPECT_EQ(XENV_GET("x%VARLO_XENV_T%y", e.span()), 1);
  EXPECT_EQ(e.trimmed(), "x12345y");
  // An unset variable fails and blanks the text, so the x12345y of the call before does not
  // linger.
  EXPECT_EQ(XENV_GET("%VARLO_XENV_NONE%", e.span()), 0);
  EXPECT_EQ(e.trimmed(), "");
  FText<200> self;
  EXPECT_EQ(XENV_GET("", self.span()), 1);
  EXPECT_TRUE(fs::exists(self.trimmed()));
}

TEST_F(Xfile, FolderBrowseAnsweredAndCancelled) {
  auto& u = platform::script_ui();
  u.folder_answers = {"/srv/arch", ""};
  FText<80> p("/home");
  EXPECT_EQ(XBROWSE_FOLDER(0, p.span(), {}, 0, "TROVA DIRECTORY"), 1);
  EXPECT_EQ(p.trimmed(), "/srv/arch");
  ASSERT_FALSE(u.shown.empty());
  EXPECT_EQ(u.shown.back().text, "/home");
  EXPECT_EQ(u.shown.back().caption, "TROVA DIRECTORY");
  EXPECT_EQ(XBROWSE_FOLDER(0, p.span()), 0);
  EXPECT_EQ(p.trimmed(), "");
  EXPECT_EQ(u.shown.back().caption, "Browse");
  u.folder_answers = {"/srv/pc"};
  // Browsing for a computer gives 0 although an answer is queued.
  EXPECT_EQ(XBROWSE_FOLDER(0, p.span(), BIF_BROWSEFORCOMPUTER), 0);
}

TEST_F(Xfile, OpenWithSeveralNames) {
  auto& u = platform::script_ui();
  u.file_answers = {"/d/uno.vrl\n/d/due.vrl\n/d/tre.vrl\n/d/quattro.vrl\n/d/cinque.vrl"};
  FText<40> d;
  FText<20> f1("x"), f2, f3;
  std::vector<std::span<char>> files{f1.span(), f2.span(), f3.span()};
  int32_t count = 0;
  EXPECT_NE(XFILE_OPEN(0, d.span(), count, files), 0);
  // The count reports all five chosen names while only three buffers exist, so a caller must not
  // use it as an index limit for files.
  EXPECT_EQ(count, 5);
  EXPECT_EQ(d.trimmed(), "/d");
  EXPECT_EQ(f1.trimmed(), "uno.vrl");
  EXPECT_EQ(f3.trimmed(), "tre.vrl");
  // Cancel leaves the texts.
  EXPECT_EQ(XFILE_OPEN(0, d.span(), count, files), 0);
  EXPECT_EQ(f1.trimmed(), "uno.vrl");
}

TEST_F(Xfile, SaveTakesTheDefaultExtension) {
  auto& u = platform::script_ui();
  u.file_answers = {(dir / "nuovo").string()};
  FText<200> d;
  FText<40> f;
  XFilters names{"Disegni (*.dxf)"}, pats{"*.dxf"};
  EXPECT_EQ(XFILE_SAVE(0, d.span(), f.span(), {}, &names, &pats), 1);
  // The answer "nuovo" has no extension, so ".dxf" is taken from the pattern "*.dxf".
  EXPECT_EQ(f.trimmed(), "nuovo.dxf");
  EXPECT_EQ(d.trimmed(), dir.string());
}

TEST_F(Xfile, ShortcutIsASymbolicLink) {
  touch(dir / "t.txt");
  EXPECT_EQ(XSHELL_LINK((dir / "t.txt").string(), (dir / "l.lnk").string()), 0);
  EXPECT_TRUE(fs::is_symlink(dir / "l.lnk"));
}
