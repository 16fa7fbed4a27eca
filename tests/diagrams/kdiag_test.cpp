// The kinetostatic diagrams of command K: the panel's titles and statistics through the
// drawing recorder, the time axis, the polar curve's time bands, the snap of a polar
// pick onto the curve, the time-curve query, and the plotter page read back by the
// HP-GL reader.
#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "../graphics/recorder.h"
#include "../outputs/hpgl_reader.h"
#include "dfx.h"
#include "diagrams/grafcin.h"
#include "diagrams/pgrafdis.h"
#include "diagrams/richval.h"
#include "files/directories.h"
#include "files/mechname.h"
#include "kinetostatics/grafforze.h"
#include "outputs/plotter/plotfile.h"
#include "platform/runtime.h"

using namespace dfx;

namespace {

// Fixture for the command K tests. The diagram kind, limits, statistics and plotter state are
// globals, so they are reset here, after Dir has set up its own part, and each test sets just what
// it needs.
class KDiag : public Dir {
 protected:
  void SetUp() override {
    Dir::SetUp();
    RESET_GRAFFORZE();
    RESET_HPGL();
    PLNAME.clear();
    // CurveSkipsAnUnreadableLineAndNegatesReversedKinds passes exactly this value as a full scale
    // and expects nothing drawn, so the two numbers must change together.
    SETTOLL(1.0e-4f);
  }
  // Writes one "time value" pair per line. The stream is closed on return, so a test can reopen
  // the file to append a bad line. Default stream precision keeps six significant digits, which
  // turns 0.1 * 3 into the plain text 0.3 and lets records fall exactly on the limits of a time
  // range.
  static void file2(const char* nome, const std::vector<std::pair<double, double>>& v) {
    std::ofstream f(nome);
    for (const auto& [t, x] : v) f << " " << t << " " << x << "\r\n";
  }
  // The positions file of a level of one node, steps of 0.1 s up to 0.3 s: the query's
  // instant view reads it.
  static void posizioni() {
    DATAB.NNODI(1) = 1;
    DATAB.KOD(1, 1) = 1;
    LEGINP.PASSO(1) = 0.1f;
    ASSERT_EQ(fio::open(90, NOMEXY.str(), "SEQUENTIAL", "UNFORMATTED", "UNKNOWN"), 0);
    for (int k = 0; k <= 3; ++k) {
      // With one node a record is four reals, and the second holds the time: 0, 0.1, 0.2, 0.3.
      const float r[4] = {0, 0.1f * float(k), 0, 0};
      fio::write_record(90, r, sizeof r);
    }
    fio::close(90);
  }
  // The panel's texts in the order they were drawn, so a test can compare them with whole lines by
  // index.
  static std::vector<std::string> testi(const Registratore& r) {
    std::vector<std::string> v;
    for (const auto& s : r.scritte) {
      std::string t = s.testo;
      // A text is cut at its first NUL, otherwise the padding behind it would make the comparison
      // with a plain string fail.
      if (auto k = t.find('\0'); k != std::string::npos) t.resize(k);
      v.push_back(t);
    }
    return v;
  }
  // Fills one column of STATGRAF: rows 1 to 4 are maximum, minimum, mean and RMS. As the expected
  // panel lines show, column 1 is the X or axial component, 2 the Y or normal one, 3 the modulus
  // and 4 the couple.
  static void stat(int q, float mx, float mn, float med, float rms) {
    GRAFFORZE.STATGRAF(1, q) = mx;
    GRAFFORZE.STATGRAF(2, q) = mn;
    GRAFFORZE.STATGRAF(3, q) = med;
    GRAFFORZE.STATGRAF(4, q) = rms;
  }
};

TEST_F(KDiag, PanelTextsOfEachKind) {
  // The figures need not be plausible (this maximum is below its minimum). They differ in value
  // and sign so that a printed number tells which slot it came from and whether its sign was
  // turned.
  stat(1, -3, 2, 0, 2.16f);
  stat(2, 4, 1, 2, 2.5f);
  stat(3, 5, 1, 3, 3.5f);
  stat(4, 7.25f, -1, 2, 4);
  GRAFFORZE.INGR_GRAF = 2;
  GRAFFORZE.FONDOSCALA_MOD = 5.5f;
  // A G16.3 field of a value of 3 significant digits in fixed form: right-aligned in
  // 12 columns, then 4 blanks.
  auto g16 = [](std::string v) { return std::string(12 - v.size(), ' ') + v + "    "; };
  struct Caso {
    int tipo, serie;
    std::vector<std::string> righe;
  };
  // Kind 6 prints the component maxima -3 and 4 as 3.00 and -4.00, while kind 10 prints them as
  // stored; modulus and couple keep their sign in both. The blanks inside the texts are part of
  // the expected layout.
  const std::vector<Caso> casi = {
      {3, 1,
       {"COPPIA MOVENTE ROTANTE ASSOLUTO   asta :   4",
        "Fondo scala       Coppia Min.       Coppia Max.     Coppia Media      Coppia Rms       [N*m]",
        g16("7.50") + g16("-1.00") + g16("7.25") + g16("2.00") + g16("4.00")}},
      {6, 3,
       {"REAZIONI  VINCOLARI RELATIVE      nodo  3 Asta  4",
        "Lungo l'Asta (rosso)  Max:    3.00       RMS:    2.16      [N]",
        "Normale Asta (verde)  Max:   -4.00       RMS:    2.50      [N]",
        "Forza  in  Modulo     Max:    5.00       RMS:    3.50      [N]",
        "Coppia    (grigio)    Max:    7.25         RMS:    4.00      [N*m]"}},
      {9, 2,
       {"Assolute             < COORDINATE POLARI  nodo   3 >                               Relative All'asta",
        "Modulo Forza :  Max:    5.00       Min:    1.00      Med:    3.00       RMS:    3.50      [N]",
        "Fondo scala (rosso)       5.50     [ N ]", "50% Fondo Scala (blu)       2.75     [ N ]"}},
      {10, 2,
       {"REAZIONI VINCOLARI nodo   3 - TELAIO", "Comp X (rosso)  Max:   -3.00       RMS:    2.16      [N]",
        "Comp Y (verde)  Max:    4.00       RMS:    2.50      [N]",
        "Modulo  Forza  Max:    5.00       RMS:    3.50      [N]"}},
      {13, 1,
       {"COPPIA INGRANAGGIO  2 su asta :   4",
        "Fondo scala       Coppia Min.       Coppia Max.     Coppia Media      Coppia Rms       [N*m]",
        g16("7.50") + g16("-1.00") + g16("7.25") + g16("2.00") + g16("4.00")}},
  };
  for (const auto& c : casi) {
    // A new recorder for each case, so that testi() returns the lines of this panel alone.
    ConRegistratore rec;
    SETTIPOGRAF(c.tipo);
    GRAFFORZE.TIPOSERIE = c.serie;
    int nodo = 3;
    // The last argument, 7.5, is the full scale printed first in the couple lines of kinds 3 and
    // 13.
    SCR_OUT(nodo, 4, 5.5f, 7.5f);
    EXPECT_EQ(testi(rec.reg), c.righe) << c.tipo;
  }
  // Half of the full scale 5.5, the same figure as the 50% line of the polar panel.
  EXPECT_EQ(GRAFFORZE.MODULOMEDIO, 2.75f);
}

TEST_F(KDiag, ReversedKindShowsNegatedExtremesAtEveryRedraw) {
  stat(1, -3, 2, 0, 2.16f);
  stat(2, 4, 1, 2, 2.5f);
  SETTIPOGRAF(5);
  GRAFFORZE.TIPOSERIE = 2;
  // Two redraws, because a sign turned in the stored statistics would look right the first time
  // and come back as -3.00 the second.
  for (int volta = 0; volta < 2; ++volta) {
    ConRegistratore rec;
    int nodo = 3;
    SCR_OUT(nodo, 4, 5.5f, 0.5f);
    const auto t = testi(rec.reg);
    ASSERT_GE(t.size(), 3u);
    EXPECT_EQ(t[1], "Comp X (rosso)  Max:    3.00       RMS:    2.16      [N]") << volta;
    EXPECT_EQ(t[2], "Comp Y (verde)  Max:   -4.00       RMS:    2.50      [N]") << volta;
  }
  EXPECT_EQ(GRAFFORZE.STATGRAF(1, 1), -3);  // the stored value stays
}

TEST_F(KDiag, TimeAxisLabels) {
  struct Caso {
    float tmax;
    const char* fine;
  } casi[] = {{2.5f, " 2.5"}, {100.0f, "****"}};
  // The end label has four columns with one decimal: 2.5 fits as " 2.5", but 100.0 needs five
  // characters and the field fills with asterisks.
  for (const auto& c : casi) {
    ConRegistratore rec;
    SETGRAFFORCELIMIT(0, c.tmax, 1, 1, 1);
    SWINDO(0.005f, 0.99f, 0.005f, 0.49f);
    ASF();
    const auto t = testi(rec.reg);
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0], " 0.0");
    EXPECT_EQ(t[1], c.fine);
    // Eleven ticks and the axis.
    EXPECT_EQ(rec.reg.segmenti.size(), 12u);
  }
}

