// A new cycle time for a law: every kind stretched in time, the law file rewritten
// whole or not at all.
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "../model/mech_fixtures.h"
#include "app/fileio.h"
#include "lawedit/modtciclo.h"
#include "laws/lawrecord.h"
#include "lawedit_fixture.h"

namespace {

using Rec = std::array<float, 4>;

// Writes 24-byte records (byte count, four reals, byte count) without the program's
// own writers, and reads them back the same way.
void write_raw(const std::string& name, const std::vector<Rec>& v) {
  std::ofstream f(name, std::ios::binary);
  for (const Rec& r : v) {
    const int32_t n = 16;
    f.write(reinterpret_cast<const char*>(&n), 4);
    f.write(reinterpret_cast<const char*>(r.data()), 16);
    f.write(reinterpret_cast<const char*>(&n), 4);
  }
}
std::vector<Rec> read_raw(const std::string& name) {
  std::ifstream f(name, std::ios::binary);
  std::vector<char> b((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  std::vector<Rec> v;
  for (std::size_t k = 0; k + 24 <= b.size(); k += 24) {
    Rec r{};
    std::memcpy(r.data(), &b[k + 4], 16);
    v.push_back(r);
  }
  return v;
}

struct ModTciclo : lefx::LawEdit {
  void SetUp() override {
    LawEdit::SetUp();
    fx::nodes({{0, 0, 1}, {100, 0, 4, 1}});
    fx::driver(1, 2, 2, 1, 0.5f, 1.0f, 3);
  }
};

TEST_F(ModTciclo, FileLawHalved) {
  LEGINP.ISOTTP(1, 1) = 2;
  LEGINP.FILEIN(1, 1) = std::string("vlaw0001.swp") + '\0';
  LEGINP.TSIN(1, 1) = 0.4f;
  const std::vector<Rec> before = {{0, 1, 2, 3}, {0.5f, 2, -4, 8}, {1, 3, 6, -12}};
  write_raw("vlaw0001.swp", before);
  int st = -1;
  MOD_TCICLO(1, 0.5f, st);
  EXPECT_EQ(st, 0);
  const auto after = read_raw("vlaw0001.swp");
  ASSERT_EQ(after.size(), before.size());
  for (std::size_t k = 0; k < before.size(); ++k) {
    EXPECT_FLOAT_EQ(after[k][0], before[k][0] / 2);
    EXPECT_FLOAT_EQ(after[k][1], before[k][1]);
    EXPECT_FLOAT_EQ(after[k][2], before[k][2] * 2);
    EXPECT_FLOAT_EQ(after[k][3], before[k][3] * 4);
  }
  EXPECT_FLOAT_EQ(LEGINP.TCICLO(1, 1), 0.5f);
  EXPECT_FLOAT_EQ(LEGINP.TSIN(1, 1), 0.2f);
  EXPECT_FLOAT_EQ(LEGINP.TFINE(1, 1), 2.0f);
  EXPECT_FALSE(std::filesystem::exists("temp." + PID.str()));
}

TEST_F(ModTciclo, EndTimeByTheCycleCount) {
  LEGINP.ISOTTP(1, 1) = 1;
  LEGINP.NTRAT(1, 1) = 0;
  struct Caso {
    int n;
    float tfine;
  };
  LEGINP.TMAX(1) = 9;
  for (const Caso& c : {Caso{3, 6.5f}, Caso{0, 2.5f}, Caso{-1, 9.0f}}) {
    LEGINP.TCICLO(1, 1) = 1;
    LEGINP.NCICLI(1, 1) = c.n;
    int st = -1;
    MOD_TCICLO(1, 2.0f, st);
    EXPECT_EQ(st, 0);
    EXPECT_FLOAT_EQ(LEGINP.TFINE(1, 1), c.tfine) << c.n;
  }
}

TEST_F(ModTciclo, SegmentsAndConstantLaws) {
  lefx::segmented(1, 2, {{1, 0.25f, 10}, {7, 1.0f, 30}});
  int st = -1;
  MOD_TCICLO(1, 3.0f, st);
  EXPECT_FLOAT_EQ(LEGINP.TEFG(1, 1, 1), 0.75f);
  EXPECT_FLOAT_EQ(LEGINP.TEFG(2, 1, 1), 3.0f);
  EXPECT_FLOAT_EQ(LEGINP.HF(2, 1, 1), 30.0f);
  // Constant velocity: V / k.
  LEGINP.ISOTTP(1, 1) = 3;
  LEGINP.TCICLO(1, 1) = 2;
  LEGINP.DAL(3, 4, 1, 1) = 50;
  MOD_TCICLO(1, 4.0f, st);
  EXPECT_FLOAT_EQ(LEGINP.DAL(3, 4, 1, 1), 25.0f);
  // Constant acceleration: A / k^2, V / k and the segments built again.
  LEGINP.ISOTTP(1, 1) = 4;
  LEGINP.TCICLO(1, 1) = 2.5f;
  LEGINP.DAL(1, 4, 1, 1) = 100;
  LEGINP.DAL(2, 4, 1, 1) = 100;
  LEGINP.DAL(3, 4, 1, 1) = 50;
  LEGINP.DAL(4, 4, 1, 1) = 100;
  MOD_TCICLO(1, 5.0f, st);
  EXPECT_EQ(st, 0);
  EXPECT_FLOAT_EQ(LEGINP.DAL(2, 4, 1, 1), 25.0f);
  EXPECT_FLOAT_EQ(LEGINP.DAL(3, 4, 1, 1), 25.0f);
  EXPECT_FLOAT_EQ(LEGINP.TEFG(1, 1, 1), 5.0f);
  EXPECT_FLOAT_EQ(LEGINP.TCICLO(1, 1), 5.0f);
  EXPECT_FLOAT_EQ(LEGINP.DAL(2, 1, 1, 1), 0.2f);
}

// A failure changes nothing: no time is touched, the file stays as it was, and a
// missing file is reported instead of being made.
TEST_F(ModTciclo, FailureChangesNothing) {
  LEGINP.ISOTTP(1, 1) = 2;
  LEGINP.TSIN(1, 1) = 0.4f;
  LEGINP.TFINE(1, 1) = 3.5f;
  int st = -1;
  for (float t : {0.0f, -1.0f}) {
    MOD_TCICLO(1, t, st);
    EXPECT_EQ(st, 1);
  }
  LEGINP.FILEIN(1, 1) = std::string("manca.swp") + '\0';
  MOD_TCICLO(1, 2.0f, st);
  EXPECT_EQ(st, 1);
  EXPECT_FALSE(std::filesystem::exists("manca.swp"));
  EXPECT_EQ(count_shown("box", "Err (1) in Mod_Tciclo()"), 1);
  // A damaged file (a short record at its end) is left whole.
  LEGINP.FILEIN(1, 1) = std::string("rotto.swp") + '\0';
  write_raw("rotto.swp", {{0, 1, 2, 3}});
  {
    std::ofstream f("rotto.swp", std::ios::binary | std::ios::app);
    const int32_t n = 4;
    const float x = 1;
    f.write(reinterpret_cast<const char*>(&n), 4);
    f.write(reinterpret_cast<const char*>(&x), 4);
    f.write(reinterpret_cast<const char*>(&n), 4);
  }
  const auto size = std::filesystem::file_size("rotto.swp");
  MOD_TCICLO(1, 2.0f, st);
  EXPECT_EQ(st, 1);
  EXPECT_EQ(std::filesystem::file_size("rotto.swp"), size);
  EXPECT_FLOAT_EQ(read_raw("rotto.swp")[0][0], 0.0f);
  EXPECT_FALSE(std::filesystem::exists("temp." + PID.str()));
  EXPECT_FLOAT_EQ(LEGINP.TCICLO(1, 1), 1.0f);
  EXPECT_FLOAT_EQ(LEGINP.TSIN(1, 1), 0.4f);
  EXPECT_FLOAT_EQ(LEGINP.TFINE(1, 1), 3.5f);
  EXPECT_FALSE(ISOPEN_U(3));
  EXPECT_FALSE(ISOPEN_U(4));
}

TEST_F(ModTciclo, SameTimeRewritesTheFileUnchanged) {
  LEGINP.ISOTTP(1, 1) = 2;
  LEGINP.FILEIN(1, 1) = std::string("f.swp") + '\0';
  write_raw("f.swp", {});
  int st = -1;
  MOD_TCICLO(1, 1.0f, st);
  EXPECT_EQ(st, 0);
  EXPECT_TRUE(read_raw("f.swp").empty());
  EXPECT_FLOAT_EQ(LEGINP.TFINE(1, 1), 3.5f);
}

}  // namespace

// The law file is rewritten as its own save would be: a read-only file is refused and
// kept, the mode stays, and a symbolic link stays a link to the law it scales.
TEST_F(ModTciclo, TheFileKeepsItsModeAndItsLink) {
  namespace fs = std::filesystem;
  LEGINP.ISOTTP(1, 1) = 2;
  const std::vector<Rec> before = {{0, 1, 2, 3}, {1, 3, 6, -12}};
  struct Caso {
    const char* name;
    fs::perms mode;
    bool link;
    bool scaled;
  };
  const fs::perms r = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
  const fs::perms rw = fs::perms::owner_read | fs::perms::owner_write;
  for (const Caso& c : {Caso{"read-only", r, false, false}, Caso{"owner only", rw, false, true},
                        Caso{"through a link", rw, true, true}}) {
    SCOPED_TRACE(c.name);
    fs::remove("legge.swp");
    fs::remove("vera.swp");
    const std::string file = c.link ? "vera.swp" : "legge.swp";
    write_raw(file, before);
    fs::permissions(file, c.mode);
    if (c.link) fs::create_symlink("vera.swp", "legge.swp");
    LEGINP.FILEIN(1, 1) = std::string("legge.swp") + '\0';
    LEGINP.TCICLO(1, 1) = 1.0f;
    int st = -1;
    MOD_TCICLO(1, 2.0f, st);
    EXPECT_EQ(st, c.scaled ? 0 : 1);
    EXPECT_EQ(fs::is_symlink("legge.swp"), c.link);
    EXPECT_EQ(fs::status(file).permissions() & fs::perms::all, c.mode);
    EXPECT_FLOAT_EQ(read_raw(file)[1][0], c.scaled ? 2.0f : 1.0f);
    fs::permissions(file, fs::perms::owner_write, fs::perm_options::add);
  }
  EXPECT_EQ(count_shown("box", "scrittura non permessa"), 1);
}
