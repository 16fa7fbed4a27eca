// The run's record: a file is removed only where a run listed it and it is still the
// file listed; a scratch name already taken by a person's file is read, never written
// over; the half-done in-place save of a run that is gone gets its old content back,
// or the person is told which copy holds it.
#include "platform/runrecord.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "../common/file_text.h"
#include "../common/nobody.h"
#include "../common/record_lines.h"
#include "../common/tempdir.h"
#include "platform/os.h"
#include "platform/units.h"
#include "platform/wholefile.h"

namespace fs = std::filesystem;
using test_common::slurp;
using test_common::spit;

namespace {

class RunRecord : public ::testing::Test {
 protected:
  void SetUp() override {
    old_ = fs::current_path();
    dir_ = test_common::enter_temp_dir("varlo_runrecord_");
  }
  void TearDown() override {
    fio::close_all();
    platform::end_record();
    test_common::leave_temp_dir(old_, dir_);
  }
  // A run in a child process that takes the folder, does MAKE and is killed once it is
  // done: true when MAKE succeeded.
  static bool killed_run(const std::function<bool()>& make) {
    int ready[2];
    if (::pipe(ready) != 0) return false;
    const pid_t child = ::fork();
    if (child == 0) {
      char c = 'n';
      if (platform::os::take_working_folder()) {
        platform::take_record();
        if (make()) c = 'y';
      }
      if (::write(ready[1], &c, 1) == 1) ::pause();
      ::_exit(0);
    }
    char c = 0;
    const bool said = ::read(ready[0], &c, 1) == 1;
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ::close(ready[0]);
    ::close(ready[1]);
    return said && c == 'y';
  }
  // A file made and listed as the run's, holding TEXT.
  static bool made(const fs::path& p, platform::Made kind, const std::string& text, const fs::path& target = {}) {
    const int fd = ::open(p.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    const bool ok = fd >= 0 && platform::record_made(p, fd, kind, {target}) == 0 &&
                    fio::write_all(fd, text.data(), text.size()) == 0 && ::fsync(fd) == 0;
    if (fd >= 0) ::close(fd);
    platform::record_written(p);  // written and left, as a unit's close lists it
    return ok;
  }
  fs::path old_, dir_;
};

}  // namespace

// A scratch unit in place on a file already there that the run did not make (a
// person's file of that name): it reads it, and every change is refused, the file
// kept byte for byte. A file the run made itself is rewritten as before.
TEST_F(RunRecord, AScratchNameTakenByAPersonsFileIsReadNotWrittenOver) {
  ASSERT_TRUE(platform::os::take_working_folder());
  EXPECT_TRUE(platform::take_record().empty());
  spit("sol.dat", "of the person\n");
  ASSERT_EQ(fio::open_in_place(1, "sol.dat"), 0);
  std::string line;
  ASSERT_EQ(fio::read_line(1, line), 0);
  EXPECT_EQ(line, "of the person");
  ASSERT_EQ(fio::rewind(1), 0);
  EXPECT_EQ(fio::write_line(1, "of the run"), fio::IOS_IO_ERROR);
  EXPECT_EQ(fio::last_error(), EEXIST);
  EXPECT_EQ(fio::close(1, "DELETE"), fio::IOS_IO_ERROR);
  EXPECT_EQ(slurp("sol.dat"), "of the person\n");

  for (const char* text : {"first\n", "second\n"}) {
    ASSERT_EQ(fio::open_in_place(1, "forze.dat"), 0);
    ASSERT_EQ(fio::write_line(1, std::string(text, 0, std::string(text).size() - 1)), 0);
    ASSERT_EQ(fio::close(1), 0);
    EXPECT_EQ(slurp("forze.dat"), text);
  }
}

// A killed run's record lists what it made: the next run that takes the folder
// removes those files, where name, identity and the state the run left them in still
// match, and nothing else. A file the person put in place of a listed one stays, and
// so does one the person wrote into; a live run's files stay too, which its lock keeps
// whatever number its process has.
TEST_F(RunRecord, AKilledRunsFilesGoAndOnlyThose) {
  const fs::path other = dir_ / "altrove";
  fs::create_directory(other);
  const std::vector<fs::path> gone = {"xy.77", other / "~mech.vrl.77.0.tmp"};
  const fs::path replaced = "TRAS.77", written = "svn.77";
  ASSERT_TRUE(killed_run([&] {
    for (const fs::path& p : gone)
      if (!made(p, p.filename().string().starts_with('~') ? platform::Made::Temporary : platform::Made::Scratch, "run"))
        return false;
    return made(replaced, platform::Made::Scratch, "run") && made(written, platform::Made::Scratch, "run");
  }));
  fs::remove(replaced);
  spit(replaced, "of the person");
  spit(written, "of the person");  // into the run's file, which keeps its identity
  spit("xy.770", "of the person");
  spit(other / "~mech.vrl.77.1.tmp", "of the person");
  ASSERT_TRUE(platform::os::take_working_folder());
  EXPECT_TRUE(platform::take_record().empty());
  for (const fs::path& p : gone) EXPECT_FALSE(fs::exists(p)) << p;
  for (const fs::path& p : {replaced, written, fs::path("xy.770"), other / "~mech.vrl.77.1.tmp"})
    EXPECT_EQ(slurp(p), "of the person") << p;
}

// A record of the run's own lists only what the run may remove or write: a file it
// names that belongs to another user, with its true identity, stays byte for byte, as a
// scratch file, a temporary or the copy of an old content, and so does the file that
// copy names.
TEST_F(RunRecord, AListedFileOfAnotherUserStays) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root may give a file away";
  const fs::path theirs = dir_ / "suo.txt", mine = dir_ / "mio.txt";
  for (const char kind : {'S', 'T', 'J'}) {
    SCOPED_TRACE(kind);
    spit(theirs, "of another user\n");
    spit(mine, "of the run's user\n");
    ASSERT_EQ(::chown(theirs.c_str(), test_common::NOBODY, test_common::NOBODY), 0);
    spit(platform::os::WORKING_FOLDER_LOCK.data(),
         "4242\n" + (kind == 'J' ? test_common::copy_line(theirs, mine, mine)
                                 : test_common::record_line(kind, test_common::listed_file(theirs), theirs)));
    ASSERT_TRUE(platform::os::take_working_folder());
    EXPECT_TRUE(platform::take_record().empty());
    platform::end_record();
    EXPECT_EQ(slurp(theirs), "of another user\n");
    EXPECT_EQ(slurp(mine), "of the run's user\n");
  }
}

