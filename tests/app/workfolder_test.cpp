// One run per working folder: a run locks its folder and keeps its record in a lock
// file naming its process, where that file is its own; a second run finds the folder
// held, says so and ends without touching it; a lock whose process is gone is taken
// over, and every end of a run releases it.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "../common/file_text.h"
#include "../common/gone_process.h"
#include "../common/nobody.h"
#include "../common/record_lines.h"
#include "program_fixture.h"
#include "app/scratch.h"
#include "files/asksalva.h"
#include "model/datab.h"
#include "platform/os.h"
#include "platform/runrecord.h"
#include "platform/script/script_file.h"
#include "platform/units.h"
#include "platform/wholefile.h"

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
  char c = 'x';
  if (test_common::as_ordinary_user()) c = platform::os::take_working_folder() ? 'y' : 'n';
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
  // The program started here, A W saving its mechanism as FILE, and the script's end.
  static void save_with_AW(const fs::path& file) {
    const std::string script[] = {"key A", "key W", "file " + file.string(), "ext Enter", "key G"};
    for (const std::string& l : script) {
      std::string error;
      ASSERT_TRUE(platform::queue_script_line(l, error)) << l << ": " << error;
    }
    platform::set_input_hook([](platform::InputWait w) { script_keys().on_wait(int(w)); });
    EXPECT_FALSE(program_fx::run_program());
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
    platform::take_record();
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
  // reloads the previous mechanism, and removes the lock file, which lists nothing at
  // its end, though another run made it.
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
  // The record begins with the run's process number; the files it made follow.
  EXPECT_EQ(during.substr(0, during.find('\n') + 1), std::to_string(::getpid()) + "\n");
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

// The folder itself is locked, whatever stands at the lock file's name: a read-only
// lock file, another user's, a link to a file or to nothing, or none where none can be
// made: a second run of an ordinary user finds the folder held. Only where no lock is
// to be had do the runs go on side by side.
TEST_F(WorkFolder, WhateverStandsAtTheLockFilesNameTheFolderIsHeld) {
  struct Case {
    const char* what;
    int mode;           // of the lock file there; -1: none
    const char* link;   // what the lock file links to, instead
    int folder;         // mode of the working folder during the runs
    int refused;        // every lock refused with this errno; 0: none
    bool second_takes;  // the second run takes the folder
  };
  const Case cases[] = {
      {"read-only lock file", 0444, nullptr, 0755, 0, false},
      {"lock file of another user", 0644, nullptr, 0755, 0, false},  // as root: the runs are "nobody"
      {"a link to a file of the person", -1, "notes.txt", 0755, 0, false},
      {"a link to nothing", -1, "nessuno", 0755, 0, false},
      {"no lock file, and none can be made", -1, nullptr, 0555, 0, false},
      {"no lock to be had", -1, nullptr, 0755, ENOLCK, true},
  };
  test_common::spit("notes.txt", "the person's notes\n");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove(LOCK);
    if (c.mode >= 0) {
      std::ofstream(LOCK) << "1\n";
      fs::permissions(LOCK, fs::perms(c.mode));
    }
    if (c.link) fs::create_symlink(c.link, LOCK);
    ::chmod(dir_.c_str(), mode_t(c.folder));
    fio::inject_fault(c.refused ? fio::Fault::Lock : fio::Fault::None, 0, c.refused);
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
    fio::inject_fault(fio::Fault::None, 0, 0);
    ::chmod(dir_.c_str(), 0755);
    EXPECT_EQ(a, 'y');
    EXPECT_EQ(b, c.second_takes ? 'y' : 'n');
    EXPECT_EQ(slurp("notes.txt"), "the person's notes\n");
  }
}

