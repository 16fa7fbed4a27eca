// The merge through the whole program and the scripted user: D, a crank drawn with
// the pointer, " Assiema" on the strip, a four-bar file of the test chosen, level 2,
// the two reference nodes picked with the pointer, T 10 0, R 90, O and Yes.
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "dig_fixture.h"
#include "files/mechname.h"
#include "files/vrlwrite.h"
#include "laws/leginp.h"
#include "model/datab.h"

namespace fs = std::filesystem;
using digfx::DigRun;
using platform::script_keys;
using platform::script_ui;

namespace {

struct P {
  double x, y;
};

// The stored level 2: four-bar 1-2-3-4 with a point 5 on the coupler (link 3).
const fx::N STORED[5] = {{10, 20, 1}, {30, 20, 4, 1}, {60, 50, 4, 1}, {80, 20, 1, 1}, {45, 45, 7, 0, 0, 0, 3}};

TEST_F(DigRun, CrankDrawnThenAFourBarMergedOntoItsEnd) {
  // The file: level 1 a lone crank, level 2 the four-bar and its driven crank.
  DATAB.LIVELLO = 2;
  fx::nodes({STORED[0], STORED[1], STORED[2], STORED[3], STORED[4]});
  fx::driver(1, 1, 2, 0, 0.25f, 2.0f, 2);
  LEGINP.ISOTTP(1, 2) = 1;
  LEGINP.NTRAT(1, 2) = 1;
  LEGINP.TFINE(1, 2) = 1.5f;
  LEGINP.TEFG(1, 1, 2) = 2.0f;
  LEGINP.HF(1, 1, 2) = 6.25f;
  LEGINP.ISOTTPT(1, 1, 2) = 4;
  for (int m = 1; m <= 10; ++m) LEGINP.DAL(m, 1, 1, 2) = 0.125f * m;
  LEGINP.PASSO(2) = 0.02f;
  LEGINP.TMAX(2) = 4.0f;
  DATAB.LIVELLO = 1;
  fx::nodes({{0, 0, 1}, {0, 10, 4, 1}});
  NOME_MECCANISMO = "QUATTRO";
  const std::string file = (dir_ / "arch" / "quattro.vrl").string();
  ASSERT_TRUE(SALVA_FILE_VRL(file));
  const Leginp stored = LEGINP;
  program_fx::reset_tables();

  start_d();
  int fase = 0, prima = 0;
  P a{}, b{};
  std::unique_ptr<Datab> db;
  std::unique_ptr<Leginp> lg;
  ASSERT_TRUE(run([&] {
    if (script_keys().pending() != 0) return;
    float x1, x2, y1, y2;
    window(x1, x2, y1, y2);
    const float W = x2 - x1, H = y2 - y1;
    if (fase == 0 && shown(" DIGITALIZZA IL NODO O SELEZIONA IL VINCOLO")) {
      fase = 1;
      click_icon(1);
      click_world(x1 + 0.3f * W, y1 + 0.4f * H, a.x, a.y);
      click_icon(4);
      click_world(x1 + 0.4f * W, y1 + 0.5f * H, b.x, b.y);
      click_icon(14);
      double mx, my;
      click_world(float(a.x + b.x) / 2, float(a.y + b.y) / 2, mx, my);
      click_icon(23);
      script_ui().file_answers.push_back(file);
      script_ui().dialog_set_text(1353, "2");
      script_ui().dialog_press(1);
    } else if (fase == 1 && shown(" MECCANISMO DA INSERIRE -> INDICA IL NODO DI RIFERIMENTO")) {
      fase = 2;
      double wx, wy;
      click_world(DATAB.XM(1, 2), DATAB.YM(1, 2), wx, wy);
    } else if (fase == 2 && shown(" MECCANISMO BASE -> INDICA IL NODO DI RIFERIMENTO")) {
      fase = 3;
      prima = count_shown(" DIGITALIZZA IL NODO O SELEZIONA IL VINCOLO");
      double wx, wy;
      click_world(DATAB.XM(2, 1), DATAB.YM(2, 1), wx, wy);
      script_keys().key('T');
      script_ui().dialog_set_text(1353, "10");
      script_ui().dialog_press(1);
      script_ui().dialog_set_text(1353, "0");
      script_ui().dialog_press(1);
      script_keys().key('R');
      script_ui().dialog_set_text(1353, "90");
      script_ui().dialog_press(1);
      script_keys().key('O');
      script_ui().box_answers.push_back(platform::IDYES);
      script_keys().key('E');  // the zoom that follows
    } else if (fase == 3 && count_shown(" DIGITALIZZA IL NODO O SELEZIONA IL VINCOLO") > prima) {
      // Back in the drawing loop: the tables kept, then STOP.
      fase = 4;
      db = std::make_unique<Datab>(DATAB);
      float a1, b1, a2, b2;
      ASSERT_TRUE(AREA_LAVORO("test", false, a1, b1, a2, b2));
      EXPECT_NEAR(W / H, (a2 - a1) / (b2 - b1), 1e-4);
      lg = std::make_unique<Leginp>(LEGINP);
      click_icon(26);
      script_ui().box_answers.push_back(platform::IDYES);
    }
  }));
  ASSERT_EQ(fase, 4);
  ASSERT_TRUE(db);
  EXPECT_TRUE(shown(" Confermi il merge ?"));

  // B + N2 nodes and the pending node of kind 0.
  const int B = 2, N2 = 5;
  ASSERT_EQ(db->NNODI(1), B + N2 + 1);
  EXPECT_EQ(db->KOD(B + N2 + 1, 1), 0);
  // The independent placement: offset from the reference, turned by 90 degrees, on
  // the crank end 10 mm to the right.
  const double px = db->XM(2, 1) + 10, py = db->YM(2, 1);
  const double t = M_PI / 2;
  for (int i = 1; i <= N2; ++i) {
    SCOPED_TRACE(i);
    const double dx = STORED[i - 1].x - STORED[0].x, dy = STORED[i - 1].y - STORED[0].y;
    EXPECT_NEAR(db->XM(B + i, 1), std::cos(t) * dx - std::sin(t) * dy + px, 1e-4);
    EXPECT_NEAR(db->YM(B + i, 1), std::sin(t) * dx + std::cos(t) * dy + py, 1e-4);
    EXPECT_EQ(db->KOD(B + i, 1), STORED[i - 1].kod);
    EXPECT_EQ(db->IPEN(B + i, 1), STORED[i - 1].ipen);
    EXPECT_EQ(db->PUMEC(B + i, 1), 0);
    EXPECT_EQ(db->PUUG(B + i, 1), 0);
    EXPECT_EQ(db->ELEM(B + i, 1), STORED[i - 1].elem ? STORED[i - 1].elem + B : 0);
  }
  // The drawn crank's driver, then the stored one with every law field.
  ASSERT_EQ(lg->NINP(1), 2);
  EXPECT_EQ(lg->NODINP1(1, 1), 2);
  EXPECT_EQ(lg->NODINP1(2, 1), 2 + B);
  EXPECT_EQ(lg->NODINP2(2, 1), 0);
  EXPECT_EQ(lg->ITIPO(2, 1), 1);
  EXPECT_EQ(lg->ISOTTP(2, 1), stored.ISOTTP(1, 2));
  EXPECT_EQ(lg->TINIZ(2, 1), stored.TINIZ(1, 2));
  EXPECT_EQ(lg->TFINE(2, 1), stored.TFINE(1, 2));
  EXPECT_EQ(lg->TSIN(2, 1), stored.TSIN(1, 2));
  EXPECT_EQ(lg->TCICLO(2, 1), stored.TCICLO(1, 2));
  EXPECT_EQ(lg->NCICLI(2, 1), stored.NCICLI(1, 2));
  EXPECT_EQ(lg->NTRAT(2, 1), stored.NTRAT(1, 2));
  EXPECT_EQ(lg->TEFG(1, 2, 1), stored.TEFG(1, 1, 2));
  EXPECT_EQ(lg->HF(1, 2, 1), stored.HF(1, 1, 2));
  EXPECT_EQ(lg->ISOTTPT(1, 2, 1), stored.ISOTTPT(1, 1, 2));
  for (int m = 1; m <= 10; ++m) EXPECT_EQ(lg->DAL(m, 1, 2, 1), stored.DAL(m, 1, 1, 2));
  // The level's own file is still the drawing's, and no other level was loaded.
  for (int l = 2; l <= 4; ++l) EXPECT_EQ(db->NNODI(l), 0);
}

}  // namespace
