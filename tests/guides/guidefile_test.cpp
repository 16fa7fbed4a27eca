// The guide section of the mechanism file: its lines byte for byte, round trips,
// the forms a hand-typed section may take, and the refusal of a malformed one.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "../common/tempdir.h"
#include "files/vrlread.h"
#include "guide_fixtures.h"
#include "guides/guidefile.h"
#include "platform/units.h"

using namespace gfx;
namespace fs = std::filesystem;

namespace {

class SezioneGuide : public ::testing::Test {
 protected:
  void SetUp() override {
    old_ = fs::current_path();
    dir_ = test_common::enter_temp_dir("varlo_guidefile_");
    fio::close_all();
    clear_all();
    for (int l = 1; l <= 4; ++l) DATAB.NNODI(l) = 20;
  }
  void TearDown() override {
    fio::close_all();
    clear_all();
    test_common::leave_temp_dir(old_, dir_);
  }
  static std::string slurp(const std::string& name) {
    std::ifstream f(name, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
  }
  static void spit(const std::string& name, const std::string& text) {
    std::ofstream f(name, std::ios::binary);
    f << text;
  }
  // The section as SALVA_GUIDE writes it.
  static std::string scritta() {
    fio::open(31, "out.txt", "SEQUENTIAL", "FORMATTED", "REPLACE");
    SALVA_GUIDE(31);
    fio::close(31);
    return slurp("out.txt");
  }
  // TEXT read as the section.
  static bool letta(const std::string& text) {
    spit("in.txt", text);
    fio::open(32, "in.txt", "SEQUENTIAL", "FORMATTED", "OLD");
    const bool ok = LEGGI_GUIDE(32);
    fio::close(32);
    return ok;
  }
  // The guides of every level erased, the node tables kept.
  static void via_le_guide() {
    const int l = DATAB.LIVELLO;
    RESET_GUIDE();
    DATAB.LIVELLO = l;
  }
  static std::string ultimo_messaggio() {
    const auto& s = platform::script_ui().shown;
    return s.empty() ? "" : s.back().text;
  }
  fs::path old_, dir_;
};

// A hand-typed section: level 2 an open guide of segments +1, +2, -1 (a line along
// x from (10, 0), an arc R 20 ccw 90 deg about (30, 20), a line of 5 below the origin);
// level 4 a closed guide: one circle of radius 10 from (0, 0) about (-10, 0).
const char* const SEZIONE =
    " GUIDE\n"
    " LIVEL\n"
    "           2\n"
    " GUIDA\n"
    "           0\n"
    " NODO RIFERIMENTO\n"
    "           3\n"
    " RETTA\n"
    "       10.00000          0.00000          0.00000         20.00000    1\n"
    " ARCO\n"
    "       30.00000          0.00000          4.71239          0.00000          1.57080         20.00000    1    1   \n"
    " RETTA\n"
    "       10.00000          0.00000          0.00000          5.00000   -1\n"
    " END\n"
    " LIVEL\n"
    "           4\n"
    " GUIDA\n"
    "           1\n"
    " NODO RIFERIMENTO\n"
    "           5\n"
    " ARCO\n"
    "        0.00000          0.00000          0.00000          6.28318          6.28318         10.00000    1    1   \n"
    " END\n";

}  // namespace

TEST_F(SezioneGuide, TheLineDataLineByteForByte) {
  prima_retta(10, 20, 0.5f, 12.5f);
  const std::string atteso =
      " GUIDE\n"
      " LIVEL\n"
      "           1\n"
      " GUIDA\n"
      "           0\n"
      " NODO RIFERIMENTO\n"
      "          20\n"
      " RETTA\n"
      "       10.00000         20.00000          0.50000         12.50000    1\n"
      " END\n";
  const std::string testo = scritta();
  EXPECT_EQ(testo, atteso);
  std::istringstream in(testo);
  std::string riga;
  for (int i = 0; i < 9; ++i) std::getline(in, riga);
  EXPECT_EQ(riga.size(), 71u);
}

TEST_F(SezioneGuide, NoGuideNoSection) {
  EXPECT_EQ(scritta(), "");
  KINVET.SVETT(7) = 3.0f;
  EXPECT_TRUE(letta(""));
  for (int l = 1; l <= 4; ++l) {
    EXPECT_EQ(NUM_GUIDA(l), 0);
    EXPECT_EQ(VETTINI_GUIDA(l), nullptr);
  }
  EXPECT_EQ(KINVET.SVETT(7), 0.0f);
}

TEST_F(SezioneGuide, AHandTypedSectionReadsAndWritesBackIdentical) {
  DATAB.LIVELLO = 1;
  ASSERT_TRUE(letta(SEZIONE)) << ultimo_messaggio();
  EXPECT_EQ(DATAB.LIVELLO, 1);
  EXPECT_EQ(NUM_GUIDA(1), 0);
  EXPECT_EQ(NUM_GUIDA(2), 1);
  EXPECT_EQ(NUM_GUIDA(3), 0);
  EXPECT_EQ(NUM_GUIDA(4), 1);
  REC_GUIDA* A = VETTINI_GUIDA(2);
  EXPECT_EQ(A->NODO_RIF, 3);
  EXPECT_EQ(DATAB.KOD(3, 2), KOD_GUIDA);
  EXPECT_EQ(DATAB.XM(3, 2), 10.0f);
  EXPECT_EQ(NUM_CURVE(1, 2), 3);
  EXPECT_NEAR(A->S_MIN, -5.0, 1e-4);
  EXPECT_NEAR(A->S_MAX, 20 + 10 * PI, 1e-3);
  EXPECT_EQ(A->TRATTO_INF->INDICE, -1);
  EXPECT_FLOAT_EQ(A->TRATTO_INF->X1, 5.0f);
  EXPECT_EQ(controlla(A), "");
  REC_GUIDA* B = VETTINI_GUIDA(4);
  EXPECT_EQ(B->CHIUSA, 1);
  EXPECT_EQ(B->TRATTO_SUP->SUP, B->TRATTO_INF);
  EXPECT_EQ(B->TRATTO_INF->INF, B->TRATTO_SUP);
  EXPECT_EQ(B->TRATTO_ORIG->SUP, B->TRATTO_ORIG);
  EXPECT_NEAR(B->S_MAX, 62.8318, 1e-3);
  EXPECT_NEAR(B->TRATTO_ORIG->XC, -10.0, 1e-5);
  EXPECT_EQ(scritta(), SEZIONE);
}

TEST_F(SezioneGuide, WriteReadWriteIsTheIdentity) {
  // Level 1: a line-arc-line guide with a clockwise arc added below its origin, and a
  // guide wholly below its origin; level 3 a closed ring. Shapes that five decimals
  // hold exactly, so that the file keeps them.
  DATAB.LIVELLO = 1;
  prima_retta(0, 0, 0, 100);
  aggiungi_arco(50, 1.5f, 1);
  aggiungi_retta(50);
  aggiungi_arco(30, 1.0f, -1, -1);
  prima_retta(200, 50, 1.0f, 40, -1);
  aggiungi_arco(25, 2.0f, 1, -1);
  DATAB.LIVELLO = 3;
  PAR_TRATTO.ANGOLO_RADIALE = true;
  PAR_TRATTO.XI_ARCO = 5;
  PAR_TRATTO.YI_ARCO = 5;
  PAR_TRATTO.FI_ARCO = 0.5f;
  PAR_TRATTO.R_ARCO = 20;
  PAR_TRATTO.AMP_ARCO = 6.28318f;
  PAR_TRATTO.VERSO_ARCO = -1;
  ARCO_CIRC(1);
  ++NUM_GUIDA(3);
  ASSERT_TRUE(GUIDA_INPUT_DLG(1, TIPO_ARCO, 1, 1, false));
  REC_GUIDA* C = VETTINI_GUIDA(3);
  C->TRATTO_SUP->SUP = C->TRATTO_INF;
  C->TRATTO_INF->INF = C->TRATTO_SUP;
  DATAB.LIVELLO = 1;
  const float smin2 = VETTFIN_GUIDA(1)->S_MIN;
  const std::string prima = scritta();
  via_le_guide();
  ASSERT_TRUE(letta(prima)) << ultimo_messaggio();
  EXPECT_EQ(scritta(), prima);
  REC_GUIDA* G = VETTFIN_GUIDA(1);
  EXPECT_EQ(G->S_MAX, 0.0f);
  EXPECT_NEAR(G->S_MIN, smin2, 1e-3);
  EXPECT_EQ(G->TRATTO_ORIG->INDICE, -1);
  EXPECT_EQ(controlla(G), "");
  EXPECT_EQ(controlla(VETTINI_GUIDA(1)), "");
  EXPECT_EQ(VETTINI_GUIDA(3)->CHIUSA, 1);
}

TEST_F(SezioneGuide, KeywordsInAnyCaseCommentsAndCrLf) {
  const std::string libero =
      "! a comment line\r\n"
      "  Livel  \r\n"
      " 2\r\n"
      "\r\n"
      "g u i d a  ! the first guide\r\n"
      "0\r\n"
      "  Nodo   riferimento\r\n"
      "  3\r\n"
      "retta ! a line\r\n"
      "10 0 0 20 1 ! its data\r\n"
      "  arco\r\n"
      "30.0, 0.0, 4.71239, 0.0, 1.5708, 20.0, 1, 1\r\n"
      "ReTtA\r\n"
      " 10.0 0.0 0.0 5.0 -1\r\n"
      "end\r\n";
  ASSERT_TRUE(letta(libero)) << ultimo_messaggio();
  const std::string a = scritta();
  via_le_guide();
  ASSERT_TRUE(letta(SEZIONE));
  const std::string b = scritta();
  EXPECT_EQ(a, b.substr(0, a.size()));
  EXPECT_EQ(a.find("LIVEL\n           2"), std::string(" GUIDE\n ").size());
}

TEST_F(SezioneGuide, AMalformedSectionIsRefusedWithItsMessage) {
  const std::string testa = " LIVEL\n 1\n GUIDA\n 0\n NODO RIFERIMENTO\n 3\n";
  struct Case {
    std::string text, message;
  } cases[] = {
      {" RETTA\n 0 0 0 10 1\n", " ERRORE ALLA RIGA            1   : GUIDA NON DEFINITO"},
      {" LIVEL\n 1\n 0 0 0 10 1\n", " ERRORE ALLA RIGA            3   : GUIDA NON DEFINITO"},
      {testa + " 0 0 0 10 1\n", " ERRORE ALLA RIGA            7   : CURVA NON DEFINITA"},
      {testa + " RETTA\n 0 0 0 10 1\n 0 0 0 10 1\n", " ERRORE ALLA RIGA            9   : TROPPI PARAMETRI"},
      {" LIVEL\n 5\n", " ERRORE ALLA RIGA            2   : LIVELLO NON CORRETTO"},
      {testa + " ARCO\n 0 0 0 0 1 10 1\n", " ERRORE NEL FILE DI INPUT ALLA RIGA            8"},
      {testa + " ARCO\n 0 0 0 0 1 10 1 1 1\n", " ERRORE NEL FILE DI INPUT ALLA RIGA            8"},
      {testa + " RETTA\n 0 0 0 ten 1\n", " ERRORE NEL FILE DI INPUT ALLA RIGA            8"},
      {testa + " RETTA\n 0 0 0 0 1\n", " ERRORE NEL FILE DI INPUT ALLA RIGA            8"},
      {testa + " RETTA\n 0 0 0 -5 1\n", " ERRORE NEL FILE DI INPUT ALLA RIGA            8"},
      {testa + " ARCO\n 0 0 0 0 1 0 1 1\n", " ERRORE NEL FILE DI INPUT ALLA RIGA            8"},
      {testa + " ARCO\n 0 0 0 0 0 10 1 1\n", " ERRORE NEL FILE DI INPUT ALLA RIGA            8"},
      {testa + " ARCO\n 0 0 0 0 inf 10 1 1\n", " ERRORE NEL FILE DI INPUT ALLA RIGA            8"},
      {" LIVEL\n 1\n GUIDA\n 0\n NODO RIFERIMENTO\n 21\n", " ERRORE ALLA RIGA            6   : NODO RIFERIMENTO NON CORRETTO"},
      {" LIVEL\n 1\n GUIDA\n 0\n NODO RIFERIMENTO\n 0\n", " ERRORE ALLA RIGA            6   : NODO RIFERIMENTO NON CORRETTO"},
      {" LIVEL\n 1\n GUIDA\n 0\n RETTA\n 0 0 0 10 1\n", " ERRORE ALLA RIGA            6   : NODO RIFERIMENTO NON DEFINITO"},
      {testa + " END\n", " ERRORE ALLA RIGA            7   : GUIDA SENZA ELEMENTI"},
      {testa, " ERRORE ALLA RIGA            6   : GUIDA SENZA ELEMENTI"},
      // A line longer than a line may be.
      {testa + " RETTA\n" + std::string(fio::MAX_LINE + 1, '1') + "\n", " ERRORE NEL FILE DI INPUT ALLA RIGA            8"},
  };
  for (const auto& c : cases) {
    clear_all();
    for (int l = 1; l <= 4; ++l) DATAB.NNODI(l) = 20;
    DATAB.LIVELLO = 3;
    EXPECT_FALSE(letta(c.text)) << c.text;
    EXPECT_EQ(ultimo_messaggio(), c.message) << c.text;
    EXPECT_EQ(DATAB.LIVELLO, 3) << c.text;
  }
  // The hundred and first guide of a level.
  clear_all();
  for (int l = 1; l <= 4; ++l) DATAB.NNODI(l) = 20;
  std::string cento = " LIVEL\n 1\n";
  for (int g = 0; g < 101; ++g) cento += " GUIDA\n 0\n NODO RIFERIMENTO\n 3\n RETTA\n 0 0 0 10 1\n END\n";
  EXPECT_FALSE(letta(cento));
  EXPECT_EQ(ultimo_messaggio(), " ERRORE ALLA RIGA          703   : TROPPE GUIDE");
}