// A run killed as it worked leaves its scratch files, the temporary of a save into the
// archive and its lock with the record of them: the next run removes exactly what that
// record lists, where name and identity still match. A person's files of the same
// shapes beside them, one the person put in place of a listed file, and names with the
// process numbers of runs that are gone stay byte for byte.
TEST_F(WorkFolder, TheStartRemovesWhatAKilledRunMadeAndNothingElse) {
  const fs::path arch = dir_ / "arch";
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t killed = ::fork();
  ASSERT_GE(killed, 0);
  if (killed == 0) {
    char c = 'n';
    if (platform::os::take_working_folder()) {
      platform::take_record();
      INIT_SCRATCH_NAMES();
      bool ok = true;
      for (const std::string& n : {NOMETRAS.str(), NOMEXY.str(), std::string("sol.dat"), LAW_FILE_PREFIX(3) + PID.str()})
        ok = ok && fio::open_in_place(1, n) == 0 && fio::write_line(1, "of the run") == 0 && fio::close(1) == 0;
      const fs::path t = arch / ("~old.vrl." + std::to_string(::getpid()) + ".3.tmp");
      const int fd = ::open(t.c_str(), O_RDWR | O_CREAT | O_EXCL, 0600);
      ok = ok && fd >= 0 && platform::record_made(t, fd, platform::Made::Temporary) == 0;
      if (ok) c = 'y';
    }
    if (::write(ready[1], &c, 1) == 1) ::pause();
    ::_exit(0);
  }
  char c = 0;
  ASSERT_EQ(::read(ready[0], &c, 1), 1);
  ::kill(killed, SIGKILL);
  int status = 0;
  ASSERT_EQ(::waitpid(killed, &status, 0), killed);
  ::close(ready[0]);
  ::close(ready[1]);
  ASSERT_EQ(c, 'y');

  const std::string dead = std::to_string(killed), gone = std::to_string(test_common::gone_pid());
  const std::vector<fs::path> made = {"TRAS." + dead, "il03." + dead, arch / ("~old.vrl." + dead + ".3.tmp")};
  ASSERT_TRUE(fs::exists("sol.dat"));
  for (const fs::path& p : made) ASSERT_TRUE(fs::exists(p)) << p;
  // The person's: the listed "xy." file replaced, and files of the program's shapes.
  fs::remove("xy." + dead);
  std::vector<fs::path> stay = {"xy." + dead, "notes.txt", arch / ("old.vrl." + dead), arch / ("~bozza.txt." + dead + ".1.tmp")};
  for (const std::string& n : {dead, gone})
    for (const std::string& f : {"dati." + n, "tmp." + n, "varlo." + n, "il01." + n, "TRAS." + n + "0", "notes." + n,
                                 "exec" + n + ".dbg", "~legge.swp." + n + ".0.tmp", "~~legge.swp." + n + ".0.tmp." + n + ".1.tmp"})
      if (std::find(made.begin(), made.end(), fs::path(f)) == made.end()) stay.push_back(f);
  for (const fs::path& p : stay) test_common::spit(p.string(), "of the person: " + p.string());
  platform::set_input_hook([](platform::InputWait w) { script_keys().on_wait(int(w)); });
  EXPECT_FALSE(program_fx::run_program());  // waiting for a command when the script ran out
  EXPECT_TRUE(shown(" G > "));
  for (const fs::path& p : made) EXPECT_FALSE(fs::exists(p)) << p;
  for (const fs::path& p : stay) EXPECT_EQ(slurp(p), "of the person: " + p.string()) << p;
  // A fixed-name result is rewritten by each use and removed by no start, even listed.
  EXPECT_EQ(slurp("sol.dat"), "of the run\n");
}

