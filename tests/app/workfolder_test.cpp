// One run per working folder: a run holds its folder with a lock file naming its
// process; a second run finds it held, says so and ends without touching the folder;
// a lock whose process is gone is taken over, and every end of a run releases it.
#include <gtest/gtest.h>

#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "../common/file_text.h"
#include "../common/gone_process.h"
#include "program_fixture.h"
#include "files/asksalva.h"
#include "model/datab.h"
#include "platform/os.h"

namespace fs = std::filesystem;
using platform::script_keys;
using platform::script_ui;

namespace {

using test_common::slurp;

// Every file of the folder with its bytes.
std::map<std::string, std::string> contents(const fs::path& dir) {
  std::map<std::string, std::string> r;
  for (const auto& e : fs::recursive_directory_iterator(dir))
    if (e.is_regular_file()) r[fs::relative(e.path(), dir).string()] = slurp(e.path());
  return r;
}

const std::string LOCK(platform::os::WORKING_FOLDER_LOCK);

// A run of an ordinary user in a forked process: as root, the process first drops to
// the unprivileged "nobody" (root would open a read-only file for writing all the
// same). It takes the folder, says 'y' or 'n' (or 'x' when it could not drop to
// "nobody") on READY[1], and holds what it took until QUIT is closed. Returns the process.
pid_t ordinary_run(const int ready[2], const int quit[2]) {
  const pid_t pid = ::fork();
  if (pid != 0) return pid;
  ::close(quit[1]);
  const int out = ready[1];
  const uid_t nobody = 65534;
  char c = 'x';
  if (::geteuid() != 0 || (::setgroups(0, nullptr) == 0 && ::setresgid(nobody, nobody, nobody) == 0 &&
                           ::setresuid(nobody, nobody, nobody) == 0))
    c = platform::os::take_working_folder() ? 'y' : 'n';
  if (::write(out, &c, 1) == 1) static_cast<void>(::read(quit[0], &c, 1));
  ::_exit(0);
}

class WorkFolder : public program_fx::ProgramTest {
 protected:
  WorkFolder() : ProgramTest("varlo_workfolder_") {}
  void SetUp() override {
    ProgramTest::SetUp();
    fs::copy_file(fs::path(VARLO_FIXTURES) / "quadrilatero.vrl", dir_ / std::string(NOME_ULTIMO));
  }
};

}  // namespace

// Another process holds the folder as a run does: the program started there shows one
// message naming the folder and ends, and the folder is as it was, the previous run's
// mechanism unread. Once that process is gone, its lock is taken over.
TEST_F(WorkFolder, ASecondRunEndsAtOnceAndALockWhoseProcessIsGoneIsTakenOver) {
  int ready[2], quit[2];
  ASSERT_EQ(::pipe(ready), 0);
  ASSERT_EQ(::pipe(quit), 0);
  const pid_t other = ::fork();
  ASSERT_GE(other, 0);
  if (other == 0) {
    // The other run: it holds the folder until told to go (the end of the pipe), and
    // goes without releasing it.
    ::close(quit[1]);
    char c = platform::os::take_working_folder() ? 'y' : 'n';
    if (::write(ready[1], &c, 1) == 1) static_cast<void>(::read(quit[0], &c, 1));
    ::_exit(0);
  }
  char c = 0;
  ASSERT_EQ(::read(ready[0], &c, 1), 1);
  ASSERT_EQ(c, 'y');
  EXPECT_EQ(slurp(LOCK), std::to_string(other) + "\n");
  const auto before = contents(dir_);
  platform::set_input_hook([](platform::InputWait w) { script_keys().on_wait(int(w)); });
  EXPECT_TRUE(program_fx::run_program());  // ended by itself
  ASSERT_EQ(script_ui().shown.size(), 1u);
  EXPECT_EQ(script_ui().shown[0].kind, "box");
  EXPECT_EQ(script_ui().shown[0].text, "La directory di lavoro\n" + fs::current_path().string() +
                                           "\ne' gia' usata da un'altra copia di VARLO in esecuzione.\n"
                                           "Il programma termina.");
  EXPECT_TRUE(platform::exit_requested());
  EXPECT_EQ(DATAB.NNODI(1), 0);
  EXPECT_EQ(contents(dir_), before);

  // The other run is gone, its lock file left behind: the next run takes the folder,
  // reloads the previous mechanism, and leaves no lock when it ends.
  ::close(quit[1]);
  int status = 0;
  ASSERT_EQ(::waitpid(other, &status, 0), other);
  ::close(ready[0]);
  ::close(ready[1]);
  ::close(quit[0]);
  ASSERT_TRUE(fs::exists(LOCK));
  fresh();
  std::string during;
  platform::set_input_hook([&](platform::InputWait w) {
    if (during.empty()) during = slurp(LOCK);
    script_keys().on_wait(int(w));
  });
  EXPECT_FALSE(program_fx::run_program());  // waiting for a command when the script ran out
  EXPECT_EQ(during, std::to_string(::getpid()) + "\n");
  EXPECT_EQ(DATAB.NNODI(1), 4);
  EXPECT_FALSE(fs::exists(LOCK));
}

