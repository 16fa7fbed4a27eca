// A W over a mechanism file that has more than its bytes: an access list and an
// attribute of its own (kept by the save by rename), a second name (saved in place,
// with a copy of the old content that the message names where it cannot be put back).
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/xattr.h>

#include <cerrno>
#include <cstdint>
#include <string>

#include "../common/xattrs.h"
#include "files/vrlwrite.h"
#include "platform/units.h"
#include "vrl_fixture.h"

using test_common::access_list;
using test_common::xattr;

namespace {

using namespace vrltest;

class SaveKeeps : public VrlTest {};

}  // namespace

TEST_F(SaveKeeps, AWKeepsTheAccessListAndTheAttribute) {
  spit("mech.vrl", "OLD CONTENT\n");
  ASSERT_EQ(::chmod("mech.vrl", 0640), 0);
  if (::setxattr("mech.vrl", "user.comment", "quadrilatero", 12, 0) != 0 && errno == ENOTSUP) {
    GTEST_SKIP() << "the test's folder keeps no extended attributes";
  }
  const std::string acl = access_list();
  ASSERT_EQ(::setxattr("mech.vrl", "system.posix_acl_access", acl.data(), acl.size(), 0), 0);
  build_fourbar();
  ASSERT_TRUE(SALVA_FILE_VRL("mech.vrl"));
  EXPECT_EQ(slurp("mech.vrl"), slurp(golden()));
  EXPECT_EQ(xattr("mech.vrl", "system.posix_acl_access"), acl);
  EXPECT_EQ(xattr("mech.vrl", "user.comment"), "quadrilatero");
  struct stat st;
  ASSERT_EQ(::stat("mech.vrl", &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0664u);  // the list's own bits, the mask's rw- as the group's
}

// A W in place whose write fails part way and whose put-back fails too: the box says
// the file may be cut and names the copy, which holds the old content byte for byte,
// until the next whole A W of the file.
TEST_F(SaveKeeps, AWThatCannotPutTheOldContentBackNamesItsCopy) {
  const std::string old(100000, 'o');
  build_fourbar();
  spit("mech.vrl", old);
  fs::create_hard_link("mech.vrl", "altro.vrl");
  fio::chosen_by_person("mech.vrl");
  // The writes of the save: the last one goes over the file.
  fio::inject_fault(fio::Fault::None, 0, 0);
  ASSERT_TRUE(SALVA_FILE_VRL("mech.vrl"));
  const int writes = fio::writes_counted();
  spit("mech.vrl", old);
  platform::script_ui().shown.clear();
  fio::inject_fault(fio::Fault::PutBack, writes, ENOSPC);
  EXPECT_FALSE(SALVA_FILE_VRL("mech.vrl"));
  fio::inject_fault(fio::Fault::None, 0, 0);
  const std::string copy = fio::kept_copy("mech.vrl");
  ASSERT_FALSE(copy.empty());
  EXPECT_EQ(slurp(copy), old);
  ASSERT_EQ(boxes().size(), 1u);
  EXPECT_NE(boxes()[0].find("Il file mech.vrl non e' stato scritto (disco pieno): potrebbe essere tronco; il "
                            "contenuto di prima e' nel file " + copy + "."),
            std::string::npos)
      << boxes()[0];
  EXPECT_EQ(boxes()[0].find("com'era"), std::string::npos);
  // With room again, A W saves the file whole and gives the copy up: no start puts the
  // old content back over that save.
  ASSERT_TRUE(SALVA_FILE_VRL("mech.vrl"));
  EXPECT_EQ(slurp("altro.vrl"), slurp(golden()));
  EXPECT_FALSE(fs::exists(copy));
  EXPECT_EQ(fio::kept_copy("mech.vrl"), "");
}
