// Entry of the table-driven actions (key T of the forces command) and its three
// dialogues of two-table products, table-scaled masses and inertias, driven by the
// scripted user with small table files in the archive folder.
#include <filesystem>

#include "efx.h"
#include "forces/entry.h"
#include "forces/tabdoppie.h"

namespace {

using afx::azione;

class IngressoTab : public efx::Ingresso {
 protected:
  void SetUp() override {
    efx::Ingresso::SetUp();
    tfx::scrivi(dir / "arch" / "uno.tab", "0 0\n1 10\n2 15\n3 17\n");
    tfx::scrivi(dir / "arch" / "due.tab", "0 1\r\n1 2\r\n2 4\r\n");
  }
  std::string arch(const char* n) const { return (dir / "arch" / n).string(); }
  static int num_tab() { return DATIFORZE.NUM_TAB(1); }
  static const RecTabella& tab(int k) { return DATIFORZE.TABELLA(k, 1); }
  // NUM tables counted, all in use.
  static void contate(int num) {
    for (int k = 1; k <= num; ++k) {
      tfx::metti(k, {{0, 0}, {1, float(k)}, {2, 0}});
      DATIFORZE.TABELLA(k, 1).IN_USO = true;
    }
    DATIFORZE.NUM_TAB(1) = num;
  }
};

TEST_F(IngressoTab, NonLinearSpringAsksTheSecondNodeAgain) {
  keys("N");  // in the help box
  click_at(100, 100);
  click_at(100, 100);
  click_at(350, 100);
  ui().file_answers = {arch("uno.tab")};
  keys("23");
  cancel();  // the free length stays at the distance
  keys("G");
  INTRODUCI_FORZE_DA_TABELLA();
  ASSERT_EQ(tot(), 1);
  EXPECT_EQ(M(1, 1), 8);
  EXPECT_EQ(M(1, 2), 1);
  EXPECT_EQ(M(1, 3), 2);
  EXPECT_EQ(M(1, 4), 1);
  EXPECT_EQ(M(1, 6), 1);
  EXPECT_FLOAT_EQ(M1(1, 2), 0.25f);
  EXPECT_EQ(num_tab(), 1);
  EXPECT_EQ(tab(1).NULTIMO, 3);
  EXPECT_EQ(tab(1).MODO_INTERP, 2);
  EXPECT_EQ(tab(1).MODO_FUORI, 3);
}

TEST_F(IngressoTab, CoupleOnOneLinkAndTheTimeCouple) {
  keys("L");
  click_at(450, 300);
  click_at(450, 300);
  ui().file_answers = {arch("uno.tab"), arch("due.tab")};
  keys("11");
  cancel();
  keys("S");
  click_at(450, 300);
  keys("12G");
  INTRODUCI_FORZE_DA_TABELLA();
  ASSERT_EQ(tot(), 2);
  EXPECT_EQ(M(1, 1), 10);
  EXPECT_EQ(M(1, 3), 0);
  EXPECT_EQ(M(2, 1), 15);
  EXPECT_EQ(M(2, 2), 1);
  EXPECT_EQ(M(2, 4), 2);
  EXPECT_EQ(num_tab(), 2);
  EXPECT_EQ(tab(2).MODO_FUORI, 2);
}

TEST_F(IngressoTab, AbandonedEntriesLeaveTheCountsAsBefore) {
  azione(1, 1, 1, 0, 0, 0, {0, 0, 1, 0});
  contate(2);
  // T: the second table is not read (Cancel).
  keys("T");
  click_at(200, 300);
  ui().file_answers = {arch("uno.tab"), ""};
  // B: Escape in the modes after the table was read.
  keys("B");
  click_at(100, 100);
  click_at(350, 100);
  keys("\x1b");
  // V: Escape at the second pick.
  keys("V");
  click_at(450, 300);
  platform::script_keys().ext("Esc");
  keys("G");
  ui().file_answers.push_back(arch("due.tab"));
  INTRODUCI_FORZE_DA_TABELLA();
  EXPECT_EQ(tot(), 1);
  EXPECT_EQ(num_tab(), 2);
  EXPECT_EQ(M(2, 1), 0);
  EXPECT_FALSE(tab(3).IN_USO);
  EXPECT_EQ(tab(3).NULTIMO, 0);
  EXPECT_TRUE(ui().file_answers.empty());
}

TEST_F(IngressoTab, VisibilityTwiceDumpAndListing) {
  tfx::metti(1, {{0, 0}, {1, 1}, {2, 4}});
  DATIFORZE.TABELLA(1, 1).IN_USO = true;
  DATIFORZE.NUM_TAB(1) = 1;
  const bool vis = DATIFORZE.VIS_FORZE;
  keys("WW!");
  ui().dialog_set_text(ID_VALORE, "1");
  ui().dialog_press(platform::IDOK);
  keys("G");
  INTRODUCI_FORZE_DA_TABELLA();
  EXPECT_EQ(DATIFORZE.VIS_FORZE, vis);
  EXPECT_TRUE(std::filesystem::exists(dir / "tabella.deb"));
}

TEST_F(IngressoTab, TwentyEntriesRefuseEveryKey) {
  for (int i = 1; i <= 20; ++i) azione(i, 1, 1, 0, 0, 0, {0, 0, 1, 0});
  // T in the help box, the others at the prompt; D, M and J each wait at their box.
  keys("TNBLVSD M J G");
  INTRODUCI_FORZE_DA_TABELLA();
  EXPECT_EQ(tot(), 20);
  EXPECT_EQ(count("box", " HO PIU' DI MAX_FORZE SUL SISTEMA..\n Non posso metterne altre..\n .... Premi un tasto ...."),
            6);
  EXPECT_EQ(count("console", " Limite forze ammissibili raggiunto\n  Premi un Tasto..."), 2);
  EXPECT_EQ(count("console", " Limite coppie ammissibili raggiunto\n  Premi un Tasto..."), 1);
}

// The three dialogues called on their own.
TEST_F(IngressoTab, DoubleTablesWithNineteenTablesAndTheModes) {
  contate(19);
  keys(" ");
  INTRO_TAB_DOPPIE_SW();
  EXPECT_EQ(count("console", " Limite tabelle ammissibili raggiunto\n  Premi un Tasto..."), 1);
  EXPECT_EQ(tot(), 0);
  // The mass takes the twentieth table: kind 20 with reference node 0.
  keys("1");
  click_at(200, 300);
  answer("3");
  keys(" ");
  ui().file_answers = {arch("uno.tab")};
  keys("21");
  INTRO_MASSE_DIPENDENTI();
  ASSERT_EQ(tot(), 1);
  EXPECT_EQ(M(1, 1), 20);
  EXPECT_EQ(M(1, 2), 3);
  EXPECT_EQ(M(1, 3), 0);
  EXPECT_EQ(M(1, 4), 20);
  EXPECT_EQ(M(1, 6), 1);
  EXPECT_EQ(M1(1, 1), 3.0f);
  EXPECT_EQ(num_tab(), 20);
}

TEST_F(IngressoTab, InertiaOfTimeTakesTheTwentiethTable) {
  contate(19);
  keys("1");
  click_at(450, 300);
  answer("0.5");
  keys(" ");
  ui().file_answers = {arch("due.tab")};
  keys("13");
  INTRO_MOM_INERZ_DIP();
  ASSERT_EQ(tot(), 1);
  EXPECT_EQ(M(1, 1), 26);
  EXPECT_EQ(M(1, 2), 1);
  EXPECT_EQ(M(1, 3), 0);
  EXPECT_EQ(M(1, 4), 20);
  EXPECT_EQ(M1(1, 1), 0.5f);
  EXPECT_EQ(tab(20).MODO_FUORI, 3);
  EXPECT_EQ(num_tab(), 20);
}

TEST_F(IngressoTab, DoubleTableForceBothModesAndItsFreeLength) {
  // Kind 17: both tables read, both modes in both; Cancel keeps 0.25.
  keys("1");
  click_at(100, 100);
  click_at(350, 100);
  keys(" ");
  keys(" ");
  ui().file_answers = {arch("uno.tab"), arch("due.tab")};
  keys("23");
  cancel();
  INTRO_TAB_DOPPIE_SW();
  ASSERT_EQ(tot(), 1);
  EXPECT_EQ(M(1, 1), 17);
  EXPECT_EQ(M(1, 4), 1);
  EXPECT_EQ(M(1, 5), 2);
  EXPECT_FLOAT_EQ(M1(1, 2), 0.25f);
  for (int k = 1; k <= 2; ++k) {
    EXPECT_EQ(tab(k).MODO_INTERP, 2);
    EXPECT_EQ(tab(k).MODO_FUORI, 3);
  }
  // Two tables, then Escape at the modes: the tables and the entry go.
  keys("4");
  click_at(450, 300);
  click_at(450, 300);
  keys("  ");
  ui().file_answers = {arch("uno.tab"), arch("due.tab")};
  keys("\x1b");
  INTRO_TAB_DOPPIE_SW();
  EXPECT_EQ(tot(), 1);
  EXPECT_EQ(num_tab(), 2);
  EXPECT_FALSE(tab(3).IN_USO);
  // The same node twice stores nothing.
  keys("1");
  click_at(100, 100);
  click_at(100, 100);
  keys(" ");
  INTRO_TAB_DOPPIE_SW();
  EXPECT_EQ(tot(), 1);
  EXPECT_EQ(count("console", " Nodi coincidenti !!! \n  Premi un Tasto..."), 1);
  // Another key than 1..6 stores nothing.
  keys("9");
  INTRO_TAB_DOPPIE_SW();
  EXPECT_EQ(tot(), 1);
  EXPECT_EQ(M(2, 1), 0);
}

TEST_F(IngressoTab, MassesAndInertiasDroppedOrStored) {
  // A mass of 0, and a Cancel, store nothing.
  keys("1");
  click_at(200, 300);
  answer("0");
  INTRO_MASSE_DIPENDENTI();
  keys("2");
  click_at(200, 300);
  cancel();
  INTRO_MASSE_DIPENDENTI();
  EXPECT_EQ(tot(), 0);
  // Kind 21 on nodes 250 mm apart: the free length proposed and kept on Cancel.
  keys("2");
  click_at(100, 100);
  answer("1.5");
  click_at(350, 100);
  keys(" ");
  ui().file_answers = {arch("uno.tab")};
  keys("11");
  cancel();
  INTRO_MASSE_DIPENDENTI();
  ASSERT_EQ(tot(), 1);
  EXPECT_EQ(M(1, 1), 21);
  EXPECT_EQ(M(1, 3), 2);
  EXPECT_FLOAT_EQ(M1(1, 2), 0.25f);
  // Inertia by velocity against the same link: the frame.
  keys("3");
  click_at(450, 300);
  answer("0.02");
  click_at(450, 300);
  keys(" ");
  ui().file_answers = {arch("due.tab")};
  keys("12");
  INTRO_MOM_INERZ_DIP();
  ASSERT_EQ(tot(), 2);
  EXPECT_EQ(M(2, 1), 28);
  EXPECT_EQ(M(2, 2), 1);
  EXPECT_EQ(M(2, 3), 0);
  EXPECT_EQ(M(2, 4), 2);
  EXPECT_EQ(M1(2, 1), 0.02f);
}

}  // namespace
