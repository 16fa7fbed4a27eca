#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "files/mechname.h"
#include "graphics/device.h"
#include "graphics/flags.h"
#include "graphics/primitives.h"
#include "graphics/scheme.h"
#include "graphics/symbols.h"
#include "graphics/zoom.h"
#include "laws/leginp.h"
#include "model/datab.h"
#include "platform/runtime.h"
#include "platform/surface.h"
#include "recorder.h"

namespace {

void nodo(int i, float x, float y, int kod, int ipen = 0, int puug = 0) {
  DATAB.XM(i, 1) = x;
  DATAB.YM(i, 1) = y;
  DATAB.KOD(i, 1) = kod;
  DATAB.IPEN(i, 1) = ipen;
  DATAB.PUUG(i, 1) = puug;
  DATAB.NNODI(1) = std::max(DATAB.NNODI(1), i);
}

// Four-bar: frame hinges 1 and 6, crank 1-2, coupler 3-4 (3 at 2), rocker 5-6 (5 at 4),
// a coupler point 7 fixed to the coupler, rotary driver on the crank.
void quadrilatero() {
  nodo(1, 0, 0, 1);
  nodo(2, 30, 40, 4, 1, 3);
  nodo(3, 30, 40, 4, 0);
  nodo(4, 100, 60, 4, 1, 5);
  nodo(5, 100, 60, 4, 0);
  nodo(6, 110, 0, 1, 1);
  nodo(7, 80, 80, 7, 0);
  DATAB.ELEM(7, 1) = 4;
  LEGINP.NINP(1) = 1;
  LEGINP.ITIPO(1, 1) = 1;
  LEGINP.NODINP1(1, 1) = 2;
}

// Offset slider-crank: crank 1-2, connecting rod 3-4 (3 at 2), slider 4 on the frame
// line through the reference nodes 5 and 6, linear drive not used.
void manovellismo() {
  nodo(1, 0, 0, 1);
  nodo(2, 20, 30, 4, 1, 3);
  nodo(3, 20, 30, 4, 0);
  nodo(4, 90, 10, 3, 1);
  nodo(5, 60, 10, 8, 0);
  nodo(6, 140, 10, 8, 3);
  DATAB.PUMEC(4, 1) = 5;
  LEGINP.NINP(1) = 1;
  LEGINP.ITIPO(1, 1) = 1;
  LEGINP.NODINP1(1, 1) = 2;
}

struct Schema : ::testing::Test, ConRegistratore {
  void SetUp() override {
    RESET_DATAB();
    reset_leginp();
    RESETFLAGS();
    reset_gfxstato();
    WRITEWINDOWTEXTROWCOL(48, 128);
    WRITEWINDOWSIZE(1024, 768);
    SWINDO(0, 1, 0, 1);
    NOME_MECCANISMO = "";
    TITOLO_LAVORO = "";
  }
  std::vector<std::string> numeri() {
    std::vector<std::string> v;
    for (const Scritta& s : reg.scritte)
      if (s.colore == 3) v.push_back(s.testo);
    return v;
  }
};

}  // namespace

TEST_F(Schema, CoincidentNodesCarryTheirSmallestNumberOnce) {
  for (int i = 1; i <= 9; ++i) nodo(i, float(10 * i), float(5 * (i % 3)), 4, i > 1 ? 1 : 0);
  nodo(9, DATAB.XM(5, 1), DATAB.YM(5, 1), 4, 0);
  DATAB.PUUG(5, 1) = 9;
  AUTOZOM(9);
  NUMNOD(false);
  auto v = numeri();
  EXPECT_EQ(std::count(v.begin(), v.end(), "5"), 1);
  EXPECT_EQ(std::count(v.begin(), v.end(), "9"), 0);
  EXPECT_EQ(v.size(), 8u);
  // With the node-number toggle off, no number at all.
  reg.pulisci();
  SET_FLAGS(';');
  NUMNOD(false);
  EXPECT_TRUE(numeri().empty());
}

TEST_F(Schema, FunctionKeysSwitchTheTogglesAndAskForOneRedraw) {
  quadrilatero();
  AUTOZOM(7);
  EXPECT_TRUE(SET_FLAGS('<'));  // F2: no redraw
  EXPECT_FALSE(GET_RIDIS());
  RIDISEGNA();
  EXPECT_TRUE(reg.segmenti.empty());
  EXPECT_TRUE(SET_FLAGS(';'));
  EXPECT_TRUE(SET_FLAGS(';'));  // F1 twice: back on, redraw pending
  EXPECT_TRUE(GET_OK_NODI());
  EXPECT_FALSE(SET_FLAGS('A'));
  RIDISEGNA();
  EXPECT_FALSE(reg.segmenti.empty());
  EXPECT_FALSE(GET_RIDIS());
  reg.pulisci();
  RIDISEGNA();
  EXPECT_TRUE(reg.segmenti.empty());
}

