// The segmented-law editor: inserting, modifying and deleting segments keeps the end
// times and lifts the running sums of the durations and lifts, with the cycle, the
// law's end, the level's end time and step after every key; refusals; the conversion
// of a constant-velocity law.
#include <cmath>

#include "../model/mech_fixtures.h"
#include "lawedit/lawscratch.h"
#include "lawedit/modtrat.h"
#include "lawedit_fixture.h"

namespace {

using platform::script_keys;
using platform::script_ui;

constexpr int VALORE = 1353;

struct ModTrat : lefx::LawEdit {
  // Driver 1 (linear) with polynomial segments of the given durations and lifts.
  void law(std::initializer_list<std::pair<int, std::pair<float, float>>> segs) {
    float t = 0, s = 0;
    int k = 0;
    for (const auto& x : segs) {
      ++k;
      t += x.second.first;
      s += x.second.second;
      lefx::segmented(1, 2, {});
      LEGINP.ISOTTPT(k, 1, 1) = x.first;
      LEGINP.TEFG(k, 1, 1) = t;
      LEGINP.HF(k, 1, 1) = s;
      esponenti(k, x.first);
    }
    LEGINP.NTRAT(1, 1) = k;
    LEGINP.TCICLO(1, 1) = t;
    LEGINP.NCICLI(1, 1) = 1;
    LEGINP.PASSO(1) = 0.01f;
    LEGINP.TMAX(1) = t;
  }
  static void esponenti(int k, int shape) {
    static const float e[3][3] = {{2, 3, 0}, {3, 4, 5}, {3, 5, 7}};
    for (int m = 0; m < 3; ++m) LEGINP.DAL(m + 1, k, 1, 1) = e[shape - 6][m];
  }
  void ask_segment(const char* n) {
    script_ui().dialog_set_text(VALORE, n);
    script_ui().dialog_press(1);
  }
  // A 3-4-5 segment typed in the type dialog, and its preview confirmed.
  void new_345(const char* dur, const char* lift) {
    auto& ui = script_ui();
    ui.dialog_set_checked(1006, true);
    ui.dialog_set_text(1013, dur);
    ui.dialog_set_text(1012, lift);
    ui.dialog_press(1);
    ui.box_answers.push_back(platform::IDYES);
  }
  void keys(std::string_view k) {
    for (char c : k) script_keys().key(c);
  }
  void expect_law(std::initializer_list<float> tefg, std::initializer_list<float> hf,
                  std::initializer_list<int> shapes) {
    ASSERT_EQ(LEGINP.NTRAT(1, 1), int(tefg.size()));
    int k = 0;
    for (float t : tefg) EXPECT_NEAR(LEGINP.TEFG(++k, 1, 1), t, 1e-6) << k;
    k = 0;
    for (float h : hf) EXPECT_NEAR(LEGINP.HF(++k, 1, 1), h, 1e-5) << k;
    k = 0;
    for (int s : shapes) EXPECT_EQ(LEGINP.ISOTTPT(++k, 1, 1), s) << k;
  }
};

TEST_F(ModTrat, InsertFirstAndLastThenDelete) {
  law({{6, {1, 10}}, {8, {2, 5}}});
  keys("i");
  ask_segment("30");  // out of range: asked again
  ask_segment("1");
  new_345("0.5", "4");
  keys("I");
  ask_segment("4");
  new_345("0.25", "-3");
  keys("E");
  ask_segment("2");
  keys("F");
  MOD_TRAT(1, 1);
  EXPECT_EQ(script_keys().pending(), 0u);
  // N(0.5, 4) A(1, 10) B(2, 5) M(0.25, -3), then A deleted.
  expect_law({0.5f, 2.5f, 2.75f}, {4, 9, 6}, {7, 8, 7});
  EXPECT_FLOAT_EQ(LEGINP.TCICLO(1, 1), 2.75f);
  EXPECT_FLOAT_EQ(LEGINP.TFINE(1, 1), 2.75f);
  EXPECT_FLOAT_EQ(LEGINP.TMAX(1), 2.75f);
  EXPECT_FLOAT_EQ(LEGINP.PASSO(1), 0.25f / 200);
  // The questions show the true maximum, also when asked again.
  const auto& d = script_ui().dialogs;
  int asked_30 = 0;
  for (const auto& x : d)
    if (x.id == 174) asked_30 += lefx::control(x, 1352, false)->text.find("tratto da inserire [MAX=   3  ]") != std::string::npos;
  EXPECT_EQ(asked_30, 2);
  // The work file carries the process id.
  EXPECT_TRUE(std::filesystem::exists(NOME_LEGGE_DAT()));
  EXPECT_FALSE(std::filesystem::exists("legge.dat"));
}

TEST_F(ModTrat, TimesAndStepAfterAnyKey) {
  struct Case {
    int ncicli;
    float tiniz, tfine;
  } cases[] = {{3, 1, 1 + 3 * 1.6f}, {-1, 1, 2.6f}, {0, 0, 1.6f}};
  for (const Case& c : cases) {
    script_ui().reset();
    law({{7, {0.5f, 1}}, {7, {0.1f, 1}}, {7, {1, 1}}});
    LEGINP.NCICLI(1, 1) = c.ncicli;
    LEGINP.TINIZ(1, 1) = c.tiniz;
    LEGINP.TSIN(1, 1) = 5;
    LEGINP.PASSO(1) = 0.3f;
    keys("SF");
    MOD_TRAT(1, 1);
    EXPECT_NEAR(LEGINP.TFINE(1, 1), c.tfine, 1e-5) << c.ncicli;
    EXPECT_NEAR(LEGINP.TMAX(1), c.tfine, 1e-5);
    EXPECT_FLOAT_EQ(LEGINP.PASSO(1), 0.0005f);
    EXPECT_EQ(LEGINP.TSIN(1, 1), 0);
  }
  // A cycle of 2 s from 1 s repeated 3 times ends at 7.
  script_ui().reset();
  law({{7, {2, 1}}});
  LEGINP.NCICLI(1, 1) = 3;
  LEGINP.TINIZ(1, 1) = 1;
  keys("DF");
  MOD_TRAT(1, 1);
  EXPECT_FLOAT_EQ(LEGINP.TMAX(1), 7);
}

TEST_F(ModTrat, RefusalsLeaveTheLawAlone) {
  law({{7, {1, 1}}});
  LEGINP.PASSO(1) = 0.3f;
  keys("EXF");
  MOD_TRAT(1, 1);
  EXPECT_EQ(count_shown("box", "C'e' un unico tratto: NON eliminabile "), 1);
  EXPECT_FLOAT_EQ(LEGINP.PASSO(1), 0.3f);  // no rebuild
  script_ui().reset();
  for (int k = 2; k <= 30; ++k) {
    LEGINP.ISOTTPT(k, 1, 1) = 7;
    LEGINP.TEFG(k, 1, 1) = float(k);
    esponenti(k, 7);
  }
  LEGINP.NTRAT(1, 1) = 30;
  keys("IF");
  MOD_TRAT(1, 1);
  EXPECT_EQ(count_shown("box", "Troppi tratti. Nuovo tratto NON inseribile "), 1);
  EXPECT_EQ(LEGINP.NTRAT(1, 1), 30);
  // Cancelled segment question: back to the prompt, nothing rebuilt.
  script_ui().reset();
  law({{7, {1, 1}}, {7, {1, 1}}});
  LEGINP.PASSO(1) = 0.3f;
  keys("M");
  script_ui().dialog_escape();
  keys("F");
  MOD_TRAT(1, 1);
  EXPECT_FLOAT_EQ(LEGINP.PASSO(1), 0.3f);
  // A law that is not segmented.
  script_ui().reset();
  LEGINP.ISOTTP(1, 1) = 2;
  MOD_TRAT(1, 1);
  EXPECT_EQ(count_shown("box", "Legge NON modificabile con questa opzione"), 1);
}

// A segment of no duration, as a file may hold, never makes the step unusable; a
// work file that cannot be opened is reported and the editor goes on.
TEST_F(ModTrat, ZeroDurationAndUnopenableWorkFile) {
  law({{7, {1, 1}}, {7, {0, 0}}, {7, {0.5f, 1}}});
  std::filesystem::create_directory(NOME_LEGGE_DAT());
  keys("SF");
  MOD_TRAT(1, 1);
  EXPECT_FLOAT_EQ(LEGINP.PASSO(1), 0.5f / 200);
  EXPECT_EQ(count_shown("box", "errore non posso aprire il file " + NOME_LEGGE_DAT()), 2);
  EXPECT_FLOAT_EQ(LEGINP.TCICLO(1, 1), 1.5f);
}

TEST_F(ModTrat, ConstantVelocityBecomesSegments) {
  for (bool back : {false, true}) {
    script_ui().reset();
    lefx::segmented(1, 1, {});
    LEGINP.PASSO(1) = 0.01f;
    LEGINP.TCICLO(1, 1) = 2;
    LEGINP.DAL(1, 4, 1, 1) = 90;  // the stroke, degrees
    LEGINP.DAL(5, 4, 1, 1) = back ? -666.0f : 0.0f;
    keys("F");
    MOD_TRAT(1, 3);
    EXPECT_EQ(LEGINP.ISOTTP(1, 1), 1);
    if (back)
      expect_law({1, 2}, {1.5707964f, 0}, {1, 1});
    else
      expect_law({2}, {1.5707964f}, {1});
    EXPECT_FLOAT_EQ(LEGINP.DAL(2, 1, 1, 1), 0.25f);
  }
  // A law read from a file: one resting segment over its cycle.
  script_ui().reset();
  lefx::segmented(1, 2, {});
  LEGINP.PASSO(1) = 0.01f;
  LEGINP.TCICLO(1, 1) = 1.5f;
  keys("F");
  MOD_TRAT(1, 2);
  expect_law({1.5f}, {0}, {1});
}

// F and Escape redraw the scheme in the windows it had when the editor started, not in
// the law diagram's: the crank's nodes land inside the drawing area.
TEST_F(ModTrat, EndRedrawsTheSchemeInItsOwnWindows) {
  for (char fine : {'F', char(27)}) {
    law({{7, {2, 1}}});
    fx::nodes({{0, 0, 1}, {30, 40, 4, 1}});
    LEGINP.ITIPO(1, 1) = 1;
    LEGINP.NODINP1(1, 1) = 2;
    SWINDO(0, 1, 0, 1);
    VWINDO(-60, 200, -20, 150);
    script_keys().key(fine);
    MOD_TRAT(1, 1);
    EXPECT_EQ(script_keys().pending(), 0u);
    EXPECT_EQ(GFXSTATO.XMIN, -60);
    EXPECT_EQ(GFXSTATO.XRANGE, 200);
    EXPECT_EQ(GFXSTATO.YMIN, -20);
    EXPECT_EQ(GFXSTATO.YRANGE, 150);
    EXPECT_EQ(GFXSTATO.SY0, 0);
    EXPECT_EQ(GFXSTATO.SH, 1);
    // Both nodes of the crank at the viewport pixels of the mechanism's window.
    for (auto [x, y] : {std::pair{0.0, 0.0}, std::pair{30.0, 40.0}}) {
      int vx = 0, vy = 0;
      reg.a_vista(x, y, vx, vy);
      EXPECT_EQ(vx, std::lround((x + 60) / 200 * (reg.r - reg.l))) << x;
      EXPECT_EQ(vy, std::lround((130 - y) / 150 * (reg.b - reg.t))) << y;
    }
  }
}

}  // namespace
