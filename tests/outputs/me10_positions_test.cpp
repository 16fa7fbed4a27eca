// The positions file of the playback macros, from an "xy." file written byte by byte.
#include <cstdint>
#include <cstring>

#include "app/state.h"
#include "files/directories.h"
#include "kinematics/kinstate.h"
#include "outputs/me10/positions.h"
#include "platform/units.h"
#include "report_fixture.h"

using rfx::bl;

namespace {

class Posizioni : public rfx::Report {
 protected:
  void SetUp() override {
    rfx::Report::SetUp();
    PID = "42";
    NOMEXY = "xy.42";
    DIR_ARCH = dir_.string();
    CINEMATICA_OK = true;
  }
  void TearDown() override {
    CINEMATICA_OK = false;
    DIR_ARCH = "";
    rfx::Report::TearDown();
  }
  // One record: the jam marker, the time, then x, y of each node.
  void passo(float t, const std::vector<float>& xy) {
    std::vector<unsigned char> b(8 + 4 * xy.size());
    const int32_t jam = 0;
    std::memcpy(b.data(), &jam, 4);
    std::memcpy(b.data() + 4, &t, 4);
    std::memcpy(b.data() + 8, xy.data(), 4 * xy.size());
    fio::write_record(2, b.data(), b.size());
  }
};

}  // namespace

TEST_F(Posizioni, TwoStepsOfThreeNodes) {
  fx::nodes({{0, 0, 1}, {0, 0, 4, 1}, {0, 0, 4, 1}});
  DATAB.PUUG(1, 1) = 3;  // node 3 lies on node 1: it repeats node 1
  DATAB.PUMEC(3, 1) = 0;
  fio::open(2, "xy.42", "SEQUENTIAL", "UNFORMATTED", "UNKNOWN");
  passo(0.0f, {-12.5f, 0, 10, 20, -12.5f, 0});
  passo(0.25f, {1, 2, 3, 4, 1, 2});
  fio::close(2);
  ASSERT_TRUE(WRITE_SIMULA_POS());
  const auto l = ofx::lines(dir_ / "simu42.pos");
  ASSERT_EQ(l.size(), 8u);
  EXPECT_EQ(l[0], "   tempo =" + bl(12) + "0.000000 [sec]");
  EXPECT_EQ(l[0].size(), 36u);
  EXPECT_EQ(l[1], " -12.50000,0.00000");
  EXPECT_EQ(l[2], " 10.00000,20.00000");
  EXPECT_EQ(l[4], "   tempo =" + bl(12) + "0.250000 [sec]");
  EXPECT_EQ(l[5], " 1.00000,2.00000");
  EXPECT_EQ(l[6], " 3.00000,4.00000");
  EXPECT_FLOAT_EQ(TEMPO, 0.25f);
  EXPECT_FLOAT_EQ(DATAB.XSOL(2), 3.0f);
  EXPECT_FLOAT_EQ(DATAB.YSOL(3), 2.0f);
}

TEST_F(Posizioni, StaleOrMissingResultsAreRefused) {
  fx::nodes({{0, 0, 1}, {0, 0, 4, 1}});
  const std::string manca = "Mancano i files";
  // No file.
  EXPECT_FALSE(WRITE_SIMULA_POS());
  // Records of another mechanism (three nodes).
  fio::open(2, "xy.42", "SEQUENTIAL", "UNFORMATTED", "UNKNOWN");
  passo(0.0f, {1, 2, 3, 4, 5, 6});
  fio::close(2);
  EXPECT_FALSE(WRITE_SIMULA_POS());
  // Results no longer valid.
  CINEMATICA_OK = false;
  EXPECT_FALSE(WRITE_SIMULA_POS());
  int n = 0;
  for (const auto& s : platform::script_ui().shown) n += s.text.find(manca) != std::string::npos;
  EXPECT_EQ(n, 3);
}
