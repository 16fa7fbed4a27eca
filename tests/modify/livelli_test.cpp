// L of command M: a level made current, filled with a copy of a present level, and
// the abandon that puts every level's forces and masses back.
#include <cmath>
#include <string>

#include "forces/datiforze.h"
#include "forces/masse.h"
#include "gears/gears.h"
#include "laws/defleg.h"
#include "laws/leginp.h"
#include "mod_fx.h"
#include "model/datab.h"
#include "modify/modme.h"
#include "road_fx.h"

namespace {

using platform::script_keys;
using platform::script_ui;
using roadfx::ModRoad;

// Level L filled with the four-bar shifted by DX, its law, a force and a mass; TWO a
// second crank (the verification then fails).
void livello(int L, float dx, bool two = false) {
  const int kept = DATAB.LIVELLO;
  DATAB.LIVELLO = L;
  fx::nodes({{dx, 0, 1}, {dx + 40, 0, 4, 1}, {dx + 40 + roadfx::A4, roadfx::H4, 4, 1}, {dx + 100, 0, 1, 1}});
  for (int d = 1; d <= 40; ++d) LEGINP.ITIPO(d, L) = 0;
  LEGINP.NINP(L) = 0;
  fx::driver(1, 1, 2);
  DEFLEG(1);
  if (two) {
    fx::driver(2, 1, 4);
    DEFLEG(2);
  }
  // The time frame the verification gives: one cycle, 200 steps.
  LEGINP.TMAX(L) = LEGINP.TCICLO(1, L);
  LEGINP.PASSO(L) = LEGINP.TCICLO(1, L) / 200.0f;
  LEGINP.VI_VF(2, 1, 1, L) = 3.5f + dx;
  LEGINP.TYPELEG(1, 1, L) = 1;
  MASSE.INERZIA(L) = true;
  MASSE.NELEM(L) = 3;
  for (int k = 1; k <= 3; ++k) MASSE.M(k, L) = float(k) + dx;
  DATIFORZE.TOTFORZE(L) = 1;
  DATIFORZE.MFORZE(1, 1, L) = 1;
  DATIFORZE.MFORZE(1, 2, L) = 3;
  DATIFORZE.MFORZE1(1, 1, L) = 10 + dx;
  DATAB.LIVELLO = kept;
}

class Livelli : public ModRoad {
 protected:
  // The answers of the two level questions, in order.
  static void risposte(std::initializer_list<const char*> v) {
    script_ui().box_answers.push_back(platform::IDNO);  // " TUTTO OK ?"
    for (const char* t : v) {
      script_ui().dialog_set_text(1353, t);
      script_ui().dialog_press(platform::IDOK);
    }
  }
  static int domande(std::string_view t) {
    int n = 0;
    for (const auto& d : script_ui().dialogs)
      for (const auto& c : d.at_start) n += c.text.find(t) != std::string::npos;
    return n;
  }
};

TEST_F(Livelli, ALevelCopiedOntoItselfStaysAndBecomesCurrent) {
  keys("M");
  std::unique_ptr<Datab> datab;
  std::unique_ptr<Leginp> leginp;
  step(" M >", [&] {
    MASSE.INERZIA(1) = true;
    livello(3, 500);
    datab = mfx::copia(DATAB);
    leginp = mfx::copia(LEGINP);
    keys("L");
    risposte({"3", "3"});
  });
  step(" M >", [] { keys("G"); });
  ASSERT_TRUE(run());
  EXPECT_EQ(DATAB.LIVELLO, 3);
  for (int n = 1; n <= 4; ++n) {
    EXPECT_EQ(DATAB.XM(n, 3), datab->XM(n, 3));
    EXPECT_EQ(DATAB.KOD(n, 3), datab->KOD(n, 3));
  }
  EXPECT_EQ(LEGINP.VI_VF(2, 1, 1, 3), 503.5f);
  EXPECT_EQ(LEGINP.NINP(3), 1);
  EXPECT_EQ(DATAB.NNODI(1), 4);  // level 1 untouched
}

TEST_F(Livelli, CopyOfLevel2IntoLevel4) {
  keys("M");
  step(" M >", [] {
    MASSE.INERZIA(1) = true;
    livello(2, 200);
    livello(4, 700);
    NINGR(4) = 2;  // level 4 has gears, level 2 none
    keys("L");
    risposte({"4", "2"});
  });
  step(" M >", [] { keys("G"); });
  ASSERT_TRUE(run());
  EXPECT_EQ(DATAB.LIVELLO, 4);
  EXPECT_EQ(DATAB.NNODI(4), 4);
  for (int n = 1; n <= 4; ++n) EXPECT_EQ(DATAB.XM(n, 4), DATAB.XM(n, 2)) << n;
  EXPECT_EQ(LEGINP.NINP(4), 1);
  EXPECT_EQ(LEGINP.NODINP1(1, 4), 2);
  EXPECT_EQ(LEGINP.VI_VF(2, 1, 1, 4), 203.5f);
  EXPECT_EQ(LEGINP.TYPELEG(1, 1, 4), 1);
  EXPECT_EQ(MASSE.M(3, 4), 203.0f);
  EXPECT_EQ(DATIFORZE.TOTFORZE(4), 1);
  EXPECT_EQ(DATIFORZE.MFORZE1(1, 1, 4), 210.0f);
  EXPECT_EQ(NINGR(4), 0);
  EXPECT_EQ(DATAB.VERCO(4), 1);
  // In a saved file the two levels' sections read the same.
  ASSERT_TRUE(SALVA_FILE_VRL((dir_ / "copia.vrl").string()));
  const std::string f = roadfx::slurp(dir_ / "copia.vrl");
  auto tra = [&](const std::string& da, const std::string& a) {
    const auto i = f.find(da);
    const auto j = f.find(a, i);
    return i == std::string::npos || j == std::string::npos ? std::string("?") : f.substr(i + da.size(), j - i - da.size());
  };
  const std::string l2 = tra("Descrizione LIVELLO      2", "@    Descrizione LIVELLO      4");
  EXPECT_GT(l2.size(), 200u);
  EXPECT_EQ(tra("Descrizione LIVELLO      4", "@    Definizione limiti"), l2);
  // Up to the blank caption lines that close the level's block.
  std::string m2 = tra("LIVELLO :      2", "@      LIVELLO :      4");
  m2 = m2.substr(0, m2.size() > 8 ? m2.size() - 8 : 0);
  EXPECT_GT(m2.size(), 100u);
  EXPECT_EQ(f.substr(f.find("LIVELLO :      4") + 16, m2.size()), m2);
}

TEST_F(Livelli, LevelsOutsideOneToFourAreAskedAgainAndLevelOneConfirmed) {
  keys("M");
  step(" M >", [] {
    MASSE.INERZIA(1) = true;
    livello(2, 200);
    keys("L");
    script_ui().box_answers.push_back(platform::IDNO);   // " TUTTO OK ?"
    script_ui().box_answers.push_back(platform::IDNO);   // level 1? no
    script_ui().box_answers.push_back(platform::IDYES);  // level 1? yes
    for (const char* t : {"0", "5", "1", "1", "5", "2"}) {
      script_ui().dialog_set_text(1353, t);
      script_ui().dialog_press(platform::IDOK);
    }
  });
  step(" M >", [] { keys("G"); });
  ASSERT_TRUE(run());
  EXPECT_EQ(domande("LIVELLO  CORRENTE"), 4);
  EXPECT_EQ(domande("CHE LIVELLO COPIO QUI"), 2);
  int conferme = 0;
  for (const auto& s : script_ui().shown) conferme += s.text.find("IL LIVELLO SCELTO E'  > 1 <") != std::string::npos;
  EXPECT_EQ(conferme, 2);
  EXPECT_EQ(DATAB.LIVELLO, 1);
  EXPECT_EQ(DATAB.XM(1, 1), 200.0f);  // level 2 copied into level 1
}

// A copy that fails the verification, abandoned: every level's forces and masses as
// when M was pressed, not only what the work copy holds.
TEST_F(Livelli, AbandonAfterACopyPutsForcesAndMassesBack) {
  keys("M");
  std::unique_ptr<Masse> masse;
  std::unique_ptr<Datiforze> forze;
  bool uguali = false;
  step(" M >", [&] {
    MASSE.INERZIA(1) = true;
    livello(2, 200, true);
    // The state as at entry: the command's entry copy is taken again.
    MODSTATO.ENTRATA = std::make_unique<CopiaMeccanismo>();
    SALVA_COPIA(*MODSTATO.ENTRATA);
    masse = mfx::copia(MASSE);
    forze = mfx::copia(DATIFORZE);
    keys("L");
    risposte({"4", "2"});
  });
  step(" C: CONTINUA", [] { keys("G"); });
  step(" G >", [&] {
    uguali = true;
    for (int L = 1; L <= 4; ++L) {
      uguali &= MASSE.NELEM(L) == masse->NELEM(L) && MASSE.INERZIA(L) == masse->INERZIA(L);
      for (int k = 1; k <= 75; ++k) uguali &= MASSE.M(k, L) == masse->M(k, L) && MASSE.MJ(k, L) == masse->MJ(k, L);
    }
    uguali &= mfx::uguale(DATIFORZE, *forze);
  });
  ASSERT_TRUE(run());
  EXPECT_EQ(shown("console", DOMANDA_ABBANDONO), 1);
  EXPECT_TRUE(uguali);
  EXPECT_EQ(DATAB.LIVELLO, 1);
  EXPECT_EQ(DATAB.NNODI(4), 0);
}

}  // namespace
