// A save by rename keeps what the old file has: its extended attributes, its access
// list among them, and a mode that lets the person write the file but not read it.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "../common/file_text.h"
#include "../common/nobody.h"
#include "../common/xattrs.h"
#include "platform/units.h"

namespace fs = std::filesystem;
using test_common::access_list;
using test_common::slurp;
using test_common::spit;
using test_common::xattr;

namespace {

using test_common::NOBODY;

// The whole-file writers, saving TEXT as f.txt: 0 when the save succeeded.
struct Writer {
  const char* name;
  int (*save)(const char* text);
};
const Writer writers[] = {
    {"a unit",
     [](const char* text) {
       if (fio::open(3, "f.txt") != 0) return -1;
       fio::write_line(3, text);
       return fio::close(3);
     }},
    {"write_file", [](const char* text) { return fio::write_file("f.txt", std::string(text) + "\n"); }},
};


}  // namespace

// A file with an access list naming another user and an attribute of the person's own,
// saved by each writer: the new file has both byte for byte, and the mode of before
// (the list's mask is the group's bits).
TEST(RenameSave, TheAccessListAndTheAttributesAreKept) {
  const std::string acl = access_list();
  for (const Writer& w : writers) {
    SCOPED_TRACE(w.name);
    spit("f.txt", "old\n");
    ASSERT_EQ(::chmod("f.txt", 0644), 0);
    if (::setxattr("f.txt", "user.comment", "prova", 5, 0) != 0 && errno == ENOTSUP) {
      GTEST_SKIP() << "the test's folder keeps no extended attributes";
    }
    ASSERT_EQ(::setxattr("f.txt", "system.posix_acl_access", acl.data(), acl.size(), 0), 0) << std::strerror(errno);
    struct stat before;
    ASSERT_EQ(::stat("f.txt", &before), 0);
    EXPECT_EQ(before.st_mode & 07777, 0664u);
    ASSERT_EQ(w.save("new"), 0);
    EXPECT_EQ(slurp("f.txt"), "new\n");
    EXPECT_EQ(xattr("f.txt", "user.comment"), "prova");
    EXPECT_EQ(xattr("f.txt", "system.posix_acl_access"), acl);
    struct stat after;
    ASSERT_EQ(::stat("f.txt", &after), 0);
    EXPECT_EQ(after.st_mode & 07777, before.st_mode & 07777);
    EXPECT_EQ(after.st_nlink, 1u);
    fs::remove("f.txt");
  }
}

// A file of mode 0200 (its owner may write it, not read it), saved by each writer as
// an ordinary user (root reads any file): the save succeeds, the file holds the new
// text and keeps its mode. As root the test runs as "nobody" in a folder of its own.
TEST(RenameSave, AFileThePersonMayWriteButNotReadIsSaved) {
  if (::geteuid() == 0) {
    ASSERT_EQ(::chown(".", NOBODY, NOBODY), 0);
  }
  for (const Writer& w : writers) {
    SCOPED_TRACE(w.name);
    const pid_t child = ::fork();
    if (child == 0) {
      if (!test_common::as_ordinary_user()) ::_exit(2);
      spit("f.txt", "old\n");
      if (::chmod("f.txt", 0200) != 0) ::_exit(3);
      if (w.save("new") != 0) ::_exit(4);
      struct stat st;
      if (::stat("f.txt", &st) != 0 || (st.st_mode & 07777) != 0200) ::_exit(5);
      ::chmod("f.txt", 0600);
      ::_exit(slurp("f.txt") == "new\n" ? 0 : 6);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "4: the save failed, 5: the mode changed, 6: the text is wrong";
    fs::remove("f.txt");
    for (const auto& e : fs::directory_iterator(".")) ADD_FAILURE() << "left: " << e.path();
  }
}
