// Guides through the mechanism readers and the in-memory copy of the mechanism: a
// malformed section leaves the mechanism there before whole, a restored copy gives
// back every guide and shares no record with the copy.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "../common/tempdir.h"
#include "files/missing.h"
#include "files/snapshot.h"
#include "files/vrlwrite.h"
#include "guides/copy.h"
#include "guides/erase.h"
#include "files/vrlread.h"
#include "guide_fixtures.h"
#include "guides/guidefile.h"
#include "platform/units.h"

using namespace gfx;
namespace fs = std::filesystem;

namespace {

// Tests work on relative names such as out.txt, so each runs inside its own temporary directory,
// with units closed and the shared tables cleared before and after it.
class GuideSalvate : public ::testing::Test {
 protected:
  // The old directory is noted before the move, because TearDown needs it to go back.
  void SetUp() override {
    old_ = fs::current_path();
    dir_ = test_common::enter_temp_dir("varlo_guidesave_");
    fio::close_all();
    clear_all();
  }
  void TearDown() override {
    fio::close_all();
    clear_all();
    test_common::leave_temp_dir(old_, dir_);
  }
  // Binary mode keeps the line ends as written. A file that cannot be opened gives an empty
  // string.
  static std::string slurp(const fs::path& name) {
    std::ifstream f(name, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
  }
  static void spit(const std::string& name, const std::string& text) {
    std::ofstream f(name, std::ios::binary);
    f << text;
  }
  // The guide section as text, used as a fingerprint of all the lists: two equal strings mean that
  // the writer sees the same guides. REPLACE lets one test call it repeatedly, and the unit is
  // closed before the file is read so that the text is complete.
  static std::string sezione() {
    fio::open(31, "out.txt", "SEQUENTIAL", "FORMATTED", "REPLACE");
    SALVA_GUIDE(31);
    fio::close(31);
    return slurp("out.txt");
  }
  fs::path old_, dir_;
};

// One guide on level 1 with reference node 4, made of a line and an arc; hence one guide and two
// curves after loading.
const char* const BUONA =
    " GUIDE\n LIVEL\n 1\n GUIDA\n 0\n NODO RIFERIMENTO\n 4\n"
    " RETTA\n 100 0 1.5 30 1\n ARCO\n 0 0 0 0 1.5 20 -1 1\n END\n";
// The second RETTA has three numbers where the first has five. The reader fails only after it has
// met the reference node and a good line, so there is partial work to undo. The reference node is
// 3, not 4, which makes any leftover visible.
const char* const CATTIVA =
    " GUIDE\n LIVEL\n 1\n GUIDA\n 0\n NODO RIFERIMENTO\n 3\n"
    " RETTA\n 100 0 1.5 30 1\n RETTA\n 1 2 3\n END\n";

}  // namespace

TEST_F(GuideSalvate, AMalformedSectionLeavesTheMechanismThereBeforeWhole) {
  const std::string corpo = slurp(fs::path(VARLO_FIXTURES) / "quadrilatero.vrl");
  spit("buona.vrl", corpo + BUONA);
  spit("cattiva.vrl", corpo + CATTIVA);
  ASSERT_TRUE(READC21("buona.vrl", true));
  ASSERT_EQ(NUM_GUIDA(1), 1);
  EXPECT_EQ(DATAB.KOD(4, 1), KOD_GUIDA);
  EXPECT_EQ(NUM_CURVE(1, 1), 2);
  // Taken before the failing load, to be compared with the text after it.
  const std::string prima = sezione();
  const float x3 = DATAB.XM(3, 1);
  DATAB.LIVELLO = 1;
  EXPECT_FALSE(READC21("cattiva.vrl", true));
  const auto& s = platform::script_ui().shown;
  // The last two messages are checked: first the reader's error, then the failure of the whole
  // load.
  ASSERT_GE(s.size(), 2u);
  EXPECT_EQ(s[s.size() - 2].text, " ERRORE NEL FILE DI INPUT ALLA RIGA           10");
  EXPECT_EQ(s.back().text, "Impossibile caricare cattiva.vrl");
  EXPECT_EQ(DATAB.LIVELLO, 1);
  EXPECT_EQ(NUM_GUIDA(1), 1);
  // Node 3 is the reference node of the rejected section; its code must be the one it had before.
  EXPECT_EQ(DATAB.KOD(3, 1), 4);
  // Compared exactly: the coordinate has to come back as the same float, not as a recomputed one.
  EXPECT_EQ(DATAB.XM(3, 1), x3);
  EXPECT_EQ(sezione(), prima);
  EXPECT_EQ(controlla(VETTINI_GUIDA(1)), "");
}

TEST_F(GuideSalvate, ARestoredCopySharesNoRecord) {
  DATAB.NNODI(1) = 5;
  guida_lal();
  // A second level with its own two-segment guide, since the copy must cover more than the current
  // level.
  DATAB.LIVELLO = 2;
  DATAB.NNODI(2) = 3;
  prima_retta(1, 2, 0.5f, 10, -1);
  aggiungi_arco(5, 1.0f, -1, -1);
  DATAB.LIVELLO = 1;
  const std::string prima = sezione();
  auto copia = std::make_unique<CopiaMeccanismo>();
  SALVA_COPIA(*copia);
  // Only the address is kept, for comparison with the restored head; it is not followed after the
  // reset.
  REC_GUIDA* vecchia = VETTINI_GUIDA(1);
  // The lists change after the copy was taken.
  RESET_GUIDE();
  DATAB.LIVELLO = 1;
  // A different guide now stands on level 1, so restoring has to replace a list and not merely
  // fill an empty one.
  prima_retta(7, 7, 0, 3);
  RIPRISTINA_COPIA(*copia);
  EXPECT_EQ(sezione(), prima);
  EXPECT_EQ(NUM_GUIDA(1), 1);
  EXPECT_EQ(NUM_GUIDA(2), 1);
  EXPECT_EQ(NUM_CURVE(1, 1), 3);
  EXPECT_EQ(NUM_CURVE(1, 2), 2);
  EXPECT_NE(VETTINI_GUIDA(1), vecchia);
  // The copy can go, and serve twice; the lists stay whole.
  auto seconda = std::make_unique<CopiaMeccanismo>(*copia);
  // The restored lists must not depend on the copy they came from, so it is destroyed before the
  // section is written again.
  copia.reset();
  EXPECT_EQ(sezione(), prima);
  RESET_GUIDE();
  RIPRISTINA_COPIA(*seconda);
  seconda.reset();
  EXPECT_EQ(sezione(), prima);
  EXPECT_EQ(controlla(VETTINI_GUIDA(1)), "");
  EXPECT_EQ(controlla(VETTINI_GUIDA(2)), "");
  // Level 2 has a single guide, so the first and last pointers meet.
  EXPECT_EQ(VETTFIN_GUIDA(2), VETTINI_GUIDA(2));
}

namespace {

// Compares two guides segment by segment. The size check is an ASSERT, which leaves only this
// helper: the calling test goes on.
void stessi_campi(const REC_GUIDA* a, const REC_GUIDA* b) {
  EXPECT_EQ(a->NUMERO, b->NUMERO);
  EXPECT_EQ(a->CHIUSA, b->CHIUSA);
  EXPECT_FLOAT_EQ(a->S_MAX, b->S_MAX);
  EXPECT_FLOAT_EQ(a->S_MIN, b->S_MIN);
  EXPECT_EQ(a->NODO_RIF, b->NODO_RIF);
  EXPECT_EQ(a->X_RIF, b->X_RIF);
  EXPECT_EQ(a->Y_RIF, b->Y_RIF);
  EXPECT_FLOAT_EQ(a->TAN_RIF, b->TAN_RIF);
  const auto va = in_ordine(const_cast<REC_GUIDA*>(a)), vb = in_ordine(const_cast<REC_GUIDA*>(b));
  ASSERT_EQ(va.size(), vb.size());
  for (std::size_t i = 0; i < va.size(); ++i) {
    const REC_TRATTO *s = va[i], *t = vb[i];
    EXPECT_EQ(s->TIPO, t->TIPO);
    EXPECT_EQ(s->INDICE, t->INDICE);
    EXPECT_EQ(s->VERSO, t->VERSO);
    // Lengths and coordinates went through decimal text, so they agree to a tolerance and not bit
    // for bit.
    for (auto [x, y] : {std::pair{s->X1, t->X1}, {s->Y1, t->Y1}, {s->X2, t->X2}, {s->Y2, t->Y2}, {s->S1, t->S1},
                        {s->S2, t->S2}, {s->RAGGIO, t->RAGGIO}, {s->XC, t->XC}, {s->YC, t->YC},
                        {s->AMPIEZZA, t->AMPIEZZA}})
      EXPECT_NEAR(x, y, 1e-4) << i;
    EXPECT_LT(ang_diff(s->TAN1, t->TAN1), 1e-5);
    EXPECT_LT(ang_diff(s->TAN2, t->TAN2), 1e-5);
    // The two FI angles are compared for arcs only, while radius and centre are compared for lines
    // too.
    if (s->TIPO == TIPO_ARCO) {
      EXPECT_LT(ang_diff(s->FI1, t->FI1), 1e-5);
      EXPECT_LT(ang_diff(s->FI2, t->FI2), 1e-5);
    }
  }
}

}  // namespace

TEST_F(GuideSalvate, AWrittenMechanismReadsBackEveryGuideField) {
  ASSERT_TRUE(READC21((fs::path(VARLO_FIXTURES) / "quadrilatero.vrl").string(), true));
  DATAB.LIVELLO = 1;
  NODO_LETTO = 4;
  PAR_TRATTO.XI_RETTA = 5;
  PAR_TRATTO.YI_RETTA = -2;
  PAR_TRATTO.ANG_RETTA = 0.25f;
  PAR_TRATTO.LUN_RETTA = 30;
  RETTA();
  // The count is raised after the segment is built and before the dialog routine, the same order
  // as in the other tests that build a guide by hand.
  ++NUM_GUIDA(1);
  ASSERT_TRUE(GUIDA_INPUT_DLG(0, TIPO_RETTA, 1, 1, true));
  // An arc goes on the upper end, then a line and an arc on the lower one (last argument -1). With
  // the first line that makes four segments.
  aggiungi_arco(40, 1.25f, -1);
  aggiungi_retta(12.5f, -1);
  aggiungi_arco(15, 0.5f, 1, -1);
  // The records as they were, kept aside in the undo list (freed with the lists).
  GUIDA_SORGENTE = VETTINI_GUIDA(1);
  COPIA_GUIDA(true);
  GUIDE_UNDO = GUIDA_COPIA;
  ASSERT_TRUE(SALVA_FILE_VRL("tutti.vrl"));
  // Noted before reading back: the node count must neither grow nor shrink.
  const int nodi = DATAB.NNODI(1);
  ASSERT_TRUE(READC21("tutti.vrl", true));  // the level's lists go first
  ASSERT_EQ(NUM_GUIDA(1), 1);
  EXPECT_EQ(NUM_CURVE(1, 1), 4);
  EXPECT_EQ(DATAB.NNODI(1), nodi);
  ASSERT_NE(GUIDE_UNDO, nullptr);
  stessi_campi(GUIDE_UNDO, VETTINI_GUIDA(1));
}

TEST_F(GuideSalvate, WhatAnImageDoesNotHoldStartsWithoutGuides) {
  DATAB.NNODI(1) = 2;
  guida_lal();
  // Levels 1 and 3 get guides and 2 and 4 stay empty, so the loop below covers both cases.
  DATAB.LIVELLO = 3;
  DATAB.NNODI(3) = 2;
  prima_retta(0, 0, 0, 10);
  DATAB.LIVELLO = 1;
  AZZERA_DATI_ASSENTI();
  for (int l = 1; l <= 4; ++l) {
    EXPECT_EQ(NUM_GUIDA(l), 0);
    EXPECT_EQ(VETTINI_GUIDA(l), nullptr);
    EXPECT_EQ(VETTFIN_GUIDA(l), nullptr);
  }
  EXPECT_EQ(NUM_CURVE(1, 1), 0);
  EXPECT_EQ(DATAB.LIVELLO, 1);
}
