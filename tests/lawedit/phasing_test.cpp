// The phasing command: its keys on the laws and on the analysis time and step, the
// window layout, the print of a law's table, the phasing screen as drawn, the
// plotter sheets, and the whole road from the program's start.
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "../app/program_fixture.h"
#include "../kinematics/kin_fixtures.h"
#include "../model/mech_fixtures.h"
#include "app/fileio.h"
#include "app/program.h"
#include "app/scratch.h"
#include "app/state.h"
#include "files/mechname.h"
#include "files/vrlwrite.h"
#include "lawedit/phasescreen.h"
#include "lawedit/plot3d.h"
#include "lawedit/plot3p.h"
#include "laws/allpos.h"
#include "laws/defleg.h"
#include "laws/lawrecord.h"
#include "model/datac.h"
#include "outputs/plotter/plotfile.h"
#include "outputs/plotter/plotwindow.h"
#include "platform/format.h"
#include "lawedit_fixture.h"

namespace {

namespace fs = std::filesystem;
using platform::script_keys;
using platform::script_ui;

// Binary mode keeps carriage returns and record bytes as they are. A file that cannot be opened
// gives an empty string.
std::string slurp(const std::string& name) {
  std::ifstream f(name, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

struct Phasing : lefx::LawEdit {
  // N cranks of constant-velocity laws, one turn a second; TMAX 2, PASSO 0.01.
  void cranks(int n) {
    fx::nodes({});
    // Crank d uses nodes 2d - 1 and 2d, both at x = 50d: crank 3 has nodes 5 and 6 at x = 150. The
    // plotter sheets count on the same numbering.
    for (int d = 1; d <= n; ++d) {
      DATAB.XM(2 * d - 1, 1) = DATAB.XM(2 * d, 1) = float(50 * d);
      DATAB.YM(2 * d, 1) = 20;
      DATAB.KOD(2 * d - 1, 1) = 1;
      DATAB.KOD(2 * d, 1) = 4;
      DATAB.IPEN(2 * d, 1) = 1;
    }
    DATAB.NNODI(1) = 2 * n;
    for (int d = 1; d <= n; ++d) {
      fx::driver(d, 1, 2 * d, 0, 0, 1, 1);
      LEGINP.ISOTTP(d, 1) = 3;
      // The stroke in degrees and the velocity in rad/s must agree with the 1 s cycle: 360 degrees
      // at 2 pi rad/s.
      LEGINP.DAL(1, 4, d, 1) = 360;
      LEGINP.DAL(3, 4, d, 1) = 6.2831855f;
      LEGINP.TFINE(d, 1) = 1;
    }
    LEGINP.PASSO(1) = 0.01f;
    LEGINP.TMAX(1) = 2;
  }
  static void val(const std::string& v) {
    script_ui().dialog_set_text(1353, v);
    script_ui().dialog_press(1);
  }
  // Runs the command with the keys KEYS (G added).
  void run(const std::string& keys) {
    // The dialog answers must already be queued, in the order in which the keys ask for them. G
    // ends the command, so PLOT3D returns.
    for (char k : keys) script_keys().key(k);
    script_keys().key('G');
    PLOT3D();
  }
  // Counts how many times the label of LAW has been drawn, by comparing the start of each text:
  // one blank, the number in three columns, then the fixed words. Two labels therefore mean a
  // first drawing and one redraw.
  int labels(int law) const {
    std::string testa(1, ' ');
    testa += fio::fmt_i(law, 3);
    testa += "^ LEGGE";
    int n = 0;
    for (const auto& w : reg.scritte)
      if (w.testo.rfind(testa, 0) == 0) ++n;
    return n;
  }
};

TEST_F(Phasing, StartMovedKeepsTheLength) {
  cranks(3);
  LEGINP.TINIZ(1, 1) = 0.5f;
  LEGINP.TFINE(1, 1) = 1.5f;
  LEGINP.TMAX(1) = 2.5f;
  // Set to true so that the false expected below can only come from the command.
  CINEMATICA_OK = true;
  val("1");
  val("2");
  run("I");
  // The law lasted from 0.5 to 1.5; moved to 2 it ends at 3, and the analysis time grows from 2.5
  // to 3 to contain it.
  EXPECT_FLOAT_EQ(LEGINP.TINIZ(1, 1), 2.0f);
  EXPECT_FLOAT_EQ(LEGINP.TFINE(1, 1), 3.0f);
  EXPECT_FLOAT_EQ(LEGINP.TMAX(1), 3.0f);
  EXPECT_FALSE(CINEMATICA_OK);
  for (int d = 1; d <= 3; ++d) EXPECT_EQ(labels(d), 2) << d;  // every window drawn again
}

TEST_F(Phasing, EndSetsTheCycles) {
  cranks(3);
  struct Caso {
    float tiniz, fine;
    int cicli;
  };
  // With a 1 s cycle from 0, an end at 2.00002 needs a third cycle, while 2.000005 is taken as
  // rounding and stays at two. An end before the start gives no cycles, yet is stored as typed.
  for (const Caso& c : {Caso{0, 2.00002f, 3}, Caso{0, 2.000005f, 2}, Caso{0.5f, 0.2f, 0}}) {
    LEGINP.TINIZ(2, 1) = c.tiniz;
    LEGINP.TFINE(2, 1) = 1;
    // Reset to a value none of the cases expects, so that a result left by the previous case
    // cannot pass.
    LEGINP.NCICLI(2, 1) = -1;
    val("2");
    val(fio::list_real(c.fine));
    run("F");
    EXPECT_EQ(LEGINP.NCICLI(2, 1), c.cicli) << c.fine;
    EXPECT_FLOAT_EQ(LEGINP.TFINE(2, 1), c.fine);
  }
}

TEST_F(Phasing, AnswersThatChangeNothing) {
  cranks(2);
  // The typed 0.0015 differs from this by only 0.5 ms, so P leaves the step alone.
  LEGINP.PASSO(1) = 0.002f;
  val("0.0015");  // P: not more than 1 ms away
  val("1");
  val("0");  // C with 0: refused by the cycle change
  run("PC");
  EXPECT_FLOAT_EQ(LEGINP.PASSO(1), 0.002f);
  EXPECT_FLOAT_EQ(LEGINP.TCICLO(1, 1), 1.0f);
  // A step or an analysis time outside the step settings' limits is refused.
  val("0");
  // The answers alternate between T and P. With a step of 0.002 the analysis time must be at least
  // 0.004, so 0 and 0.003 are both refused; the step of 1.5 is refused against a time of 2.
  val("1.5");
  val("0.003");
  run("TPT");
  EXPECT_EQ(count_shown("box", "Il passo deve essere minore"), 1);
  EXPECT_EQ(count_shown("box", "Il tempo massimo deve essere almeno il doppio"), 2);
  EXPECT_FLOAT_EQ(LEGINP.TMAX(1), 2.0f);
  EXPECT_FLOAT_EQ(LEGINP.PASSO(1), 0.002f);
}

TEST_F(Phasing, AnalysisTimeBelowALawsEndAndTheCycleTime) {
  cranks(2);
  // T may set an analysis time shorter than a law: the law keeps its end at 1.5 and is not cut to
  // 1.
  LEGINP.TFINE(1, 1) = 1.5f;
  val("1");
  run("T");
  EXPECT_FLOAT_EQ(LEGINP.TMAX(1), 1.0f);
  EXPECT_FLOAT_EQ(LEGINP.TFINE(1, 1), 1.5f);
  // C: the law stretched through the cycle change.
  val("2");
  val("0.5");
  run("C");
  EXPECT_FLOAT_EQ(LEGINP.TCICLO(2, 1), 0.5f);
  // Half the cycle time doubles the velocity, so that the same full turn is made in 0.5 s.
  EXPECT_NEAR(LEGINP.DAL(3, 4, 2, 1), 2 * 6.2831855f, 1e-4f);
  EXPECT_FLOAT_EQ(LEGINP.TFINE(2, 1), 0.5f);
}

TEST_F(Phasing, OnlyALawInAWindowIsEdited) {
  cranks(3);
  val("1");  // window 1
  val("2");  // shows law 2
  val("1");  // I on law 1: no window shows it
  run("LI");
  // Two questions for L and only the law number for I: with law 1 in no window, the new start is
  // never asked.
  EXPECT_EQ(script_ui().dialogs.size(), 3u);
  EXPECT_FLOAT_EQ(LEGINP.TINIZ(1, 1), 0.0f);
  EXPECT_TRUE(script_ui().dialog_actions.empty());
  EXPECT_EQ(FASATURA.NPLEG(1), 2);
  // Law questions ask again until the number is a law.
  val("7");
  val("0");
  script_ui().dialog_press(2);
  run("S");
  // The dialogs add up over both runs: three from before, then 7 and 0 refused because the laws
  // are 1 to 3, and a third question closed by button 2.
  EXPECT_EQ(script_ui().dialogs.size(), 6u);
}

TEST_F(Phasing, PrintOfARotaryLaw) {
  cranks(1);
  // One second in steps of 0.25 gives the five rows counted at the end, at 0, 0.25, 0.5, 0.75 and
  // 1.
  LEGINP.TMAX(1) = 1;
  LEGINP.PASSO(1) = 0.25f;
  val("1");
  const std::string out = (fs::current_path() / "stampa.txt").string();
  script_ui().file_answers.push_back(out);
  run("SF");
  const std::string t = slurp(out);
  std::istringstream in(t);
  std::string l;
  // The file is read in binary, so a trailing carriage return is removed from each line before
  // comparing.
  std::vector<std::string> righe;
  while (std::getline(in, l)) righe.push_back(l.substr(0, l.find_last_not_of("\r") + 1));
  ASSERT_GE(righe.size(), 10u);
  EXPECT_EQ(righe[0].substr(0, 18), "  LEGGE DI MOTO N^");
  EXPECT_EQ(std::stoi(righe[0].substr(18)), 1);
  EXPECT_EQ(righe[2], "       TEMPO       spostamento     velocita'  accelerazione ");
  EXPECT_EQ(righe[3], "       [ sec ]       [ gradi ]    [ rad/sec ]   [ rad/sec**2 ]");
  // The rows as the tabulation holds them, the displacement in degrees.
  ALLPOS(false, 1);
  const int u = UNITINP.NUNIT(1);
  fio::rewind(u);
  LawRecord r;
  // Five heading lines come first, so the table starts at index 5; with its five rows this makes
  // the ten lines required above.
  std::size_t k = 5;
  int n = 0;
  while (read_law_record(u, r) == 0) {
    ASSERT_LT(k, righe.size());
    // Only the displacement is converted to degrees. Velocity and acceleration stay in radians, as
    // the heading says.
    EXPECT_EQ(righe[k++], fio::fmt_f(r.t, 15, 4) + fio::fmt_f(r.s * 57.2957763671875f, 15, 4) +
                              fio::fmt_f(r.v, 15, 4) + fio::fmt_f(r.a, 15, 4));
    ++n;
  }
  EXPECT_EQ(n, 5);
  // The work file of the print must not be left behind.
  EXPECT_FALSE(fs::exists(NOMESTAM.str()));
}

TEST_F(Phasing, ScreenStatusLineAndItsRefresh) {
  cranks(3);
  val("3");
  run("T");
  const std::string vecchia = "N^  3 leggi con PASS0=  0.010 e TMAX=   2.0 sec";
  const std::string nuova = "N^  3 leggi con PASS0=  0.010 e TMAX=   3.0 sec";
  std::vector<std::pair<std::string, int>> stato;
  for (const auto& w : reg.scritte)
    if (w.testo.rfind("N^ ", 0) == 0) stato.emplace_back(w.testo, w.colore);
  // The old line is drawn, then the very same text is written again in colour 0, then the new line
  // appears. The second text must match the first exactly, or parts of the old line would stay on
  // the screen.
  ASSERT_EQ(stato.size(), 3u);
  EXPECT_EQ(stato[0], (std::pair{vecchia, 1}));
  EXPECT_EQ(stato[1], (std::pair{vecchia, 0}));
  EXPECT_EQ(stato[2], (std::pair{nuova, 1}));
  // Eight windows of height 0.1225 are stacked downwards from 0.99: the first has its bottom at
  // 0.8675, the eighth at 0.01.
  for (int w = 1; w <= 8; ++w) {
    EXPECT_FLOAT_EQ(FASATURA.POSX(w), 0.402f);
    EXPECT_FLOAT_EQ(FASATURA.POSY(w), 0.99f - 0.1225f * float(w));
  }
}

// One window drawn from a tabulation written here: the label, the step at a change
// of sign, a law that never moves, and the windows beyond the laws.
TEST_F(Phasing, WindowCurveLabelAndEmptyWindows) {
  cranks(3);
  // The windows are laid out here without the key loop, so that FAS_FINESTRA can be called by
  // itself on a table whose values are known.
  FAS_INIZIO();
  int ierr = 0;
  JOPEN(11, "il01.tab", "SEQUENTIAL", "UNFORMATTED", "UNKNOWN", ierr, "t");
  write_law_record(11, 0.0f, 1.0f, 0, 0);
  write_law_record(11, 1.0f, -1.0f, 0, 0);
  write_law_record(11, 2.0f, -1.0f, 0, 0);
  JCLOSE(11, "t");
  UNITINP.NUNIT(1) = 11;
  UNITINP.NOMEFILE(1) = std::string("il01.tab");
  UNITINP.SPOMAX(1) = 1;
  // Too wide for its field, so the label shows asterisks, as a Fortran format does.
  LEGINP.TINIZ(1, 1) = 10000;
  reg.pulisci();
  FAS_FINESTRA(1);
  ASSERT_FALSE(reg.scritte.empty());
  EXPECT_NE(reg.scritte[0].testo.find("TINIZ =*******"), std::string::npos);
  EXPECT_FALSE(ISOPEN_U(11));
  LEGINP.TINIZ(1, 1) = 0;
  reg.pulisci();
  FAS_FINESTRA(1);
  float sx, sw, sy, sh;
  SEESW(sx, sw, sy, sh);
  EXPECT_FLOAT_EQ(sx, 0.402f);
  EXPECT_FLOAT_EQ(sw, 0.58f);
  EXPECT_FLOAT_EQ(sy, 0.99f - 0.1225f);
  EXPECT_FLOAT_EQ(sh, 0.1225f);
  std::vector<Segmento> curva;
  for (const auto& s : reg.segmenti)
    if (s.colore == 1) curva.push_back(s);
  // Colour 1 picks out the curve from the axes. Time is scaled by TMAX = 2: the record at 1 s
  // falls at x = 0.5. The change from +1 to -1 is drawn as a vertical step at x = 0, not as a
  // slope between the two records.
  ASSERT_EQ(curva.size(), 4u);
  EXPECT_NEAR(curva[0].y2, 1.0, 1e-6);                      // rise from the axis
  EXPECT_NEAR(curva[1].x1, 0.0, 1e-6);                      // the step down at the earlier record
  EXPECT_NEAR(curva[1].x2, 0.0, 1e-6);
  EXPECT_NEAR(curva[1].y2, -1.0, 1e-6);
  EXPECT_NEAR(curva[2].x2, 0.5, 1e-6);
  // A law that never moves: label and axes, the file closed.
  UNITINP.SPOMAX(1) = 0;
  reg.pulisci();
  FAS_FINESTRA(1);
  for (const auto& s : reg.segmenti) EXPECT_NE(s.colore, 1);
  EXPECT_EQ(reg.scritte.size(), 1u);
  EXPECT_FALSE(ISOPEN_U(11));
  // Windows beyond the number of laws stay empty whatever they hold.
  FASATURA.NPLEG(5) = 2;
  reg.pulisci();
  FAS_FINESTRA(5);
  EXPECT_TRUE(reg.scritte.empty());
  EXPECT_TRUE(reg.segmenti.empty());
}

TEST_F(Phasing, DamagedTabulationIsReportedAndTheProgramGoesOn) {
  cranks(1);
  FAS_INIZIO();
  int ierr = 0;
  JOPEN(11, "il01.tab", "SEQUENTIAL", "UNFORMATTED", "UNKNOWN", ierr, "t");
  write_law_record(11, 0.0f, 1.0f, 0, 0);
  // A record of 8 bytes where 16 are expected: the first record reads well and the failure comes
  // in the middle of the curve. The unit must be closed on this path too.
  const float corto[2] = {1, 2};
  fio::write_record(11, corto, sizeof corto);
  JCLOSE(11, "t");
  UNITINP.NUNIT(1) = 11;
  UNITINP.NOMEFILE(1) = std::string("il01.tab");
  UNITINP.SPOMAX(1) = 1;
  FAS_FINESTRA(1);
  EXPECT_EQ(count_shown("box", "ERRORE NELLA LETTURA DEL FILE"), 1);
  EXPECT_FALSE(ISOPEN_U(11));
  EXPECT_EQ(LEGINP.NINP(1), 1);
}

// ---- plotter sheets ----

struct Sheets : Phasing {
  // Gives each law a two-record table rising to 90 degrees (1.5707964 rad), on units from 11 up.
  // The units are closed after writing, so the plotter has to open the files by name.
  void tabulations(int n) {
    cranks(n);
    for (int d = 1; d <= n; ++d) {
      const std::string nome = "il" + std::to_string(d) + ".tab";
      int ierr = 0;
      JOPEN(10 + d, nome, "SEQUENTIAL", "UNFORMATTED", "UNKNOWN", ierr, "t");
      write_law_record(10 + d, 0, 0, 0, 0);
      write_law_record(10 + d, 1, 1.5707964f, 0, 0);
      JCLOSE(10 + d, "t");
      UNITINP.NUNIT(d) = 10 + d;
      UNITINP.NOMEFILE(d) = nome;
      UNITINP.SPOMAX(d) = 1.5707964f;
      LEGINP.NVET(d, 1) = d;
      DATAC.MATEST(1, d) = 2 * d - 1;
      DATAC.MATEST(2, d) = 2 * d;
    }
    TITOLO_LAVORO = std::string("PROVA FASI") + '\0';
  }
  // The start of the HPGL window command for a strip at X0 tenths, as the plotter rounds it. The
  // closing comma keeps a number from matching the beginning of a longer one.
  static std::string iw(int x0) { return "IW" + std::to_string(HPGL.IPX0 + NINT(float(x0) * UNITA_DECIMO)) + ","; }
};

TEST_F(Sheets, SixLawsOnTwoSheets) {
  tabulations(6);
  const std::string a = (fs::current_path() / "a.plt").string(), b = (fs::current_path() / "b.plt").string();
  // One file answer for each sheet, in order.
  script_ui().file_answers = {a, b};
  PLOT3P();
  const std::string p1 = slurp(a), p2 = slurp(b);
  EXPECT_NE(p1.find("[1/2]"), std::string::npos);
  EXPECT_NE(p2.find("[2/2]"), std::string::npos);
  // Strips go down by 415 from 2085, so law 5 is at 2085 - 4 * 415 = 425 and the sheet is full.
  // Law 6 starts again at 2085 on the second sheet, where nothing may appear at 1670, the place of
  // a second strip.
  EXPECT_NE(p1.find(iw(2085 + 20)), std::string::npos);  // law 1's diagram
  EXPECT_NE(p1.find(iw(2085)), std::string::npos);
  EXPECT_NE(p1.find(iw(425)), std::string::npos);  // law 5
  EXPECT_NE(p1.find("LB LEGGE N^  5"), std::string::npos);
  EXPECT_EQ(p1.find("LB LEGGE N^  6"), std::string::npos);
  EXPECT_NE(p2.find("LB LEGGE N^  6"), std::string::npos);
  EXPECT_EQ(p2.find(iw(1670)), std::string::npos);  // one strip only
  // The table line: a rotary maximum in degrees.
  const std::string riga = "  1     1    1  2    0.000    1.000    1      1.000   90.000 [gradi]";
  EXPECT_NE(p1.find("LB" + riga), std::string::npos);
  EXPECT_FALSE(CINEMATICA_OK);
  for (int d = 1; d <= 6; ++d) EXPECT_FALSE(ISOPEN_U(10 + d));
}

TEST_F(Sheets, CancelledSheetIsSkipped) {
  tabulations(6);
  const std::string b = (fs::current_path() / "b.plt").string();
  // The empty name stands for a cancelled file dialog. Only the first sheet is dropped: the second
  // is still asked for and written, hence two file questions.
  script_ui().file_answers = {"", b};
  PLOT3P();
  EXPECT_NE(slurp(b).find("[2/2]"), std::string::npos);
  EXPECT_EQ(count_shown("file", ""), 2);
}

// ---- the whole road ----

class PhasingRoad : public program_fx::ProgramTest {
 protected:
  PhasingRoad() : ProgramTest("varlo_phasing_") {}
};

TEST_F(PhasingRoad, StartMovedThroughTheCommand) {
  double cx, cy;
  kfx::four_bar_c(0.0, cx, cy);
  fx::nodes({{0, 0, 1}, {float(kfx::FB_R), 0, 4, 1}, {float(cx), float(cy), 4, 1}, {float(kfx::FB_G), 0, 1, 1}});
  fx::driver(1, 1, 2);
  DEFLEG(1);
  LEGINP.ISOTTP(1, 1) = 1;
  LEGINP.NTRAT(1, 1) = 1;
  LEGINP.TINIZ(1, 1) = 0;
  LEGINP.TCICLO(1, 1) = 1;
  LEGINP.TFINE(1, 1) = 1;
  LEGINP.NCICLI(1, 1) = 1;
  // Shape 7 is the 3-4-5 polynomial; its exponents 3, 4 and 5 go into DAL below. One segment
  // covers the full turn in 1 s.
  LEGINP.ISOTTPT(1, 1, 1) = 7;
  LEGINP.TEFG(1, 1, 1) = 1;
  LEGINP.HF(1, 1, 1) = 6.2831855f;
  for (int m = 1; m <= 3; ++m) LEGINP.DAL(m, 1, 1, 1) = float(m + 2);
  LEGINP.TMAX(1) = 1;
  LEGINP.PASSO(1) = 0.05f;
  NOME_MECCANISMO = "QUADRILATERO";
  TITOLO_LAVORO = "PROVA";
  SWINDO(0, 1, 0, 1);
  VWINDO(-50, 200, -35, 150);
  const std::string file = (dir_ / "arch" / "quadrilatero.vrl").string();
  ASSERT_TRUE(SALVA_FILE_VRL(file));
  // The tables are cleared after saving, so everything checked later must have come back through
  // the file.
  program_fx::reset_tables();
  script_ui().file_answers.push_back(file);
  for (char k : {'A', 'R', 'G', 'F', 'I'}) script_keys().key(k);
  script_ui().dialog_set_text(1353, "1");
  script_ui().dialog_press(1);
  script_ui().dialog_set_text(1353, "0.5");
  script_ui().dialog_press(1);
  script_keys().key('G');

  std::string prima;
  bool preso = false;
  // Takes a copy of the first tabulation when the phasing prompt has appeared, before the next key
  // is handed over. The copy must come before on_wait, because the key that moves the start
  // rewrites the table.
  platform::set_input_hook([&](platform::InputWait w) {
    if (!preso) {
      for (const auto& s : script_ui().shown)
        if (s.text.find(" F > ") != std::string::npos) preso = true;
      if (preso) prima = slurp(UNITINP.NOMEFILE(1).str());
    }
    // The hook has to pass each wait on, or the scripted keys and answers would not be delivered.
    script_keys().on_wait(int(w));
  });
  program_fx::run_program();
  // Removed before the test ends, because the hook refers to local variables of this function.
  platform::set_input_hook(nullptr);
  ASSERT_TRUE(preso);
  EXPECT_TRUE(script_ui().dialog_actions.empty());
  EXPECT_FLOAT_EQ(LEGINP.TINIZ(1, 1), 0.5f);
  EXPECT_FLOAT_EQ(LEGINP.TFINE(1, 1), 1.5f);
  EXPECT_FLOAT_EQ(LEGINP.TMAX(1), 1.5f);
  EXPECT_FALSE(CINEMATICA_OK);
  const std::string dopo = slurp(UNITINP.NOMEFILE(1).str());
  ASSERT_EQ(prima.size(), dopo.size());
  // Each record has 24 bytes: a 4-byte count, four reals and the count again. The reals therefore
  // start 4 bytes into the record.
  ASSERT_EQ(prima.size() % 24, 0u);
  ASSERT_GT(prima.size(), 24u * 10);
  for (std::size_t k = 0; k < prima.size(); k += 24) {
    float a[4], b[4];
    std::memcpy(a, &prima[k + 4], 16);
    std::memcpy(b, &dopo[k + 4], 16);
    // Moving the start by 0.5 s shifts every sample time by that amount and leaves the motion
    // itself the same.
    EXPECT_NEAR(b[0], a[0] + 0.5f, 1e-6f) << k / 24;
    // The law is evaluated at a time that differs by the rounding of the shifted
    // sample time: within a few millionths of each quantity's peak.
    const float picco[4] = {0, 6.2831855f, 6.2831855f * 1.875f, 6.2831855f * 5.774f};
    // The factors 1.875 and 5.774 are the peak velocity and acceleration of a 3-4-5 law of unit
    // lift and time. For the acceleration the peak is about 36.3, which allows a difference of
    // about 0.00036. The time, at index 0, is checked above.
    for (int j = 1; j < 4; ++j) EXPECT_NEAR(b[j], a[j], 1e-5f * picco[j]) << k / 24 << " " << j;
  }
}

}  // namespace
