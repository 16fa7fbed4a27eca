// The save over a file where it stands (a file with a second name) as a rollback
// journal: a whole copy of the old content is on the disk before a byte changes, and
// brings it back after a failure or a kill; the message tells what stays.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "../common/file_text.h"
#include "../common/nobody.h"
#include "app/fileio.h"
#include "platform/os.h"
#include "platform/runrecord.h"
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

// f.txt holding OLD, with a second name g.txt, the person's choice: a rename would
// split them, so it is saved in place.
void linked_file(const std::string& old) {
  spit("f.txt", old);
  fs::create_hard_link("f.txt", "g.txt");
  fio::chosen_by_person("f.txt");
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
        // The copy stays, and the new content with it: together they tell the next start
        // the state the file is left in.
        ASSERT_EQ(left.size(), 2u);
        const fs::path copy = slurp(left[0]) == old ? left[0] : left[1];
        EXPECT_EQ(slurp(copy), old);
        EXPECT_EQ(fio::kept_copy("f.txt"), fs::absolute(copy).lexically_normal().string());
        EXPECT_EQ(told, "Il file f.txt non e' stato scritto (disco pieno): potrebbe essere tronco; il contenuto "
                        "di prima e' nel file " + fio::kept_copy("f.txt") + ".");
        // The next save of the file, whole, gives the copy up.
        EXPECT_EQ(w.save("nuovo"), 0);
        EXPECT_EQ(fio::kept_copy("f.txt"), "");
        EXPECT_TRUE(own_files().empty());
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
  fio::chosen_by_person("f.txt");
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
  spit("f.txt", "old\n");
  fs::create_hard_link("f.txt", "g.txt");
  fio::chosen_by_person("f.txt");
  if (::geteuid() == 0) {
    ASSERT_EQ(::chown(".", test_common::NOBODY, test_common::NOBODY), 0);
    ASSERT_EQ(::chown("f.txt", test_common::NOBODY, test_common::NOBODY), 0);
  }
  ASSERT_EQ(::chmod("f.txt", 0200), 0);
  const pid_t child = ::fork();
  if (child == 0) {
    if (!test_common::as_ordinary_user()) ::_exit(2);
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

// On a disk that grants no lock (every lock refused, as ENOLCK) another save could write
// the file at the same time: a save in place is refused with its reason, the file stays
// as it was under both names, and nothing is left beside it.
TEST(InPlaceSave, ASaveWithoutALockIsRefused) {
  // The names in the folder.
  const auto names = [] {
    std::vector<fs::path> r;
    for (const auto& e : fs::directory_iterator(".")) r.push_back(e.path().filename());
    std::sort(r.begin(), r.end());
    return r;
  };
  for (const Writer& w : writers) {
    SCOPED_TRACE(w.name);
    const std::string old = pattern(SIZE, 'o');
    linked_file(old);
    const std::vector<fs::path> before = names();
    fio::inject_fault(fio::Fault::Lock, 0, ENOLCK);
    EXPECT_NE(w.save(pattern(SIZE, 'n')), 0);
    fio::inject_fault(fio::Fault::None, 0, 0);
    EXPECT_EQ(fio::last_error(), fio::NO_LOCK);
    EXPECT_EQ(slurp("f.txt"), old);
    EXPECT_EQ(slurp("g.txt"), old);
    EXPECT_EQ(names(), before);
    EXPECT_EQ(TESTO_NON_SCRITTO("f.txt"),
              "Il file f.txt non e' stato scritto (il disco non permette di bloccare il file, e senza blocco non "
              "lo si salva sul posto): resta com'era.");
    fs::remove("f.txt");
    fs::remove("g.txt");
  }
}

namespace {

// The start of a run after a run killed in the middle of an in-place save.
class InPlaceStart : public ::testing::Test {
 protected:
  void TearDown() override {
    fio::close_all();
    platform::end_record();
  }
  // A run in a child process: it takes the working folder and its record (with every
  // put-back of the start failing where START_FAILS), does ACT, and is killed where it
  // stops: inside a save, by the Halt fault, or once ACT is done.
  static void killed_run(const std::function<void()>& act, bool start_fails = false) {
    const pid_t child = ::fork();
    if (child == 0) {
      if (start_fails) fio::inject_fault(fio::Fault::PutBack, 0, ENOSPC);
      if (platform::os::take_working_folder()) {
        platform::take_record();
        fio::inject_fault(fio::Fault::None, 0, 0);
        act();
      }
      ::raise(SIGSTOP);
      ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, WUNTRACED), child);
    EXPECT_TRUE(WIFSTOPPED(status));
    ::kill(child, SIGKILL);
    ::waitpid(child, &status, 0);
  }
  // A run killed between two writes of its save of NEW over f.txt.
  static void killed_save(const std::string& text) {
    killed_run([&] {
      fio::inject_fault(fio::Fault::Halt, 2, 0);
      file_save(text);
    });
  }
  // This run's start: what it tells the person.
  static std::vector<std::string> start() {
    EXPECT_TRUE(platform::os::take_working_folder());
    return platform::take_record();
  }
  // The absolute name the record gives P.
  static std::string named(const fs::path& p) { return (fs::canonical(".") / p).string(); }
  // The run's file among the folder's that holds TEXT; empty where none does.
  static fs::path holding(const std::string& text) {
    for (const fs::path& p : own_files())
      if (slurp(p) == text) return p;
    return {};
  }
};

// The content of a person's file.
const std::string BY_HAND = "scritto a mano\n";

}  // namespace

// A start after a run killed while it wrote over f.txt: the old content goes back only
// onto the file that run was writing, and only in a state that run can have left it in.
// A file that holds the new content whole (the save was done) or the old one is left, and
// the copy goes. Anything the person made of the file since is the person's: it stays,
// the copy stays listed, and the line names both; a second start names them again.
// Where the name no longer holds the file the run was writing (replaced, renamed away,
// removed), the line says too that the file's other names may hold it half saved.
TEST_F(InPlaceStart, TheOldContentGoesBackOnlyOverWhatTheKilledSaveLeft) {
  const std::string OLD = pattern(SIZE, 'o'), NEW = as_lines(pattern(SIZE, 'n'));
  enum Outcome { PUT_BACK, LEFT, KEPT, ELSEWHERE };  // ELSEWHERE: kept, the file not at its name
  struct Case {
    const char* what;
    std::function<void()> after;  // what the person does once the run is killed
    Outcome outcome;
    std::string file, link;  // what f.txt then holds ("" where missing); g.txt where put back
  };
  const Case cases[] = {
      {"nothing: the file half written", [] {}, PUT_BACK, OLD, OLD},
      {"nothing: the save was done", [&] { spit("f.txt", NEW); }, LEFT, NEW, NEW},
      {"nothing: the old content whole", [&] { spit("f.txt", OLD); }, LEFT, OLD, OLD},
      {"the file rewritten by hand", [] { spit("f.txt", BY_HAND); }, KEPT, BY_HAND, BY_HAND},
      {"a new file in its place",
       [] {
         fs::remove("f.txt");
         spit("f.txt", BY_HAND);
       },
       ELSEWHERE, BY_HAND, ""},
      {"another file renamed over it",
       [] {
         spit("h.txt", BY_HAND);
         fs::rename("h.txt", "f.txt");
       },
       ELSEWHERE, BY_HAND, ""},
      {"a link to a file of the person",
       [] {
         spit("h.txt", BY_HAND);
         fs::remove("f.txt");
         fs::create_symlink("h.txt", "f.txt");
       },
       ELSEWHERE, BY_HAND, ""},
      {"the file removed", [] { fs::remove("f.txt"); }, ELSEWHERE, "", ""},
      {"the file renamed away, and one made later",
       [] {
         fs::rename("f.txt", "f2.txt");
         spit("f.txt", BY_HAND);
       },
       ELSEWHERE, BY_HAND, ""},
      {"a whole save from another working folder",
       [] {
         fs::create_directory("altra");
         fs::current_path("altra");
         fio::write_file("../f.txt", BY_HAND);
         fs::current_path("..");
       },
       KEPT, BY_HAND, BY_HAND},
  };
  const std::string OTHER_NAMES = "altri nomi (collegamenti fisici) potrebbero tenerlo ancora salvato a meta'";
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path folder = fs::current_path() / ("caso" + std::to_string(++n));
    fs::create_directory(folder);
    fs::current_path(folder);
    // One case, ended early by a failed precondition of its own: the next case still runs.
    [&] {
      linked_file(OLD);
      killed_save(pattern(SIZE, 'n'));
      const fs::path copy = holding(OLD), fresh = holding(NEW);
      ASSERT_FALSE(copy.empty());
      ASSERT_FALSE(fresh.empty());
      c.after();
      const std::vector<std::string> said = start();
      if (c.file.empty()) {
        EXPECT_FALSE(fs::exists(fs::symlink_status("f.txt")));
      } else {
        EXPECT_EQ(slurp("f.txt"), c.file);
      }
      if (!c.link.empty()) {
        EXPECT_EQ(slurp("g.txt"), c.link);
      }
      if (c.outcome == KEPT || c.outcome == ELSEWHERE) {
        EXPECT_EQ(slurp(copy), OLD);
        ASSERT_EQ(said.size(), 1u);
        platform::end_record();
        const std::vector<std::string> again = start();
        ASSERT_EQ(again.size(), 1u);  // listed on
        for (const std::string& told : {said[0], again[0]}) {
          EXPECT_NE(told.find(named("f.txt")), std::string::npos) << told;
          EXPECT_NE(told.find(named(copy.filename())), std::string::npos) << told;
          EXPECT_EQ(told.find("com'era"), std::string::npos) << told;
          EXPECT_EQ(told.find("inesistente"), std::string::npos) << told;
          if (c.outcome == ELSEWHERE) {
            EXPECT_NE(told.find(OTHER_NAMES + "; il contenuto di prima del salvataggio e' in " +
                                named(copy.filename()) + "."),
                      std::string::npos)
                << told;
          } else {
            EXPECT_EQ(told.find("collegamenti fisici"), std::string::npos) << told;
          }
        }
      } else {
        EXPECT_TRUE(own_files().empty());
        if (c.outcome == PUT_BACK) {
          EXPECT_EQ(said, std::vector<std::string>{"Il file " + named("f.txt") + " era rimasto a meta' di un "
                                                   "salvataggio: e' stato rimesso com'era."});
        } else {
          EXPECT_TRUE(said.empty()) << said[0];
        }
      }
    }();
    platform::end_record();
    fs::current_path("..");
  }
}

