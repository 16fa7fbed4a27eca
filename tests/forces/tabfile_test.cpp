// Table files typed by hand: what the reader takes, what it refuses with which
// message, and the choice of the slot when a table is linked to an action.
#include "forces/tabfile.h"
#include "tfx.h"

using namespace tfx;

namespace {

using TabFile = Tab;

const std::string MENO_DI_3 = "Dati non validi :\nAlmeno 3 punti per definire la tabella";
const std::string INCOMPLETO = "Attenzione File non letto in modo completo";

// Abscissae rise by 1 from 0 and ordinates are their squares, so a point read back tells its own
// index: at 200 the ordinate is 40000.
std::string punti(int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += std::to_string(i) + " " + std::to_string(i * i) + "\n";
  return s;
}

// A table already in slot ITAB, which a refused file must leave as it is.
void gia_in(int ITAB) {
  // Four points, so NULTIMO, the index of the last one, is 3. The modes 2 and 3 are there to be
  // found unchanged after a read.
  metti(ITAB, {{0, 5}, {2, 6}, {4, 9}, {6, 1}}, 2, 3);
  RecTabella& t = DATIFORZE.TABELLA(ITAB, 1);
  // A marker rather than a computed second derivative: if a refused read ran the spline again,
  // this value would be lost.
  t.Z(1) = 1.25f;
  t.NOME = std::string_view("vecchia.tab\0", 12);
  t.IN_USO = true;
}

}  // namespace

