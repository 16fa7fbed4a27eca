// Whole roads of command D through the scripted user: a four-bar and a slider-crank
// drawn with the pointer on the strip and the drawing field, the driver put on the
// crank, FINE, then V: the positions file holds the closed form of the drawn
// mechanism.
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "dig_fixture.h"
#include "app/scratch.h"
#include "app/state.h"
#include "app/ui_standins.h"
#include "files/asksalva.h"
#include "files/directories.h"
#include "files/mechname.h"
#include "files/vrlread.h"
#include "files/vrlwrite.h"
#include "gears/gears.h"
#include "laws/defleg.h"
#include "laws/leginp.h"
#include "model/datab.h"
#include "model/datac.h"

namespace fs = std::filesystem;
using digfx::DigRun;
using platform::script_keys;

namespace {

struct P {
  double x, y;
};

class DigRoad : public DigRun {
 protected:
  // A four-bar drawn in the window's proportions (pivot, crank, coupler, rocker
  // pivot), the crank driven, then FINE.
  void quadrilatero_e_fine() {
    float wx1, wx2, wy1, wy2;
    window(wx1, wx2, wy1, wy2);
    const float W = wx2 - wx1, H = wy2 - wy1;
    P a, b, c, d, m;
    click_world(wx1 + 0.30f * W, wy1 + 0.35f * H, a.x, a.y);
    click_icon(4);
    click_world(wx1 + 0.31f * W, wy1 + 0.45f * H, b.x, b.y);
    click_world(wx1 + 0.55f * W, wy1 + 0.58f * H, c.x, c.y);
    click_icon(1);
    click_world(wx1 + 0.60f * W, wy1 + 0.35f * H, d.x, d.y);
    click_icon(14);
    click_world(float(a.x + b.x) / 2, float(a.y + b.y) / 2, m.x, m.y);
    click_icon(25);
  }
};

// Snapshot of the node tables of a level and the drivers of level 1, for the
// comparison of levels and of the file read back.
struct Livello {
  int nnodi;
  std::vector<float> xm, ym;
  std::vector<int> kod, pumec, puug, elem, ipen;
};
Livello livello(int l) {
  Livello v{DATAB.NNODI(l), {}, {}, {}, {}, {}, {}, {}};
  for (int i = 1; i <= v.nnodi; ++i) {
    v.xm.push_back(DATAB.XM(i, l));
    v.ym.push_back(DATAB.YM(i, l));
    v.kod.push_back(DATAB.KOD(i, l));
    v.pumec.push_back(DATAB.PUMEC(i, l));
    v.puug.push_back(DATAB.PUUG(i, l));
    v.elem.push_back(DATAB.ELEM(i, l));
    v.ipen.push_back(DATAB.IPEN(i, l));
  }
  return v;
}
// Equal tables; the coordinates within the six significant digits of the file.
bool uguali(const Livello& a, const Livello& b, double tol = 0) {
  if (!(a.nnodi == b.nnodi && a.kod == b.kod && a.pumec == b.pumec && a.puug == b.puug && a.elem == b.elem &&
        a.ipen == b.ipen))
    return false;
  for (std::size_t i = 0; i < a.xm.size(); ++i)
    if (std::fabs(a.xm[i] - b.xm[i]) > tol * std::fabs(a.xm[i]) || std::fabs(a.ym[i] - b.ym[i]) > tol * std::fabs(a.ym[i]))
      return false;
  return true;
}

// The circle intersection of (b, rb) and (d, rd) on the side SIDE of the line b-d.
P intersection(P b, double rb, P d, double rd, double side) {
  const double dx = d.x - b.x, dy = d.y - b.y, l = std::hypot(dx, dy);
  const double a = (rb * rb - rd * rd + l * l) / (2 * l), h = std::sqrt(std::max(0.0, rb * rb - a * a));
  const double mx = b.x + a * dx / l, my = b.y + a * dy / l;
  const double s = side > 0 ? 1 : -1;
  return {mx - s * h * dy / l, my + s * h * dx / l};
}

TEST_F(DigRoad, FourBarDrawnDrivenAndAnalysed) {
  start_d();
  bool queued = false;
  P a{}, b{}, c{}, d{}, m{};
  float wx1 = 0, wx2 = 0, wy1 = 0, wy2 = 0;
  double px = 0;
  bool work_copy = false;
  ASSERT_TRUE(run([&] {
    if (queued && count_shown(" G > ") == 2 && !work_copy) work_copy = fs::exists(NOMETRAS.str());
    if (queued || !shown(" DIGITALIZZA IL NODO O SELEZIONA IL VINCOLO")) return;
    queued = true;
    window(wx1, wx2, wy1, wy2);
    px = digfx::pixel_size();
    const float W = wx2 - wx1, H = wy2 - wy1;
    click_icon(1);
    click_world(wx1 + 0.30f * W, wy1 + 0.35f * H, a.x, a.y);
    click_icon(4);
    click_world(wx1 + 0.31f * W, wy1 + 0.45f * H, b.x, b.y);
    click_world(wx1 + 0.55f * W, wy1 + 0.58f * H, c.x, c.y);
    click_icon(1);
    click_world(wx1 + 0.60f * W, wy1 + 0.35f * H, d.x, d.y);
    click_icon(14);
    click_world(float(a.x + b.x) / 2, float(a.y + b.y) / 2, m.x, m.y);
    click_icon(25);
    script_keys().key('V');
  }));
  ASSERT_TRUE(queued);
  EXPECT_EQ(script_keys().pending(), 0u);
  EXPECT_FALSE(shown("ERRORE DOVUTO"));
  EXPECT_TRUE(shown("V > INDICA NODO/ASTA/LEGGE"));

  // The drawing scale: the window doubled from the screen's 1:1 window.
  EXPECT_FLOAT_EQ(SPOSTX, 2.0f);

  // The node table as drawn, level 2 current and equal to level 1.
  EXPECT_EQ(DATAB.LIVELLO, 2);
  ASSERT_EQ(DATAB.NNODI(1), 4);
  const int kod[4] = {1, 4, 4, 1}, ipen[4] = {0, 1, 1, 1};
  const P at[4] = {a, b, c, d};
  for (int i = 1; i <= 4; ++i) {
    EXPECT_EQ(DATAB.KOD(i, 1), kod[i - 1]) << i;
    EXPECT_EQ(DATAB.IPEN(i, 1), ipen[i - 1]) << i;
    EXPECT_EQ(DATAB.PUMEC(i, 1), 0) << i;
    EXPECT_EQ(DATAB.PUUG(i, 1), 0) << i;
    EXPECT_EQ(DATAB.ELEM(i, 1), 0) << i;
    EXPECT_NEAR(DATAB.XM(i, 1), at[i - 1].x, px / 2) << i;
    EXPECT_NEAR(DATAB.YM(i, 1), at[i - 1].y, px / 2) << i;
  }
  EXPECT_TRUE(uguali(livello(1), livello(2)));
  for (int l = 3; l <= 4; ++l) EXPECT_EQ(DATAB.NNODI(l), 0);

  // The driver on the crank, with the default law of a new driver.
  ASSERT_EQ(LEGINP.NINP(1), 1);
  EXPECT_EQ(LEGINP.ITIPO(1, 1), 1);
  EXPECT_EQ(LEGINP.NODINP1(1, 1), 2);
  EXPECT_EQ(LEGINP.NODINP2(1, 1), 0);
  {
    const Leginp drawn = LEGINP;
    const int kept = DATAB.LIVELLO;
    DATAB.LIVELLO = 1;
    DEFLEG(1);
    DATAB.LIVELLO = kept;
    EXPECT_EQ(LEGINP.ISOTTP(1, 1), drawn.ISOTTP(1, 1));
    EXPECT_EQ(LEGINP.TCICLO(1, 1), drawn.TCICLO(1, 1));
    EXPECT_EQ(LEGINP.NCICLI(1, 1), drawn.NCICLI(1, 1));
    EXPECT_EQ(LEGINP.TMAX(1), drawn.TMAX(1));
    EXPECT_EQ(LEGINP.PASSO(1), drawn.PASSO(1));
    for (int k = 1; k <= 10; ++k) EXPECT_EQ(LEGINP.DAL(k, 1, 1, 1), drawn.DAL(k, 1, 1, 1));
    EXPECT_EQ(LEGINP.NINP(2), 1);
    EXPECT_EQ(LEGINP.NODINP1(1, 2), 2);
    EXPECT_EQ(LEGINP.TCICLO(1, 2), drawn.TCICLO(1, 1));
  }

  // The vector model: three vectors in one loop, two unknowns per loop.
  EXPECT_EQ(DATAC.NUMVET, 3);
  EXPECT_EQ(DATAC.NUMLOOP, 1);
  int nvar = 0;
  FIND_NVAR(nvar);
  EXPECT_EQ(nvar, 2 * DATAC.NUMLOOP);

  // Name, title, the archive file and the work copy.
  EXPECT_EQ(NOME_MECCANISMO.view().substr(0, 11), std::string("VrlDefault") + '\0');
  EXPECT_EQ(TITOLO_LAVORO.view().find('\0'), 24u);
  const fs::path file = dir_ / "arch" / "VrlDefault.vrl";
  EXPECT_EQ(std::string(NOMECORRENTE.view().substr(0, NOMECORRENTE.view().find('\0'))), file.string());
  ASSERT_TRUE(fs::exists(file));
  EXPECT_TRUE(work_copy);  // before V, whose analysis clears the run's scratch files

  // The positions file: the coupler-rocker joint on the circle intersection of the
  // stored lengths, on the branch drawn.
  const auto xy = digfx::records(NOMEXY.str());
  ASSERT_GT(xy.size(), 10u);
  auto node = [&](int i) { return P{DATAB.XM(i, 1), DATAB.YM(i, 1)}; };
  const P A = node(1), B0 = node(2), C0 = node(3), D = node(4);
  const double r = std::hypot(B0.x - A.x, B0.y - A.y);
  const double lbc = std::hypot(C0.x - B0.x, C0.y - B0.y), lcd = std::hypot(C0.x - D.x, C0.y - D.y);
  const double side = (D.x - B0.x) * (C0.y - B0.y) - (D.y - B0.y) * (C0.x - B0.x) > 0 ? 1 : -1;
  double turned = 0;
  for (const auto& rec : xy) {
    ASSERT_EQ(rec.size(), 2u + 2 * 4);
    const P B{rec[2 + 2], rec[3 + 2]};
    EXPECT_NEAR(std::hypot(B.x - A.x, B.y - A.y), r, 1e-3);
    const P C = intersection(B, lbc, D, lcd, side);
    EXPECT_NEAR(rec[2 + 4], C.x, 1e-3) << "t " << rec[1];
    EXPECT_NEAR(rec[3 + 4], C.y, 1e-3) << "t " << rec[1];
    EXPECT_NEAR(rec[2 + 6], D.x, 1e-5);
    turned = std::max(turned, std::fabs(std::atan2(B.y - A.y, B.x - A.x) - std::atan2(B0.y - A.y, B0.x - A.x)));
  }
  EXPECT_GT(turned, 1.0);  // the crank really turned

  // The file read back into emptied tables gives the same tables.
  const Livello l1 = livello(1), l2 = livello(2);
  const Leginp drv = LEGINP;
  program_fx::reset_tables();
  ASSERT_TRUE(READC21(file.string(), true));
  EXPECT_TRUE(uguali(livello(1), l1, 5e-6));
  EXPECT_TRUE(uguali(livello(2), l2, 5e-6));
  for (int l = 3; l <= 4; ++l) EXPECT_EQ(DATAB.NNODI(l), 0);
  EXPECT_EQ(LEGINP.NINP(1), drv.NINP(1));
  EXPECT_EQ(LEGINP.NODINP1(1, 1), drv.NODINP1(1, 1));
  EXPECT_NEAR(LEGINP.TCICLO(1, 1), drv.TCICLO(1, 1), 5e-6 * drv.TCICLO(1, 1));
}

TEST_F(DigRoad, SliderCrankOnAFixedLine) {
  start_d();
  bool queued = false;
  P a{}, b{}, c{}, p1{}, p2{}, m{};
  double px = 0;
  ASSERT_TRUE(run([&] {
    if (queued || !shown(" DIGITALIZZA IL NODO O SELEZIONA IL VINCOLO")) return;
    queued = true;
    float wx1, wx2, wy1, wy2;
    window(wx1, wx2, wy1, wy2);
    px = digfx::pixel_size();
    const float W = wx2 - wx1, H = wy2 - wy1;
    // Crank and rod; the carriage one pixel above the line of the pair drawn next,
    // whose first point lies beyond the carriage's stroke.
    click_icon(1);
    click_world(wx1 + 0.30f * W, wy1 + 0.40f * H, a.x, a.y);
    click_icon(4);
    click_world(wx1 + 0.30f * W, wy1 + 0.50f * H, b.x, b.y);
    click_icon(5);
    int qx, qy;
    digfx::pixel_of(wx1 + 0.55f * W, wy1 + 0.35f * H, qx, qy);
    digfx::world_of(qx, qy - 1, c.x, c.y);
    script_keys().click(qx, qy - 1);
    click_icon(8);
    int rx, ry, sx, sy;
    digfx::pixel_of(wx1 + 0.75f * W, wy1 + 0.35f * H, rx, ry);
    digfx::pixel_of(wx1 + 0.10f * W, wy1 + 0.35f * H, sx, sy);
    ASSERT_EQ(ry, qy);
    digfx::world_of(rx, ry, p1.x, p1.y);
    digfx::world_of(sx, ry, p2.x, p2.y);
    script_keys().click(rx, ry);
    script_keys().click(sx, ry);
    click_icon(14);
    click_world(float(a.x + b.x) / 2, float(a.y + b.y) / 2, m.x, m.y);
    click_icon(25);
    script_keys().key('V');
  }));
  ASSERT_TRUE(queued);
  EXPECT_EQ(script_keys().pending(), 0u);
  EXPECT_TRUE(shown("V > INDICA NODO/ASTA/LEGGE"));

  ASSERT_EQ(DATAB.NNODI(1), 5);
  const int kod[5] = {1, 4, 5, 8, 8}, ipen[5] = {0, 1, 1, 0, 1};
  for (int i = 1; i <= 5; ++i) {
    EXPECT_EQ(DATAB.KOD(i, 1), kod[i - 1]) << i;
    EXPECT_EQ(DATAB.IPEN(i, 1), ipen[i - 1]) << i;
  }
  // The repair pass put the carriage on the line of the pair, which it runs along.
  const double yl = DATAB.YM(4, 1);
  EXPECT_NEAR(DATAB.YM(5, 1), yl, 1e-6);
  EXPECT_NEAR(yl, p1.y, px / 2);
  EXPECT_NEAR(DATAB.YM(3, 1), yl, 1e-4);
  EXPECT_NEAR(DATAB.XM(3, 1), c.x, px / 2);
  EXPECT_GT(c.y - yl, px / 2);  // it was clicked off the line
  EXPECT_EQ(DATAB.PUMEC(3, 1), 4);
  ASSERT_EQ(DATAC.NUMVET, 3);
  EXPECT_EQ(DATAC.KODE(1), 6);
  EXPECT_EQ(DATAC.KODE(2), 2);
  EXPECT_EQ(DATAC.KODE(3), 3);
  EXPECT_EQ(DATAC.NUMLOOP, 1);

  // x of the carriage from the crank pivot along the line: r cos t + sqrt(l^2 - (r sin t - e)^2).
  const double xa = DATAB.XM(1, 1), ya = DATAB.YM(1, 1);
  const double r = std::hypot(DATAB.XM(2, 1) - xa, DATAB.YM(2, 1) - ya);
  const double l = std::hypot(DATAB.XM(3, 1) - DATAB.XM(2, 1), DATAB.YM(3, 1) - DATAB.YM(2, 1));
  const double e = yl - ya;
  const auto xy = digfx::records(NOMEXY.str());
  ASSERT_GT(xy.size(), 10u);
  for (const auto& rec : xy) {
    ASSERT_EQ(rec.size(), 2u + 2 * 5);
    const double t = std::atan2(rec[3 + 2] - ya, rec[2 + 2] - xa);
    const double x = r * std::cos(t) + std::sqrt(l * l - (r * std::sin(t) - e) * (r * std::sin(t) - e));
    EXPECT_NEAR(rec[2 + 4] - xa, x, 1e-3) << "t " << rec[1];
    EXPECT_NEAR(rec[3 + 4], yl, 1e-3) << "t " << rec[1];
  }
}

TEST_F(DigRoad, StopLeavesEveryLevelEmpty) {
  start_d();
  bool queued = false;
  ASSERT_TRUE(run([&] {
    if (queued || !shown(" DIGITALIZZA IL NODO O SELEZIONA IL VINCOLO")) return;
    queued = true;
    // A work copy of the mechanism replaced, to be removed by the stop.
    std::ofstream(NOMETRAS.str()) << "x";
    float wx1, wx2, wy1, wy2;
    window(wx1, wx2, wy1, wy2);
    double x, y;
    click_world(wx1 + 0.3f * (wx2 - wx1), wy1 + 0.4f * (wy2 - wy1), x, y);
    click_icon(26);
    platform::script_ui().box_answers.push_back(platform::IDYES);
  }));
  ASSERT_TRUE(queued);
  EXPECT_EQ(script_keys().pending(), 0u);
  EXPECT_TRUE(shown(" TERMINO LA DIGITALIZZAZIONE ? "));
  for (int l = 1; l <= 4; ++l) {
    EXPECT_EQ(DATAB.NNODI(l), 0) << l;
    EXPECT_EQ(LEGINP.NINP(l), 0) << l;
  }
  EXPECT_EQ(DATAB.KOD(1, 1), 1);  // the node drawn is gone with the count
  EXPECT_FALSE(fs::exists(NOMETRAS.str()));
  EXPECT_EQ(NOME_MECCANISMO.view()[0], '\0');
  EXPECT_EQ(TITOLO_LAVORO.view()[0], '\0');
  EXPECT_FALSE(fs::exists(dir_ / "arch" / "VrlDefault.vrl"));
  EXPECT_EQ(count_shown(" G > "), 2);  // back at the command loop, with nothing to show
}

TEST_F(DigRoad, AFailedSaveIsReportedAndNamesNoFile) {
  // A folder where the file should go: it cannot be written.
  fs::create_directories(dir_ / "arch" / "VrlDefault.vrl");
  start_d();
  bool queued = false;
  ASSERT_TRUE(run([&] {
    if (queued || !shown(" DIGITALIZZA IL NODO O SELEZIONA IL VINCOLO")) return;
    queued = true;
    quadrilatero_e_fine();
  }));
  ASSERT_TRUE(queued);
  EXPECT_EQ(DATAB.NNODI(2), 4);
  int errori = 0;
  for (const auto& s : platform::script_ui().shown)
    if (s.kind == "box" && s.caption.find("Errore") != std::string::npos &&
        s.text.find("ERRORE NELL`APERTURA") != std::string::npos)  // a folder is not opened
      ++errori;
  EXPECT_EQ(errori, 1);
  EXPECT_EQ(NOMECORRENTE.view().find_first_not_of(' '), std::string_view::npos);
}

TEST_F(DigRoad, ACancelledSaveQuestionLeavesTheMechanism) {
  // The previous run's four-bar is reloaded at start; D asks whether to save it.
  fx::four_bar();
  DEFLEG(1);
  NOME_MECCANISMO = "QUADRILATERO";
  ASSERT_TRUE(SALVA_FILE_VRL(std::string(NOME_ULTIMO)));
  program_fx::reset_tables();
  script_keys().key('D');
  platform::script_ui().box_answers.push_back(platform::IDCANCEL);
  ASSERT_TRUE(run([] {}));
  EXPECT_TRUE(shown(" FASE DI DIGITALIZZAZIONE"));
  EXPECT_FALSE(shown("Carico una bitmap?"));
  EXPECT_EQ(DATAB.LIVELLO, 1);
  EXPECT_EQ(DATAB.NNODI(1), 4);
  EXPECT_EQ(LEGINP.NINP(1), 1);
  EXPECT_EQ(std::string(NOME_MECCANISMO.view().substr(0, 12)), "QUADRILATERO");
}

TEST_F(DigRoad, TheScaleFromASegmentOfKnownLength) {
  script_keys().key('D');
  platform::script_ui().box_answers.push_back(platform::IDNO);
  script_keys().key('7');  // not a choice: the menu again
  script_keys().key('3');
  auto ui = [] { return &platform::script_ui(); };
  ui()->dialog_set_text(1353, "0.0001");  // refused
  ui()->dialog_press(1);
  ui()->dialog_set_text(1353, "0.00011");
  ui()->dialog_press(1);
  bool queued = false, drawing = false;
  double ax = 0, ay = 0, bx = 0, by = 0;
  float w1 = 0, w2 = 0;
  ASSERT_TRUE(run([&] {
    if (!queued && shown("DIGITALIZZA IL PRIMO ESTREMO DEL SEGMENTO")) {
      queued = true;
      float x1, x2, y1, y2;
      window(x1, x2, y1, y2);
      w1 = x2 - x1;
      // Both ends on one pixel: asked again; then 40 % of the width apart.
      double cx, cy;
      click_world(x1 + 0.3f * w1, y1 + 0.5f * (y2 - y1), cx, cy);
      click_world(x1 + 0.3f * w1, y1 + 0.5f * (y2 - y1), cx, cy);
      click_world(x1 + 0.3f * w1, y1 + 0.5f * (y2 - y1), ax, ay);
      click_world(x1 + 0.7f * w1, y1 + 0.5f * (y2 - y1), bx, by);
    }
    if (!drawing && shown(" DIGITALIZZA IL NODO O SELEZIONA IL VINCOLO")) {
      drawing = true;
      float x1, x2, y1, y2;
      window(x1, x2, y1, y2);
      w2 = x2 - x1;
    }
  }));
  ASSERT_TRUE(drawing);
  EXPECT_EQ(count_shown(" SCALA DEL DISEGNO :"), 2);
  EXPECT_EQ(count_shown("DIGITALIZZA IL PRIMO ESTREMO DEL SEGMENTO"), 2);
  int asked = 0;
  for (const auto& d : platform::script_ui().dialogs) asked += d.id == 174;
  EXPECT_EQ(asked, 2);
  const double s = 0.00011 / std::hypot(bx - ax, by - ay);
  EXPECT_NEAR(SPOSTX, s, 1e-5 * s);
  EXPECT_NEAR(w2, w1 * s, 1e-4 * w1 * s);
}

TEST_F(DigRoad, ASliderCrankOnAFramePivotBlockIsRefusedAndDrawingGoesOn) {
  // Icon 2 is the pivot of a block fixed to the frame: no rod ends there, and a
  // block that no link runs through is refused at FINE; the user goes on drawing.
  start_d();
  bool queued = false;
  int nnodi_after = -1;
  std::size_t prompts_at_fine = 0;
  ASSERT_TRUE(run([&] {
    if (!queued && shown(" DIGITALIZZA IL NODO O SELEZIONA IL VINCOLO")) {
      queued = true;
      float wx1, wx2, wy1, wy2;
      window(wx1, wx2, wy1, wy2);
      const float W = wx2 - wx1, H = wy2 - wy1;
      P a, b, c, m;
      click_world(wx1 + 0.30f * W, wy1 + 0.40f * H, a.x, a.y);
      click_icon(4);
      click_world(wx1 + 0.30f * W, wy1 + 0.50f * H, b.x, b.y);
      click_icon(2);
      click_world(wx1 + 0.55f * W, wy1 + 0.40f * H, c.x, c.y);
      click_icon(14);
      click_world(float(a.x + b.x) / 2, float(a.y + b.y) / 2, m.x, m.y);
      click_icon(25);
      return;
    }
    // The first wait after the refusal is the pick of the prompt shown again.
    if (queued && nnodi_after < 0 && shown("ERRORE DOVUTO AD UNA ERRATA DIGITALIZZAZIONE AI NODI")) {
      prompts_at_fine = std::size_t(count_shown(" DIGITALIZZA IL NODO O SELEZIONA IL VINCOLO"));
      nnodi_after = DATAB.NNODI(1);
      click_icon(26);
      platform::script_ui().box_answers.push_back(platform::IDYES);
    }
  }));
  EXPECT_TRUE(shown("   ERRORE DOVUTO AD UNA ERRATA DIGITALIZZAZIONE AI NODI         3"));
  EXPECT_EQ(DATAB.IPEN(3, 1), 0);
  EXPECT_EQ(DATAB.KOD(3, 1), 2);
  EXPECT_GT(prompts_at_fine, 0u);
  EXPECT_EQ(nnodi_after, 4);
  EXPECT_EQ(DATAB.NNODI(1), 0);
  EXPECT_FALSE(fs::exists(dir_ / "arch" / "VrlDefault.vrl"));
}

TEST_F(DigRoad, ABackgroundPictureFromTheArchiveFolder) {
  const fs::path bmp = dir_ / "arch" / "sfondo.bmp";
  fs::copy_file(fs::path(VARLO_FIXTURES) / ".." / ".." / "resources" / "bmp111.bmp", bmp);
  script_keys().key('D');
  platform::script_ui().box_answers.push_back(platform::IDYES);
  platform::script_ui().file_answers.push_back(bmp.string());
  script_keys().key('1');
  bool drawing = false;
  ASSERT_TRUE(run([&] {
    if (drawing || !shown(" DIGITALIZZA IL NODO O SELEZIONA IL VINCOLO")) return;
    drawing = true;
    EXPECT_TRUE(MY_BMP(1).CARICATA);
  }));
  ASSERT_TRUE(drawing);
  const platform::Shown* dialog = nullptr;
  for (const auto& x : platform::script_ui().shown)
    if (x.kind == "file") dialog = &x;
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->text, "Bitmap da caricare:");
  EXPECT_EQ(fs::path(dialog->caption), dir_ / "arch");
  EXPECT_EQ(dialog->flags & 1u, 1u);  // an open dialog
  EXPECT_FLOAT_EQ(SPOSTX, 1.0f);
}

}  // namespace

TEST_F(DigRoad, FineLeavesLevelTwoNoGearOfTheMechanismItReplaced) {
  start_d();
  bool queued = false;
  ASSERT_TRUE(run([&] {
    if (queued || !shown(" DIGITALIZZA IL NODO O SELEZIONA IL VINCOLO")) return;
    queued = true;
    // Level 2 still holds a gear of an older mechanism while level 1 is drawn without.
    const int kept = DATAB.LIVELLO;
    DATAB.LIVELLO = 2;
    FArray<char, Dim<1, 30>> lettere;
    lettere.fill(' ');
    lettere(1) = 'R';
    lettere(2) = 'R';
    IN_INGRANAGGI(2, 1, 1.0, 0.0, 1, lettere, 1);
    IN_INGRANAGGI(3, 4, -2.0, 0.0, 2, lettere, 1);
    DATAB.LIVELLO = kept;
    ASSERT_EQ(NINGR(2), 1);
    quadrilatero_e_fine();
  }));
  ASSERT_TRUE(queued);
  EXPECT_EQ(DATAB.NNODI(2), 4);
  EXPECT_EQ(NINGR(2), 0);
  EXPECT_EQ(VETT_INGR(2), nullptr);
}
