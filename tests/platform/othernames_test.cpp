// A file reached through a name someone else made: another user's symbolic link is
// never followed for a write, whichever way the program writes; a file with other
// names (hard links) changes under its own name only, unless the person chose it.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "../common/file_text.h"
#include "../common/nobody.h"
#include "../common/tempdir.h"
#include "platform/units.h"

namespace fs = std::filesystem;
using test_common::slurp;
using test_common::spit;

namespace {

// "one\ntwo\n" written as NAME by one of the program's ways of writing a file: 0, or
// the first status or errno that refused it.
int lines(int u) {
  int s = fio::write_line(u, "one");
  if (!s) s = fio::write_line(u, "two");
  const int c = fio::close(u);
  return s ? s : c;
}
int whole_unit(const std::string& name) { return fio::open(3, name) ? -1 : lines(3); }
int shared_unit(const std::string& name) { return fio::open_shared(3, name) ? -1 : lines(3); }
int trace_unit(const std::string& name) {
  if (fio::open(3, name) || fio::in_place(3)) return fio::close(3), -1;
  return lines(3);
}
int whole_file(const std::string& name) { return fio::write_file(name, "one\ntwo\n"); }
int held_temp(const std::string& name) {
  std::string t;
  if (int e = fio::make_temp(name, t)) return e;
  spit(t, "one\ntwo\n");
  return fio::put_in_place(t, name);
}

struct Writer {
  const char* what;
  int (*write)(const std::string&);
};
const Writer writers[] = {{"a unit written whole", whole_unit}, {"a fixed-name file", shared_unit},
                          {"a trace written as it goes", trace_unit}, {"write_file", whole_file},
                          {"a temporary put in place", held_temp}};

class OtherNames : public ::testing::Test {
 protected:
  void SetUp() override {
    fio::close_all();
    old_ = fs::current_path();
    dir_ = test_common::enter_temp_dir("varlo-othernames-");
  }
  void TearDown() override {
    fio::close_all();
    test_common::leave_temp_dir(old_, dir_);
  }
  // A fresh folder for one case, entered.
  void enter(int k) {
    fs::current_path(dir_);
    fs::create_directory("caso" + std::to_string(k));
    fs::current_path(dir_ / ("caso" + std::to_string(k)));
  }
  fs::path old_, dir_;
};

// Another user's links (a forger's, "nobody") at the name written, to the person's
// private files: to a file, to a file still missing, to the folder on the way. No
// writer changes or makes a private file, each refuses with the reason; the person's
// own link to the same file is followed.
TEST_F(OtherNames, AnotherUsersLinkIsNeverFollowedForAWrite) {
  if (geteuid() != 0) GTEST_SKIP() << "only root may give a link to another user";
  struct Case {
    const char* what;
    const char* name;    // the name written
    const char* link;    // the link made, to TO
    const char* to;      // in the private folder
    bool others;         // the link is the forger's
  };
  const Case cases[] = {
      {"to a private file", "sol.dat", "sol.dat", "segreto", true},
      {"to a private file still missing", "sol.dat", "sol.dat", "nuovo", true},
      {"to the private folder, on the way", "d/segreto", "d", "", true},
      {"the person's own, to a private file", "sol.dat", "sol.dat", "segreto", false},
  };
  int k = 0;
  for (const Case& c : cases) {
    for (const Writer& w : writers) {
      SCOPED_TRACE(testing::Message() << c.what << ", " << w.what);
      enter(k++);
      fs::create_directory("privato");
      fs::permissions("privato", fs::perms::owner_all);
      spit("privato/segreto", "di B soltanto\n");
      fs::create_symlink(fs::absolute("privato") / c.to, c.link);
      if (c.others) {
        ASSERT_EQ(::lchown(c.link, test_common::NOBODY, test_common::NOBODY), 0);
      }
      const int got = w.write(c.name);
      const fs::path target = fs::path("privato") / (c.to[0] ? c.to : "segreto");
      if (c.others) {
        EXPECT_NE(got, 0);
        EXPECT_EQ(fio::last_error(), fio::LINK_OTHERS);
        EXPECT_EQ(slurp("privato/segreto"), "di B soltanto\n");
        EXPECT_FALSE(fs::exists("privato/nuovo"));
        EXPECT_EQ(std::distance(fs::directory_iterator("privato"), fs::directory_iterator()), 1);
      } else {
        EXPECT_EQ(got, 0);
        EXPECT_EQ(slurp(target), "one\ntwo\n");
      }
      EXPECT_TRUE(fs::is_symlink(c.link));
    }
  }
  EXPECT_EQ(fio::error_text(fio::LINK_OTHERS), "il nome e' un collegamento di un altro utente");
}

// A file with a second name ("appunti.txt", the person's) at a name the program writes:
// it is replaced under its own name and the other name keeps its bytes; where it cannot
// be replaced (its folder may not be written) nothing is written and the reason is
// given. A file the person chose in a dialog is written where it stands, under both.
TEST_F(OtherNames, AFileWithOtherNamesChangesUnderItsOwnNameOnly) {
  struct Case {
    const char* what;
    const char* folder;
    bool chosen;
    bool written;   // else refused with SECOND_NAMES
    bool both;      // the other name shows the new content too
  };
  const Case cases[] = {
      {"a name of the program's", ".", false, true, false},
      {"a name of the program's in a folder that may not be written", "ro", false, false, false},
      {"a name the person chose", ".", true, true, true},
  };
  int k = 0;
  for (const Case& c : cases) {
    for (const Writer& w : writers) {
      SCOPED_TRACE(testing::Message() << c.what << ", " << w.what);
      enter(k++);
      fs::create_directories(c.folder);
      const fs::path name = fs::path(c.folder) / "sol.dat", other = fs::path(c.folder) / "appunti.txt";
      spit(other, "appunti della persona\n");
      fs::create_hard_link(other, name);
      if (c.chosen) fio::chosen_by_person(name.string());
      if (!c.written) fs::permissions(c.folder, fs::perms::owner_read | fs::perms::owner_exec);
      const int got = w.write(name.string());
      if (c.written) {
        EXPECT_EQ(got, 0);
        EXPECT_EQ(slurp(name), "one\ntwo\n");
      } else {
        EXPECT_NE(got, 0);
        EXPECT_EQ(fio::last_error(), fio::SECOND_NAMES);
        EXPECT_EQ(slurp(name), "appunti della persona\n");
      }
      EXPECT_EQ(slurp(other), c.both ? "one\ntwo\n" : "appunti della persona\n");
      EXPECT_EQ(fs::hard_link_count(name), c.written && !c.both ? 1u : 2u);
      fs::permissions(c.folder, fs::perms::owner_all);
      for (const auto& e : fs::directory_iterator(c.folder))
        EXPECT_EQ(e.path().extension(), e.path() == name ? ".dat" : ".txt") << e.path();
    }
  }
}

}  // namespace