TEST_F(KDiag, CurveSkipsAnUnreadableLineAndNegatesReversedKinds) {
  file2("comx.dat", {{0, 1}, {0.5, 2}});
  {
    std::ofstream f("comx.dat", std::ios::app);
    f << " zz\r\n 1.0 -1\r\n";
  }
  ConRegistratore rec;
  SWINDO(0.005f, 0.99f, 0.005f, 0.49f);
  // Three readable records, (0, 1), (0.5, 2) and (1, -1), give two segments: the line goes on
  // across the bad one. The last argument turns the sign, so the ordinates run -1, -2, 1.
  CURVE("comx.dat", 0, 1, 2.5f, true);
  ASSERT_EQ(rec.reg.segmenti.size(), 2u);
  EXPECT_NEAR(rec.reg.segmenti[0].y1, -1, 1e-6);
  EXPECT_NEAR(rec.reg.segmenti[0].y2, -2, 1e-6);
  EXPECT_NEAR(rec.reg.segmenti[1].x2, 1, 1e-6);
  EXPECT_NEAR(rec.reg.segmenti[1].y2, 1, 1e-6);
  // A full scale not above the tolerance draws nothing.
  rec.reg.pulisci();
  CURVE("comx.dat", 0, 1, 1.0e-4f, false);
  EXPECT_TRUE(rec.reg.segmenti.empty());
}