// A run that lives keeps its files whatever the system tells of its process: a run in
// another process namespace names its temporary with a number that is no process here.
// Another run's first save into the same folder leaves that temporary alone.
TEST_F(WorkFolder, ALiveRunsTemporaryStaysWhenAnotherRunSavesBesideIt) {
  const fs::path arch = dir_ / "arch";
  fs::create_directory(dir_ / "altro");
  const fs::path theirs = arch / ("~bozza.txt." + std::to_string(test_common::gone_pid()) + ".0.tmp");
  int ready[2], quit[2];
  ASSERT_EQ(::pipe(ready), 0);
  ASSERT_EQ(::pipe(quit), 0);
  const pid_t live = ::fork();
  ASSERT_GE(live, 0);
  if (live == 0) {
    ::close(quit[1]);
    char c = 'n';
    if (::chdir((dir_ / "altro").c_str()) == 0 && platform::os::take_working_folder()) {
      platform::take_record();
      const int fd = ::open(theirs.c_str(), O_RDWR | O_CREAT | O_EXCL, 0600);
      if (fd >= 0 && fio::write_all(fd, "half a save", 11) == 0 &&
          platform::record_made(theirs, fd, platform::Made::Temporary) == 0)
        c = 'y';
    }
    if (::write(ready[1], &c, 1) == 1) static_cast<void>(::read(quit[0], &c, 1));
    ::_exit(0);
  }
  char c = 0;
  ASSERT_EQ(::read(ready[0], &c, 1), 1);
  ASSERT_EQ(c, 'y');
  save_with_AW(arch / "mech.vrl");
  EXPECT_TRUE(fs::exists(arch / "mech.vrl"));
  EXPECT_EQ(slurp(theirs), "half a save");
  ::close(quit[1]);
  int status = 0;
  ASSERT_EQ(::waitpid(live, &status, 0), live);
  for (int fd : {ready[0], ready[1], quit[0]}) ::close(fd);
}

namespace {

// A lock file there before the run (MODE, or -1 for none, owned by "nobody" where
// OTHER_USER), a run ended with E, and whether the lock file stays byte for byte.
struct LockAtEnd {
  const char* what;
  int mode;         // of the lock file there before the run; -1: none
  bool other_user;  // owned by "nobody"
  bool stays;       // byte for byte
};

// What stands at the lock file's name before a run that is never read nor written:
// MAKE puts it there.
struct NotOwnLock {
  const char* what;
  std::function<bool()> make;
};

class WorkFolderLock : public WorkFolder {
 protected:
  void lock_at_end(const LockAtEnd& c) {
    SCOPED_TRACE(c.what);
    fs::remove(std::string(NOME_ULTIMO));  // no mechanism: E ends without a question
    fs::remove(LOCK);
    if (c.mode >= 0) {
      test_common::spit(LOCK, "4242\n");
      fs::permissions(LOCK, fs::perms(c.mode));
      if (c.other_user) {
        ASSERT_EQ(::chown(LOCK.c_str(), test_common::NOBODY, test_common::NOBODY), 0);
      }
    }
    fresh();
    platform::set_input_hook([](platform::InputWait w) { script_keys().on_wait(int(w)); });
    script_keys().key('E');
    EXPECT_TRUE(program_fx::run_program());
    EXPECT_FALSE(shown("e' gia' usata"));
    EXPECT_EQ(fs::exists(LOCK), c.stays);
    if (c.stays) {
      EXPECT_EQ(slurp(LOCK), "4242\n");
    }
    EXPECT_EQ(shown("(e' di un altro utente)"), c.other_user);
  }

