// A road of command D through the scripted user with the strip's driver and erase
// buttons: a four-bar drawn rocker pivot last, a relative driver coupler-rocker and
// the crank's driver; "Ultimo" takes the pivot and the relative driver away, the
// pivot is drawn again and FINE accepts the mechanism.
#include <string>

#include "../guides/guide_fixtures.h"
#include "dig_fixture.h"
#include "guides/copy.h"
#include "guides/guide.h"
#include "laws/leginp.h"
#include "model/datab.h"

using digfx::DigRun;
using platform::script_keys;

namespace {

class DigStripRoad : public DigRun {};

TEST_F(DigStripRoad, UltimoTakesThePivotAndItsRelativeDriver) {
  start_d();
  bool queued = false, preso = false;
  Leginp prima{};
  int prima_nnodi = 0;
  double ax, ay, bx, by, cx, cy, dx, dy, mx, my;
  ASSERT_TRUE(run([&] {
    // Once both drivers are there (before "Ultimo" is read): the crank's law made its
    // own, and the tables taken.
    if (queued && !preso && LEGINP.NINP(1) == 2) {
      preso = true;
      LEGINP.TCICLO(2, 1) = 4.5f;
      LEGINP.NCICLI(2, 1) = 3;
      LEGINP.TSIN(2, 1) = 0.25f;
      prima = LEGINP;
      prima_nnodi = DATAB.NNODI(1);
    }
    if (queued || !shown(" DIGITALIZZA IL NODO O SELEZIONA IL VINCOLO")) return;
    queued = true;
    float wx1, wx2, wy1, wy2;
    window(wx1, wx2, wy1, wy2);
    const float W = wx2 - wx1, H = wy2 - wy1;
    click_icon(1);
    click_world(wx1 + 0.30f * W, wy1 + 0.35f * H, ax, ay);
    click_icon(4);
    click_world(wx1 + 0.31f * W, wy1 + 0.45f * H, bx, by);
    click_world(wx1 + 0.55f * W, wy1 + 0.58f * H, cx, cy);
    click_icon(1);
    click_world(wx1 + 0.60f * W, wy1 + 0.35f * H, dx, dy);
    // The relative driver: coupler, then rocker.
    click_icon(16);
    click_world(float(bx + cx) / 2, float(by + cy) / 2, mx, my);
    click_world(float(cx + dx) / 2, float(cy + dy) / 2, mx, my);
    // The crank's driver.
    click_icon(14);
    click_world(float(ax + bx) / 2, float(ay + by) / 2, mx, my);
    click_icon(18);
    click_icon(1);
    click_world(float(dx), float(dy), mx, my);
    click_icon(25);
  }));
  ASSERT_TRUE(queued);
  ASSERT_TRUE(preso);
  EXPECT_EQ(script_keys().pending(), 0u);
  // Before "Ultimo": four nodes and the pending one; the relative driver first.
  EXPECT_EQ(prima_nnodi, 5);
  EXPECT_EQ(prima.ITIPO(1, 1), 3);
  EXPECT_EQ(prima.NODINP1(1, 1), 3);
  EXPECT_EQ(prima.NODINP2(1, 1), 4);
  EXPECT_EQ(prima.ITIPO(2, 1), 1);
  EXPECT_EQ(prima.NODINP1(2, 1), 2);

  // FINE accepted: level 2 current, the pivot drawn again, one driver.
  EXPECT_EQ(DATAB.LIVELLO, 2);
  ASSERT_EQ(DATAB.NNODI(1), 4);
  EXPECT_EQ(DATAB.KOD(4, 1), 1);
  EXPECT_EQ(DATAB.IPEN(4, 1), 1);
  ASSERT_EQ(LEGINP.NINP(1), 1);
  EXPECT_EQ(LEGINP.ITIPO(1, 1), 1);
  EXPECT_EQ(LEGINP.NODINP1(1, 1), 2);
  EXPECT_EQ(LEGINP.NODINP2(1, 1), 0);
  // The crank's law moved with it, field by field.
  EXPECT_EQ(LEGINP.ISOTTP(1, 1), prima.ISOTTP(2, 1));
  EXPECT_EQ(LEGINP.TINIZ(1, 1), prima.TINIZ(2, 1));
  EXPECT_EQ(LEGINP.TFINE(1, 1), prima.TFINE(2, 1));
  EXPECT_EQ(LEGINP.TSIN(1, 1), prima.TSIN(2, 1));
  EXPECT_EQ(LEGINP.TCICLO(1, 1), prima.TCICLO(2, 1));
  EXPECT_EQ(LEGINP.NCICLI(1, 1), prima.NCICLI(2, 1));
  EXPECT_EQ(LEGINP.NTRAT(1, 1), prima.NTRAT(2, 1));
  for (int s = 1; s <= 30; ++s) {
    EXPECT_EQ(LEGINP.TEFG(s, 1, 1), prima.TEFG(s, 2, 1));
    EXPECT_EQ(LEGINP.HF(s, 1, 1), prima.HF(s, 2, 1));
    EXPECT_EQ(LEGINP.ISOTTPT(s, 1, 1), prima.ISOTTPT(s, 2, 1));
    for (int k = 1; k <= 10; ++k) EXPECT_EQ(LEGINP.DAL(k, s, 1, 1), prima.DAL(k, s, 2, 1));
  }
  EXPECT_EQ(LEGINP.NINP(2), 1);
  EXPECT_EQ(LEGINP.TCICLO(1, 2), 4.5f);
}

}  // namespace