// The reader stops at the first abscissa that does not increase and keeps the points before it;
// the table is refused if fewer than three remain. Unreadable text also ends the read, but with
// its own message, which comes before the one about three points. A value too large for a 4-byte
// real refuses the whole file, whatever was read before it.
TEST_F(TabFile, FilesTypedByHand) {
  struct Caso {
    const char* cosa;
    std::string testo;
    std::vector<Punto> attesi;  // empty: refused
    std::vector<std::string> messaggi;
  } casi[] = {
      {"three points", "0 0\n1 1\n2 0\n", {{0, 0}, {1, 1}, {2, 0}}, {}},
      {"two points", "0 0\n1 1\n", {}, {MENO_DI_3}},
      {"empty file", "", {}, {MENO_DI_3}},
      {"repeated abscissa after three", "0 1\n1 2\n2 3\n2 4\n3 5\n", {{0, 1}, {1, 2}, {2, 3}}, {}},
      {"repeated abscissa after two", "0 1\n1 2\n1 3\n2 4\n", {}, {MENO_DI_3}},
      {"decreasing abscissa", "0 1\n1 2\n2 3\n1.5 4\n3 5\n", {{0, 1}, {1, 2}, {2, 3}}, {}},
      {"values after y ignored", "1 10 99\n2 20\n3 30\n", {{1, 10}, {2, 20}, {3, 30}}, {}},
      {"commas, y on the next line, blank lines, exponents",
       "0,1\n\n1\n2.5\n   \n2E0 , -3.5e-1\n3.5d1 .5\n",
       {{0, 1}, {1, 2.5f}, {2, -0.35f}, {35, 0.5f}},
       {}},
      {"CR LF", "0 1\r\n1 2\r\n2 3\r\n", {{0, 1}, {1, 2}, {2, 3}}, {}},
      {"text heading", "x y\n0 1\n1 2\n2 3\n", {}, {INCOMPLETO, MENO_DI_3}},
      {"text after three points", "0 1\n1 2\n2 3\nfine\n3 4\n", {{0, 1}, {1, 2}, {2, 3}}, {INCOMPLETO}},
      {"abscissa alone at the end", "0 1\n1 2\n2 3\n3\n", {{0, 1}, {1, 2}, {2, 3}}, {}},
      // Beyond a 4-byte real: refused whole, even after three good points.
      {"ordinate 1e39", "0 1\n1 2\n2 3\n3 1e39\n", {}, {"Dati non validi :\nValore fuori campo nel punto 4"}},
      {"abscissa -1e39", "-1e39 1\n1 2\n2 3\n", {}, {"Dati non validi :\nValore fuori campo nel punto 1"}},
      {"largest 4-byte real", "0 3.4028234e38\n1 2\n2 3\n", {{0, 3.4028234e38f}, {1, 2}, {2, 3}}, {}},
  };
  for (const Caso& c : casi) {
    // Each case starts from the same old table in slot 3 and an empty list of messages, so nothing
    // carries over from the case before.
    RESET_DATIFORZE();
    ui().reset();
    gia_in(3);
    scrivi("t.tab", c.testo);
    bool ok = false;
    // The name is passed with its closing NUL as a sixth character, and the check on NOME below
    // expects that NUL to be stored too.
    DEFINISCI("t.tab", std::string_view("t.tab\0", 6), 3, ok);
    EXPECT_EQ(shown("box"), c.messaggi) << c.cosa;
    const RecTabella& t = DATIFORZE.TABELLA(3, 1);
    if (c.attesi.empty()) {
      // Refused: the table stored before stays whole.
      EXPECT_FALSE(ok) << c.cosa;
      EXPECT_EQ(t.NULTIMO, 3) << c.cosa;
      EXPECT_EQ(t.X(1), 2.0f) << c.cosa;
      EXPECT_EQ(t.Y(1), 6.0f) << c.cosa;
      EXPECT_EQ(t.Z(1), 1.25f) << c.cosa;
      EXPECT_EQ(t.NOME.str(), "vecchia.tab") << c.cosa;
      // The remaining checks are for accepted files, and attesi is empty here: its size less one
      // would be -1.
      continue;
    }
    EXPECT_TRUE(ok) << c.cosa;
    // This has to stop the test on a mismatch, because the loop below reads the slot up to the
    // expected number of points.
    ASSERT_EQ(t.NULTIMO, int(c.attesi.size()) - 1) << c.cosa;
    for (std::size_t i = 0; i < c.attesi.size(); ++i) {
      EXPECT_FLOAT_EQ(t.X(int(i)), c.attesi[i].x) << c.cosa << " point " << i;
      EXPECT_FLOAT_EQ(t.Y(int(i)), c.attesi[i].y) << c.cosa << " point " << i;
    }
    EXPECT_EQ(t.NOME.view().substr(0, 6), std::string_view("t.tab\0", 6)) << c.cosa;
    // The modes and the in-use flag are not the reader's.
    EXPECT_EQ(t.MODO_INTERP, 2);
    EXPECT_EQ(t.MODO_FUORI, 3);
    EXPECT_TRUE(t.IN_USO);
    // The first second derivative is zero, as a natural spline has it at its ends.
    EXPECT_EQ(t.Z(0), 0.0f);
  }
}

// Of 250 points the first 201 are kept, indices 0 to 200, and the rest are dropped without a
// message.
TEST_F(TabFile, AtMost201Points) {
  scrivi("lunga.tab", punti(250));
  bool ok = false;
  DEFINISCI("lunga.tab", "lunga.tab", 1, ok);
  EXPECT_TRUE(ok);
  const RecTabella& t = DATIFORZE.TABELLA(1, 1);
  EXPECT_EQ(t.NULTIMO, 200);
  EXPECT_EQ(t.X(200), 200.0f);
  EXPECT_EQ(t.Y(200), 40000.0f);
  EXPECT_TRUE(shown("box").empty());
}

TEST_F(TabFile, SecondDerivativesFollowTheRead) {
  scrivi("arco.tab", "0 0\n1 1\n2 0\n");
  bool ok = false;
  DEFINISCI("arco.tab", "arco.tab", 21, ok);
  ASSERT_TRUE(ok);
  // No separate call to CALCOLA_SPLINE is needed after a read. With unit steps the one inner
  // equation is 4 z = 6 * (-1 - 1), so z = -3.
  EXPECT_FLOAT_EQ(DATIFORZE.TABELLA(21, 1).Z(1), -3.0f);
}