// A run killed between two writes over the file leaves the file part new, part old, and
// the synced copy of the old content: the next start puts the copy back, the old file
// byte for byte under both names, and removes the copy and the new content's file. So
// also on a disk that grants no lock: no save in place can be writing the file there.
TEST_F(InPlaceStart, AKilledSaveLeavesACopyThatPutsTheOldContentBack) {
  int n = 0;
  for (const bool locks : {true, false}) {
    for (const Writer& w : writers) {
      SCOPED_TRACE(testing::Message() << w.name << (locks ? "" : ", on a disk that grants no lock"));
      const fs::path folder = fs::current_path() / ("caso" + std::to_string(++n));
      fs::create_directory(folder);
      fs::current_path(folder);
      const std::string old = pattern(SIZE, 'o');
      linked_file(old);
      killed_run([&] {
        fio::inject_fault(fio::Fault::Halt, w.over_write, 0);
        w.save(pattern(SIZE, 'n'));
      });
      const std::string cut = slurp("f.txt"), fresh = as_lines(pattern(SIZE, 'n'));
      // The first piece of 64 KB is new, the rest old.
      EXPECT_EQ(cut.substr(0, 65536), fresh.substr(0, 65536));
      EXPECT_EQ(cut.substr(65536), old.substr(65536));
      EXPECT_FALSE(holding(old).empty()) << "no copy of the old content";
      EXPECT_TRUE(platform::os::take_working_folder());
      if (!locks) fio::inject_fault(fio::Fault::Lock, 0, ENOLCK);
      const std::vector<std::string> said = platform::take_record();
      fio::inject_fault(fio::Fault::None, 0, 0);
      EXPECT_EQ(said, std::vector<std::string>{"Il file " + named("f.txt") +
                                               " era rimasto a meta' di un salvataggio: e' stato rimesso com'era."});
      EXPECT_EQ(slurp("f.txt"), old);
      EXPECT_EQ(slurp("g.txt"), old);
      EXPECT_TRUE(own_files().empty());
      platform::end_record();
      fs::current_path("..");
    }
  }
}

