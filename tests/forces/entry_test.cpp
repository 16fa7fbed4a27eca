// Entry of the standard actions (key I of the forces command) driven by the scripted
// user: the kinds stored as typed, the entries dropped, the level limit, the help box
// and the table-list trace.
#include <cstring>

#include "efx.h"
#include "forces/entry.h"

namespace {

using afx::azione;

using Ingresso = efx::Ingresso;

TEST_F(Ingresso, SpringOffersTheDistanceAsItsFreeLength) {
  keys("N");
  click_at(100, 100);
  click_at(100, 100);  // the same node: asked again
  click_at(350, 100);
  answer("1000");
  cancel();  // the default stays
  keys("G");
  INTRODUCI_FORZE();
  ASSERT_EQ(tot(), 1);
  EXPECT_EQ(M(1, 1), 2);
  EXPECT_EQ(M(1, 2), 1);
  EXPECT_EQ(M(1, 3), 2);
  EXPECT_EQ(M(1, 6), 1);
  EXPECT_EQ(M1(1, 1), 1000.0f);
  EXPECT_FLOAT_EQ(M1(1, 2), 0.25f);
  // A spring of stiffness 0 is dropped after both picks.
  keys("N");
  click_at(100, 100);
  click_at(350, 100);
  answer("0");
  keys("G");
  INTRODUCI_FORZE();
  EXPECT_EQ(tot(), 1);
  EXPECT_EQ(M(2, 1), 0);
}

TEST_F(Ingresso, ConstantForceKeptOrDroppedAndTheMass) {
  struct Caso {
    const char *fx, *fy;
    int tot;
  } casi[] = {{"0", "5", 1}, {"0", "0", 1}};
  for (const Caso& k : casi) {
    keys("D");
    click_at(200, 300);
    answer(k.fx);
    answer(k.fy);
    keys("G");
    INTRODUCI_FORZE();
    EXPECT_EQ(tot(), k.tot) << k.fx << " " << k.fy;
  }
  EXPECT_EQ(M(1, 1), 1);
  EXPECT_EQ(M(1, 2), 3);
  EXPECT_EQ(M1(1, 4), 5.0f);
  EXPECT_EQ(M(2, 1), 0);
  // A mass of -1 is dropped; 2 kg is kept.
  keys("M");
  click_at(200, 300);
  answer("-1");
  keys("M");
  click_at(200, 300);
  answer("2");
  keys("G");
  INTRODUCI_FORZE();
  ASSERT_EQ(tot(), 2);
  EXPECT_EQ(M(2, 1), 16);
  EXPECT_EQ(M1(2, 1), 2.0f);
  // Escape during a pick drops only the entry being made.
  keys("D");
  platform::script_keys().ext("Esc");
  keys("G");
  INTRODUCI_FORZE();
  EXPECT_EQ(tot(), 2);
}

TEST_F(Ingresso, TwentyFirstEntryShowsTheLimit) {
  for (int i = 1; i <= 20; ++i) azione(i, 1, 1, 0, 0, 0, {0, 0, 1, 0});
  keys("DG");
  INTRODUCI_FORZE();
  EXPECT_EQ(tot(), 20);
  EXPECT_EQ(count("box", " HO PIU' DI MAX_FORZE SUL SISTEMA..\n Non posso metterne altre..\n .... Premi un tasto ...."),
            1);
}

TEST_F(Ingresso, ElasticCoupleOnOneLinkAgainstTheFrame) {
  keys("L");
  click_at(450, 300);
  click_at(450, 300);
  answer("3");
  cancel();
  keys("G");
  INTRODUCI_FORZE();
  ASSERT_EQ(tot(), 1);
  EXPECT_EQ(M(1, 1), 5);
  EXPECT_EQ(M(1, 2), 1);
  EXPECT_EQ(M(1, 3), 0);
  EXPECT_EQ(M1(1, 1), 3.0f);
  const auto q = domande();
  ASSERT_EQ(q.size(), 2u);
  EXPECT_NE(q[0].find("[N*m/grad]"), std::string::npos) << q[0];
  EXPECT_EQ(q[1].rfind("Coppia elastica:  Angolo iniziale [gradi] =   0.000000\n  ANGOLO INDEFORMATA ?", 0), 0u) << q[1];
  EXPECT_FLOAT_EQ(M1(1, 2), 0.0f);
}

TEST_F(Ingresso, InductionMotorDefaultRatioAndTheSynchronousSpeed) {
  keys("A");
  click_at(450, 300);
  ui().dialog_set_text(ID_VALORE, "4");
  ui().dialog_press(platform::IDOK);
  answer("10");
  answer("1440");
  cancel();
  // 1500 rpm is the synchronous speed of 4 poles: refused.
  keys("A");
  click_at(450, 300);
  answer("4");
  answer("10");
  answer("1500");
  keys("A");  // 0 poles
  click_at(450, 300);
  answer("0");
  keys("G");
  INTRODUCI_FORZE();
  ASSERT_EQ(tot(), 1);
  EXPECT_EQ(M(1, 1), 7);
  EXPECT_EQ(M(1, 3), 4);
  EXPECT_EQ(M(1, 6), 1);
  EXPECT_EQ(M1(1, 2), 1440.0f);
  EXPECT_EQ(M1(1, 3), 1.0f);
  int errori = 0;
  for (const auto& s : ui().shown) errori += s.kind == "box" && s.text.find("Dati del motore non validi") == 1;
  EXPECT_EQ(errori, 1);
}

TEST_F(Ingresso, KeyOfTheHelpBoxRunsAndTheTableTrace) {
  keys("HC");
  click_at(450, 300);
  answer("7");
  keys("0G");
  tfx::metti(1, {{0, 0}, {1, 1}, {2, 4}});
  DATIFORZE.TABELLA(1, 1).NOME = "molla.tab";
  DATIFORZE.NUM_TAB(1) = 1;
  INTRODUCI_FORZE();
  ASSERT_EQ(tot(), 1);
  EXPECT_EQ(M(1, 1), 4);
  EXPECT_EQ(M1(1, 3), 7.0f);
  const auto r = tfx::righe(dir / "tabelle.DEB");
  ASSERT_EQ(r.size(), 7u);
  EXPECT_EQ(r[0], " Struttura dati");
  EXPECT_EQ(r[1], "");
  EXPECT_EQ(r[2], " Livello attuale            1");
  EXPECT_EQ(r[4], " Numero tabelle :            1");
  EXPECT_EQ(r[5], "           1           2 molla.tab                     ");
  EXPECT_EQ(r[6], "");
}

}  // namespace
