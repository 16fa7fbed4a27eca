// The instant view read from the positions file: the record within half a step of
// the asked time is drawn in the top band while its text is shown; a time with no
// record, a missing or damaged file draw nothing; the file is closed every time.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "../common/tempdir.h"
#include "../kinematics/kin_fixtures.h"
#include "app/fileio.h"
#include "app/keys.h"
#include "app/scratch.h"
#include "graphics/primitives.h"
#include "graphics/scheme.h"
#include "graphics/symbols.h"
#include "kinematics/speed.h"
#include "laws/leginp.h"
#include "model/datab.h"
#include "platform/script/script_keys.h"
#include "platform/script/script_ui.h"
#include "platform/units.h"
#include "recorder.h"

namespace fs = std::filesystem;

namespace {

struct Posizioni {
  int32_t impuntato;
  float tempo;
  std::vector<float> xy;  // x, y of every node, node after node
};

// Records as the layout gives them: the byte count as a 4-byte integer, the items
// back to back, the byte count again.
void scrivi(const std::string& nome, const std::vector<Posizioni>& record, const std::string& coda = "") {
  std::ofstream f(nome, std::ios::binary);
  for (const Posizioni& r : record) {
    int32_t n = int32_t(8 + 4 * r.xy.size());
    f.write(reinterpret_cast<const char*>(&n), 4);
    f.write(reinterpret_cast<const char*>(&r.impuntato), 4);
    f.write(reinterpret_cast<const char*>(&r.tempo), 4);
    f.write(reinterpret_cast<const char*>(r.xy.data()), std::streamsize(4 * r.xy.size()));
    f.write(reinterpret_cast<const char*>(&n), 4);
  }
  f << coda;
}

// Three nodes on a line (frame 1, hinge 2, frame 3), links 1-2 and 2-3; record k at
// time 0.1 k has node 2 at 40 (cos k/2, sin k/2) and node 3 at (100, 10 k).
constexpr float PASSO = 0.1f;
Posizioni istante(int k, int32_t impuntato = 0) {
  return {impuntato, 0.1f * float(k),
          {0, 0, 40 * std::cos(0.5f * k), 40 * std::sin(0.5f * k), 100, 10.0f * float(k)}};
}

struct Istante : ::testing::Test, ConRegistratore {
  fs::path dir, old;
  void SetUp() override {
    RESET_DATAB();
    reset_leginp();
    fio::close_all();
    RESET_KEYS();
    platform::script_ui().reset();
    platform::script_keys().reset();
    platform::script_keys().install();
    reset_gfxstato();
    WRITEWINDOWTEXTROWCOL(48, 128);
    WRITEWINDOWSIZE(1024, 768);
    SWINDO(0, 1, 0, 1);
    VWINDO(0, 100, 0, 100);
    old = fs::current_path();
    dir = test_common::enter_temp_dir("varlo_istante_");
    INIT_SCRATCH_NAMES();
    const float xy[3][2] = {{0, 0}, {40, 0}, {100, 0}};
    const int kod[3] = {1, 4, 1}, ipen[3] = {0, 1, 1};
    for (int i = 1; i <= 3; ++i) {
      DATAB.XM(i, 1) = xy[i - 1][0];
      DATAB.YM(i, 1) = xy[i - 1][1];
      DATAB.KOD(i, 1) = kod[i - 1];
      DATAB.IPEN(i, 1) = ipen[i - 1];
    }
    DATAB.NNODI(1) = 3;
    LEGINP.PASSO(1) = PASSO;
  }
  void TearDown() override {
    LOG_ATTIVO = false;
    platform::script_keys().reset();
    RESET_KEYS();
    fio::close_all();
    fs::current_path(old);
    fs::remove_all(dir);
  }
  std::vector<Segmento> in_colore(int c) const {
    std::vector<Segmento> v;
    for (const Segmento& s : reg.segmenti)
      if (s.colore == c) v.push_back(s);
    return v;
  }
  // The positions file is not left open on any unit.
  void chiuso() const {
    bool esiste = false;
    int unita = -1;
    fio::inquire_file(NOMEXY.str(), esiste, unita);
    EXPECT_EQ(unita, 0);
  }
  // Links 1-2 and 2-3 of the record drawn in colour 3, then again in colour 0.
  void disegnato(const Posizioni& r) const {
    for (int c : {3, 0}) {
      auto v = in_colore(c);
      ASSERT_EQ(v.size(), 2u) << "colour " << c;
      for (int k = 0; k < 2; ++k) {
        EXPECT_FLOAT_EQ(float(v[k].x1), r.xy[2 * k]);
        EXPECT_FLOAT_EQ(float(v[k].y1), r.xy[2 * k + 1]);
        EXPECT_FLOAT_EQ(float(v[k].x2), r.xy[2 * k + 2]);
        EXPECT_FLOAT_EQ(float(v[k].y2), r.xy[2 * k + 3]);
      }
    }
    for (int i = 1; i <= 3; ++i) {
      EXPECT_EQ(DATAB.XSOL(i), r.xy[2 * i - 2]);
      EXPECT_EQ(DATAB.YSOL(i), r.xy[2 * i - 1]);
    }
  }
  std::vector<platform::Shown> riquadri() const {
    std::vector<platform::Shown> v;
    for (const auto& s : platform::script_ui().shown)
      if (s.kind == "box") v.push_back(s);
    return v;
  }
};

}  // namespace

