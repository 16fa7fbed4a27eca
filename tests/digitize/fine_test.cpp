// The end and stop buttons of the drawing: the checks and repairs of the end, the
// printed tables against an independent fixed-width formatting, the spool rewound,
// and the stop.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "../app/pick_fixture.h"
#include "../common/tempdir.h"
#include "app/fileio.h"
#include "app/scratch.h"
#include "digitize/digita1.h"
#include "digitize/digstate.h"
#include "laws/leginp.h"
#include "model/datab.h"
#include "model/datac.h"
#include "platform/units.h"

namespace fs = std::filesystem;

namespace {

// Lays small node tables in level 1 of DATAB, calls the end and stop functions on them, and checks
// the returned code, the changed tables, the dialogs shown and the spool file. The fixture opens
// the spool on unit 2 before each test, because the tables and error lines are read back from
// there. Where a call asks questions, their answers are queued beforehand and used in order. N is
// one row of a node table; fields left out of its initializer are zero.
struct N {
  float x, y;
  int kod, ipen = 0, pumec = 0, puug = 0, elem = 0;
};

struct FineDig : PickWindow {
  fs::path old_, dir_;
  void SetUp() override {
    PickWindow::SetUp();
    old_ = fs::current_path();
    // The temporary directory becomes current before the spool is opened, so that a relative file
    // name falls inside it.
    dir_ = test_common::enter_temp_dir("varlo_fine_");
    INIT_SCRATCH_NAMES();
    RESET_DIGSTATE();
    reset_leginp();
    int ierr = 0;
    JOPENSTD(2, NOMESTAM.view(), ierr, "test");
    ASSERT_EQ(ierr, 0);
  }
  void TearDown() override {
    // A test may end with unit 2 still open, so the units are closed while the temporary directory
    // is still the current one.
    fio::close_all();
    test_common::leave_temp_dir(old_, dir_);
    PickWindow::TearDown();
  }
  // The drawn nodes, with the pending slot after them.
  static void nodi(std::initializer_list<N> l) {
    int i = 0;
    for (const N& n : l) {
      ++i;
      DATAB.XM(i, 1) = n.x;
      DATAB.YM(i, 1) = n.y;
      DATAB.KOD(i, 1) = n.kod;
      DATAB.IPEN(i, 1) = n.ipen;
      DATAB.PUMEC(i, 1) = n.pumec;
      DATAB.PUUG(i, 1) = n.puug;
      DATAB.ELEM(i, 1) = n.elem;
    }
    // NNODI is the index of the pending slot, one past the last node: three nodes give 4.
    DATAB.NNODI(1) = i + 1;
    DATAB.VERCO(1) = 1;
  }
  std::vector<std::string> spool() const {
    // The file is read through a separate stream, which would miss lines still held in the unit's
    // buffer.
    fio::flush(2);
    std::ifstream f(NOMESTAM.str());
    std::vector<std::string> v;
    for (std::string s; std::getline(f, s);) v.push_back(s);
    return v;
  }
  // Finds a fragment in any dialog recorded so far, so it cannot tell which call of a test showed
  // it.
  bool box(const std::string& t) const {
    for (const auto& s : ui().shown)
      if (s.text.find(t) != std::string::npos) return true;
    return false;
  }
};

TEST_F(FineDig, ACarriageOnNoLinkIsListedAndTheDrawingGoesOn) {
  // Node 3 is a carriage (kind 5) with pumec left at 0, so it names no link to run on.
  nodi({{100, 100, 1}, {200, 100, 4, 1}, {300, 300, 5}});
  bool accettato = true;
  EXPECT_EQ(FINE_DIG(0, accettato), SeguitoDig::VISTA);
  EXPECT_EQ(DATAB.NNODI(1), 4);
  EXPECT_TRUE(box("   ERRORE DOVUTO AD UNA ERRATA DIGITALIZZAZIONE AI NODI         3"));
  const auto s = spool();
  ASSERT_GE(s.size(), 2u);
  // The blanks before the node number are part of the expected text: nine in the dialog, four in
  // the spool.
  EXPECT_EQ(s[s.size() - 2], " ERRORE DOVUTO AD UNA ERRATA DIGITALIZZAZIONE AL NODO    3");
  EXPECT_EQ(s.back(), " PUNT. CASI NON RISOLTI");
}

TEST_F(FineDig, RepairsTheTablesAndTheLinearDriverPrintsAndRewinds) {
  // Crank 1-2; a fixed direction 3-4; carriage 5 running on it, 90 mm from node 3,
  // with a linear driver; hinges 6 and 7 at one point joined by a bar.
  nodi({{100, 100, 1},
        {100, 150, 4, 1},
        {100, 50, 8},
        {300, 50, 8, 1},
        {190, 50, 5, 0, 3},
        {400, 400, 4, 0, 0, 7},
        {400, 400, 4, 1}});
  // One driver of type 2 on node 5. Its second node and its DAL values are left for FINE_DIG to
  // fill in.
  LEGINP.NINP(1) = 1;
  LEGINP.ITIPO(1, 1) = 2;
  LEGINP.NODINP1(1, 1) = 5;
  // The mobility check refuses (a node without a link), then " STAMPO ?".
  ui().box_answers.push_back(platform::IDOK);
  ui().box_answers.push_back(platform::IDNO);
  bool accettato = false;
  EXPECT_EQ(FINE_DIG(7, accettato), SeguitoDig::CAMPO);
  EXPECT_FALSE(accettato);
  EXPECT_TRUE(box(" STAMPO ?"));
  EXPECT_EQ(DATAB.NNODI(1), 8);
  // Nodes 6 and 7 coincide, so the bar between them has no length: its pen flag is cleared but
  // both nodes stay.
  EXPECT_EQ(DATAB.IPEN(7, 1), 0);
  // The second node is the pumec of carriage 5, and DAL(4) is the distance between the two: 190 -
  // 100 = 90.
  EXPECT_EQ(LEGINP.NODINP2(1, 1), 3);
  EXPECT_FLOAT_EQ(LEGINP.DAL(1, 4, 1, 1), 30.0f);
  EXPECT_FLOAT_EQ(LEGINP.DAL(2, 4, 1, 1), 0.0f);
  EXPECT_FLOAT_EQ(LEGINP.DAL(3, 4, 1, 1), 30.0f / 3.1415927f);
  EXPECT_FLOAT_EQ(LEGINP.DAL(4, 4, 1, 1), 90.0f);

  // The tables: a line per node and per driver in fixed columns.
  auto tabelle = [&] {
    // The rows are built from DATAB after the call, so they carry the repaired values, such as
    // IPEN 0 for node 7.
    std::vector<std::string> v;
    char b[200];
    for (int i = 1; i <= 7; ++i) {
      std::snprintf(b, sizeof b, "%3d %10.2f %10.2f    %7d%7d%7d%7d%7d", i, double(DATAB.XM(i, 1)),
                    double(DATAB.YM(i, 1)), DATAB.KOD(i, 1), DATAB.PUMEC(i, 1), DATAB.PUUG(i, 1), DATAB.ELEM(i, 1),
                    DATAB.IPEN(i, 1));
      v.push_back(b);
    }
    std::snprintf(b, sizeof b, "%6d%6d%6d%6d", 1, 2, 5, 3);
    v.push_back(b);
    return v;
  };
  auto s = spool();
  // Two heading lines, seven nodes, four lines, two lines from the driver title on and one driver
  // make 16. The title is therefore at index 2 + 7 + 4 = 13.
  ASSERT_EQ(s.size(), 2u + 7 + 4 + 2 + 1);
  EXPECT_NE(s[0].find(" NUMERO NODI ="), std::string::npos);
  EXPECT_NE(s[0].find("J="), std::string::npos);
  EXPECT_EQ(s[1], " N        X          Y           KOD   PUMEC   PUUG   ELEM   IPEN ");
  const auto attese = tabelle();
  for (int i = 0; i < 7; ++i) EXPECT_EQ(s[2 + std::size_t(i)], attese[std::size_t(i)]);
  EXPECT_EQ(s[13], "    MOVENTI DEL MECCANISMO ");
  EXPECT_EQ(s.back(), attese.back());

  // The spool was rewound: the next end writes over the old tables.
  ui().box_answers.push_back(platform::IDOK);
  ui().box_answers.push_back(platform::IDNO);
  EXPECT_EQ(FINE_DIG(7, accettato), SeguitoDig::CAMPO);
  // Tables added after the old ones would give 32 lines instead of 16.
  EXPECT_EQ(spool().size(), s.size());
}

TEST_F(FineDig, NothingDrawn) {
  // A count of 1 is the pending slot alone.
  DATAB.NNODI(1) = 1;
  bool accettato = false;
  EXPECT_EQ(FINE_DIG(0, accettato), SeguitoDig::CORTA);
  EXPECT_TRUE(box("Non hai digitato ancora niente"));
  EXPECT_EQ(DATAB.NNODI(1), 1);
}

TEST_F(FineDig, StopAsksAndYesEmptiesTheLevel) {
  nodi({{100, 100, 1}, {200, 100, 4, 1}});
  LEGINP.NINP(1) = 1;
  // Starts true, so that the false found after the Yes must come from STOP_DIG.
  bool accettato = true;
  ui().box_answers.push_back(platform::IDNO);
  EXPECT_EQ(STOP_DIG(accettato), SeguitoDig::CORTA);
  EXPECT_EQ(DATAB.NNODI(1), 3);
  EXPECT_TRUE(box(" TERMINO LA DIGITALIZZAZIONE ? "));
  ui().box_answers.push_back(platform::IDYES);
  EXPECT_EQ(STOP_DIG(accettato), SeguitoDig::FINITO);
  EXPECT_FALSE(accettato);
  // Even the pending slot is gone: the count is 0, not 1.
  EXPECT_EQ(DATAB.NNODI(1), 0);
  EXPECT_EQ(LEGINP.NINP(1), 0);
  fio::UnitInfo info;
  fio::inquire_unit(2, info);
  EXPECT_FALSE(info.opened);
}

}  // namespace