TEST_F(TabFile, AMissingPathIsNamedAndNotCreated) {
  gia_in(2);
  // Starts as true, so the check below proves that DEFINISCI itself writes false on failure.
  bool ok = true;
  const std::string p = (dir / "arch" / "manca.tab").string();
  DEFINISCI(p, "manca.tab", 2, ok);
  EXPECT_FALSE(ok);
  EXPECT_EQ(shown("box"), std::vector<std::string>{"Impossibile leggere il file " + p});
  EXPECT_FALSE(fs::exists(p));
  EXPECT_EQ(DATIFORZE.TABELLA(2, 1).NULTIMO, 3);
  EXPECT_EQ(DATIFORZE.TABELLA(2, 1).NOME.str(), "vecchia.tab");
}

TEST_F(TabFile, NameCaseOfTheFileDoesNotMatter) {
  scrivi(dir / "arch" / "MOLLA.TAB", "0 0\n1 1\n2 0\n");
  bool ok = false;
  DEFINISCI((dir / "arch" / "molla.tab").string(), "molla.tab", 1, ok);
  EXPECT_TRUE(ok);
}

// NOME_FILE_TAB: the archive file chosen in the dialog, linked to the last entry.
class NomeFileTab : public Tab {
 protected:
  void SetUp() override {
    Tab::SetUp();
    scrivi(dir / "arch" / "Molla.tab", "0 0\n1 10\n2 15\n3 17\n");
    // The last entry is row 3, which is why the tests look for the table number in MFORZE(3,
    // column, 1); the column is the second argument of NOME_FILE_TAB.
    DATIFORZE.TOTFORZE(1) = 3;
  }
  std::string in_arch(const std::string& n) const { return (dir / "arch" / n).string(); }
  // NUM_TAB tables counted, every slot in use but those listed.
  static void contate(int num, std::vector<int> libere = {}) {
    DATIFORZE.NUM_TAB(1) = num;
    for (int k = 1; k <= num; ++k) {
      // The middle ordinate equals the slot number, which lets a test see whether a slot was
      // overwritten.
      metti(k, {{0, 0}, {1, float(k)}, {2, 0}});
      DATIFORZE.TABELLA(k, 1).IN_USO = std::find(libere.begin(), libere.end(), k) == libere.end();
    }
  }
};

TEST_F(NomeFileTab, ANewTableIsAppendedAfterTheCounted) {
  // Slot 2 is free but is not reused: while fewer than 20 tables are counted, the new one goes
  // after the last, here in slot 6.
  contate(5, {2});
  ui().file_answers = {in_arch("Molla.tab")};
  bool ok = false;
  NOME_FILE_TAB(ok, 5);
  EXPECT_TRUE(ok);
  EXPECT_EQ(DATIFORZE.NUM_TAB(1), 6);
  EXPECT_EQ(DATIFORZE.MFORZE(3, 5, 1), 6);
  const RecTabella& t = DATIFORZE.TABELLA(6, 1);
  EXPECT_EQ(t.NULTIMO, 3);
  EXPECT_TRUE(t.IN_USO);
  EXPECT_EQ(t.NOME.view().substr(0, 10), std::string_view("Molla.tab\0", 10));
  EXPECT_EQ(t.NOME.str(), "Molla.tab");
  EXPECT_FALSE(DATIFORZE.TABELLA(2, 1).IN_USO);
  // The dialog: its title, the archive folder, the tables' kind.
  ASSERT_EQ(ui().shown.size(), 1u);
  EXPECT_EQ(ui().shown[0].kind, "file");
  EXPECT_EQ(ui().shown[0].text, "NOME DEL FILE UTENTE");
  EXPECT_EQ(ui().shown[0].caption, (dir / "arch").string());
}

