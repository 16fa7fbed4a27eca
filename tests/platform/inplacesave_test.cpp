// The save over a file where it stands (a file with a second name) as a rollback
// journal: a whole copy of the old content is on the disk before a byte changes, and
// brings it back after a failure or a kill; the message tells what stays.
#include <gtest/gtest.h>

#include <grp.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../common/file_text.h"
#include "app/fileio.h"
#include "platform/units.h"

namespace fs = std::filesystem;
using test_common::slurp;
using test_common::spit;

namespace {

// N bytes of a pattern that differs from one KEY to another at every byte.
std::string pattern(std::size_t n, char key) {
  std::string s(n, '\0');
  for (std::size_t i = 0; i < n; ++i) s[i] = char('a' + (i * 7 + std::size_t(key)) % 26);
  return s;
}

// The files of the folder whose names begin with "~": the run's own.
std::vector<fs::path> own_files() {
  std::vector<fs::path> r;
  for (const auto& e : fs::directory_iterator("."))
    if (e.path().filename().string().front() == '~') r.push_back(e.path());
  return r;
}

// f.txt holding OLD, with a second name g.txt: a rename would split them, so it is
// saved in place.
void linked_file(const std::string& old) {
  spit("f.txt", old);
  fs::create_hard_link("f.txt", "g.txt");
}

// The two whole-file writers, with the number of the write that goes over the file
// between its first piece and the rest.
struct Writer {
  const char* name;
  int (*save)(const std::string& text);
  int over_write;
};

constexpr std::size_t LINE = 100;

int unit_save(const std::string& text) {
  if (fio::open(3, "f.txt") != 0) return -1;
  for (std::size_t at = 0; at < text.size(); at += LINE) fio::write_line(3, text.substr(at, LINE - 1));
  return fio::close(3);
}

// TEXT as lines of LINE bytes, as unit_save writes it.
std::string as_lines(const std::string& text) {
  std::string r;
  for (std::size_t at = 0; at < text.size(); at += LINE) r += text.substr(at, LINE - 1) + "\n";
  return r;
}

int file_save(const std::string& text) { return fio::write_file("f.txt", as_lines(text)); }

const std::size_t SIZE = 200 * 1000;
const Writer writers[] = {{"a unit", unit_save, int(SIZE / LINE) + 1}, {"write_file", file_save, 2}};

}  // namespace

// A run killed between two writes over the file leaves the file part new, part old, and
// the synced copy of the old content: putting the copy back gives the old file byte for
// byte, under both names, and removes the copy.
TEST(InPlaceSave, AKilledSaveLeavesACopyThatPutsTheOldContentBack) {
  for (const Writer& w : writers) {
    SCOPED_TRACE(w.name);
    const std::string old = pattern(SIZE, 'o');
    linked_file(old);
    const pid_t child = ::fork();
    if (child == 0) {
      fio::inject_fault(fio::Fault::Halt, w.over_write, 0);
      ::_exit(w.save(pattern(SIZE, 'n')) == 0 ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, WUNTRACED), child);
    ASSERT_TRUE(WIFSTOPPED(status));
    const std::string cut = slurp("f.txt");
    ::kill(child, SIGKILL);
    ::waitpid(child, &status, 0);
    const std::string fresh = as_lines(pattern(SIZE, 'n'));
    // The first piece of 64 KB is new, the rest old.
    EXPECT_EQ(cut.substr(0, 65536), fresh.substr(0, 65536));
    EXPECT_EQ(cut.substr(65536), old.substr(65536));
    fs::path copy;
    for (const fs::path& p : own_files())
      if (slurp(p) == old) copy = p;
    ASSERT_FALSE(copy.empty()) << "no copy of the old content";
    EXPECT_EQ(fio::put_back_copy(copy, fs::absolute("f.txt")), 0);
    EXPECT_EQ(slurp("f.txt"), old);
    EXPECT_EQ(slurp("g.txt"), old);
    EXPECT_FALSE(fs::exists(copy));
    for (const fs::path& p : own_files()) fs::remove(p);  // the killed run's temporary
    fs::remove("f.txt");
    fs::remove("g.txt");
  }
}