TEST_F(KDiag, PolarCurveInTenTimeBandsOnTheCircle) {
  // A reaction of constant modulus R turning at 1 rad/s: 1 s in steps of 0.01.
  const double R = 2.0;
  std::vector<std::pair<double, double>> x, y, rx, ry;
  for (int k = 0; k <= 100; ++k) {
    const double t = 0.01 * k;
    x.push_back({t, R * std::cos(t)});
    y.push_back({t, R * std::sin(t)});
    rx.push_back({t, -R});
    ry.push_back({t, 0});
  }
  file2("comx.dat", x);
  file2("comy.dat", y);
  file2("relx.dat", rx);
  file2("rely.dat", ry);
  SETGRAFFORCELIMIT(0, 1, 2.5f, 0.5f, 2.5f);
  ConRegistratore rec;
  DISEGNAGRAFPOLARI(2.5f);
  // The curve's segments: those not on the circles of 2.5 and 1.25 or the axes.
  std::vector<Segmento> ass, rel;
  for (const auto& s : rec.reg.segmenti) {
    const double r1 = std::hypot(s.x1, s.y1), r2 = std::hypot(s.x2, s.y2);
    // The relative curve stays at (-2, 0), which also lies at radius R, so this test must come
    // before the radius test or its segments would be counted with the absolute curve.
    const bool punto = std::fabs(s.x1 + R) < 1e-6 && std::fabs(s.x2 + R) < 1e-6 && s.y1 == 0 && s.y2 == 0;
    if (punto) rel.push_back(s);
    else if (std::fabs(r1 - R) < 1e-4 && std::fabs(r2 - R) < 1e-4) ass.push_back(s);
  }
  // 101 records joined in sequence make 100 segments.
  ASSERT_EQ(ass.size(), 100u);
  EXPECT_EQ(rel.size(), 100u);  // one point drawn over and over
  const int colori[10] = {7, 2, 4, 12, 13, 3, 11, 9, 8, 6};
  for (std::size_t k = 0; k < ass.size(); ++k) {
    // The colour changes after the steps at 0.1, 0.2, ... s (segment k ends at step k + 1).
    const int banda = std::min(9, int(k / 10));
    EXPECT_EQ(ass[k].colore, colori[banda]) << k;
  }
  // Circles at full and half scale, 25 chords each per panel.
  int pieno = 0, mezzo = 0;
  for (const auto& s : rec.reg.segmenti) {
    // Colour 8 is also one of the band colours, so the radius is tested along with it. Looking at
    // the end point alone counts each chord once: 25 in each of two panels.
    if (std::fabs(std::hypot(s.x2, s.y2) - 2.5) < 1e-4 && s.colore == 8) ++pieno;
    if (std::fabs(std::hypot(s.x2, s.y2) - 1.25) < 1e-4 && s.colore == 10) ++mezzo;
  }
  EXPECT_EQ(pieno, 50);
  EXPECT_EQ(mezzo, 50);
}

