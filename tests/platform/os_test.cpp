/*
 * Checks the operating-system layer behind platform::os: name patterns, path splitting,
 * environment, clocks, file copying and deletion, and the starting of programs. Tests that touch
 * files use a fixture that moves the whole process into a temporary folder, so the relative names
 * they use are resolved there. What the layer did to files is checked through std::filesystem or a
 * plain stream, not through the layer's own answers alone.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/os.h"
#include "tests/common/tempdir.h"

namespace fs = std::filesystem;
namespace os = platform::os;

namespace {
// Each test that touches files works in a fresh directory of its own.
class InTempDir : public ::testing::Test {
 protected:
  void SetUp() override {
    // Taken before the move: read afterwards, it would be the temporary folder itself, and
    // TearDown could not lead back out.
    old_ = fs::current_path();
    dir_ = test_common::enter_temp_dir("varlo_os_");
  }
  void TearDown() override {
    test_common::leave_temp_dir(old_, dir_);
  }
  // The stream is a temporary, so the file is flushed and closed when the statement ends and the
  // next call sees all of it.
  static void write(const std::string& name, const std::string& text) { std::ofstream(name) << text; }
  // A file that cannot be opened reads as an empty string.
  static std::string read(const std::string& name) {
    std::ifstream f(name);
    return std::string(std::istreambuf_iterator<char>(f), {});
  }
  fs::path old_, dir_;
};
}  // namespace

TEST(OsWildcard, StarAndQuestionMark) {
  // The pattern must cover the whole name, and a star may stand for nothing: "*.111" takes ".111"
  // but not "xy.1111". A question mark needs exactly one character. Letter case counts, yet
  // "*.111" takes "XY.111" because the star covers the letters.
  struct Case { const char* pattern; const char* name; bool match; } cases[] = {
      {"*.111", "xy.111", true},   {"*.111", "xy.1111", false}, {"*.111", "xy.11", false},
      {"*.111", ".111", true},     {"xy.*", "xy.", true},       {"?y.1", "xy.1", true},
      {"?y.1", "y.1", false},      {"*", "anything", true},     {"a*b*c", "aXbYbZc", true},
      {"a*b*c", "aXbYbZ", false},  {"*.111", "XY.111", true},   {"xy.111", "XY.111", false},
  };
  for (const auto& c : cases) EXPECT_EQ(os::wildcard_match(c.pattern, c.name), c.match) << c.pattern << " " << c.name;
}

TEST(OsSplitPath, BothSeparators) {
  // The folder keeps its last separator and the extension loses its dot. Only the last dot after
  // the last separator splits: "file.tar.gz" gives "file.tar" and "gz", while the dot in "/a.b/"
  // belongs to the folder.
  struct Case { const char* p; const char* d; const char* n; const char* e; } cases[] = {
      {"C:\\A.B\\file.tar.gz", "C:\\A.B\\", "file.tar", "gz"},
      {"/a.b/file", "/a.b/", "file", ""},
      {"file.txt", "", "file", "txt"},
  };
  for (const auto& c : cases) {
    os::PathParts p = os::split_path(c.p);
    EXPECT_EQ(p.dir, c.d);
    EXPECT_EQ(p.name, c.n);
    EXPECT_EQ(p.ext, c.e);
  }
}

TEST(OsEnv, SetThenGet) {
  std::string v;
  ASSERT_TRUE(os::set_env("VARLO_OS_TEST", "/x/y z"));
  ASSERT_TRUE(os::get_env("VARLO_OS_TEST", v));
  EXPECT_EQ(v, "/x/y z");
  // Removing the variable gives the unset case its input and keeps the name from reaching later
  // tests.
  unsetenv("VARLO_OS_TEST");
  EXPECT_FALSE(os::get_env("VARLO_OS_TEST", v));
}

TEST(OsClock, MonotonicSleepAndTimeOfDay) {
  int64_t t0 = os::monotonic_ms();
  os::sleep_ms(30);
  int64_t dt = os::monotonic_ms() - t0;
  // The lower bound is exact, the upper one loose, since a busy machine may wake the process late.
  EXPECT_GE(dt, 30);
  EXPECT_LT(dt, 1000);
  os::TimeOfDay t = os::time_of_day();
  EXPECT_TRUE(t.hour >= 0 && t.hour < 24 && t.minute >= 0 && t.minute < 60 && t.second >= 0 &&
              t.second < 61 && t.hundredths >= 0 && t.hundredths < 100);
  std::string d = os::date_text();
  // The length and both positions fit text like "Mon Jan  1 12:00:00 2024", with no newline at the
  // end.
  EXPECT_EQ(d.size(), 24u) << d;
  EXPECT_EQ(d[3], ' ');
  EXPECT_EQ(d[13], ':');
}

TEST(OsProcess, IdIsTheRealOne) { EXPECT_EQ(os::process_id(), int(getpid())); }

TEST_F(InTempDir, FullAndShortPath) {
  write("a.txt", "x");
  EXPECT_EQ(os::full_path("a.txt"), (fs::current_path() / "a.txt").string());
  // No folder "sub" exists here, so the dots must be folded without asking the disk.
  EXPECT_EQ(os::full_path("./sub/../a.txt"), (fs::current_path() / "a.txt").string());
  std::string s;
  EXPECT_TRUE(os::short_path("a.txt", s));
  EXPECT_EQ(s, "a.txt");
  EXPECT_FALSE(os::short_path("missing.txt", s));
  EXPECT_FALSE(os::short_path("", s));
}

TEST_F(InTempDir, RemoveMatchingDeletesOnlyMatchingFiles) {
  for (const char* n : {"xy.4242", "sva.4242", "TRAS.4242", "xy.4243", "xy.42420", "keep.txt"}) write(n, "x");
  fs::create_directory("dir.4242");  // folders are never deleted
  // Three names end in ".4242". The folder matches too, but is neither deleted nor counted, and
  // "xy.42420" has a digit too many.
  EXPECT_EQ(os::remove_matching("*.4242"), 3);
  EXPECT_FALSE(fs::exists("xy.4242"));
  EXPECT_FALSE(fs::exists("TRAS.4242"));
  EXPECT_TRUE(fs::exists("xy.4243"));
  EXPECT_TRUE(fs::exists("xy.42420"));
  EXPECT_TRUE(fs::exists("keep.txt"));
  EXPECT_TRUE(fs::exists("dir.4242"));
  // A pattern with a folder is matched in that folder.
  fs::create_directory("sub");
  write("sub/a.1", "x");
  write("a.1", "x");
  EXPECT_EQ(os::remove_matching("sub/*.1"), 1);
  EXPECT_TRUE(fs::exists("a.1"));
  EXPECT_EQ(os::remove_matching("nothing.*"), 0);
}

TEST_F(InTempDir, HostileNamesAreCopiedAndDeletedExactly) {
  const std::string names[] = {"a b.txt", "q\"uo'te.txt", "semi;colon.txt", "$(touch pwned).txt",
                               "-dash.txt", "star*.txt"};
  for (const std::string& n : names) {
    write(n, "data of " + n);
    std::string reason;
    std::string copy = "copy of " + n;
    ASSERT_TRUE(os::copy_file(n, copy, reason)) << n << ": " << reason;
    EXPECT_EQ(read(copy), "data of " + n);
    EXPECT_TRUE(os::remove_file(copy));
    EXPECT_TRUE(os::remove_file(n));
    EXPECT_FALSE(fs::exists(n));
  }
  // A shell given the name with "touch pwned" in it would have made this file.
  EXPECT_FALSE(fs::exists("pwned"));
  EXPECT_TRUE(fs::is_empty(fs::current_path()));
}

TEST_F(InTempDir, CopyOverwritesAndAFailedCopyKeepsTheSource) {
  write("src.txt", "new");
  write("dst.txt", "old contents");
  std::string reason;
  ASSERT_TRUE(os::copy_file("src.txt", "dst.txt", reason));
  EXPECT_EQ(read("dst.txt"), "new");

  // The destination must not be emptied before the source is known to open, or "new" would be lost
  // here.
  EXPECT_FALSE(os::copy_file("missing.txt", "dst.txt", reason));
  EXPECT_FALSE(reason.empty());
  EXPECT_EQ(read("dst.txt"), "new");
  EXPECT_FALSE(os::copy_file("src.txt", "no/such/dir/x.txt", reason));
  // Opening one file as both source and destination could truncate it before it is read, so a copy
  // onto itself is refused.
  EXPECT_FALSE(os::copy_file("src.txt", "src.txt", reason));
  EXPECT_EQ(read("src.txt"), "new");
}

TEST_F(InTempDir, RunProgramWithAnArgumentList) {
  // Each argument reaches the program as it is: no shell splits or expands it.
  os::RunResult r = os::run_program({"touch", "a b;c", "$(x)", "*"});
  EXPECT_EQ(r.start_error, 0);
  EXPECT_EQ(r.exit_status, 0);
  EXPECT_TRUE(fs::exists("a b;c"));
  EXPECT_TRUE(fs::exists("$(x)"));
  EXPECT_TRUE(fs::exists("*"));
  EXPECT_EQ(os::run_program({"false"}).exit_status, 1);
  // A program that ran and failed has its own exit status, as "false" gives 1; one that never
  // started has ENOENT and -1. An empty list counts as not found.
  os::RunResult missing = os::run_program({"varlo-no-such-program"});
  EXPECT_EQ(missing.start_error, ENOENT);
  EXPECT_EQ(missing.exit_status, -1);
  EXPECT_EQ(os::run_program({}).start_error, ENOENT);
}
