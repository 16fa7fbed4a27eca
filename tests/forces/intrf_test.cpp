// The forces command and its editor driven by the scripted user: the key list, the
// gravity, delete all, the actions offered at a picked node or link, their questions,
// and the replacement of a table by both routes.
#include <cstring>

#include "efx.h"
#include "app/cursor.h"
#include "app/state.h"
#include "app/valuedlg.h"
#include "forces/intrf.h"
#include "forces/modf.h"
#include "forces/modtab.h"
#include "graphics/primitives.h"
#include "platform/surface.h"

namespace {

using afx::azione;
using afx::tabella;

class Comando : public efx::Finestra {
 protected:
  void SetUp() override {
    efx::Finestra::SetUp();
    CINETOSTATICA_OK = true;
  }
  void TearDown() override {
    CINETOSTATICA_OK = false;
    efx::Finestra::TearDown();
  }
  static void answer(const std::string& v) {
    ui().dialog_set_text(ID_VALORE, v);
    ui().dialog_press(platform::IDOK);
  }
  static void cancel() { ui().dialog_press(platform::IDCANCEL); }
  // The prompts of the value dialogs shown, in order.
  static std::vector<std::string> domande() {
    std::vector<std::string> v;
    for (const auto& d : ui().dialogs)
      for (const auto& c : d.at_start)
        if (c.id == ID_PROMPT) v.push_back(c.text);
    return v;
  }
  static std::vector<std::string> schede() {
    std::vector<std::string> v;
    for (const std::string& s : shown("console"))
      if (s.rfind("\nELEMENTO : \n", 0) == 0) v.push_back(s);
    return v;
  }
  // Nodes 1 (100, 100) and 2 (350, 100), 250 mm apart, node 3 (200, 300); link 1 from
  // node 4 (400, 300) to node 5 (500, 300).
  static void schema() {
    auto n = [](int i, float x, float y, int kod, int ipen) {
      DATAB.XM(i, 1) = x;
      DATAB.YM(i, 1) = y;
      DATAB.KOD(i, 1) = kod;
      DATAB.IPEN(i, 1) = ipen;
    };
    n(1, 100, 100, 1, 0);
    n(2, 350, 100, 4, 0);
    n(3, 200, 300, 4, 0);
    n(4, 400, 300, 1, 0);
    n(5, 500, 300, 4, 1);
    DATAB.NNODI(1) = 5;
    MASSE.NELEM(1) = 1;
    MASSE.NP(1) = 5;
    MASSE.NP2(1) = 4;
  }
};

TEST_F(Comando, HelpThenXAsksAtOnce) {
  schema();
  keys("HX");
  ui().box_answers = {platform::IDNO};
  keys("G");
  INTRF();
  EXPECT_EQ(count("console", " Q > "), 2);
  EXPECT_EQ(count("console", TASTI_INTRF), 1);
  EXPECT_EQ(count("box", "Cancello tutte le Forze e le Coppie ?"), 1);
  EXPECT_TRUE(CINETOSTATICA_OK);  // No changed nothing
  // The key list: 17 lines, 346 characters with its terminator.
  EXPECT_EQ(std::strlen(TASTI_INTRF) + 1, 346u);
  EXPECT_EQ(std::string(TASTI_INTRF).substr(0, 23), " Q >\n TASTI ABILITATI:\n");
}

TEST_F(Comando, DeleteAllKeepsGravityAndTheOtherLevels) {
  schema();
  tabella(1, {{0, 1}, {1, 1}, {2, 1}});
  DATIFORZE.TABELLA(1, 1).MODO_FUORI = 3;
  azione(1, 9, 1, 2, 1);
  azione(2, 1, 3, 0, 0, 0, {0, 0, 1, 2});
  MASSE.GRAVX(1) = 1.0f;
  MASSE.GRAVY(1) = -9.81f;
  // Level 2 and the spare level 0.
  for (int l : {0, 2}) {
    DATIFORZE.TOTFORZE(l) = 1;
    DATIFORZE.MFORZE(1, 1, l) = 8;
    DATIFORZE.MFORZE(1, 4, l) = 1;
    DATIFORZE.MFORZE1(1, 2, l) = 0.25f;
    DATIFORZE.NUM_TAB(l) = 1;
    tfx::metti(1, {{0, 3}, {1, 4}, {2, 5}}, 2, 2, l);
    DATIFORZE.TABELLA(1, l).NOME = "altro.tab";
  }
  DATIFORZE.ANG(1, 2) = 0.7f;
  MASSE.GRAVY(2) = -1.0f;
  const Datiforze prima = DATIFORZE;
  keys("X");
  ui().box_answers = {platform::IDYES};
  keys("G");
  INTRF();
  EXPECT_EQ(count("box", "Tutte le forze e coppie sono state cancellate"), 1);
  EXPECT_FALSE(CINETOSTATICA_OK);
  EXPECT_EQ(DATIFORZE.TOTFORZE(1), 0);
  EXPECT_EQ(DATIFORZE.NUM_TAB(1), 0);
  EXPECT_EQ(DATIFORZE.MFORZE(1, 1, 1), 0);
  EXPECT_EQ(DATIFORZE.MFORZE1(2, 4, 1), 0.0f);
  EXPECT_EQ(DATIFORZE.TABELLA(1, 1).NULTIMO, 0);
  EXPECT_EQ(DATIFORZE.TABELLA(1, 1).MODO_FUORI, 3);
  EXPECT_EQ(MASSE.GRAVX(1), 1.0f);
  EXPECT_EQ(MASSE.GRAVY(1), -9.81f);
  for (int l : {0, 2}) {
    EXPECT_EQ(DATIFORZE.TOTFORZE(l), prima.TOTFORZE(l));
    EXPECT_EQ(DATIFORZE.NUM_TAB(l), prima.NUM_TAB(l));
    for (int k = 1; k <= 6; ++k) {
      EXPECT_EQ(DATIFORZE.MFORZE(1, k, l), prima.MFORZE(1, k, l));
      EXPECT_EQ(std::memcmp(&DATIFORZE.MFORZE1(1, k, l), &prima.MFORZE1(1, k, l), sizeof(float)), 0);
    }
    const RecTabella &a = DATIFORZE.TABELLA(1, l), &b = prima.TABELLA(1, l);
    EXPECT_EQ(std::memcmp(a.X.data(), b.X.data(), sizeof(float) * 201), 0);
    EXPECT_EQ(std::memcmp(a.Y.data(), b.Y.data(), sizeof(float) * 201), 0);
    EXPECT_EQ(a.NOME, b.NOME);
  }
  EXPECT_EQ(DATIFORZE.ANG(1, 2), 0.7f);
  EXPECT_EQ(MASSE.GRAVY(2), -1.0f);
}

TEST_F(Comando, GravityConfirmedThenCancelled) {
  schema();
  MASSE.GRAVX(1) = 0.0f;
  MASSE.GRAVY(1) = -9.81f;
  keys("@");
  answer("2.5");
  cancel();
  keys("G");
  INTRF();
  EXPECT_EQ(MASSE.GRAVX(1), 2.5f);
  EXPECT_EQ(MASSE.GRAVY(1), -9.81f);
  EXPECT_FALSE(CINETOSTATICA_OK);
  // The dialog shows each prompt with its unit.
  EXPECT_EQ(domande(), (std::vector<std::string>{"Accelerazione Gravitazionale:Comp.Orizz. [m/s^2]",
                                                 "Accelerazione Gravitazionale:Comp. Vert. [m/s^2]"}));
  // Cancelled at once: nothing stored and the results stay valid.
  ui().reset();
  CINETOSTATICA_OK = true;
  keys("@");
  cancel();
  keys("KWWG");
  INTRF();
  EXPECT_EQ(MASSE.GRAVX(1), 2.5f);
  EXPECT_TRUE(CINETOSTATICA_OK);
  EXPECT_TRUE(DATIFORZE.VIS_FORZE);
  EXPECT_EQ(count("console", " Q > "), 5);  // the second W goes straight to the redraw
}

// M, F and a node: the actions there in the order of their numbers; kind 21 asks its
// mass and its free length with the distance of its nodes; G at a card leaves the
// editor only, G at the editor's prompt ends the command.
TEST_F(Comando, EditorOffersTheActionsAtTheNode) {
  schema();
  tabella(1, {{0, 1}, {1, 1}, {2, 1}});
  azione(1, 1, 3, 0, 0, 0, {0, 0, 1, 1});
  azione(2, 21, 1, 2, 1, 0, {4.0f, 0.1f});
  azione(3, 4, 1, 0, 0, 0, {0, 0, 3});  // a couple: not offered at a node
  azione(4, 2, 3, 2, 0, 0, {100.0f, 0.2f});
  azione(5, 16, 1, 0, 0, 0, {2.0f});
  keys("MF");
  click_at(100, 100);
  keys("M");
  answer("-1");
  answer("0.3");
  keys("G");      // at the card of action 5
  keys("MG");     // the editor again, ended at its menu with G
  INTRF();
  const auto s = schede();
  ASSERT_EQ(s.size(), 2u);
  EXPECT_NE(s[0].find(" N.  2 "), std::string::npos);
  EXPECT_NE(s[1].find(" N.  5 "), std::string::npos);
  EXPECT_EQ(domande(), (std::vector<std::string>{"Massa concentrata [kg]", "PREALLUNGAMENTO [Dn : 0.2500] m"}));
  EXPECT_EQ(DATIFORZE.MFORZE1(2, 1, 1), 4.0f);
  EXPECT_FLOAT_EQ(DATIFORZE.MFORZE1(2, 2, 1), 0.3f);
  EXPECT_EQ(count("console", " Q > "), 2);
  EXPECT_FALSE(CINETOSTATICA_OK);
}

TEST_F(Comando, EditorAnswersAtTheCards) {
  schema();
  azione(1, 2, 1, 2, 0, 0, {100.0f, 0.2f});
  azione(2, 2, 2, 3, 0, 0, {200.0f, 0.2f});
  azione(3, 3, 1, 2, 0, 0, {5.0f});
  azione(4, 7, 1, 4, 0, 0, {10.0f, 1440.0f, 1.0f});
  azione(5, 6, 1, 0, 0, 0, {1.0f});
  char cmd = ' ';
  // Node 2: suspend 1, delete 2 (the one after it moves into its number and is
  // offered next), reactivate it; then E ends at the prompt.
  keys("F");
  click_at(350, 100);
  keys("D");
  keys("C");
  ui().box_answers = {platform::IDYES};
  keys("A");
  keys("E");
  MODF(cmd);
  EXPECT_EQ(cmd, 'E');
  EXPECT_EQ(DATIFORZE.TOTFORZE(1), 4);
  EXPECT_EQ(DATIFORZE.MFORZE(1, 6, 1), 0);
  EXPECT_EQ(DATIFORZE.MFORZE(2, 1, 1), 3);
  EXPECT_EQ(DATIFORZE.MFORZE(2, 6, 1), 1);
  EXPECT_EQ(schede().size(), 3u);
  // The link: the motor and the damper; the motor refuses a nominal speed at the
  // synchronous one and zero poles, keeps the old values; Escape at the pick ends.
  ui().reset();
  keys("c");
  click_at(450, 300);
  keys("M");
  answer("0");
  answer("12");
  answer("1500");
  answer("2");
  keys("M");
  answer("3");
  keys("C");
  platform::script_keys().ext("Esc");
  MODF(cmd);
  EXPECT_EQ(cmd, 27);
  EXPECT_EQ(DATIFORZE.MFORZE(3, 3, 1), 4);
  EXPECT_EQ(DATIFORZE.MFORZE1(3, 1, 1), 12.0f);
  EXPECT_EQ(DATIFORZE.MFORZE1(3, 2, 1), 1440.0f);
  EXPECT_EQ(DATIFORZE.MFORZE1(3, 3, 1), 2.0f);
  EXPECT_EQ(DATIFORZE.MFORZE1(4, 1, 1), 3.0f);
  EXPECT_EQ(count("box", " Dati del motore non validi:\n poli >= 1, velocita' nominale < 6000/poli,\n coppia nominale diversa da 0"), 2);
  EXPECT_EQ(domande()[0], "numero di poli?");
}

TEST_F(Comando, KindsThatCannotChangeAndTheAngleQuestion) {
  schema();
  tabella(1, {{0, 1}, {1, 1}, {2, 1}});
  tabella(2, {{0, 1}, {1, 1}, {2, 1}});
  azione(1, 19, 1, 2, 1, 2);
  azione(2, 5, 1, 0, 0, 0, {2.0f, 10.0f, 0.0f, 99.0f, 99.0f, 99.0f});
  char cmd = ' ';
  keys("F");
  click_at(100, 100);
  keys("M");
  keys("C");
  click_at(450, 300);
  keys("M");
  answer("3");
  cancel();
  keys("Q");
  MODF(cmd);
  EXPECT_EQ(cmd, 'Q');
  EXPECT_EQ(count("box", " Elemento non modificabile"), 1);
  EXPECT_EQ(domande(), (std::vector<std::string>{"coppia elastica: COSTANTE ELASTICA ?",
                                                 "Coppia elastica:  Angolo iniziale [gradi] =   0.000000\nANGOLO INDEFORMATA ? [gradi]"}));
  EXPECT_EQ(DATIFORZE.MFORZE1(2, 1, 1), 3.0f);
  EXPECT_EQ(DATIFORZE.MFORZE1(2, 2, 1), 10.0f);  // cancelled
  for (int k = 4; k <= 6; ++k) EXPECT_EQ(DATIFORZE.MFORZE1(2, k, 1), 0.0f) << k;  // recorded all the same
}

// The fields of two table records, bit for bit.
bool identiche(const RecTabella& a, const RecTabella& b) {
  return a.NULTIMO == b.NULTIMO && a.MODO_INTERP == b.MODO_INTERP && a.MODO_FUORI == b.MODO_FUORI && a.NOME == b.NOME &&
         a.IN_USO == b.IN_USO && std::memcmp(a.X.data(), b.X.data(), sizeof(float) * 201) == 0 &&
         std::memcmp(a.Y.data(), b.Y.data(), sizeof(float) * 201) == 0 &&
         std::memcmp(a.Z.data(), b.Z.data(), sizeof(float) * 201) == 0;
}

class Tabelle : public Comando {
 protected:
  void SetUp() override {
    Comando::SetUp();
    schema();
    for (int t = 1; t <= 3; ++t) tabella(t, {{0, float(t)}, {1, 2.0f * float(t)}, {2, float(t)}});
    azione(1, 9, 1, 2, 1);
    azione(2, 12, 1, 0, 2);
    azione(3, 15, 1, 0, 3);
    tfx::scrivi(dir / "arch" / "cinque.tab", "0 0\r\n1 1\r\n2 4\r\n3 9\r\n4 16\r\n");
    tfx::scrivi(dir / "arch" / "due.tab", "0 0\n1 1\n");
    prima = DATIFORZE;
  }
  Datiforze prima;
  // By T of the editor: the listing's C, table 2, the file.
  void per_t(const char* file) {
    keys("TC");
    answer("2");
    ui().file_answers = {(dir / "arch" / file).string()};
  }
  // By M at the card of action 2, at node 1.
  void per_m(const char* file) {
    keys("F");
    click_at(100, 100);
    keys("XM");  // action 1 left alone, action 2 modified
    ui().file_answers = {(dir / "arch" / file).string()};
  }
};

TEST_F(Tabelle, ReplacedByTheTableCommand) {
  char cmd = ' ';
  per_t("cinque.tab");
  keys("23Q");
  MODF(cmd);
  const RecTabella& t = DATIFORZE.TABELLA(2, 1);
  EXPECT_EQ(t.NULTIMO, 4);
  EXPECT_EQ(t.Y(4), 16.0f);
  EXPECT_EQ(t.MODO_INTERP, 2);
  EXPECT_EQ(t.MODO_FUORI, 3);
  EXPECT_EQ(t.NOME.str(), "cinque.tab");
  EXPECT_TRUE(t.IN_USO);
  EXPECT_TRUE(identiche(DATIFORZE.TABELLA(1, 1), prima.TABELLA(1, 1)));
  EXPECT_TRUE(identiche(DATIFORZE.TABELLA(3, 1), prima.TABELLA(3, 1)));
  EXPECT_EQ(DATIFORZE.NUM_TAB(1), 3);
  EXPECT_EQ(DATIFORZE.MFORZE(2, 4, 1), 2);
  const auto l = shown("console");
  EXPECT_NE(std::find(l.begin(), l.end(),
                      "Modifica Tabelle >\n\n Forza n.  1 -> tabella   1 t1.tab      \n Forza n.  2 -> tabella   2 "
                      "t2.tab      \n Forza n.  3 -> tabella   3 t3.tab      \n\nC : modifica una tabella\nQ : Torna al "
                      "menu' precedente\n"),
            l.end());
}

TEST_F(Tabelle, AShortFileOrEscapeAtTheModesLeaveTheTable) {
  struct Caso {
    bool per_tabella;
    const char* file;
    bool escape;
  } casi[] = {{true, "due.tab", false}, {true, "cinque.tab", true}, {false, "due.tab", false}, {false, "cinque.tab", true}};
  for (const Caso& c : casi) {
    ui().reset();
    char cmd = ' ';
    if (c.per_tabella)
      per_t(c.file);
    else
      per_m(c.file);
    if (c.escape) platform::script_keys().ext("Esc");
    keys("Q");
    MODF(cmd);
    for (int t = 1; t <= 3; ++t) EXPECT_TRUE(identiche(DATIFORZE.TABELLA(t, 1), prima.TABELLA(t, 1))) << t << c.file;
    EXPECT_EQ(count("box", "Dati non validi :\nAlmeno 3 punti per definire la tabella"), c.escape ? 0 : 1) << c.file;
  }
}

TEST_F(Tabelle, ReloadOfAnActionsTable) {
  char cmd = ' ';
  per_m("cinque.tab");
  keys("13Q");
  MODF(cmd);
  EXPECT_EQ(cmd, 'Q');
  EXPECT_EQ(DATIFORZE.TABELLA(2, 1).NULTIMO, 4);
  EXPECT_EQ(DATIFORZE.TABELLA(2, 1).NOME.str(), "cinque.tab");
  EXPECT_TRUE(identiche(DATIFORZE.TABELLA(1, 1), prima.TABELLA(1, 1)));
  EXPECT_TRUE(identiche(DATIFORZE.TABELLA(3, 1), prima.TABELLA(3, 1)));
  const auto f = shown("file");
  ASSERT_EQ(f.size(), 1u);
  // A cancelled file dialog ends the editor.
  ui().reset();
  keys("F");
  click_at(100, 100);
  keys("XM");
  MODF(cmd);
  EXPECT_EQ(schede().size(), 2u);
  EXPECT_NE(cmd, 'G');  // the pick's key: the forces command goes on
}

}  // namespace