  // The start and E over what C puts at the lock file's name, the person's files
  // (PERSON) there: every one of them, the lock file and what it names stay as they were.
  void never_read_nor_written(const NotOwnLock& c) {
    SCOPED_TRACE(c.what);
    fs::remove(std::string(NOME_ULTIMO));  // no mechanism: E ends without a question
    fs::remove_all(LOCK);
    for (const auto& [p, text] : person_) {
      fs::remove(p);
      test_common::spit(p, text);
    }
    fs::permissions(notes_, fs::perms(0600));
    ASSERT_TRUE(c.make());
    const fs::file_status kind = fs::symlink_status(LOCK);
    const std::string bytes = fs::is_regular_file(kind) ? slurp(LOCK) : "";
    const fs::path link = fs::is_symlink(kind) ? fs::read_symlink(LOCK) : fs::path();

    // The start and E, in a process of their own: one that does not end, or ends on an
    // exception, is told apart from one that ends at once.
    const pid_t run = ::fork();
    ASSERT_GE(run, 0);
    if (run == 0) {
      fresh();
      platform::set_input_hook([](platform::InputWait w) { script_keys().on_wait(int(w)); });
      script_keys().key('E');
      ::_exit(program_fx::run_program() && !shown("e' gia' usata") ? 0 : 1);
    }
    int status = 0;
    for (int waited = 0; waited < 200 && ::waitpid(run, &status, WNOHANG) == 0; ++waited) ::usleep(50 * 1000);
    if (::waitpid(run, &status, WNOHANG) == 0) {
      ::kill(run, SIGKILL);
      ::waitpid(run, &status, 0);
      ADD_FAILURE() << "the start did not end";
    } else {
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    }
    for (const auto& [p, text] : person_) EXPECT_EQ(slurp(p), text) << p;
    EXPECT_EQ(fs::symlink_status(LOCK).type(), kind.type());
    if (fs::is_regular_file(kind)) {
      EXPECT_EQ(slurp(LOCK), bytes);
    }
    if (fs::is_symlink(kind)) {
      EXPECT_EQ(fs::read_symlink(LOCK), link);
    }
  }

  void SetUp() override {
    WorkFolder::SetUp();
    notes_ = dir_ / "notes.txt";
    mine_ = dir_ / "mia" / "lavoro.txt";
    theirs_ = dir_ / "suo.txt";
    newer_ = dir_ / "nuovo.txt";
    person_ = {{notes_, "the person's notes\n"},
               {mine_, "the person's work\n"},
               {theirs_, "of the other user\n"},
               {newer_, "new\n"}};
    fs::create_directory(mine_.parent_path());
  }
  fs::path notes_, mine_, theirs_, newer_;
  std::map<fs::path, std::string> person_;
};

}  // namespace

// A lock file that lists nothing at the run's end goes, whichever run made it, where it
// is the run's own record. One the run may not write (read-only) stays byte for byte.
TEST_F(WorkFolderLock, TheLockFileGoesWhereItIsTheRunsRecordAndListsNothing) {
  const LockAtEnd cases[] = {
      {"no lock file", -1, false, false},
      {"a lock file left by a run that is gone", 0644, false, false},
      {"a read-only lock file", 0444, false, true},
  };
  for (const LockAtEnd& c : cases) lock_at_end(c);
}

// Another user's lock file, read-only or not, stays byte for byte after a run, root's
// run included, and the start says whose it is.
TEST_F(WorkFolderLock, AnotherUsersLockFileStaysAsItWas) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root may give a file away to another user";
  const LockAtEnd cases[] = {
      {"another user's lock file", 0644, true, true},
      {"another user's read-only lock file", 0444, true, true},
  };
  for (const LockAtEnd& c : cases) lock_at_end(c);
}

// What stands at the lock file's name and is not a regular file of the run's user is
// never read as a record nor written: a link to a person's file, to /dev/zero or to
// nothing, a FIFO, a folder. The start and E end at once, and every file of the person,
// the lock file and what it names stay as they were.
TEST_F(WorkFolderLock, ALockFileNotTheRunsOwnIsNeverReadNorWritten) {
  const NotOwnLock cases[] = {
      {"a link to the person's file", [&] { return ::symlink(notes_.c_str(), LOCK.c_str()) == 0; }},
      {"a link to /dev/zero", [&] { return ::symlink("/dev/zero", LOCK.c_str()) == 0; }},
      {"a link to nothing", [&] { return ::symlink((dir_ / "nessuno").c_str(), LOCK.c_str()) == 0; }},
      {"a second name of the person's file", [&] { return ::link(notes_.c_str(), LOCK.c_str()) == 0; }},
      {"a FIFO", [&] { return ::mkfifo(LOCK.c_str(), 0644) == 0; }},
      {"a folder", [&] { return fs::create_directory(LOCK); }},
  };
  for (const NotOwnLock& c : cases) never_read_nor_written(c);
}