TEST_F(KDiag, ZeroFullScaleDrawsFramesAndAxesOnly) {
  file2("comx.dat", {{0, 0}, {1, 0}});
  file2("comy.dat", {{0, 0}, {1, 0}});
  // All the full scales are zero as well as the data; scaling by them would give infinities or
  // NaN, which the loop below looks for.
  SETGRAFFORCELIMIT(0, 1, 0, 0, 0);
  ConRegistratore rec;
  DISEGNAGRAFPOLARI(0);
  for (const auto& s : rec.reg.segmenti) {
    EXPECT_TRUE(std::isfinite(s.x1) && std::isfinite(s.y1) && std::isfinite(s.x2) && std::isfinite(s.y2));
    EXPECT_TRUE(s.colore == 1 || s.colore == 2) << s.colore;  // only the two axes
  }
}

TEST_F(KDiag, PolarPickSnapsOntoTheCurve) {
  // On the unit circle with t as the angle, the time found must equal the angle picked. Records
  // stand every 0.1, so 0.7 falls on one and gets the tight tolerance, while 0.23 and 1.57 fall
  // between two, where interpolating along the chord departs slightly from the arc.
  std::vector<std::pair<double, double>> x, y;
  for (int k = 0; k <= 20; ++k) {
    x.push_back({0.1 * k, std::cos(0.1 * k)});
    y.push_back({0.1 * k, std::sin(0.1 * k)});
  }
  file2("cx.dat", x);
  file2("cy.dat", y);
  ASSERT_EQ(fio::open(80, "cx.dat"), 0);
  ASSERT_EQ(fio::open(81, "cy.dat"), 0);
  struct Caso {
    double ang, tol;
  } casi[] = {{0.23, 1e-4}, {0.7, 1e-6}, {1.57, 1e-4}};
  for (const auto& c : casi) {
    const float px = float(std::cos(c.ang)), py = float(std::sin(c.ang));
    float tp = 0, tn = 0, ts = 0, d = 0;
    CERCA_NELFILE(80, 81, px, py, tp, tn, ts, d);
    ASSERT_GE(d, 0);
    float t = -1;
    // The search must come first, as it supplies the three times used here. Mind the order:
    // CERCA_NELFILE fills tp before tn, this call takes tn before tp.
    INTERPOLAP(80, 81, px, py, tn, tp, ts, t);
    EXPECT_NEAR(t, c.ang, c.tol) << c.ang;
  }
  float tp = 0, tn = 0, ts = 0, d = 0;
  // Unit 0 in place of the y file: the search reports failure by a distance of -1, which is why
  // the loop above requires d >= 0 before it interpolates.
  CERCA_NELFILE(80, 0, 1, 0, tp, tn, ts, d);
  EXPECT_EQ(d, -1);
  fio::close(80);
  fio::close(81);
}