// Each failure of an in-place save, and what the person is told: a write failing part
// way puts the old content back; a copy that cannot be made refuses the save before a
// byte changes; a put-back that fails too keeps the copy, and the message names it.
TEST(InPlaceSave, AFailureGivesTheOldContentBackOrKeepsItsCopyAndSaysWhich) {
  struct Case {
    const char* what;
    fio::Fault where;
    bool at_over_write;  // the fault's write is the one over the file
    bool old_kept;       // the file holds its old content after the failure
  };
  static const Case cases[] = {
      {"a write part way", fio::Fault::Write, true, true},
      {"no room for the copy", fio::Fault::Copy, false, true},
      {"a write part way, and the put-back", fio::Fault::PutBack, true, false},
  };
  for (const Case& c : cases) {
    for (const Writer& w : writers) {
      SCOPED_TRACE(testing::Message() << c.what << ", " << w.name);
      const std::string old = pattern(SIZE, 'o');
      linked_file(old);
      fio::inject_fault(c.where, c.at_over_write ? w.over_write : 0, ENOSPC);
      EXPECT_NE(w.save(pattern(SIZE, 'n')), 0);
      fio::inject_fault(fio::Fault::None, 0, 0);
      EXPECT_EQ(fio::last_error(), ENOSPC);
      const std::string told = TESTO_NON_SCRITTO("f.txt");
      const std::vector<fs::path> left = own_files();
      if (c.old_kept) {
        EXPECT_EQ(slurp("f.txt"), old);
        EXPECT_EQ(slurp("g.txt"), old);
        EXPECT_TRUE(left.empty());
        EXPECT_EQ(fio::kept_copy("f.txt"), "");
        EXPECT_EQ(told, "Il file f.txt non e' stato scritto (disco pieno): resta com'era.");
      } else {
        EXPECT_NE(slurp("f.txt"), old);
        ASSERT_EQ(left.size(), 1u);
        EXPECT_EQ(slurp(left[0]), old);
        EXPECT_EQ(fio::kept_copy("f.txt"), fs::absolute(left[0]).lexically_normal().string());
        EXPECT_EQ(told, "Il file f.txt non e' stato scritto (disco pieno): potrebbe essere tronco; il contenuto "
                        "di prima e' nel file " + fio::kept_copy("f.txt") + ".");
        // The next save of the file, whole, forgets the copy, which stays the person's.
        EXPECT_EQ(w.save("nuovo"), 0);
        EXPECT_EQ(fio::kept_copy("f.txt"), "");
        for (const fs::path& p : left) fs::remove(p);
      }
      fs::remove("f.txt");
      fs::remove("g.txt");
    }
  }
}

// A new file that could not be made is not said to stay as it was: it never existed.
TEST(InPlaceSave, ANewFileNotMadeIsToldSo) {
  fio::inject_fault(fio::Fault::Write, 1, ENOSPC);
  EXPECT_NE(fio::write_file("nuovo.txt", "testo\n"), 0);
  fio::inject_fault(fio::Fault::None, 0, 0);
  EXPECT_FALSE(fs::exists("nuovo.txt"));
  EXPECT_EQ(TESTO_NON_SCRITTO("nuovo.txt"), "Il file nuovo.txt non e' stato scritto (disco pieno) e non e' stato creato.");
}

// The old content is copied in pieces, never held whole: a save of a few bytes over a
// file of 64 MB raises the process's peak of memory by far less than the file.
TEST(InPlaceSave, ALargeFileIsNotReadIntoMemory) {
  constexpr std::size_t MB = 1 << 20;
  {
    std::ofstream f("f.txt", std::ios::binary);
    const std::string piece = pattern(MB, 'o');
    for (int i = 0; i < 64; ++i) f << piece;
  }
  fs::create_hard_link("f.txt", "g.txt");
  const pid_t child = ::fork();
  if (child == 0) {
    // The peak of the process's resident memory, in KB.
    auto peak = [] {
      std::ifstream s("/proc/self/status");
      for (std::string l; std::getline(s, l);)
        if (l.rfind("VmHWM:", 0) == 0) return std::stol(l.substr(6));
      return -1L;
    };
    const long before = peak();
    const int e = fio::write_file("f.txt", "nuovo\n");
    const long grew = peak() - before;
    ::_exit(e == 0 && before > 0 && grew < 16 * 1024 ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_EQ(slurp("g.txt"), "nuovo\n");
  EXPECT_TRUE(own_files().empty());
}

// A file that may be written but not read (mode 0200) and must be saved in place cannot
// be copied first: the save is refused, the file is not changed, and the reason is told.
// As root (who reads any file) the save runs as "nobody" in a folder of its own.
TEST(InPlaceSave, AFileThatCannotBeReadIsNotWrittenOver) {
  constexpr uid_t nobody = 65534;
  spit("f.txt", "old\n");
  fs::create_hard_link("f.txt", "g.txt");
  if (::geteuid() == 0) {
    ASSERT_EQ(::chown(".", nobody, nobody), 0);
    ASSERT_EQ(::chown("f.txt", nobody, nobody), 0);
  }
  ASSERT_EQ(::chmod("f.txt", 0200), 0);
  const pid_t child = ::fork();
  if (child == 0) {
    if (::geteuid() == 0 && (::setgroups(0, nullptr) != 0 || ::setresgid(nobody, nobody, nobody) != 0 ||
                             ::setresuid(nobody, nobody, nobody) != 0))
      ::_exit(2);
    const bool refused = fio::write_file("f.txt", "new\n") == fio::UNREADABLE &&
                         TESTO_NON_SCRITTO("f.txt") ==
                             "Il file f.txt non e' stato scritto (file che si puo' scrivere ma non leggere: non "
                             "se ne puo' tenere una copia): resta com'era.";
    ::_exit(refused && own_files().empty() ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  ASSERT_EQ(::chmod("f.txt", 0600), 0);
  EXPECT_EQ(slurp("g.txt"), "old\n");
}