// The copy of an old content as an earlier version listed it: neither the identity of
// the file it belongs to nor its new content, so nothing proves the state the file is
// in. The file stays as it is, the copy stays listed, and the line names both; so for
// a file whose folder is gone. (A start after a real kill: tests/platform/inplacesave.)
TEST_F(RunRecord, AKilledRunsHalfDoneInPlaceSaveIsPutBackOrItsCopyNamed) {
  const fs::path target = dir_ / "mech.vrl", copy = dir_ / "~mech.vrl.copia";
  const fs::path lost = dir_ / "cartella tolta" / "a.vrl", lost_copy = dir_ / "~a.vrl.copia";
  spit(target, "NEW CONTENT, HALF");
  ASSERT_TRUE(killed_run([&] {
    return made(copy, platform::Made::OldCopy, "old content\n", target) &&
           made(lost_copy, platform::Made::OldCopy, "old a\n", lost);
  }));
  ASSERT_TRUE(platform::os::take_working_folder());
  const std::vector<std::string> said = platform::take_record();
  ASSERT_EQ(said.size(), 2u);
  for (std::size_t i = 0; i < 2; ++i) {
    const fs::path& t = i == 0 ? target : lost;
    const fs::path& c = i == 0 ? copy : lost_copy;
    EXPECT_NE(said[i].find(t.string()), std::string::npos) << said[i];
    EXPECT_NE(said[i].find(c.string()), std::string::npos) << said[i];
    EXPECT_EQ(said[i].find("com'era"), std::string::npos) << said[i];
    EXPECT_EQ(said[i].find("inesistente"), std::string::npos) << said[i];
  }
  EXPECT_EQ(slurp(copy), "old content\n");
  EXPECT_EQ(slurp(lost_copy), "old a\n");
  EXPECT_EQ(slurp(target), "NEW CONTENT, HALF");
  // Listed on: the next run names them again.
  platform::end_record();
  ASSERT_TRUE(platform::os::take_working_folder());
  EXPECT_EQ(platform::take_record().size(), 2u);
}

// The lock file goes at a run's end once its record lists nothing, whichever run made
// it; a run that ends leaving scratch files keeps its record there for the next, which
// removes them.
TEST_F(RunRecord, TheLockFileGoesOnceItListsNothingWhicheverRunMadeIt) {
  const std::string lock(platform::os::WORKING_FOLDER_LOCK);
  ASSERT_TRUE(platform::os::take_working_folder());
  platform::take_record();
  platform::end_record();
  EXPECT_FALSE(fs::exists(lock));

  ASSERT_TRUE(platform::os::take_working_folder());
  platform::take_record();
  ASSERT_TRUE(made("sol.dat", platform::Made::Scratch, "results"));
  platform::end_record();
  ASSERT_TRUE(fs::exists(lock));
  EXPECT_EQ(slurp("sol.dat"), "results");

  ASSERT_TRUE(platform::os::take_working_folder());
  platform::take_record();
  EXPECT_FALSE(fs::exists("sol.dat"));
  platform::end_record();
  EXPECT_FALSE(fs::exists(lock));  // another run's lock file, listing nothing now
}