TEST_F(KDiag, QueryAfterAFailedReadSaysSo) {
  // The x file cannot be read past 0.1 s; the couple's sign follows the curves.
  file2("comx.dat", {{0, 1}, {0.1, 2}});
  {
    std::ofstream f("comx.dat", std::ios::app);
    f << " zz\r\n 0.3 4\r\n";
  }
  file2("comy.dat", {{0, 10}, {0.1, 20}, {0.2, 30}, {0.3, 40}});
  file2("mom.dat", {{0, 5}, {0.1, 6}, {0.2, 7}, {0.3, 8}});
  SETGRAFFORCELIMIT(0, 0.3f, 1, 1, 1);
  SETTIPOGRAF(5);
  GRAFFORZE.TIPOSERIE = 3;
  posizioni();
  // Keys and dialog answers are queued before RICH_VAL runs: two T queries, each with its own
  // time, then Esc to leave.
  keys("T");
  platform::script_ui().dialog_set_text(ID_VALORE, "0.05");
  platform::script_ui().dialog_press(platform::IDOK);
  keys("T");
  platform::script_ui().dialog_set_text(ID_VALORE, "0.25");
  platform::script_ui().dialog_press(platform::IDOK);
  platform::script_keys().ext("Esc");
  RICH_VAL(1);
  std::vector<std::string> box;
  for (const auto& s : platform::script_ui().shown)
    if (s.kind == "box") box.push_back(s.text);
  ASSERT_EQ(box.size(), 2u);
  // Halfway between the records at 0 and 0.1 the values are 1.5, 15 and 5.5. Kind 5 turns the
  // signs of forces and couple; the modulus, sqrt(1.5^2 + 15^2) = 15.075, stays positive.
  EXPECT_EQ(box[0], "tempo =    0.050\nFORZA X [N]=          -1.500\nFORZA Y [N]=         -15.000\n"
                    "Modulo  [N]=          15.075\nCOPPIA [N*m]=          -5.500");
  EXPECT_EQ(box[1], "NON POSSO LEGGERE..");
}

TEST_F(KDiag, QueryBeyondTheLastStepShowsTheLastStep) {
  file2("mom.dat", {{0, 5}, {0.1, 6}, {0.2, 7}});
  SETGRAFFORCELIMIT(0, 0.2f, 1, 1, 1);
  SETTIPOGRAF(3);
  GRAFFORZE.TIPOSERIE = 1;
  posizioni();
  keys("T");
  platform::script_ui().dialog_set_text(ID_VALORE, "9");
  platform::script_ui().dialog_press(platform::IDOK);
  platform::script_keys().ext("Esc");
  RICH_VAL(1);
  std::vector<std::string> box;
  for (const auto& s : platform::script_ui().shown)
    if (s.kind == "box") box.push_back(s.text);
  ASSERT_EQ(box.size(), 1u);
  // The positions file goes on to 0.3 s, but the couple's records and the set range end at 0.2,
  // and that is the instant shown. Kind 3 keeps the sign of the 7.
  EXPECT_EQ(box[0], "tempo =    0.200\nCOPPIA [N*m]=           7.000");
}


TEST_F(KDiag, PolarQueryPickInTheOtherPanelOnlyActivatesIt) {
  // Both pairs x = cos t, y = sin t every 0.1 s; positions at the same steps.
  std::vector<std::pair<double, double>> x, y, m, a;
  for (int k = 0; k <= 20; ++k) {
    const double t = 0.1 * k;
    x.push_back({t, std::cos(t)});
    y.push_back({t, std::sin(t)});
    m.push_back({t, 1});
    a.push_back({t, t * 180 / 3.14159265358979});
  }
  for (const char* n : {"comx.dat", "relx.dat"}) file2(n, x);
  for (const char* n : {"comy.dat", "rely.dat"}) file2(n, y);
  file2("modul.dat", m);
  file2("anoma.dat", a);
  file2("anomr.dat", a);
  DATAB.NNODI(1) = 1;
  LEGINP.PASSO(1) = 0.1f;
  ASSERT_EQ(fio::open(90, NOMEXY.str(), "SEQUENTIAL", "UNFORMATTED", "UNKNOWN"), 0);
  for (int k = 0; k <= 20; ++k) {
    const float r[4] = {0, 0.1f * float(k), 0, 0};
    fio::write_record(90, r, sizeof r);
  }
  fio::close(90);
  SETTIPOGRAF(9);
  SETGRAFFORCELIMIT(0, 2, 1.5f, 0.5f, 1.5f);
  int fase = 0;
  // Counts the " > " prompts shown so far, which tells the hook how many picks the query has asked
  // for.
  auto picks = [] {
    int n = 0;
    for (const auto& s : platform::script_ui().shown) n += s.text == " > ";
    return n;
  };
  // Script clicks take window pixels, so the viewport's corner is added to the converted world
  // point.
  auto clicca = [](float wx, float wy) {
    int vx = 0, vy = 0;
    gfx::device().world_to_view(wx, wy, vx, vy);
    platform::script_keys().click(vx + GFXSTATO.VLEFT, vy + GFXSTATO.VTOP);
  };
  // The clicks cannot be queued in advance: their pixels depend on the panel active when the pick
  // is asked for. The hook may run several times during one wait, so it acts only when no key is
  // pending and exactly one new prompt has appeared, giving one action per prompt.
  platform::set_input_hook([&](platform::InputWait w) {
    if (platform::script_keys().pending() == 0 && picks() == fase + 1) {
      ++fase;
      float x1, x2, y1, y2;
      SEEDW(x1, x2, y1, y2);
      if (fase == 1) clicca(x2 + 0.5f * (x2 - x1), 0);  // right of the absolute panel
      // By now the other panel is active, so the same world coordinates convert to pixels inside
      // that one.
      if (fase == 2) clicca(float(std::cos(0.7)), float(std::sin(0.7)));  // on a record
      if (fase == 3) platform::script_keys().ext("Esc");
    }
    // This hook stands in for the key script's own, so the wait is passed on to it or the queued
    // keys would not be served.
    platform::script_keys().on_wait(int(w));
  });
  RICH_VAL(1);
  // The hook holds references to locals of this test, so it is removed before they go, and the key
  // script is then put back.
  platform::set_input_hook(nullptr);
  platform::script_keys().install();
  EXPECT_EQ(fase, 3);
  std::vector<std::string> box;
  for (const auto& s : platform::script_ui().shown)
    if (s.kind == "box") box.push_back(s.text);
  ASSERT_EQ(box.size(), 1u);  // the first pick only switched the panel
  // The record at 0.7 s, to the pixel of the pick.
  ASSERT_EQ(box[0].substr(0, 8), "tempo = ");
  // stod skips the leading blanks and stops at the line break, so the cut may be wider than the
  // number. The tolerance allows for the pick being rounded to a pixel.
  EXPECT_NEAR(std::stod(box[0].substr(8, 12)), 0.7, 0.01) << box[0];
}