// Another user's lock file that lists the person's files (an old copy of its maker's
// for the person's private file, and a scratch file in the person's own folder, each
// with its true identity) is never read as a record nor written.
TEST_F(WorkFolderLock, AnotherUsersLockFileListingThePersonsFilesIsNeverRead) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root may give a file away to another user";
  never_read_nor_written({"another user's lock file listing the person's files", [&] {
                            if (::chown(theirs_.c_str(), test_common::NOBODY, test_common::NOBODY) != 0 ||
                                ::chown(newer_.c_str(), test_common::NOBODY, test_common::NOBODY) != 0)
                              return false;
                            test_common::spit(LOCK, "4242\n" + test_common::copy_line(theirs_, notes_, newer_) +
                                                        test_common::record_line('S', test_common::listed_file(mine_),
                                                                                 mine_));
                            return ::chown(LOCK.c_str(), test_common::NOBODY, test_common::NOBODY) == 0;
                          }});
}

// Where the lock file is not the run's own, the run keeps its record in memory, and the
// start says so once, naming why: after a run that saved (its temporary listed), the
// person's file that a lock file links to, or is a second name of, is byte for byte.
TEST_F(WorkFolderLock, ALockFileNotTheRunsOwnIsToldOnceAndTheRecordKeptInMemory) {
  struct Case {
    const char* what;
    std::function<bool()> make;
    const char* why;  // as the start tells it
  };
  const Case cases[] = {
      {"a second name of the person's file", [&] { return ::link(notes_.c_str(), LOCK.c_str()) == 0; },
       "ha altri nomi: collegamenti fisici"},
      {"a link to the person's file", [&] { return ::symlink(notes_.c_str(), LOCK.c_str()) == 0; },
       "e' un collegamento simbolico"},
      {"a link to nothing", [&] { return ::symlink((dir_ / "nessuno").c_str(), LOCK.c_str()) == 0; },
       "e' un collegamento simbolico"},
  };
  const fs::path arch = dir_ / "arch";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove(LOCK);
    fs::remove(arch / "mech.vrl");
    fs::remove(notes_);
    test_common::spit(notes_, "the person's notes\n");
    ASSERT_TRUE(c.make());
    fresh();
    save_with_AW(arch / "mech.vrl");
    EXPECT_TRUE(fs::exists(arch / "mech.vrl"));
    EXPECT_EQ(slurp(notes_), "the person's notes\n");
    const auto& said = script_ui().shown;
    EXPECT_EQ(std::count_if(said.begin(), said.end(),
                            [](const auto& s) { return s.text.find("resta in memoria") != std::string::npos; }),
              1);
    EXPECT_TRUE(shown("Il file " + LOCK + " della directory di lavoro\n" + fs::current_path().string() +
                      "\nnon e' di questa copia di VARLO (" + c.why + ")"));
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(LOCK)) || fs::equivalent(LOCK, notes_));
  }
}

// Where the file system grants no lock, for any reason but another holder, the start
// says once that one run per folder cannot be kept there, and the run goes on.
TEST_F(WorkFolderLock, NoLockToBeHadIsToldOnceAndTheRunGoesOn) {
  for (const int err : {ENOLCK, EOPNOTSUPP, ENOSYS}) {
    SCOPED_TRACE(err);
    fresh();
    fio::inject_fault(fio::Fault::Lock, 0, err);
    platform::set_input_hook([](platform::InputWait w) { script_keys().on_wait(int(w)); });
    EXPECT_FALSE(program_fx::run_program());
    fio::inject_fault(fio::Fault::None, 0, 0);
    EXPECT_TRUE(shown(" G > "));
    const std::string told = "La directory di lavoro\n" + fs::current_path().string() +
                             "\nnon puo' essere riservata a questa copia di VARLO";
    const auto& said = script_ui().shown;
    EXPECT_EQ(std::count_if(said.begin(), said.end(), [&](const auto& s) { return s.text.starts_with(told); }), 1);
    EXPECT_FALSE(fs::exists(LOCK));
  }
}
