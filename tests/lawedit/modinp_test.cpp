// The law command: the law icons and their pick, the viewer's file name, and the
// command's keys with the recomputation at its end.
#include <cmath>
#include <fstream>

#include "../common/file_text.h"
#include "../common/made_by_run.h"
#include "../model/mech_fixtures.h"
#include "diagrams/datiscelta.h"
#include "graphics/symbols.h"
#include "lawedit/modinp.h"
#include "lawedit/posleg.h"
#include "lawedit/swapfile.h"
#include "laws/cooinp.h"
#include "platform/format.h"
#include "platform/ftext.h"
#include "lawedit_fixture.h"

namespace {

using platform::script_keys;
using platform::script_ui;

constexpr int VALORE = 1353;

struct Modinp : lefx::LawEdit {
  // Cranks 1-2, 3-4, 5-6 (frame pivot first) with drivers 1..3; driver 4 on the
  // crank of driver 3. Law kinds 1..4.
  void cranks() {
    fx::nodes({{0, 0, 1}, {40, 0, 4, 1}, {100, 0, 1}, {100, 40, 4, 1}, {0, 100, 1}, {-40, 100, 4, 1}});
    for (int d = 1; d <= 4; ++d) {
      fx::driver(d, 1, d == 4 ? 6 : 2 * d, 0, 0, 1, 1);
      LEGINP.ISOTTP(d, 1) = d;
    }
    DIM_SIMBOLO = 2;
    VWINDO(-60, 200, -20, 150);
  }
  void centre(int d, float& x, float& y) const { COOINP(d, x, y, DIM_SIMBOLO); }
  // The pick ends with Ctrl+KEY and the point typed in.
  void typed_pick(char key, float x, float y) {
    ASSERT_TRUE(script_keys().ext(std::string("Ctrl+") + key));
    for (const std::string& v : {std::string("0"), fio::list_real(x), fio::list_real(y)}) {
      script_ui().dialog_set_text(VALORE, v);
      script_ui().dialog_press(1);
    }
  }
  void pick_driver(char key, int d) {
    float x, y;
    centre(d, x, y);
    typed_pick(key, x, y);
  }
};

TEST_F(Modinp, IconsAreHexagonsInTheColourOfTheLawKind) {
  cranks();
  script_keys().key(27);
  int law = -1;
  char k = ' ';
  POSLEG("PROVA", law, k);
  EXPECT_EQ(law, 0);
  EXPECT_EQ(k, 27);
  for (int d = 1; d <= 4; ++d) {
    float x, y;
    centre(d, x, y);
    EXPECT_FLOAT_EQ(POSLEG_STATO.XC(d), x);
    int n = 0;
    for (const auto& s : reg.segmenti) {
      if (s.colore != 5 + d) continue;
      if (std::fabs(std::hypot(s.x1 - x, s.y1 - y) - 2) > 1e-3) continue;
      EXPECT_NEAR(std::hypot(s.x2 - x, s.y2 - y), 2, 1e-3);
      EXPECT_NEAR(std::hypot(s.x2 - s.x1, s.y2 - s.y1), 2, 1e-3);  // a side of 60 degrees
      ++n;
    }
    EXPECT_EQ(n, 6) << d;
  }
}

TEST_F(Modinp, PickSquareAndOverlaps) {
  cranks();
  float x, y;
  centre(1, x, y);
  struct Case {
    float dx, dy;
    int law;
  } cases[] = {{0, 0, 1}, {1.9f, -1.9f, 1}, {-2.1f, 0, 0}, {0, 2.1f, 0}};
  for (const Case& c : cases) {
    script_ui().reset();
    typed_pick('S', x + c.dx, y + c.dy);
    int law = -1;
    char k = ' ';
    POSLEG("PROVA", law, k);
    EXPECT_EQ(k, 'S');
    EXPECT_EQ(law, c.law) << c.dx << " " << c.dy;
  }
  // Drivers 3 and 4 share their icon: the lower number wins.
  pick_driver('S', 4);
  int law = -1;
  char k = ' ';
  POSLEG("PROVA", law, k);
  EXPECT_EQ(law, 3);
}

TEST_F(Modinp, SwapFileNameIsThisRunsOwn) {
  const std::string pid = std::to_string(getpid());
  for (int len : {0, 16, 17, 40}) {
    lefx::segmented(1, 2, {{1, 1, 1}});
    if (len > 0) {
      LEGINP.ISOTTP(1, 1) = 2;
      std::string f(std::size_t(len - 4), 'a');
      f += ".txt";
      LEGINP.FILEIN(1, 1) = f;
      std::ofstream(f) << "1 2\n";
      std::ofstream(f + ".$M$") << "x\n";
    }
    FText<20> n;
    SETSWAPFILE(1, n.span());
    const std::string s = n.str();
    EXPECT_EQ(s, "$varlo$." + pid) << len;
    EXPECT_EQ(n(int(s.size()) + 1), '\0');
    EXPECT_FALSE(std::filesystem::exists(s));
  }
  // A file of that name is never reused.
  std::ofstream("$varlo$." + pid) << "x\n";
  FText<20> n;
  SETSWAPFILE(0, n.span());
  EXPECT_EQ(n.str(), "$varlo1$." + pid);
  EXPECT_LE(n.str().size(), 20u);
}

TEST_F(Modinp, WithoutDriversOnlyTheCommandKeysAct) {
  LEGINP.TMAX(1) = 3;
  LEGINP.PASSO(1) = 0.5f;
  std::ofstream("prova.ldm") << "x\n";  // E lists the law files of the working folder
  for (char c : {'M', 'C', 'V', 'L', 'H', 'E', 'G'}) script_keys().key(c);
  MODINP(std::string("L > Leggi di Moto") + '\0');
  EXPECT_EQ(script_keys().pending(), 0u);
  EXPECT_EQ(reg.titolo.find("L > Leggi di Moto"), 0u);
  const auto& v = script_ui().shown;
  int boxes = 0;
  for (const auto& s : v) boxes += s.kind == "box";
  EXPECT_EQ(boxes, 2);  // the help and the listing
  EXPECT_EQ(count_shown("box", "TASTI ABILITATI POSIZIONANDO IL CURSORE\nIN CORRISPONDENZA DI UNA LEGGE DI MOTO:\n"
                               "L: Modifica la legge di moto\nM: Modifica la legge di tipo \"ciclo generico\"\n"
                               "C: COPIA LA LEGGE DI MOTO\nN: NUOVA VISUALIZZAZIONE/MODIFICA \n"
                               "V: VISUALIZZA UNA LEGGE DI MOTO\nP: PROFILA LA CAMMA  \n"
                               "R: Legge da file una L.d.M. di tipo generico\n"
                               "W: Salva su file una L.d.M. di tipo generico\nE: Elenca i files  *.ldm\n"
                               "S: Scala la L.d.M. di tipo letta da file\n \nALTRI TASTI ABILITATI:\nZ: Zoom\n"
                               "H: Help e Altri Comandi ammessi\nG: Gestore"),
            1);
  EXPECT_EQ(count_shown("box", "File *.ldm presenti su disco"), 1);
  EXPECT_EQ(count_shown("box", "prova.ldm"), 1);
  // Nothing changed: no recomputation.
  EXPECT_FLOAT_EQ(LEGINP.TMAX(1), 3);
  EXPECT_FLOAT_EQ(LEGINP.PASSO(1), 0.5f);
}

TEST_F(Modinp, EndAfterAChangeBoundsTheStep) {
  cranks();
  LEGINP.NINP(1) = 2;
  for (int d = 1; d <= 2; ++d) LEGINP.ISOTTP(d, 1) = 3;
  LEGINP.TCICLO(1, 1) = 0.4f;
  LEGINP.TCICLO(2, 1) = 0.25f;
  LEGINP.NCICLI(2, 1) = 3;
  LEGINP.TMAX(1) = 0.1f;
  LEGINP.PASSO(1) = 0.01f;
  // A stale tabulation file of driver 2, made by the run.
  UNITINP.NOMEFILE(2) = "il02.stale";
  test_common::made_by_run("il02.stale", "x");
  CINEMATICA_OK = true;
  pick_driver('L', 1);  // base-cycle editing: a change
  script_ui().dialog_press(2);  // the law left as it is
  script_keys().key('G');
  MODINP("L > Leggi di Moto");
  EXPECT_FLOAT_EQ(PASSOMOD(1), 0.25f / 200);
  EXPECT_FLOAT_EQ(LEGINP.PASSO(1), 0.00125f);
  EXPECT_FLOAT_EQ(LEGINP.TMAX(1), 0.75f);  // driver 2: three cycles of 0.25
  EXPECT_FLOAT_EQ(LEGINP.TFINE(1, 1), 0.4f);
  // The kinematic results stay valid, so the file stays too.
  EXPECT_TRUE(std::filesystem::exists("il02.stale"));
  // With the results invalid it goes; a law repeated without end ends with the rest.
  script_ui().reset();
  CINEMATICA_OK = false;
  LEGINP.NCICLI(1, 1) = -1;
  pick_driver('L', 1);
  script_ui().dialog_press(2);
  script_keys().key(27);
  MODINP("L > Leggi di Moto");
  EXPECT_FALSE(std::filesystem::exists("il02.stale"));
  EXPECT_FLOAT_EQ(LEGINP.TFINE(1, 1), 0.75f);
  // A person's file of that name, which the run did not make, stays.
  test_common::spit("il02.stale", "of the person");
  script_ui().reset();
  pick_driver('L', 1);
  script_ui().dialog_press(2);
  script_keys().key(27);
  MODINP("L > Leggi di Moto");
  EXPECT_EQ(test_common::slurp("il02.stale"), "of the person");
}

TEST_F(Modinp, ViewPutsTheAnalysisTimeBack) {
  cranks();
  LEGINP.NINP(1) = 1;
  LEGINP.ISOTTP(1, 1) = 3;
  LEGINP.TCICLO(1, 1) = 2;
  LEGINP.NCICLI(1, 1) = -1;
  LEGINP.TFINE(1, 1) = 6;
  LEGINP.TMAX(1) = 6;
  LEGINP.PASSO(1) = 0.1f;
  CINEMATICA_OK = true;
  pick_driver('V', 1);
  script_keys().key(' ');  // out of the diagrams
  script_keys().key('G');
  MODINP("L > Leggi di Moto");
  EXPECT_EQ(script_keys().pending(), 0u);
  // One cycle was shown; the analysis keeps its own time.
  bool uno = false;
  for (const auto& s : reg.scritte) uno |= s.testo == "    2.00";
  EXPECT_TRUE(uno);
  EXPECT_FLOAT_EQ(LEGINP.TMAX(1), 6);
  EXPECT_FLOAT_EQ(LEGINP.TFINE(1, 1), 6);
}

TEST_F(Modinp, CamStepsAndSubject) {
  cranks();
  LEGINP.NINP(1) = 1;
  LEGINP.ISOTTP(1, 1) = 3;
  LEGINP.TCICLO(1, 1) = 2;
  LEGINP.NCICLI(1, 1) = 2;
  LEGINP.TMAX(1) = 9;
  LEGINP.PASSO(1) = 0.1f;
  CINEMATICA_OK = true;
  // A refused step: the analysis time comes back, nothing else happens.
  pick_driver('P', 1);
  script_ui().dialog_escape();
  // Accepted: step 0.05, then 80 steps over the law's 4 s.
  pick_driver('P', 1);
  script_ui().dialog_set_text(VALORE, "0.05");
  script_ui().dialog_press(1);
  script_ui().dialog_set_text(VALORE, "80");
  script_ui().dialog_press(1);
  script_ui().box_answers = {platform::IDYES, platform::IDYES};
  script_keys().key('G');
  MODINP("L > Leggi di Moto");
  EXPECT_EQ(script_keys().pending(), 0u);
  EXPECT_FLOAT_EQ(LEGINP.TMAX(1), 4);
  EXPECT_FLOAT_EQ(LEGINP.PASSO(1), 0.05f);
  EXPECT_FALSE(CINEMATICA_OK);
  EXPECT_EQ(DATISCELTA.FLAGLEGGE, -1);
  EXPECT_EQ(DATISCELTA.FLAGASTA, 0);
  EXPECT_EQ(DATISCELTA.NMOV, 1);
  EXPECT_EQ(count_shown("box", "Tempo totale d'analisi = 4.000000 [sec]"), 2);
}

TEST_F(Modinp, CopyIsTheSameLaw) {
  cranks();
  lefx::segmented(1, 1, {{12, 1, 2}, {2, 2, 3}});
  LEGINP.VI_VF(2, 1, 1, 1) = 5;
  LEGINP.AI_AF(1, 2, 1, 1) = 7;
  LEGINP.TYPELEG(2, 1, 1) = 1;
  LEGINP.NINP(1) = 3;
  pick_driver('C', 1);
  pick_driver('C', 2);
  pick_driver('C', 3);  // onto itself: nothing
  pick_driver('C', 3);
  script_keys().key('G');
  LEGINP.PASSO(1) = 0.01f;
  MODINP("L > Leggi di Moto");
  EXPECT_EQ(LEGINP.ISOTTP(2, 1), 1);
  EXPECT_EQ(LEGINP.NTRAT(2, 1), 2);
  EXPECT_EQ(LEGINP.ISOTTPT(1, 2, 1), 12);
  EXPECT_FLOAT_EQ(LEGINP.VI_VF(2, 1, 2, 1), 5);
  EXPECT_FLOAT_EQ(LEGINP.AI_AF(1, 2, 2, 1), 7);
  EXPECT_EQ(LEGINP.TYPELEG(2, 2, 1), 1);
  EXPECT_EQ(LEGINP.ISOTTP(3, 1), 3);
  EXPECT_FALSE(CINEMATICA_OK);
}

}  // namespace