namespace {

TEST_F(DigStripRoad, TheGuidesOfTheDrawingAreCopiedToLevelTwo) {
  RESET_GUIDE();
  start_d();
  bool queued = false;
  double x, y;
  ASSERT_TRUE(run([&] {
    if (queued || !shown(" DIGITALIZZA IL NODO O SELEZIONA IL VINCOLO")) return;
    queued = true;
    // Two guides on the level being drawn (their reference nodes 1 and 2).
    gfx::prima_retta(10, 10, 0, 50);
    gfx::aggiungi_retta(20);
    gfx::prima_retta(10, 40, 0, 30);
    float wx1, wx2, wy1, wy2;
    window(wx1, wx2, wy1, wy2);
    const float W = wx2 - wx1, H = wy2 - wy1;
    click_icon(1);
    click_world(wx1 + 0.30f * W, wy1 + 0.35f * H, x, y);
    click_icon(4);
    click_world(wx1 + 0.31f * W, wy1 + 0.45f * H, x, y);
    click_world(wx1 + 0.55f * W, wy1 + 0.58f * H, x, y);
    click_icon(1);
    click_world(wx1 + 0.60f * W, wy1 + 0.35f * H, x, y);
    click_icon(14);
    click_world(wx1 + 0.305f * W, wy1 + 0.40f * H, x, y);
    click_icon(25);
  }));
  ASSERT_TRUE(queued);
  ASSERT_EQ(DATAB.LIVELLO, 2);
  ASSERT_EQ(NUM_GUIDA(1), 2);
  EXPECT_EQ(NUM_GUIDA(2), 2);
  EXPECT_EQ(NUM_CURVE(1, 2), 2);
  EXPECT_EQ(NUM_CURVE(2, 2), 1);
  // A list of its own, head to tail, with the same guides.
  REC_GUIDA* a = VETTINI_GUIDA(1);
  REC_GUIDA* b = VETTINI_GUIDA(2);
  ASSERT_NE(b, nullptr);
  EXPECT_NE(a, b);
  ASSERT_NE(b->SUCC, nullptr);
  EXPECT_EQ(b->SUCC->SUCC, nullptr);
  EXPECT_EQ(VETTFIN_GUIDA(2), b->SUCC);
  EXPECT_EQ(b->SUCC->PREC, b);
  for (int k = 0; k < 2; ++k, a = a->SUCC, b = b->SUCC) {
    EXPECT_EQ(a->NODO_RIF, b->NODO_RIF);
    EXPECT_EQ(a->S_MAX, b->S_MAX);
    EXPECT_NE(a->TRATTO_ORIG, b->TRATTO_ORIG);
  }
  EXPECT_EQ(GUIDA_SORGENTE, nullptr);
  EXPECT_EQ(GUIDA_COPIA, nullptr);
  RESET_GUIDE();
}

}  // namespace
