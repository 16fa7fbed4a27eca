// The question of the two evaluation modes and the dump of one table.
#include <sstream>

#include "app/valuedlg.h"
#include "forces/spline.h"
#include "forces/tabmodes.h"
#include "forces/tables.h"
#include "tfx.h"

using namespace tfx;

namespace {

using TabModes = Tab;

// Matched whole against the console text by count(), so each blank and line break matters.
const char* const BOX_INTERP =
    " CALCOLO TABELLA :\n \n 1 : INTERPOLAZIONE LINEARE (Def.)\n \n 2 : SPLINE";
const char* const BOX_FUORI =
    " Modalita' calcolo fuori campo:\n\n1 : Linearizzata\n2 : Periodica\n3 : Costante fuori campo";

// The two numbers of a free-form record.
bool coppia(const std::string& s, float& a, float& b) {
  // Extraction skips blanks, so the check does not depend on column widths; text after the second
  // number is ignored.
  std::istringstream i(s);
  return bool(i >> a >> b);
}

}  // namespace

TEST_F(TabModes, KeysOfTheTwoBoxes) {
  struct Caso {
    std::string tasti;
    int interp, fuori, box_interp, box_fuori;
  } casi[] = {
      {"11", 1, 1, 1, 1},
      {"23", 2, 3, 1, 1},
      {"12", 1, 2, 1, 1},
      {"\x1b", 0, 0, 1, 0},       // Escape in the first box
      {"2\x1b", 0, 0, 1, 1},      // Escape in the second drops the first answer
      {"\r3x1\r0\x1b", 0, 0, 4, 3},  // Enter and other keys ask again
      {"A9 2\r4Q1", 2, 1, 4, 4},
  };
  // A refused key shows the same box once more. In "A9 2\r4Q1" three keys are refused before the
  // 2, then three before the 1, which gives four showings of each box.
  for (const Caso& c : casi) {
    ui().reset();
    keys(c.tasti);
    // Starting from -1 proves that Escape writes 0 to both answers instead of leaving them alone.
    int interp = -1, fuori = -1;
    MODALITA_CALCOLO_TABELLA(interp, fuori);
    EXPECT_EQ(interp, c.interp) << c.tasti;
    EXPECT_EQ(fuori, c.fuori) << c.tasti;
    EXPECT_EQ(count("console", BOX_INTERP), c.box_interp) << c.tasti;
    EXPECT_EQ(count("console", BOX_FUORI), c.box_fuori) << c.tasti;
  }
}

TEST_F(TabModes, DumpOfAThreePointTable) {
  metti(1, {{0, 0}, {1, 1}, {2, 0}}, 2, 3);
  // metti leaves Z unset, so the spline has to be computed after the points are in place.
  CALCOLA_SPLINE(1, 1);
  DATIFORZE.NUM_TAB(1) = 1;
  // The answer is queued before the call that takes it; TearDown fails if a dialog action is left
  // over.
  ui().dialog_set_text(ID_VALORE, "1");
  ui().dialog_press(1);
  SCRIVI_SPLINE();
  const std::vector<std::string> r = righe("tabella.deb");
  ASSERT_EQ(r.size(), 5u + 3u + 3u + 101u);
  EXPECT_EQ(r[0], " Livello attuale :            1");
  EXPECT_EQ(r[1], " Numero tabella :            1");
  EXPECT_EQ(r[2], "");
  EXPECT_EQ(r[3], " Modo  Periodo           2           3");
  EXPECT_EQ(r[4], "");
  float a, b;
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(coppia(r[5 + std::size_t(i)], a, b));
    EXPECT_EQ(a, float(i));
    EXPECT_EQ(b, i == 1 ? 1.0f : 0.0f);
  }
  EXPECT_EQ(r[8], "");
  EXPECT_EQ(r[9], " Valori interpolazione");
  EXPECT_EQ(r[10], "");
  for (int i = 0; i <= 100; ++i) {
    ASSERT_TRUE(coppia(r[11 + std::size_t(i)], a, b)) << i;
    // The range 0 to 2 in 100 steps gives 0.02 a row, both ends included.
    EXPECT_NEAR(a, 0.02 * i, 1e-5);
    // The spline of the arc: 1.5x - 0.5x^3 on [0, 1], symmetric about 1.
    const double u = a <= 1 ? a : 2 - a;
    EXPECT_NEAR(b, 1.5 * u - 0.5 * u * u * u, 1e-5);
  }
  ASSERT_TRUE(coppia(r[11], a, b));
  EXPECT_EQ(b, 0.0f);  // the first value is the first ordinate
}

TEST_F(TabModes, FirstValueIsTheFirstOrdinateInEveryMode) {
  metti(1, {{-1, 4}, {0.5f, 2}, {3, 7}, {4, -1}});
  CALCOLA_SPLINE(1, 1);
  DATIFORZE.NUM_TAB(1) = 1;
  for (int interp : {1, 2})
    for (int fuori : {1, 2, 3}) {
      // Only the modes change between passes, so the spline computed once above serves all six.
      DATIFORZE.TABELLA(1, 1).MODO_INTERP = int16_t(interp);
      DATIFORZE.TABELLA(1, 1).MODO_FUORI = int16_t(fuori);
      ui().dialog_set_text(ID_VALORE, "1");
      ui().dialog_press(1);
      SCRIVI_SPLINE();
      const std::vector<std::string> r = righe("tabella.deb");
      // 113 rows on every pass also shows that the file is rewritten; appending would give 226 on
      // the second.
      ASSERT_EQ(r.size(), 5u + 4u + 3u + 101u);
      float a, b;
      // Row 12 follows 5 heading rows, 4 points and 3 title rows.
      ASSERT_TRUE(coppia(r[12], a, b));
      EXPECT_EQ(a, -1.0f);
      EXPECT_FLOAT_EQ(b, 4.0f);
      ASSERT_TRUE(coppia(r.back(), a, b));
      EXPECT_FLOAT_EQ(a, 4.0f);
    }
}

TEST_F(TabModes, CancelOrANumberOutsideTheTablesWritesNothing) {
  metti(1, {{0, 0}, {1, 1}, {2, 0}});
  metti(2, {{0, 0}, {1, 1}, {2, 0}});
  // Table 2 holds points, yet its number is refused below: the count sets the limit, not the
  // slot's contents.
  DATIFORZE.NUM_TAB(1) = 1;
  ui().dialog_press(2);  // Cancel
  SCRIVI_SPLINE();
  for (const char* n : {"0", "2", "21", "-3"}) {
    ui().dialog_set_text(ID_VALORE, n);
    ui().dialog_press(1);
    SCRIVI_SPLINE();
  }
  // One check after all five calls: no file and no message box.
  EXPECT_FALSE(fs::exists("tabella.deb"));
  EXPECT_TRUE(shown("box").empty());
}

TEST_F(TabModes, AFileThatCannotBeWrittenIsReported) {
  metti(1, {{0, 0}, {1, 1}, {2, 0}});
  DATIFORZE.NUM_TAB(1) = 1;
  // A folder of the same name makes opening the file for writing fail.
  fs::create_directory("tabella.deb");
  ui().dialog_set_text(ID_VALORE, "1");
  ui().dialog_press(1);
  SCRIVI_SPLINE();
  EXPECT_EQ(shown("box"), std::vector<std::string>{"Impossibile scrivere il file tabella.deb"});
}