class KPage : public KDiag {
 protected:
  std::string plt() const { return (dir / "k.plt").string(); }
  // Makes a page and reads it back. The file name must be queued before PGRAF_DIS asks for it. The
  // file is opened as binary, so the carriage returns are stripped here; righe, when given,
  // receives the raw lines.
  hpgl::Plot pagina(std::vector<std::string>* righe = nullptr) {
    platform::script_ui().file_answers.push_back(plt());
    PGRAF_DIS();
    std::ifstream f(plt(), std::ios::binary);
    std::vector<std::string> l;
    for (std::string s; std::getline(f, s);) {
      if (!s.empty() && s.back() == '\r') s.pop_back();
      l.push_back(s);
    }
    if (righe) *righe = l;
    return hpgl::read(l);
  }
};

TEST_F(KPage, CurveLeavingTheFullScaleIsTwoStrokes) {
  // The moment of a torque: 0.5, 0.8, 3 (out of a full scale of 1), 0.6, 0.2.
  file2("mom.dat", {{0, 0.5}, {0.25, 0.8}, {0.5, 3}, {0.75, 0.6}, {1, 0.2}});
  SETGRAFFORCELIMIT(0, 1, 1, 1, 1);
  SETTIPOGRAF(3);
  GRAFFORZE.TIPOSERIE = 1;
  std::vector<std::string> l;
  const hpgl::Plot p = pagina(&l);
  // The pen-4 segments are the curve: two strokes, each a point marker (a dot of a
  // few plotter units) and one line from it.
  std::vector<hpgl::Seg> curva;
  for (const auto& s : p.segs)
    if (s.pen == 4) curva.push_back(s);
  ASSERT_EQ(curva.size(), 4u);
  EXPECT_LT(curva[0].len(), 5);
  EXPECT_GT(curva[1].len(), 100);
  EXPECT_LT(curva[2].len(), 5);
  EXPECT_GT(curva[3].len(), 100);
  EXPECT_EQ(curva[2].x0, curva[3].x0);
  // The gap between the strokes: the first ends at 0.25 s and the second starts at 0.75 s, with no
  // line towards the record at 0.5 s.
  EXPECT_LT(curva[1].x1, curva[3].x0);
  // The file ends with the driver's closing lines.
  ASSERT_GE(l.size(), 2u);
  EXPECT_EQ(l[l.size() - 2], "SP;IN;");
  EXPECT_EQ(l.back(), "\x1b.Z");
  // Its title and the couple lines.
  bool titolo = false;
  for (const auto& lb : p.labels) titolo = titolo || lb.text == "COPPIA MOVENTE ROTANTE ASSOLUTO   asta :   0";
  EXPECT_TRUE(titolo);
}