// A save whose write and put-back fail (a full disk) keeps the copy; the person frees
// room and saves the file again, whole, in that run or in the next, whose start could
// not put the copy back either: the whole save gives the copy up, and the start after
// it leaves the file as saved.
TEST_F(InPlaceStart, AWholeSaveAfterAFailedOneStays) {
  const std::string OLD = pattern(SIZE, 'o'), WHOLE = pattern(SIZE / 2, 'w');
  for (const bool next_run : {false, true}) {
    SCOPED_TRACE(next_run ? "saved again in the next run" : "saved again in the same run");
    const fs::path folder = fs::current_path() / (next_run ? "dopo" : "stessa");
    fs::create_directory(folder);
    fs::current_path(folder);
    linked_file(OLD);
    const auto failed_then_whole = [&] {
      fio::inject_fault(fio::Fault::PutBack, 2, ENOSPC);
      if (file_save(pattern(SIZE, 'n')) == 0 || fio::kept_copy("f.txt").empty()) return;
      fio::inject_fault(fio::Fault::None, 0, 0);
      if (!next_run) file_save(WHOLE);
    };
    killed_run(failed_then_whole);
    if (next_run) killed_run([&] { file_save(WHOLE); }, true);
    EXPECT_TRUE(start().empty());
    EXPECT_EQ(slurp("f.txt"), as_lines(WHOLE));
    EXPECT_EQ(slurp("g.txt"), as_lines(WHOLE));
    EXPECT_TRUE(own_files().empty());
    platform::end_record();
    fs::current_path("..");
  }
}