TEST_F(NomeFileTab, TwentyCountedTakeTheFirstSlotNoLongerInUse) {
  // With the count at 20 nothing can be appended, so the slots are searched from the low end: 7 is
  // taken, 12 stays free and the count does not change.
  contate(20, {7, 12});
  ui().file_answers = {in_arch("Molla.tab")};
  bool ok = false;
  NOME_FILE_TAB(ok, 4);
  EXPECT_TRUE(ok);
  EXPECT_EQ(DATIFORZE.NUM_TAB(1), 20);
  EXPECT_EQ(DATIFORZE.MFORZE(3, 4, 1), 7);
  EXPECT_EQ(DATIFORZE.TABELLA(7, 1).NULTIMO, 3);
  EXPECT_TRUE(DATIFORZE.TABELLA(7, 1).IN_USO);
  EXPECT_FALSE(DATIFORZE.TABELLA(12, 1).IN_USO);
}

TEST_F(NomeFileTab, TwentyInUseAreTooMany) {
  contate(20);
  ui().file_answers = {in_arch("Molla.tab")};
  bool ok = true;
  NOME_FILE_TAB(ok, 4);
  EXPECT_FALSE(ok);
  EXPECT_EQ(shown("box"), std::vector<std::string>{"Attenzione: Numero di tabelle eccessivo"});
  EXPECT_EQ(DATIFORZE.NUM_TAB(1), 20);
  EXPECT_EQ(DATIFORZE.MFORZE(3, 4, 1), 0);
  // Slot k still holds ordinate k, so no table was replaced before the refusal.
  for (int k = 1; k <= 20; ++k) EXPECT_EQ(DATIFORZE.TABELLA(k, 1).Y(1), float(k));
}

TEST_F(NomeFileTab, ALongBaseNameIsCutBeforeTheExtension) {
  const std::string lungo = "abcdefghijklmnopqrstuvwxy";  // 25 characters
  scrivi(dir / "arch" / (lungo + ".tab"), "0 0\n1 1\n2 0\n");
  ui().file_answers = {in_arch(lungo + ".tab")};
  bool ok = false;
  NOME_FILE_TAB(ok, 4);
  EXPECT_TRUE(ok);
  // The stored name is 20 characters of the base plus the 4 of the extension, while the file
  // itself is still found under its full name.
  EXPECT_EQ(DATIFORZE.TABELLA(1, 1).NOME.str(), lungo.substr(0, 20) + ".tab");
}

TEST_F(NomeFileTab, RefusalsChangeNothing) {
  // Set once for all the cases: each refusal must leave the state intact, or the next case would
  // fail too.
  contate(2);
  struct Caso {
    const char* cosa;
    std::string risposta;
    std::vector<std::string> messaggi;
  } casi[] = {
      {"cancelled", "", {}},
      {"missing",
       in_arch("Nulla.tab"),
       {"Il File Nulla.tab non e' in Archivio :\n\nTabella non generabile....   Premi un Tasto"}},
      {"two points", in_arch("Corta.tab"), {MENO_DI_3}},
  };
  scrivi(dir / "arch" / "Corta.tab", "0 0\n1 1\n");
  for (const Caso& c : casi) {
    ui().reset();
    ui().file_answers = {c.risposta};
    bool ok = true;
    NOME_FILE_TAB(ok, 4);
    EXPECT_FALSE(ok) << c.cosa;
    EXPECT_EQ(shown("box"), c.messaggi) << c.cosa;
    EXPECT_EQ(DATIFORZE.NUM_TAB(1), 2) << c.cosa;
    EXPECT_EQ(DATIFORZE.MFORZE(3, 4, 1), 0) << c.cosa;
    EXPECT_FALSE(DATIFORZE.TABELLA(3, 1).IN_USO) << c.cosa;
    // Slot 3 is where a new table would have gone after the two counted; it must stay empty even
    // when the file was opened and found too short.
    EXPECT_EQ(DATIFORZE.TABELLA(3, 1).NULTIMO, 0) << c.cosa;
  }
}