TEST_F(Schema, SymbolUnitIsASixtiethOfTheWindowHeight) {
  quadrilatero();
  VWINDO(0, 120, -20, 120);
  NUMNOD(false);
  EXPECT_FLOAT_EQ(DIM_SIMBOLO, 2);
  // The border of the window is drawn last in colour 3, then colour 7 is set.
  EXPECT_EQ(reg.col, 7);
}

TEST_F(Schema, HingeInsideItsLinkIsAHalfCircleWithoutMark) {
  nodo(1, 0, 0, 1);
  nodo(2, 60, 0, 4, 1);
  nodo(3, 30, 0, 4, 0);
  DATAB.ELEM(3, 1) = 2;
  VWINDO(-10, 80, -40, 80);
  DIM_SIMBOLO = 1;
  DISE2(3, false, 7);
  // Six chords of the half circle and nothing else (no dashed line).
  ASSERT_EQ(reg.segmenti.size(), 6u);
  for (const Segmento& s : reg.segmenti) EXPECT_EQ(s.stile, 0xFFFF);
  // Off the link's line: full circle, dashed line to the midpoint, double arc.
  reg.pulisci();
  nodo(3, 30, 10, 4, 0);
  DISE2(3, false, 7);
  ASSERT_EQ(reg.segmenti.size(), 6u + 1u + 12u);
  EXPECT_EQ(reg.segmenti[6].stile, 0x9999);
  EXPECT_NEAR(reg.segmenti[6].x2, 30, 1e-5);
  EXPECT_NEAR(reg.segmenti[6].y2, 0, 1e-5);
}

TEST_F(Schema, NameAndTitleAreShownOnlyWithAName) {
  quadrilatero();
  AUTOZOM(7);
  MARCA();
  EXPECT_TRUE(reg.scritte.empty());
  NOME_MECCANISMO = std::string_view("QUADRI\0", 7);
  TITOLO_LAVORO = std::string_view("prova\0", 6);
  MARCA();
  ASSERT_EQ(reg.scritte.size(), 2u);
  EXPECT_EQ(reg.scritte[0].testo.substr(0, 17), "SIST. ART.=QUADRI");
  EXPECT_EQ(reg.scritte[0].colore, 2);
  EXPECT_EQ(reg.scritte[1].testo.substr(0, 8), "-  prova");
}

TEST(SchemaPng, FourBarAndSliderCrankAreSavedToLookAt) {
  platform::init_text_rendering();
  platform::reset_runtime();
  gfx::set_device(nullptr);
  platform::WindowConfig c;
  c.numxpixels = 800;
  c.numypixels = 600;
  platform::set_window_config(c);
  const auto cartella = std::filesystem::canonical("/proc/self/exe").parent_path() / "artefacts";
  std::filesystem::create_directories(cartella);
  struct Caso {
    void (*costruisci)();
    int nodi;
    const char* file;
  } casi[] = {{quadrilatero, 7, "schema_quadrilatero.png"}, {manovellismo, 6, "schema_manovellismo.png"}};
  for (const Caso& k : casi) {
    RESET_DATAB();
    reset_leginp();
    RESETFLAGS();
    reset_gfxstato();
    INITT(0);
    k.costruisci();
    AUTOZOM(k.nodi);
    NUMNOD(false);
    const auto percorso = cartella / k.file;
    ASSERT_TRUE(platform::active_surface().save_png(percorso.string()));
    EXPECT_GT(std::filesystem::file_size(percorso), 0u);
  }
}

TEST_F(Schema, InstantViewOfAFullLevelOfAttachedNodesIsDrawnWhole) {
  // 300 nodes, each after the second attached to the link 1-2: 2 + 298 x 3 entries.
  nodo(1, 0, 0, 1);
  nodo(2, 100, 0, 4, 1);
  for (int i = 3; i <= 300; ++i) {
    nodo(i, float(i), 50, 7, 0);
    DATAB.ELEM(i, 1) = 2;
  }
  for (int i = 1; i <= 300; ++i) {
    DATAB.XSOL(i) = DATAB.XM(i, 1);
    DATAB.YSOL(i) = DATAB.YM(i, 1);
  }
  DIS_SCHEMA_QN(-10, 310, -10, 60, std::string_view("t\0", 2), true);
  int in_colore_3 = 0;
  for (const Segmento& s : reg.segmenti) in_colore_3 += s.colore == 3;
  EXPECT_EQ(in_colore_3, 1 + 298);  // link 1-2 and every line to the link's midpoint
  float x0, w, y0, h;
  SEESW(x0, w, y0, h);
  EXPECT_EQ(y0, 0);  // the whole drawing area again
}