// Two runs in two working folders save over one file with two names at once, the first
// stopped in the middle of its write: the second waits for it and then saves whole, or,
// where the first holds the file longer than the wait, is refused with its reason and
// changes nothing. Each file is one save's, whole.
TEST_F(InPlaceStart, TwoSavesInPlaceAtOnceAreEachWhole) {
  const std::string A = pattern(SIZE, 'a'), B = pattern(SIZE, 'b');
  for (const bool first_ends : {true, false}) {
    SCOPED_TRACE(first_ends ? "the first ends while the second waits" : "the first holds the file too long");
    linked_file(pattern(SIZE, 'o'));
    const std::string target = fs::absolute("f.txt").string();
    // A run in folder DIR that saves TEXT over the file: its exit status tells how.
    const auto run = [&](const char* dir, const std::string& text, bool halt) {
      const pid_t child = ::fork();
      if (child == 0) {
        fs::create_directory(dir);
        fs::current_path(dir);
        if (!platform::os::take_working_folder()) ::_exit(3);
        platform::take_record();
        if (halt) fio::inject_fault(fio::Fault::Halt, 2, 0);
        const int e = fio::write_file(target, as_lines(text));
        if (e == 0) ::_exit(0);
        const bool told = e == fio::IN_USE && TESTO_NON_SCRITTO(target) ==
                                                  "Il file " + target + " non e' stato scritto (il file e' in uso "
                                                  "da un altro salvataggio): resta com'era.";
        ::_exit(told ? 1 : 2);
      }
      return child;
    };
    const pid_t first = run("a", A, true);
    int status = 0;
    ASSERT_EQ(::waitpid(first, &status, WUNTRACED), first);
    ASSERT_TRUE(WIFSTOPPED(status));
    const pid_t second = run("b", B, false);
    int second_status = 0;
    if (first_ends) {
      ::usleep(500 * 1000);
    } else {
      ASSERT_EQ(::waitpid(second, &second_status, 0), second);
    }
    ::kill(first, SIGCONT);
    ASSERT_EQ(::waitpid(first, &status, 0), first);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    if (first_ends) {
      ASSERT_EQ(::waitpid(second, &second_status, 0), second);
    }
    ASSERT_TRUE(WIFEXITED(second_status));
    EXPECT_EQ(WEXITSTATUS(second_status), first_ends ? 0 : 1);
    EXPECT_EQ(slurp("f.txt"), as_lines(first_ends ? B : A));
    EXPECT_EQ(slurp("g.txt"), slurp("f.txt"));
    fs::remove("f.txt");
    fs::remove("g.txt");
  }
}

// The copy of a killed save stands on a disk that is not mounted at the start (its
// folder is missing): its line stays listed, and the start says where the copy is.
TEST_F(InPlaceStart, ACopyOnADiskNotMountedStaysListedAndNamed) {
  fs::create_directory("disco");
  fs::current_path("disco");
  linked_file(pattern(SIZE, 'o'));
  fs::current_path("..");
  killed_run([] {
    fio::inject_fault(fio::Fault::Halt, 2, 0);
    fio::write_file("disco/f.txt", as_lines(pattern(SIZE, 'n')));
  });
  std::string copy;
  for (const auto& e : fs::directory_iterator("disco"))
    if (e.path().filename().string().front() == '~' && slurp(e.path()) == pattern(SIZE, 'o'))
      copy = (fs::canonical("disco") / e.path().filename()).string();
  ASSERT_FALSE(copy.empty());
  fs::rename("disco", "staccato");
  const std::vector<std::string> said = start();
  ASSERT_EQ(said.size(), 1u);
  EXPECT_NE(said[0].find(copy), std::string::npos) << said[0];
  EXPECT_NE(said[0].find("disco che ora non c'e'"), std::string::npos) << said[0];
  // Listed on in the record, also past the end of the run, for the start that finds
  // the disk again and puts the old content back.
  EXPECT_NE(slurp(std::string(platform::os::WORKING_FOLDER_LOCK)).find(copy), std::string::npos);
  platform::end_record();
  EXPECT_NE(slurp(std::string(platform::os::WORKING_FOLDER_LOCK)).find(copy), std::string::npos);
  fs::rename("staccato", "disco");
  const std::vector<std::string> back = start();
  ASSERT_EQ(back.size(), 1u);
  EXPECT_NE(back[0].find("rimesso com'era"), std::string::npos) << back[0];
  EXPECT_EQ(slurp("disco/f.txt"), pattern(SIZE, 'o'));
}