TEST_F(Istante, RecordWithinHalfAStepOfTheTimeIsDrawnWhileItsTextIsShown) {
  scrivi(NOMEXY.str(), {istante(0), istante(1), istante(2), istante(3, -1)});
  struct Caso {
    float t;
    int k;  // record drawn
  } casi[] = {{0.2f, 2}, {0.0f, 0}, {0.14f, 1}, {0.16f, 2}, {0.3f, 3}};  // the last carries a jam marker
  JINIT();
  for (const Caso& c : casi) {
    reg.pulisci();
    platform::script_ui().reset();
    DATAB.XSOL.fill(-1);
    DATAB.YSOL.fill(-1);
    DIS_SCHEMA2(c.t, -50, 150, -20, 80, std::string_view("T = 0.20 s\nNODO 2\0resto", 23));
    SCOPED_TRACE(c.t);
    disegnato(istante(c.k));
    auto box = riquadri();
    ASSERT_EQ(box.size(), 1u);
    EXPECT_EQ(box[0].text, "T = 0.20 s\nNODO 2");
    // The band's world window stays, with no aspect correction; the screen window is
    // the whole drawing area again.
    EXPECT_EQ(reg.wx1, -50);
    EXPECT_EQ(reg.wx2, 150);
    EXPECT_EQ(reg.wy1, -20);
    EXPECT_EQ(reg.wy2, 80);
    float x0, w, y0, h;
    SEESW(x0, w, y0, h);
    EXPECT_EQ(y0, 0);
    EXPECT_EQ(h, 1);
    // Then the stored scheme in the band: the links of the digitized nodes in colour 7,
    // with symbols of a sixtieth of the band's height.
    auto membri = in_colore(7);
    ASSERT_EQ(membri.size(), 2u);
    EXPECT_FLOAT_EQ(float(membri[0].x2), 0);
    EXPECT_FLOAT_EQ(float(membri[1].x2), 40);
    EXPECT_FLOAT_EQ(DIM_SIMBOLO, 100.0f / 60);
    chiuso();
  }
  // The open and the close carry the view's caller tags in the trace log.
  JDONE();
  fio::close_all();
  std::ifstream f("log.dbg");
  const std::string log((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  EXPECT_NE(log.find("File: Output / [S] Qn_Dis_schema()"), std::string::npos);
  EXPECT_NE(log.find("File: Qnutil/[S] Qn_Dis_schema()"), std::string::npos);
}

TEST_F(Istante, NoRecordAMissingOrDamagedFileDrawsNothing) {
  const std::string nome = NOMEXY.str();
  // A record whose length says 28 bytes, cut short by the end of the file.
  const std::string rotto("\x1c\0\0\0\x01\x01\x01\x01\x01\x01\x01\x01\x01\x01", 14);
  struct Caso {
    const char* cosa;
    std::vector<Posizioni> record;
    std::string coda;
    bool file;
    float t;
  } casi[] = {
      {"beyond the last record", {istante(0), istante(1), istante(2)}, "", true, 0.5f},
      {"before the first record", {istante(0), istante(1), istante(2)}, "", true, -0.2f},
      {"no positions file", {}, "", false, 0.1f},
      {"damaged record before the time", {istante(0)}, rotto, true, 0.1f},
      // A record shorter than the level's three nodes cannot be read whole.
      {"record of fewer nodes at the time", {istante(0), {0, 0.1f, {1, 2, 3, 4}}, istante(2)}, "", true, 0.1f},
      {"record of fewer nodes before it", {{0, 0.0f, {1, 2, 3, 4}}, istante(1)}, "", true, 0.1f},
      {"empty file", {}, "", true, 0.0f},
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.cosa);
    fs::remove(nome);
    if (c.file) scrivi(nome, c.record, c.coda);
    reg.pulisci();
    platform::script_ui().reset();
    DATAB.XSOL.fill(-1);
    DIS_SCHEMA2(c.t, -50, 150, -20, 80, std::string_view("testo\0", 6));
    EXPECT_TRUE(reg.segmenti.empty());
    EXPECT_TRUE(riquadri().empty());
    chiuso();
  }
}

TEST_F(Istante, WithoutTextTheViewWaitsForOneKey) {
  scrivi(NOMEXY.str(), {istante(0), istante(1), istante(2)});
  platform::script_keys().key('x');
  platform::script_keys().key('y');
  DIS_SCHEMA(0.1f, -50, 150, -20, 80);
  disegnato(istante(1));
  EXPECT_TRUE(riquadri().empty());
  EXPECT_EQ(platform::script_keys().pending(), 1u);  // one key read, the next one left
  chiuso();
  // A time with no record waits for nothing.
  reg.pulisci();
  DIS_SCHEMA(0.9f, -50, 150, -20, 80);
  EXPECT_TRUE(reg.segmenti.empty());
  EXPECT_EQ(platform::script_keys().pending(), 1u);
  chiuso();
}

TEST_F(Istante, FourBarAnalysedShowsTheClosedFormPositionsAtTheAskedTime) {
  kfx::clear_all();
  kfx::four_bar();
  const float tmax = 1.0f, passo = 0.1f;
  const double omega = 1.5;  // rad/s
  LEGINP.TMAX(1) = tmax;
  LEGINP.PASSO(1) = passo;
  // The crank turns at a constant speed from its start over the whole analysis time.
  LEGINP.ISOTTP(1, 1) = 3;
  LEGINP.TINIZ(1, 1) = 0.0f;
  LEGINP.TSIN(1, 1) = 0.0f;
  LEGINP.TCICLO(1, 1) = tmax;
  LEGINP.TFINE(1, 1) = tmax + passo;
  LEGINP.NCICLI(1, 1) = -1;
  LEGINP.DAL(1, 4, 1, 1) = float(omega * tmax * 180.0 / kfx::PI);
  LEGINP.DAL(3, 4, 1, 1) = float(omega);
  LEGINP.DAL(5, 4, 1, 1) = 0.0f;
  int result = -7, maxit = 30;
  float toll = 1e-6f;
  bool interrotto = true, esc = true;
  SPEED(result, toll, maxit, interrotto, esc);
  ASSERT_EQ(result, SPEED_OK);
  ASSERT_FALSE(interrotto);
  reg.pulisci();
  platform::script_ui().reset();
  DIS_SCHEMA2(0.6f, -50, 150, -20, 130, std::string_view("\0", 1));
  // Node 1 (D) and node 2 (A, a frame node) are moves; then lines to B, C and D'.
  auto v = in_colore(3);
  ASSERT_EQ(v.size(), 3u);
  const double th = omega * 0.6;
  double cx, cy;
  kfx::four_bar_c(th, cx, cy);
  const double attesi[4][2] = {{0, 0}, {kfx::FB_R * std::cos(th), kfx::FB_R * std::sin(th)}, {cx, cy}, {kfx::FB_G, 0}};
  for (int k = 0; k < 3; ++k) {
    EXPECT_NEAR(v[k].x1, attesi[k][0], 1e-3);
    EXPECT_NEAR(v[k].y1, attesi[k][1], 1e-3);
    EXPECT_NEAR(v[k].x2, attesi[k + 1][0], 1e-3);
    EXPECT_NEAR(v[k].y2, attesi[k + 1][1], 1e-3);
  }
  chiuso();
}
