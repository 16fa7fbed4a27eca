// The piston of the digitizing strip on small fixtures, in a window of 640 x 450 world
// units from (-100, -100), one per pixel (node box 6.4 units, link band 2.13).
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "../app/pick_fixture.h"
#include "../graphics/recorder.h"
#include "dig_fixture.h"
#include "digitize/digstate.h"
#include "digitize/pistone.h"
#include "graphics/primitives.h"
#include "model/datab.h"

namespace {

struct Pistone : PickWindow {
  void SetUp() override {
    PickWindow::SetUp();
    VWINDO(-100, 640, -100, GH);
    RESET_DIGSTATE();
    DATAB.VERCO(1) = 1;
    DATAB.NNODI(1) = 1;
  }
  static void punto(float x, float y) { keys().click(int(x + 100), GH - int(y + 100)); }
  static void icona(int code) {
    float x, y;
    ASSERT_TRUE(digfx::cell_centre(code, -100, 540, -100, 350, x, y));
    punto(x, y);
  }
  int boxes(const std::string& t = "") const {
    int k = 0;
    for (const auto& s : ui().shown)
      if (s.kind == "box" && s.text.find(t) != std::string::npos) ++k;
    return k;
  }
  static int nn() { return DATAB.NNODI(1); }
  static float xm(int i) { return DATAB.XM(i, 1); }
  static float ym(int i) { return DATAB.YM(i, 1); }
  static int kod(int i) { return DATAB.KOD(i, 1); }
  static int ipen(int i) { return DATAB.IPEN(i, 1); }
};

TEST_F(Pistone, OnAnEmptyLevel) {
  punto(0, 0);
  punto(100, 0);
  PISTONE();
  EXPECT_EQ(boxes(), 0);
  ASSERT_EQ(nn(), 5);
  const float x[4] = {0, 70, 30, 100};
  const int k[4] = {1, 7, 6, 1}, p[4] = {0, 1, 0, 1};
  for (int i = 1; i <= 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_FLOAT_EQ(xm(i), x[i - 1]);
    EXPECT_FLOAT_EQ(ym(i), 0);
    EXPECT_EQ(kod(i), k[i - 1]);
    EXPECT_EQ(ipen(i), p[i - 1]);
    EXPECT_EQ(DATAB.ELEM(i, 1), 0);
  }
  EXPECT_EQ(DATAB.PUMEC(3, 1), 1);
  EXPECT_EQ(MODO_DIG, 0);
  EXPECT_EQ(FLAG_DIG, 0);
}

TEST_F(Pistone, EndBOnEndALeavesItsChainAndAMovesWithItsChain) {
  // An older frame hinge at the origin: end A joins its chain, end B snaps on it.
  DATAB.KOD(1, 1) = 1;
  DATAB.NNODI(1) = 2;
  punto(1, 1);
  punto(-1, 2);
  PISTONE();
  ASSERT_EQ(nn(), 6);
  EXPECT_EQ(DATAB.PUUG(1, 1), 2);
  EXPECT_EQ(DATAB.PUUG(2, 1), 0);
  EXPECT_FLOAT_EQ(xm(5), 0);
  EXPECT_FLOAT_EQ(ym(5), 0);
  for (int i : {1, 2}) {
    EXPECT_FLOAT_EQ(xm(i), 0.04f);
    EXPECT_FLOAT_EQ(ym(i), 0.04f);
  }
  // At 70 % and 30 % of the offset from A to B.
  EXPECT_NEAR(xm(3), 0.04f - 0.7f * 0.04f, 1e-6);
  EXPECT_NEAR(ym(3), 0.04f - 0.7f * 0.04f, 1e-6);
  EXPECT_NEAR(xm(4), 0.04f - 0.3f * 0.04f, 1e-6);
  EXPECT_NEAR(ym(4), 0.04f - 0.3f * 0.04f, 1e-6);
}

TEST_F(Pistone, UltimoAndStopTakeEndABack) {
  DATAB.KOD(1, 1) = 1;
  DATAB.NNODI(1) = 2;
  // Ultimo before A does nothing; after A it takes the three nodes back.
  icona(18);
  punto(0, 0);
  icona(18);
  // STOP answered No, then Yes.
  icona(26);
  punto(0, 0);
  icona(26);
  ui().box_answers.push_back(platform::IDNO);
  ui().box_answers.push_back(platform::IDYES);
  PISTONE();
  EXPECT_EQ(nn(), 2);
  EXPECT_EQ(kod(2), 0);
  EXPECT_EQ(kod(3), 0);
  EXPECT_EQ(kod(4), 0);
  EXPECT_EQ(DATAB.PUUG(1, 1), 0);
  EXPECT_EQ(boxes(" TERMINO ? "), 2);
}

TEST_F(Pistone, IconsInsideThePiston) {
  // Attach with one slot only: nothing. Join mode cut between the ends: B is not
  // joined to the rod slider.
  icona(11);
  punto(0, 0);
  icona(13);
  for (int c = 28; c <= 35; ++c)
    if (c != 29 && c != 30 && c != 31) icona(c);
  punto(100, 0);
  PISTONE();
  EXPECT_EQ(ipen(4), 0);
  EXPECT_EQ(ipen(2), 1);
  EXPECT_EQ(boxes("errore 3 -codice menu' errato"), 5);
  EXPECT_EQ(nn(), 5);
}

TEST_F(Pistone, TheFourNodesMustFit) {
  for (int n0 : {296, 297}) {
    SCOPED_TRACE(n0);
    RESET_DATAB();
    ui().reset();
    DATAB.VERCO(1) = 1;
    for (int i = 1; i < n0; ++i) {
      DATAB.KOD(i, 1) = 7;
      DATAB.XM(i, 1) = 300;
      DATAB.YM(i, 1) = 300;
    }
    DATAB.NNODI(1) = n0;
    const Datab prima = DATAB;
    if (n0 == 296) {
      punto(0, 0);
      punto(100, 0);
    }
    PISTONE();
    if (n0 == 296) {
      EXPECT_EQ(nn(), 300);
      EXPECT_EQ(kod(299), 1);
      EXPECT_FLOAT_EQ(xm(299), 100);
    } else {
      EXPECT_EQ(boxes("TROPPI NODI"), 1);
      EXPECT_EQ(std::memcmp(&prima, &DATAB, sizeof(Datab)), 0);
    }
  }
}

// The redraw before end B, as drawn.
struct PistoneDisegno : ConRegistratore, Pistone {};

TEST_F(PistoneDisegno, RidisegnaBeforeEndBShowsTheBarrelStub) {
  punto(0, 0);
  icona(27);
  icona(26);
  ui().box_answers.push_back(platform::IDYES);
  reg.pulisci();
  PISTONE();
  // The barrel stub from end A to 10 mm further in x and in y, in the link colour.
  auto vicino = [](double a, double b) { return std::fabs(a - b) < 1e-3; };
  int stub = 0;
  for (const Segmento& s : reg.segmenti)
    if (s.colore == 7 && ((vicino(s.x1, 0) && vicino(s.y1, 0) && vicino(s.x2, 10) && vicino(s.y2, 10)) ||
                          (vicino(s.x1, 10) && vicino(s.y1, 10) && vicino(s.x2, 0) && vicino(s.y2, 0))))
      ++stub;
  EXPECT_EQ(stub, 1);
}

}  // namespace