// A run removes only the lock file it holds: where its own was removed by hand and a
// file made anew at that name, that one stays at the run's end. The folder stays held
// meanwhile, its lock file gone: a later run is refused.
TEST_F(RunRecord, ARunRemovesOnlyTheLockFileItHolds) {
  const std::string lock(platform::os::WORKING_FOLDER_LOCK);
  ASSERT_TRUE(platform::os::take_working_folder());
  platform::take_record();
  ASSERT_TRUE(fs::remove(lock));  // by hand
  const pid_t later = ::fork();
  ASSERT_GE(later, 0);
  if (later == 0) {
    // A run of its own, not this process's copy of the folder it holds.
    platform::os::release_working_folder(false);
    ::_exit(platform::os::take_working_folder() ? 1 : 0);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(later, &status, 0), later);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a later run took the folder";
  spit(lock, "made anew\n");
  platform::end_record();
  EXPECT_EQ(slurp(lock), "made anew\n");
}

// A record of 160,000 lines is taken within a second: one of lines as long as a run
// writes them (some 18 MB, more than a record grows) is not read as a record at all,
// and one of short lines (80,000 files made, then given up) is read in time that grows
// as its length. The file its last line lists goes only where the record is read.
TEST_F(RunRecord, ARecordOfManyLinesIsTakenWithinASecond) {
  struct Case {
    const char* what;
    bool read;  // taken as a record
  };
  const std::string lock(platform::os::WORKING_FOLDER_LOCK);
  const fs::path listed = dir_ / "sol.dat";
  for (const Case& c : {Case{"lines as a run writes them", false}, Case{"short lines", true}}) {
    SCOPED_TRACE(c.what);
    spit(listed, "left by a run that is gone");
    const test_common::ListedFile f = test_common::listed_file(listed);
    std::string record = "4242\n";
    for (uint64_t i = 0; i < 160000; ++i) {
      const uint64_t k = i % 80000;
      const std::string n = std::to_string(c.read ? k : i);
      record += c.read ? test_common::record_line(i < 80000 ? 'S' : 'G', {1, k, 0, 0, 0}, "n" + n)
                       : test_common::record_line('S', f, (dir_ / ("il" + n + ".4242")).string());
    }
    record += test_common::record_line('S', f, listed.string());
    spit(lock, record);
    const auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(platform::os::take_working_folder());
    EXPECT_TRUE(platform::take_record().empty());
    const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_LT(took, 1.0);
    EXPECT_EQ(fs::exists(listed), !c.read);
    platform::end_record();
    EXPECT_EQ(fs::exists(lock), !c.read);  // a file too large for a record stays as it is
    if (!c.read) {
      EXPECT_EQ(fs::file_size(lock), record.size());
    }
    fs::remove(lock);
  }
}

// A start that may not remove a gone run's files (a folder it may not write) keeps
// them listed: a later start that may write there removes them.
TEST_F(RunRecord, WhatAStartMayNotRemoveStaysListed) {
  // The runs are of an ordinary user: root, dropping to "nobody", whose folder it is.
  const bool root = ::geteuid() == 0;
  const fs::path ro = dir_ / "ro";
  fs::create_directory(ro);
  const std::vector<fs::path> left = {ro / "xy.77", ro / "il03.77"};
  std::string record = "4242\n";
  for (const fs::path& p : left) {
    spit(p, "left by a run that is gone");
    if (root) {
      ASSERT_EQ(::chown(p.c_str(), test_common::NOBODY, test_common::NOBODY), 0);
    }
    record += test_common::record_line('S', test_common::listed_file(p), p.string());
  }
  const fs::path lock = ro / platform::os::WORKING_FOLDER_LOCK;
  spit(lock, record);
  if (root) {
    ASSERT_EQ(::chown(lock.c_str(), test_common::NOBODY, test_common::NOBODY), 0);
    ASSERT_EQ(::chown(ro.c_str(), test_common::NOBODY, test_common::NOBODY), 0);
  }
  // A start and an end in RO, in a process of its own.
  const auto start = [&] {
    const pid_t run = ::fork();
    if (run == 0) {
      if (!test_common::as_ordinary_user()) ::_exit(2);
      if (::chdir(ro.c_str()) != 0 || !platform::os::take_working_folder()) ::_exit(3);
      platform::take_record();
      platform::end_record();
      ::_exit(0);
    }
    int status = 0;
    return run > 0 && ::waitpid(run, &status, 0) == run && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  };
  ASSERT_EQ(::chmod(ro.c_str(), 0555), 0);
  ASSERT_TRUE(start());
  for (const fs::path& p : left) EXPECT_EQ(slurp(p), "left by a run that is gone") << p;
  ASSERT_EQ(::chmod(ro.c_str(), 0755), 0);
  ASSERT_TRUE(start());
  for (const fs::path& p : left) EXPECT_FALSE(fs::exists(p)) << p;
  EXPECT_FALSE(fs::exists(lock));
}
