// Laws of constant velocity and of constant acceleration at the stroke ends: their
// input through the value questions, the derived segments and times, the warning
// dialog of a time too short for the acceleration; the description of a law and the
// diagram of the base-cycle menu.
#include <cmath>
#include <string>

#include "../model/mech_fixtures.h"
#include "app/fileio.h"
#include "app/frame.h"
#include "graphics/flags.h"
#include "lawedit/dispin.h"
#include "lawedit/disple.h"
#include "lawedit/settrattiacost.h"
#include "lawedit/voacost.h"
#include "laws/lawrecord.h"
#include "laws/shapes.h"
#include "model/datac.h"
#include "platform/dialog.h"
#include "platform/format.h"
#include "platform/runtime.h"
#include "lawedit_fixture.h"

namespace {

using platform::script_keys;
using platform::script_ui;

// A test that goes through the questions queues its keys and dialog answers first, in the order
// the questions come, and only then calls the input, which uses them up as it runs. One answer too
// many or too few shifts those after it.
struct SimpleLaws : lefx::LawEdit {
  // A linear driver between nodes 1 and 2, 100 mm apart; a crank 3-4 along +x.
  void drivers() {
    fx::nodes({{0, 0, 1}, {100, 0, 4, 1}, {0, 50, 1}, {40, 50, 4, 1}});
    fx::driver(1, 2, 2, 1);
    fx::driver(2, 1, 4);
  }
  // Answers one value question: the text goes into edit control 1353 before button 1 closes the
  // dialog, so the two actions must stay in this order.
  static void val(const std::string& v) {
    script_ui().dialog_set_text(1353, v);
    script_ui().dialog_press(1);
  }
  // Sets the law kind in the table, then runs the questions. The result starts at -1, so a call
  // that leaves it unset cannot pass for 0 (accepted) or 1 (cancelled).
  static int input(int I, int kind) {
    LEGINP.ISOTTP(I, 1) = kind;
    int c = -1;
    INPUTAZION_VOA_COST(I, kind, c);
    return c;
  }
  // Segment 4 holds the data as entered: 1 is the stroke, 2 the acceleration, 3 the velocity, 4
  // the start position, 5 the back-and-forth mark. For constant acceleration, segment 1 holds the
  // derived time fractions instead.
  static float D(int k, int seg = 4, int I = 1) { return LEGINP.DAL(k, seg, I, 1); }
};

TEST_F(SimpleLaws, ConstantVelocityContinuousAndBackAndForth) {
  drivers();
  for (char moto : {'C', 'V'}) {
    val("100");
    script_keys().key(moto);
    script_keys().key('V');
    val("50");
    if (moto == 'V') val("100");  // start position: the present length
    EXPECT_EQ(input(1, 3), 0);
    // 100 mm at 50 mm/s takes 2 s; back and forth covers the stroke twice, so the cycle is 4 s.
    // The step follows as a 200th of it, 0.01 s or 0.02 s.
    EXPECT_FLOAT_EQ(LEGINP.TCICLO(1, 1), moto == 'C' ? 2.0f : 4.0f);
    EXPECT_FLOAT_EQ(LEGINP.PASSO(1), LEGINP.TCICLO(1, 1) / 200.0f);
    EXPECT_FLOAT_EQ(D(1), 100);
    EXPECT_FLOAT_EQ(D(3), 50);
    EXPECT_FLOAT_EQ(D(2), 0);
    EXPECT_FLOAT_EQ(D(4), 100);
    // -666 in the fifth datum marks a back-and-forth law; a continuous one has 0 there.
    EXPECT_FLOAT_EQ(D(5), moto == 'V' ? -666.0f : 0.0f);
    EXPECT_EQ(LEGINP.FILEIN(1, 1).str(), "");
  }
}

// The graphics set up on the frame, which is resized while the motion questions wait.
struct ResizedLaws : SimpleLaws {
  void SetUp() override {
    SimpleLaws::SetUp();
    platform::set_frame_client_area(1024, 740);
    INITT(0);
  }
  // Undoes SetUp in reverse: the windows go before the base fixture is taken down.
  void TearDown() override {
    reset_windows();
    SimpleLaws::TearDown();
  }
};

// "Scegli Rotazione" and "Assegna la velocita' o il tempo" each wait while the frame is
// resized, and take the person's key after it, not their default: a full turn back and
// forth, each way in the 2 s typed (pi rad/s), a cycle of 4 s.
TEST_F(ResizedLaws, TheMotionQuestionsTakeThePersonsKeyAfterAResize) {
  drivers();
  val("360");
  script_keys().resize(1000, 800);
  script_keys().key('V');  // andata e ritorno
  script_keys().resize(900, 700);
  script_keys().key('T');  // tempo di percorrenza
  val("2");
  EXPECT_EQ(input(2, 3), 0);
  EXPECT_FLOAT_EQ(D(1, 4, 2), 360);
  // The stroke stays in degrees while the velocity is in radians per second, so 360 must be
  // converted before it is divided by the 2 s.
  EXPECT_NEAR(D(3, 4, 2), 3.1415927f, 1e-5f);
  EXPECT_FLOAT_EQ(LEGINP.TCICLO(2, 1), 4.0f);
  // The main surface follows the last of the two resizes and is 30 pixels narrower than the frame.
  EXPECT_EQ(platform::surface(platform::UNIT_MAIN).width(), 900 - 30);
}

TEST_F(SimpleLaws, ConstantAccelerationSegments) {
  drivers();
  struct Caso {
    float v, ta, T, f2, f4;
  };
  // With A = 100 and V = 50 each ramp lasts 0.5 s and covers 12.5 mm; the other 75 mm take 1.5 s,
  // so T = 2.5 and the fractions are 0.2, 0.6, 0.2. V = 200 would need 200 mm of ramps, more than
  // the stroke, so the law speeds up for 1 s and slows down for 1 s with no constant part.
  for (const Caso& c : {Caso{50, 0.5f, 2.5f, 0.2f, 0.6f}, Caso{200, 1.0f, 2.0f, 0.5f, 0.0f}}) {
    val("100");
    script_keys().key('C');
    val("100");
    script_keys().key('V');
    val(fio::list_real(c.v));
    ASSERT_EQ(input(1, 4), 0);
    EXPECT_EQ(LEGINP.NTRAT(1, 1), 1);
    EXPECT_FLOAT_EQ(LEGINP.TEFG(1, 1, 1), c.T);
    EXPECT_FLOAT_EQ(LEGINP.TCICLO(1, 1), c.T);
    EXPECT_FLOAT_EQ(LEGINP.HF(1, 1, 1), 100);
    EXPECT_EQ(LEGINP.ISOTTPT(1, 1, 1), 1);
    EXPECT_FLOAT_EQ(D(2, 1), c.f2);
    EXPECT_FLOAT_EQ(D(4, 1), c.f4);
    EXPECT_FLOAT_EQ(D(6, 1), c.f2);
    // The odd parts add nothing, so the even ones fill the whole cycle: 0.2 + 0.6 + 0.2 = 1.
    EXPECT_FLOAT_EQ(D(1, 1) + D(3, 1) + D(5, 1) + D(7, 1), 0);
    EXPECT_FLOAT_EQ(LEGINP.PASSO(1), c.T / 200.0f);
  }
}

TEST_F(SimpleLaws, ConstantAccelerationByTime) {
  drivers();
  // 100 mm at 100 mm/s^2 in 2.5 s: 50 mm/s.
  val("100");
  script_keys().key('C');
  val("100");
  script_keys().key('T');
  val("2.5");
  ASSERT_EQ(input(1, 4), 0);
  // From S = V t - V^2 / A, 100 = 2.5 V - V^2 / 100 has the roots 50 and 200. Only 50 is possible:
  // at 200 each ramp would last 2 s, more than half of the 2.5 s.
  EXPECT_NEAR(D(3), 50.0f, 1e-4f);
  // Stroke, acceleration and time make three dialogs; a fourth would be the warning.
  EXPECT_TRUE(script_ui().dialogs.size() == 3u);

  // 100 mm at 10 mm/s^2 in 5 s cannot be done: the dialog proposes 16 and sqrt(40).
  val("100");
  script_keys().key('C');
  val("10");
  script_keys().key('T');
  val("5");
  script_ui().dialog_press(1);
  ASSERT_EQ(input(1, 4), 0);
  const auto& d = script_ui().dialogs.back();
  EXPECT_EQ(d.id, 128);
  const std::string acc = lefx::control(d, 1087)->text, tempo = lefx::control(d, 1088)->text;
  // The least acceleration is 4 S / t^2 = 400 / 25 = 16, and the least time is 2 sqrt(S / A) = 2
  // sqrt(10) = sqrt(40), about 6.32 s. Both describe a stroke with no constant-velocity part.
  EXPECT_EQ(acc, " Mantengo la durata imposta e porto l'acc. \n al valore minimo di  " + fio::list_real(16.0f) +
                     " [mm/s^2]  ");
  EXPECT_EQ(tempo, " Mantengo l'acc. imposta e porto il tempo al \n valore minimo di  " +
                       fio::list_real(std::sqrt(40.0f)) + " [s]");
  EXPECT_NE(lefx::control(d, 1089)->text.find("non congruenti: \n t = "), std::string::npos);
  // Raising the acceleration is the choice already marked, so pressing OK alone takes it.
  EXPECT_TRUE(lefx::control(d, 1087, false)->checked);
  // Acceleration raised to 16: the stroke then takes exactly the time, V = A t / 2.
  EXPECT_FLOAT_EQ(D(2), 16.0f);
  EXPECT_NEAR(D(3), 40.0f, 1e-3f);

  // The second way out keeps the acceleration and raises the time.
  val("100");
  script_keys().key('C');
  val("10");
  script_keys().key('T');
  val("5");
  // The second choice must be marked before OK is pressed, or the default one would be taken.
  script_ui().dialog_set_checked(1088, true);
  script_ui().dialog_press(1);
  ASSERT_EQ(input(1, 4), 0);
  EXPECT_FLOAT_EQ(D(2), 10.0f);
  // Half of the 6.32 s is spent speeding up at 10 mm/s^2, which gives a peak of about 31.6 mm/s.
  EXPECT_NEAR(D(3), 10.0f * std::sqrt(40.0f) / 2.0f, 1e-3f);
}

TEST_F(SimpleLaws, CancelledWarningStartsAgainAndCancelledQuestionKeepsTheLaw) {
  drivers();
  // A stroke of 7 is typed nowhere below, so finding it at the end shows that neither the 100 of
  // the first round nor the 80 of the second reached the table.
  LEGINP.DAL(1, 4, 1, 1) = 7;
  val("100");
  script_keys().key('C');
  val("10");
  script_keys().key('T');
  val("5");
  script_ui().dialog_press(2);  // warning cancelled: the input starts again
  val("80");
  script_keys().key('C');
  val("100");
  script_keys().key('V');
  script_ui().dialog_press(2);  // velocity question cancelled
  EXPECT_EQ(input(1, 4), 1);
  EXPECT_FLOAT_EQ(D(1), 7.0f);
  // Four dialogs in the first round (stroke, acceleration, time, warning) and three in the second,
  // which ends at the velocity.
  EXPECT_EQ(script_ui().dialogs.size(), 7u);
}

TEST_F(SimpleLaws, NegativeVelocityTurnsTheStroke) {
  drivers();
  val("100");
  script_keys().key('C');
  val("100");
  script_keys().key('V');
  val("-50");
  script_ui().box_answers = {platform::IDYES};  // the start position is reset to the present one
  ASSERT_EQ(input(1, 4), 0);
  // The sign passes from the velocity to the stroke: 100 at -50 is stored as -100 at 50, and the
  // derived lift takes the same sign.
  EXPECT_FLOAT_EQ(D(1), -100);
  EXPECT_FLOAT_EQ(D(3), 50);
  EXPECT_FLOAT_EQ(LEGINP.HF(1, 1, 1), -100);
  // By time with a negative stroke: the same velocity, the stroke stays negative.
  val("-100");
  script_keys().key('C');
  val("100");
  script_keys().key('T');
  val("2.5");
  ASSERT_EQ(input(1, 4), 0);
  EXPECT_NEAR(D(3), 50.0f, 1e-4f);
  EXPECT_FLOAT_EQ(D(1), -100);
}

TEST_F(SimpleLaws, RotaryStrokeProposedAsAFullTurn) {
  drivers();
  // Cancelling at once is enough, since only the value the dialog proposes is looked at.
  script_ui().dialog_press(2);
  EXPECT_EQ(input(2, 3), 1);
  const auto& d = script_ui().dialogs.back();
  EXPECT_EQ(lefx::control(d, 1353, false)->text.substr(0, 3), "360");
}

TEST_F(SimpleLaws, SynchronisationTimeFromThePresentPosition) {
  drivers();
  // The linear driver stands at 100 mm; the start position d below it.
  for (auto [d, t] : {std::pair{12.5f, 0.5f}, {50.0f, 1.25f}, {95.0f, 2.5f - std::sqrt(0.1f)}}) {
    LEGINP.ISOTTP(1, 1) = 4;
    LEGINP.DAL(1, 4, 1, 1) = 100;
    LEGINP.DAL(2, 4, 1, 1) = 100;
    LEGINP.DAL(3, 4, 1, 1) = 50;
    LEGINP.DAL(4, 4, 1, 1) = 100 - d;
    SETTRATTIACOST(1);
    EXPECT_NEAR(LEGINP.TSIN(1, 1), t, 1e-5f) << d;
  }
  // A start position within 0.01 of the present one is snapped onto it.
  LEGINP.DAL(4, 4, 1, 1) = 100.005f;
  SETTRATTIACOST(1);
  EXPECT_FLOAT_EQ(LEGINP.DAL(4, 4, 1, 1), 100.0f);
  EXPECT_FLOAT_EQ(LEGINP.TSIN(1, 1), 0.0f);
  // Constant velocity: the time to cover the distance.
  LEGINP.ISOTTP(1, 1) = 3;
  LEGINP.DAL(4, 4, 1, 1) = 75;
  SETTEMPIVCOST(1);
  // From 75 to the present 100 there are 25 mm, 0.5 s at 50 mm/s; the whole stroke takes 2 s.
  EXPECT_FLOAT_EQ(LEGINP.TSIN(1, 1), 0.5f);
  EXPECT_FLOAT_EQ(LEGINP.TCICLO(1, 1), 2.0f);
}

TEST_F(SimpleLaws, ZeroDataBuildAUnitLawWithAMessage) {
  drivers();
  LEGINP.ISOTTP(1, 1) = 4;
  LEGINP.DAL(1, 4, 1, 1) = 100;
  SETTRATTIACOST(1);
  // Acceleration and velocity were not given. The times are then worked out on unit data: a 1 s
  // ramp covers 0.5, so two ramps make the stroke of 1 in 2 s. The stored stroke keeps its 100.
  EXPECT_EQ(count_shown("box", "Errore nei dati ldm \"acc cost\""), 1);
  EXPECT_FLOAT_EQ(LEGINP.TCICLO(1, 1), 2.0f);  // S = A = V = 1
  EXPECT_FLOAT_EQ(LEGINP.DAL(1, 4, 1, 1), 100);
  // Other kinds are left alone.
  LEGINP.ISOTTP(1, 1) = 1;
  // 9 s is a value the calculation would not give, so it shows whether the cycle time was touched.
  LEGINP.TCICLO(1, 1) = 9;
  SETTRATTIACOST(1);
  EXPECT_FLOAT_EQ(LEGINP.TCICLO(1, 1), 9.0f);
}

TEST_F(SimpleLaws, PresentPositionOfTheDriverKinds) {
  fx::nodes({{0, 0, 1}, {0, -30, 4, 1}, {10, 0, 1}, {10, 30, 4, 1}});
  fx::driver(1, 1, 2);
  fx::driver(2, 3, 2, 4);
  fx::driver(3, 2, 4, 3);
  float p = -1;
  GETPOSATTAZIONAMENTO(1, p);
  EXPECT_NEAR(p, 270.0f, 1e-3f);
  GETPOSATTAZIONAMENTO(2, p);
  // This driver is measured relative to another direction: 90 degrees less 270 gives -180, and the
  // result is not brought back into 0 to 360.
  EXPECT_NEAR(p, 90.0f - 270.0f, 1e-3f);
  GETPOSATTAZIONAMENTO(3, p);
  EXPECT_NEAR(p, 30.0f, 1e-4f);
  GETPOSATTAZIONAMENTO(0, p);
  // Index 0 stands for no driver; the position is set to 0 and does not keep the 30 of the
  // previous call.
  EXPECT_EQ(p, 0.0f);
}

TEST(Dialog128, TemplateAsLaidOut) {
  platform::DialogTemplate t;
  ASSERT_TRUE(platform::load_dialog_template(128, t));
  EXPECT_EQ(t.caption, "ATTENZIONE!");
  EXPECT_EQ(t.font, "MS Shell Dlg");
  EXPECT_EQ(t.font_size, 8);
  EXPECT_EQ(t.cx, 219);
  EXPECT_EQ(t.cy, 119);
  using K = platform::ControlKind;
  struct C {
    K kind;
    int id, x, y, w, h;
  };
  const C want[] = {{K::Static, 1089, 9, 13, 203, 31},       {K::RadioButton, 1087, 7, 40, 205, 28},
                    {K::RadioButton, 1088, 7, 64, 205, 27},  {K::DefPushButton, 1, 44, 98, 50, 14},
                    {K::PushButton, 2, 121, 98, 50, 14}};
  // The count is asserted first because the loop and the checks after it index the controls
  // directly. Controls are compared by position, so their order in the template counts too.
  ASSERT_EQ(t.controls.size(), std::size(want));
  for (std::size_t k = 0; k < std::size(want); ++k) {
    const auto& c = t.controls[k];
    EXPECT_EQ(c.kind, want[k].kind) << k;
    EXPECT_EQ(c.id, want[k].id);
    EXPECT_EQ((platform::Rect{c.x, c.y, c.cx, c.cy}), (platform::Rect{want[k].x, want[k].y, want[k].w, want[k].h}));
  }
  EXPECT_EQ(t.controls[3].text, "OK");
  EXPECT_EQ(t.controls[4].text, "Annulla");
  // The choice texts contain line breaks, which need MULTILINE; GROUP on the first radio button
  // starts the set in which one excludes the other.
  EXPECT_TRUE(platform::has_style(t.controls[1].styles, "MULTILINE"));
  EXPECT_TRUE(platform::has_style(t.controls[1].styles, "GROUP"));
}

// ---- description of a law ----

struct Description : SimpleLaws {
  // Keeps what comes before the first NUL, so leftovers of a longer text after it are not seen;
  // without a NUL the whole string is returned.
  std::string text() const {
    std::string s = MENU_STRING.str();
    return s.substr(0, s.find('\0'));
  }
  // Lines count from 1 and k must exist in the text: past the last newline, npos + 1 wraps to 0
  // and the search goes back to the first line.
  std::string line(int k) const {
    std::string s = text();
    std::size_t a = 0;
    for (int i = 1; i < k; ++i) a = s.find('\n', a) + 1;
    return s.substr(a, s.find('\n', a) - a);
  }
  void vettore(int I, int n1, int n2) {
    LEGINP.NVET(I, 1) = 1;
    DATAC.MATEST(1, 1) = n1;
    DATAC.MATEST(2, 1) = n2;
  }
};

TEST_F(Description, SegmentRowByTheColumns) {
  drivers();
  vettore(1, 1, 2);
  lefx::segmented(1, 2, {{7, 1.0f, 10.0f}, {7, 3.0f, 5.0f}});
  LEGINP.DAL(1, 2, 1, 1) = 0.25f;
  DISPIN(1);
  EXPECT_EQ(line(1), " LEGGE DI MOTO N^   1");
  EXPECT_EQ(line(2), " vettore n^   1 i nodi di estremita' sono :   1    2");
  EXPECT_EQ(line(3), " tipo movente : LINEARE ");
  EXPECT_EQ(line(4), "         tipo ciclo : GENERICO ");
  EXPECT_EQ(line(6), " tempo fine   legge         =     3.000 [ sec ] ");
  EXPECT_EQ(line(9), " numero di cicli            =     1");
  EXPECT_EQ(line(10), "    MOTO VARIO DEFINITO IN   2 TRATTI");
  const std::string h = line(12);
  // Headings end where their numbers end. In the row below, 44 characters of numbers and 23 of law
  // name are followed by an 8-wide field, which ends at 75.
  EXPECT_EQ(h.find("dal1") + 4, 75u);
  EXPECT_EQ(h.find("Ca+") + 3, 125u);
  EXPECT_EQ(h.find("Ca-") + 3, 132u);
  EXPECT_EQ(line(14), "           [ sec ]             [  mm  ] ");
  std::string want = "  2     3.000     2.000     5.000    -5.000 ";
  want += fio::fmt_a(TIPO_LEGGE_STR[6], 23) + "   0.250  0.000  0.000";
  // Padding to 118 makes the two 7-wide acceleration coefficients end at 125 and 132, under Ca+
  // and Ca-. 5.774 and 1.875 are the peak acceleration and velocity coefficients of the 3-4-5
  // polynomial.
  want += std::string(118 - want.size(), ' ') + "  5.774  5.774  1.875";
  EXPECT_EQ(line(16), want);
}

TEST_F(Description, ConstantLawAngleAndFileName) {
  fx::nodes({{0, 0, 1}, {-50, 0, 4, 1}, {0, -50, 4, 1}});
  fx::driver(1, 1, 2);
  vettore(1, 1, 2);
  LEGINP.ISOTTP(1, 1) = 4;
  LEGINP.DAL(1, 4, 1, 1) = 360;
  DISPIN(1);
  EXPECT_EQ(line(4), "         tipo ciclo : CON DUE TRATTI AD ACC. COST. ALL' ESTREMITA` CORSA ");
  EXPECT_EQ(line(10), " CORSA TOTALE               = 360.000 [ gradi ] ");
  EXPECT_EQ(line(12), " VELOCITA\"                  =   0.000 [ rad / sec ] ");
  EXPECT_EQ(line(14), " ANGOLO POS. ATTUALE AZION. = 180.000 [ gradi ] ");
  DATAC.MATEST(2, 1) = 3;
  LEGINP.ISOTTP(1, 1) = 3;
  DISPIN(1);
  EXPECT_EQ(line(4), "         tipo ciclo : VELOCITA` COSTANTE ");
  EXPECT_EQ(line(13), " ANGOLO POS. ATTUALE AZION. = 270.000 [ gradi ] ");
  LEGINP.ISOTTP(1, 1) = 2;
  LEGINP.FILEIN(1, 1) = std::string("tabellalunga.swp") + '\0';
  LEGINP.NCICLI(1, 1) = -1;
  DISPIN(1);
  EXPECT_EQ(line(9), " numero di cicli            =    -1");
  // Only the first ten characters of the file name are shown.
  EXPECT_EQ(line(10), "    CICLO BASE LETTO DAL FILE : tabellalun");
}

TEST_F(Description, ThirtyRowsFitAndASecondCallStartsAgain) {
  drivers();
  vettore(1, 1, 2);
  for (int k = 1; k <= 30; ++k) {
    LEGINP.ISOTTPT(k, 1, 1) = 1;
    LEGINP.TEFG(k, 1, 1) = 99999.0f + float(k);
    LEGINP.HF(k, 1, 1) = -99999.0f;
    for (int j = 1; j <= 7; ++j) LEGINP.DAL(j, k, 1, 1) = -999.0f;
  }
  LEGINP.NTRAT(1, 1) = 30;
  LEGINP.ITIPO(1, 1) = 3;
  LEGINP.ISOTTP(1, 1) = 1;
  LEGINP.TINIZ(1, 1) = LEGINP.TFINE(1, 1) = LEGINP.TSIN(1, 1) = LEGINP.TCICLO(1, 1) = -99999.0f;
  LEGINP.NCICLI(1, 1) = -9999;
  DISPIN(1);
  // The added 1 is the closing NUL, which must fit within the 4991 characters along with the text.
  EXPECT_LE(text().size() + 1, 4991u);
  // A number too wide for its column becomes asterisks, so the row does not grow.
  EXPECT_NE(text().find("*********"), std::string::npos);
  LEGINP.NTRAT(1, 1) = 0;
  LEGINP.ISOTTP(1, 1) = 0;
  DISPIN(1);
  EXPECT_EQ(line(4).substr(0, 20), " tempo inizio legge ");
  EXPECT_EQ(line(10), std::string(70, ' ') + "              parametri percentuali    ");
}

// ---- diagram of the base-cycle menu ----

TEST_F(SimpleLaws, DiagramTicksLabelsAndPause) {
  drivers();
  int ierr = 0;
  JOPEN(20, "law.bin", "SEQUENTIAL", "UNFORMATTED", "UNKNOWN", ierr, "t");
  ASSERT_EQ(ierr, 0);
  write_law_record(20, 2, 1, 0, 0);
  write_law_record(20, 6, 2, 0, 0);
  float t1 = 6, s = 2, v = 0, a = 0;
  DISPLE(2, t1, s, v, a, 1, 20);
  // A zero velocity maximum is raised to 1.0e-4 in the caller's own variable.
  EXPECT_FLOAT_EQ(v, 1.0e-4f);
  int ticks = 0;
  for (const auto& g : reg.segmenti)
    if (g.x1 == g.x2 && std::fabs(g.y1 - 0.025) < 1e-6 && std::fabs(g.y2 + 0.025) < 1e-6) {
      // The diagram runs from 2 s to 6 s, and ticks stand on the whole seconds strictly inside it,
      // not at its ends.
      EXPECT_TRUE(std::fabs(g.x1 - 3) < 1e-5 || std::fabs(g.x1 - 4) < 1e-5 || std::fabs(g.x1 - 5) < 1e-5) << g.x1;
      ++ticks;
    }
  EXPECT_EQ(ticks, 3);
  bool sec = false;
  for (const auto& w : reg.scritte)
    if (w.testo.rfind("[sec]", 0) == 0) sec = std::fabs(w.x - 4) < 0.01;
  // The unit label is centred on the time axis: (2 + 6) / 2 = 4.
  EXPECT_TRUE(sec);
  EXPECT_EQ(count_shown("box", " ... Pausa "), 1);
  JCLOSE(20, "t");
}

TEST_F(SimpleLaws, DamagedDiagramFileClosesTheUnit) {
  drivers();
  int ierr = 0;
  JOPEN(20, "law.bin", "SEQUENTIAL", "UNFORMATTED", "UNKNOWN", ierr, "t");
  write_law_record(20, 0, 1, 0, 0);
  const float corto[2] = {1, 2};
  // Two reals where a law record has four: the first record reads well and the failure comes
  // partway through the file.
  fio::write_record(20, corto, sizeof corto);
  float t1 = 1, s = 1, v = 1, a = 1;
  DISPLE(0, t1, s, v, a, 1, 20);
  EXPECT_EQ(count_shown("box", "ERRORE NELLA LETTURA DEL FILE MAG:LEGGE.DAT"), 1);
  EXPECT_EQ(count_shown("box", " ... Pausa "), 0);
  // DISPLE itself closes the unit after the error, so no JCLOSE is needed here, unlike after a
  // complete diagram.
  EXPECT_FALSE(ISOPEN_U(20));
}

}  // namespace