TEST_F(KPage, ZoomedTimeWindowPlotsOnlyItsRecords) {
  std::vector<std::pair<double, double>> v;
  for (int k = 0; k <= 10; ++k) v.push_back({0.1 * k, 0.5});
  file2("mom.dat", v);
  SETGRAFFORCELIMIT(0.3f, 0.6f, 1, 1, 1);
  SETTIPOGRAF(4);
  GRAFFORZE.TIPOSERIE = 1;
  const hpgl::Plot p = pagina();
  // Records 0.3 .. 0.6: a point marker and three lines.
  int n = 0;
  // The length test leaves out the point marker, so the four records inside the range count as
  // three lines.
  for (const auto& s : p.segs) n += s.pen == 4 && s.len() > 5;
  EXPECT_EQ(n, 3);
}

TEST_F(KPage, PolarPageHasTheDashedFrameAndNoTimeAxis) {
  file2("comx.dat", {{0, 1}, {1, 0}});
  file2("comy.dat", {{0, 0}, {1, 1}});
  file2("relx.dat", {{0, 1}, {1, 1}});
  file2("rely.dat", {{0, 0}, {1, 0}});
  SETGRAFFORCELIMIT(0, 1, 1.5f, 0.5f, 1.5f);
  SETTIPOGRAF(9);
  GRAFFORZE.TIPOSERIE = 2;
  const hpgl::Plot p = pagina();
  int tratteggi = 0;
  for (const auto& s : p.segs) tratteggi += s.dashed;
  EXPECT_EQ(tratteggi, 4);
  for (const auto& lb : p.labels) EXPECT_NE(lb.text, "t [sec]");
}

TEST_F(KPage, RackPageCarriesTheScreensCurvesAndTitle) {
  file2("comx.dat", {{0, 0.2}, {1, 0.4}});
  file2("comy.dat", {{0, -0.2}, {1, -0.4}});
  SETGRAFFORCELIMIT(0, 1, 1, 0.5f, 1);
  SETTIPOGRAF(11);
  GRAFFORZE.TIPOSERIE = 2;
  GRAFFORZE.INGR_GRAF = 1;
  GRAFFORZE.NODO_GRAF = 0;
  const hpgl::Plot p = pagina();
  int x = 0, y = 0;
  bool asse = false, titolo = false;
  for (const auto& s : p.segs) {
    // Pens 2 and 3 are counted separately, so that a page lacking one of the two component curves
    // fails.
    x += s.pen == 2;
    y += s.pen == 3;
  }
  for (const auto& lb : p.labels) {
    asse = asse || lb.text == "t [sec]";
    titolo = titolo || lb.text.rfind("AZIONI CREMAGLIERA:", 0) == 0;
  }
  EXPECT_GE(x, 1);
  EXPECT_GE(y, 1);
  EXPECT_TRUE(asse);
  EXPECT_TRUE(titolo);
}

TEST_F(KPage, NoDiagramNoPage) {
  SETTIPOGRAF(0);
  // Called directly and not through pagina(), since no file name should be asked for and there is
  // no page to read.
  PGRAF_DIS();
  EXPECT_FALSE(fs::exists(plt()));
}

}  // namespace

TEST_F(KDiag, ALineBeyondAFourByteRealIsPassedAsUnreadable) {
  std::ofstream("d.txt") << " 0 1\n 1 1e39\n -1e39 2\n 2 3\n";
  ASSERT_EQ(fio::open(91, "d.txt", "SEQUENTIAL", "FORMATTED", "OLD"), 0);
  float t = -9, v = -9;
  // 1 is a line read, -1 a refused one, 0 the end of the file. 1e39 exceeds the largest four-byte
  // real, about 3.4e38, whether it stands as value or as time. On the second line the time 1 is
  // valid, yet t stays 0: a line is taken whole or not at all.
  const int attesi[] = {1, -1, -1, 1, 0};
  const float tempi[] = {0, 0, 0, 2, 2};
  for (int k = 0; k < 5; ++k) {
    EXPECT_EQ(LEGGI_RIGA(91, t, v), attesi[k]) << k;
    EXPECT_EQ(t, tempi[k]) << k;  // kept as it was on a refused line
  }
  fio::close(91);
}
