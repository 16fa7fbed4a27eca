// The panel of the next pick: the cursor mode and anchor it hands to the pick, and
// the modes it forces; and the tablet record "menu_pos.dat".
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../common/tempdir.h"
#include "../graphics/recorder.h"
#include "app/fileio.h"
#include "digitize/digstate.h"
#include "digitize/icona.h"
#include "digitize/tablet.h"
#include "graphics/primitives.h"
#include "model/datab.h"
#include "platform/units.h"

namespace fs = std::filesystem;

namespace {

// Calls ICONA with the state of the next pick set by hand, then checks the mode and anchor it
// passes back, what it does to MODO_DIG and FLAG_DIG and, through the recorder, one mark it draws.
// The second fixture turns to the tablet record: MNSET writes a default one, and AREA_LAVORO reads
// one into MENU_POS and the caller's area. All this state is global, so the fixtures reset it
// before a test and the loops over cases set it anew for each case.
struct Panel : ::testing::Test, ConRegistratore {
  void SetUp() override {
    reset_gfxstato();
    WRITEWINDOWSIZE(1024, 768);
    SWINDO(0, 1, 0, 1);
    VWINDO(0, 400, 0, 300);
    RESET_DATAB();
    RESET_DIGSTATE();
  }
  // Writes one node of level 1 but leaves NNODI alone, so the caller decides which slot is the
  // pending one.
  static void nodo(int i, float x, float y, int kod, int ipen = 0, int elem = 0) {
    DATAB.XM(i, 1) = x;
    DATAB.YM(i, 1) = y;
    DATAB.KOD(i, 1) = kod;
    DATAB.IPEN(i, 1) = ipen;
    DATAB.ELEM(i, 1) = elem;
  }
};

TEST_F(Panel, ModeAndAnchorOfTheNextPick) {
  // With nnodi 3 the last drawn node is 2, at (20, 40), and the pending slot is 3, at (30, 50). An
  // expected anchor of (7, 8) means that ICONA left the caller's values alone.
  struct Caso {
    const char* what;
    int nnodi, kod_dig, modo, flag, tipo, kod_pending;
    int mode;             // expected mode
    float x, y;           // expected anchor (start 7, 8)
    int modo_after, flag_after;
  } casi[] = {
      {"first node", 1, 1, 0, 1, 0, 0, 2, 7, 8, 12, 0},
      {"joined to the last node", 3, 4, 0, 0, 0, 0, 4, 20, 40, 0, 0},
      {"new chain", 3, 4, 12, 0, 0, 0, 2, 7, 8, 12, 0},
      {"pending slot of a frame carriage", 3, 4, 0, 0, 0, 2, 2, 30, 50, 12, 0},
      {"linear driver, whatever the kind", 3, 9, 0, 0, 2, 0, 1, 7, 8, 0, 0},
      {"kind 10 leaves everything", 3, 10, 0, 0, 0, 0, -5, 7, 8, 0, 0},
      {"frame carriage: up arrow", 3, 2, 0, 0, 0, 0, 2, 7, 8, 0, 0},
      {"pair on a link drops the attachment", 3, 9, 0, 1, 0, 0, 2, 30, 50, 0, 0},
  };
  for (const Caso& c : casi) {
    RESET_DATAB();
    nodo(1, 10, 10, 1);
    nodo(2, 20, 40, 4, 1);
    nodo(3, 30, 50, c.kod_pending);
    DATAB.NNODI(1) = c.nnodi;
    KOD_DIG = c.kod_dig;
    // MODO_DIG and FLAG_DIG are both input and result: the first node goes in with 0 and 1 and
    // comes out with 12 and 0.
    MODO_DIG = c.modo;
    FLAG_DIG = c.flag;
    TIPO_MOV_DIG = c.tipo;
    // No case expects ICONA to set -5, so finding it again, as for kind 10, shows that the mode
    // was not written.
    int mode = -5;
    float x = 7, y = 8;
    ICONA(mode, x, y);
    EXPECT_EQ(mode, c.mode) << c.what;
    EXPECT_FLOAT_EQ(x, c.x) << c.what;
    EXPECT_FLOAT_EQ(y, c.y) << c.what;
    EXPECT_EQ(MODO_DIG, c.modo_after) << c.what;
    EXPECT_EQ(FLAG_DIG, c.flag_after) << c.what;
  }
}

TEST_F(Panel, ANodeAttachedToALinkMakesTheNextStartANewChain) {
  nodo(1, 10, 10, 1);
  // Node 2 is of kind 7 on link 5. With the unattached node 2 of the table above, the same KOD_DIG
  // and MODO_DIG give mode 4 and keep MODO_DIG at 0.
  nodo(2, 20, 40, 7, 0, 5);
  DATAB.NNODI(1) = 3;
  KOD_DIG = 4;
  MODO_DIG = 0;
  int mode = 0;
  float x = 7, y = 8;
  ICONA(mode, x, y);
  EXPECT_EQ(MODO_DIG, 12);
  EXPECT_EQ(mode, 2);
}

TEST_F(Panel, TheNarrowAttachmentMarkStartsLeftOfThePanel) {
  // With the attachment asked for a frame carriage the arrow stays in the middle
  // and the mark begins a third of the panel's width left of its edge.
  DATAB.NNODI(1) = 1;
  KOD_DIG = 2;
  FLAG_DIG = 1;
  int mode = 0;
  float x = 0, y = 0;
  ICONA(mode, x, y);
  // If no segment of colour 3 is recorded, this huge start value remains and the check below
  // fails.
  double piu_a_sinistra = 1e9;
  for (const Segmento& s : reg.segmenti)
    if (s.colore == 3) piu_a_sinistra = std::min({piu_a_sinistra, s.x1, s.x2});
  // World 0..400 over the whole area: the mark from 0.002 - 0.062 / 3 of the width.
  EXPECT_NEAR(piu_a_sinistra, (0.002 - 0.062 / 3) * 400, 0.5);
}

// Runs in a temporary directory because the tests write and read "menu_pos.dat" by its bare name.
struct MenuPos : ::testing::Test {
  fs::path old_, dir_;
  void SetUp() override {
    old_ = fs::current_path();
    dir_ = test_common::enter_temp_dir("varlo_menupos_");
    reset_gfxstato();
    WRITEWINDOWSIZE(1024, 768);
    RESET_MENU_POS();
  }
  void TearDown() override {
    fio::close_all();
    test_common::leave_temp_dir(old_, dir_);
  }
};

TEST_F(MenuPos, TheDefaultRecordIsWrittenAndLoaded) {
  int16_t w, h, hg;
  READWINDOWSIZE(w, h, hg);
  // CELLA and COSENO must survive MNSET and reach the file. SENO, LUNGO and TRAVERSO start away
  // from zero so that their clearing can be seen.
  MENU_POS.CELLA = 2.5f;
  MENU_POS.COSENO = 0.5f;
  MENU_POS.SENO = 0.25f;
  MENU_POS.LUNGO = 13;
  MENU_POS.TRAVERSO = 2;
  { std::ofstream old("menu_pos.dat"); old << "old record that is longer than the new one, to be replaced whole\n1 2 3\n4 5 6\n7 8 9 10 11 12 13\n"; }
  MNSET(false);
  // An independent reader: the eleven numbers, whatever the line breaks.
  std::ifstream f("menu_pos.dat");
  std::vector<double> v;
  // Words left over from the old file would make stod throw, and leftover numbers would break the
  // count of eleven.
  for (std::string t; f >> t;) v.push_back(std::stod(t));
  const double W = w + 1.0, G = hg + 1.0;
  const std::vector<double> attesi = {2.5, W, G, 0, 0, 0, 0.5, 0, 0, W * 0.0001, G * 0.0001};
  ASSERT_EQ(v.size(), attesi.size());
  // The tolerance grows with the value: 1e-5 at 0, 3.5e-5 at 2.5.
  for (std::size_t i = 0; i < v.size(); ++i) EXPECT_NEAR(v[i], attesi[i], 1e-5 * (1 + std::fabs(attesi[i]))) << i;
  EXPECT_FLOAT_EQ(MENU_POS.OX, float(W));
  EXPECT_FLOAT_EQ(MENU_POS.OY, float(G));
  EXPECT_EQ(MENU_POS.LUNGO, 0);
  EXPECT_EQ(MENU_POS.TRAVERSO, 0);
  EXPECT_EQ(MENU_POS.SENO, 0.0f);
  EXPECT_FLOAT_EQ(MENU_POS.CELLA, 2.5f);
  EXPECT_FLOAT_EQ(MENU_POS.COSENO, 0.5f);
  fio::UnitInfo info;
  fio::inquire_unit(2, info);
  EXPECT_FALSE(info.opened);
}

TEST_F(MenuPos, ARecordBeyondAFourByteRealIsNotTaken) {
  MENU_POS.CELLA = 2.5f;
  MENU_POS.COSENO = 0.5f;
  // In a record the first number is CELLA, the fourth LUNGO and the last four the area, so x2 is
  // the tenth. 1e39 is above the largest four-byte real, about 3.4e38, and 99999999999 is above
  // 2147483647.
  struct Caso {
    const char* cosa;
    const char* testo;
    bool letto;
  } casi[] = {
      {"whole", "3 1 2 13 2 0 1\n0 0 10 10\n", true},
      {"cell 1e39", "1e39 1 2 13 2 0 1\n0 0 10 10\n", false},
      {"area -1e39", "3 1 2 13 2 0 1\n-1e39 0 10 10\n", false},
      {"count beyond an integer", "3 1 2 99999999999 2 0 1\n0 0 10 10\n", false},
      {"short", "3 1 2 13 2 0 1\n0 0\n", false},
  };
  for (const Caso& c : casi) {
    RESET_MENU_POS();
    // The 7 here and the -5 below must outlast a refused record. In the "area" and "short" cases
    // the first line is good, yet CELLA stays 7: nothing may be stored until the whole record has
    // been read.
    MENU_POS.CELLA = 7;
    // The unnamed stream is destroyed at the end of this statement, so the text is on file before
    // AREA_LAVORO opens it.
    std::ofstream("menu_pos.dat") << c.testo;
    float x1 = -5, y1 = -5, x2 = -5, y2 = -5;
    EXPECT_EQ(AREA_LAVORO("test", true, x1, y1, x2, y2), c.letto) << c.cosa;
    EXPECT_EQ(MENU_POS.CELLA, c.letto ? 3.0f : 7.0f) << c.cosa;
    EXPECT_EQ(MENU_POS.LUNGO, c.letto ? 13 : 0) << c.cosa;
    EXPECT_EQ(x2, c.letto ? 10.0f : -5.0f) << c.cosa;
  }
}

}  // namespace