// Runs one after the other in one folder and one process, as tests run: each takes
// the folder and releases it, whether it ends with E or with the script run out.
TEST_F(WorkFolder, RunsOneAfterTheOtherEachTakeAndReleaseTheFolder) {
  fs::remove(std::string(NOME_ULTIMO));  // no mechanism: E ends without a question
  for (const bool with_e : {false, true, false}) {
    SCOPED_TRACE(with_e ? "E" : "script run out");
    fresh();
    platform::set_input_hook([](platform::InputWait w) { script_keys().on_wait(int(w)); });
    if (with_e) script_keys().key('E');
    EXPECT_EQ(program_fx::run_program(), with_e);
    EXPECT_TRUE(shown(" G > "));  // the run started
    EXPECT_FALSE(shown("e' gia' usata"));
    EXPECT_FALSE(fs::exists(LOCK));
  }
}

// A lock file the user may not write (read-only, or another user's) is locked
// read-only: a second run of an ordinary user finds the folder held. Only where no
// lock file exists or can be made do the runs go without one.
TEST_F(WorkFolder, ALockFileTheUserMayNotWriteStillHoldsTheFolder) {
  struct Case {
    const char* what;
    int mode;           // of the lock file there; -1: none
    int folder;         // mode of the working folder during the runs
    bool second_takes;  // the second run takes the folder
  };
  const Case cases[] = {
      {"read-only lock file", 0444, 0755, false},
      {"lock file of another user", 0644, 0755, false},  // as root: the runs are "nobody"
      {"no lock file, and none can be made", -1, 0555, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove(LOCK);
    if (c.mode >= 0) {
      std::ofstream(LOCK) << "1\n";
      fs::permissions(LOCK, fs::perms(c.mode));
    }
    ::chmod(dir_.c_str(), mode_t(c.folder));
    int ready[2], quit[2];
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(quit), 0);
    const pid_t first = ordinary_run(ready, quit);
    char a = 0, b = 0;
    ASSERT_EQ(::read(ready[0], &a, 1), 1);
    const pid_t second = ordinary_run(ready, quit);
    ASSERT_EQ(::read(ready[0], &b, 1), 1);
    ::close(quit[1]);
    int status = 0;
    ASSERT_EQ(::waitpid(first, &status, 0), first);
    ASSERT_EQ(::waitpid(second, &status, 0), second);
    for (int fd : {ready[0], ready[1], quit[0]}) ::close(fd);
    ::chmod(dir_.c_str(), 0755);
    EXPECT_EQ(a, 'y');
    EXPECT_EQ(b, c.second_takes ? 'y' : 'n');
  }
}

// What runs killed during their saves left is removed at the next start, from the
// working folder and from the archive folder; the files of a run that lives (another
// folder's run may save into the same archive folder) stay, and so does every name the
// program does not make.
TEST_F(WorkFolder, TheStartRemovesWhatKilledRunsLeftAndNothingElse) {
  const std::string dead = std::to_string(test_common::gone_pid());
  const std::string live = std::to_string(::getppid());
  const fs::path arch = dir_ / "arch";
  const std::vector<fs::path> gone = {
      "~-Ultimo-.vrl." + dead + ".3.tmp", "~legge.swp." + dead + ".0.tmp",
      "~~legge.swp." + dead + ".0.tmp." + dead + ".1.tmp", "TRAS." + dead, "il03." + dead,
      arch / ("~old.vrl." + dead + ".3.tmp")};
  const std::vector<fs::path> stay = {"TRAS." + live, "~legge.swp." + live + ".0.tmp", "notes." + dead,
                                      "exec" + dead + ".dbg", arch / ("~old.vrl." + live + ".3.tmp"),
                                      arch / ("old.vrl." + dead)};
  for (const auto& list : {gone, stay})
    for (const fs::path& p : list) std::ofstream(p) << "x";
  platform::set_input_hook([](platform::InputWait w) { script_keys().on_wait(int(w)); });
  EXPECT_FALSE(program_fx::run_program());  // waiting for a command when the script ran out
  EXPECT_TRUE(shown(" G > "));
  for (const fs::path& p : gone) EXPECT_FALSE(fs::exists(p)) << p;
  for (const fs::path& p : stay) EXPECT_TRUE(fs::exists(p)) << p;
}
