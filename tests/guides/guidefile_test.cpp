// The guide section of the mechanism file: its lines byte for byte, round trips,
// the forms a hand-typed section may take, and the refusal of a malformed one.
#include <gtest/gtest.h>

#include <filesystem>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <random>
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

// Every value the guide records of a level hold, as bytes (-0 as 0), to compare a
// read with the read of its own save.
std::string valori_guide(int L) {
  std::string s;
  auto f = [&](float v) {
    v += 0.0f;
    s.append(reinterpret_cast<const char*>(&v), sizeof v);
  };
  for (const REC_GUIDA* G = VETTINI_GUIDA(L); G; G = G->SUCC) {
    s += std::to_string(G->NUMERO) + ' ' + std::to_string(G->CHIUSA) + ' ' + std::to_string(G->NODO_RIF) + ':';
    for (float v : {G->S_MAX, G->S_MIN, G->X_RIF, G->Y_RIF, G->TAN_RIF}) f(v);
    int n = 0;
    for (const REC_TRATTO* T = G->TRATTO_INF; T && n < 100; T = T->SUP, ++n) {
      s += std::to_string(T->TIPO) + ' ' + std::to_string(T->INDICE) + ':';
      for (float v : {T->X1, T->Y1, T->X2, T->Y2, T->S1, T->S2, T->FI1, T->FI2, T->AMPIEZZA, T->TAN1, T->TAN2,
                      T->RAGGIO, T->XC, T->YC, T->VERSO})
        f(v);
    }
    s += '|';
  }
  for (int i = 1; i <= 20; ++i) {
    f(DATAB.XM(i, L));
    f(DATAB.YM(i, L));
  }
  return s;
}

TEST_F(SezioneGuide, TheFirstReadHoldsWhatItsSaveGivesBack) {
  // The first segment's data line: the reference point is the node's position, so
  // each real is held as the five decimals of its field give it back, and a polar
  // angle within a turn as the guide keeps it.
  const std::string testa = " LIVEL\n 1\n GUIDA\n 0\n NODO RIFERIMENTO\n 3\n";
  struct Case {
    std::string elementi;
    float x, y, angolo;  // the reference point held; the line's direction or the arc's first polar angle
  } cases[] = {
      {" RETTA\n 10.000004 0 0 20 1\n", 10.0f, 0.0f, 0.0f},
      {" RETTA\n 27.50685 0.06554191 0.08479876 68.11504 1\n", 27.50685f, 0.06554f, 0.08480f},
      {" RETTA\n 12.6725645 -0.0141474595 1.0110194255 13.7588825 -1\n", 12.67256f, -0.01415f, 1.01102f},
      // Polar angles below zero and past a turn, and one that rounds onto the turn's end.
      {" ARCO\n 30 0.0000049 -1.5707963 0 1.5707963 20.0000001 1 1\n", 30.0f, 0.0f, 4.71239f},
      {" ARCO\n 30 0 0 7.8539816 1.5707963 20 1 -1\n", 30.0f, 0.0f, 1.57079f},
      {" ARCO\n 30 0 6.2831849 0 1.5707963 20 -1 1\n", 30.0f, 0.0f, 0.0f},
      // A later segment takes its joint and tangent from the first one.
      {" RETTA\n 1.0000049 2.0000051 0.3333333 10.1234567 1\n ARCO\n 9 9 1 2 1.2345678 7.6543219 1 1\n"
       " RETTA\n 0 0 0 3.3333333 -1\n",
       1.0f, 2.00001f, 0.33333f},
      // Two lines below the reference point: the second one's length is written as
      // the one its far end was built from, not as its span in 4-byte arithmetic
      // (120.41 would come back as 120.40999 and move that end).
      {" RETTA\n -49.56 -91.15 0.29141 181.72648 -1\n RETTA\n 83.27677 11.73 -4.51277 120.41 -1\n", -49.56f,
       -91.15f, 0.29141f},
  };
  for (const auto& c : cases) {
    clear_all();
    for (int l = 1; l <= 4; ++l) DATAB.NNODI(l) = 20;
    ASSERT_TRUE(letta(testa + c.elementi + " END\n")) << c.elementi << ultimo_messaggio();
    const REC_GUIDA* G = VETTINI_GUIDA(1);
    ASSERT_NE(G, nullptr);
    EXPECT_EQ(DATAB.XM(3, 1), c.x) << c.elementi;
    EXPECT_EQ(DATAB.YM(3, 1), c.y) << c.elementi;
    const REC_TRATTO* O = G->TRATTO_ORIG;
    if (O->TIPO == TIPO_RETTA)
      EXPECT_EQ(O->TAN1, c.angolo) << c.elementi;
    else
      EXPECT_EQ(O->INDICE > 0 ? O->FI1 : O->FI2, c.angolo) << c.elementi;
    const std::string valori = valori_guide(1);
    const std::string prima = scritta();
    via_le_guide();
    ASSERT_TRUE(letta(prima)) << prima << ultimo_messaggio();
    EXPECT_EQ(valori_guide(1), valori) << prima;

    EXPECT_EQ(scritta(), prima);
  }
}

// Generated guides of 2 to 5 lines and arcs, with reals of 0 to 7 decimals: the first
// read of each, saved, read and saved again, gives the same bytes and holds the same
// values. Four kinds: every element below the reference point; every element above
// it; the first above, the others on either side; four lines whose far ends lie
// within 128 mm of the reference point.
TEST_F(SezioneGuide, GeneratedGuidesReadBackAsThemselves) {
  std::mt19937 g(61);
  // A size has two decimals at least, so that none is written as zero.
  auto reale = [&](double lo, double hi) {
    const double v = std::uniform_real_distribution<double>(lo, hi)(g);
    char b[48];
    std::snprintf(b, sizeof b, " %.*f", int(g() % 8) | (lo > 0 ? 2 : 0), v);
    return std::string(b);
  };
  auto elemento = [&](int lato) {
    if (g() % 2)
      return " RETTA\n" + reale(-200, 200) + reale(-200, 200) + reale(-7, 7) + reale(0.01, 300) + ' ' +
             std::to_string(lato) + "\n";
    return " ARCO\n" + reale(-200, 200) + reale(-200, 200) + reale(-7, 7) + reale(-7, 7) + reale(0.01, 6.28) +
           reale(0.5, 300) + (g() % 2 ? " 1 " : " -1 ") + std::to_string(lato) + "\n";
  };
  // A line of a length between LO and HI, its length held as the first read holds it.
  auto retta = [&](double lo, double hi, int lato, double& lunga) {
    const std::string l = reale(lo, hi);
    lunga = std::strtod(l.c_str(), nullptr);
    return " RETTA\n" + reale(-200, 200) + reale(-200, 200) + reale(-7, 7) + l + ' ' + std::to_string(lato) + "\n";
  };
  const char* const tipo[] = {"all below", "all above", "first above, then mixed", "four lines out to 128 mm"};
  for (int k = 0; k < 4; ++k) {
    int falliti = 0;
    std::string primo;
    for (int n = 0; n < 300; ++n) {
      std::string testo = " LIVEL\n 1\n GUIDA\n 0\n NODO RIFERIMENTO\n 3\n";
      if (k == 3) {
        // On each side a line of 16 to 32 mm from the reference point, then one out to
        // 64 to 128 mm from it: there a length given as its span in 4-byte arithmetic
        // comes back a step off and moves the far end.
        double sopra = 0, sotto = 0, altra = 0;
        testo += retta(16, 32, 1, sopra);
        testo += retta(64 - sopra, 128 - sopra, 1, altra);
        testo += retta(16, 32, -1, sotto);
        testo += retta(64 - sotto, 128 - sotto, -1, altra);
      } else {
        testo += elemento(k == 0 ? -1 : 1);
        const int elementi = 2 + int(g() % 4);
        for (int e = 1; e < elementi; ++e) testo += elemento(k == 0 ? -1 : k == 1 ? 1 : (g() % 2 ? 1 : -1));
      }
      testo += " END\n";
      clear_all();
      for (int l = 1; l <= 4; ++l) DATAB.NNODI(l) = 20;
      ASSERT_TRUE(letta(testo)) << testo << ultimo_messaggio();
      const std::string valori = valori_guide(1), prima = scritta();
      via_le_guide();
      ASSERT_TRUE(letta(prima)) << prima << ultimo_messaggio();
      if (valori_guide(1) != valori || scritta() != prima) {
        if (falliti++ == 0) primo = testo;
      }
    }
    EXPECT_EQ(falliti, 0) << tipo[k] << ", of 300; the first:\n" << primo;
  }
}

// Guides built as the guide commands build them, a segment at a time next to either
// end of a first line above the reference point: the first save, read, holds what was
// built and writes the same section again. Two kinds: lines and arcs of any size; and
// four lines, on each side one of 16 to 32 mm from the reference point and then one
// out to 64 to 128 mm from it, where a line's length given as its span in 4-byte
// arithmetic (its far end less its joint) comes back a step off and moves its far end
// (about one such line in thirty-five).
TEST_F(SezioneGuide, BuiltGuidesReadBackAsThemselves) {
  std::mt19937 g(16);
  auto reale = [&](double lo, double hi) {
    char b[48];
    std::snprintf(b, sizeof b, "%.*f", 2 + int(g() % 4), std::uniform_real_distribution<double>(lo, hi)(g));
    return std::strtof(b, nullptr);
  };
  for (const bool quattro_rette : {false, true}) {
    int falliti = 0;
    for (int n = 0; n < 300; ++n) {
      clear_all();
      DATAB.LIVELLO = 1;
      DATAB.NNODI(1) = 20;
      if (quattro_rette) {
        const float sopra = reale(16, 32), sotto = reale(16, 32);
        prima_retta(reale(-200, 200), reale(-200, 200), reale(0, 6.28), sopra);
        aggiungi_retta(reale(64 - sopra, 128 - sopra), 1);
        aggiungi_retta(sotto, -1);
        aggiungi_retta(reale(64 - sotto, 128 - sotto), -1);
      } else {
        prima_retta(reale(-200, 200), reale(-200, 200), reale(0, 6.28), reale(0.01, 300));
        for (int e = 1 + int(g() % 4); e > 0; --e) {
          const int lato = g() % 2 ? 1 : -1;
          if (g() % 2)
            aggiungi_retta(reale(0.01, 300), lato);
          else
            aggiungi_arco(reale(0.5, 300), reale(0.01, 6.28), g() % 2 ? 1 : -1, lato);
        }
      }
      const std::string valori = valori_guide(1), prima = scritta();
      via_le_guide();
      ASSERT_TRUE(letta(prima)) << prima << ultimo_messaggio();
      if (valori_guide(1) != valori || scritta() != prima) ++falliti;
    }
    EXPECT_EQ(falliti, 0) << (quattro_rette ? "four lines out to 128 mm" : "lines and arcs") << ", of 300";
  }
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
      // A real its field cannot write back.
      {testa + " RETTA\n 123456789 0 0 10 1\n", " ERRORE NEL FILE DI INPUT ALLA RIGA            8"},
      {testa + " ARCO\n 0 0 0 0 1 -1.0E9 1 1\n", " ERRORE NEL FILE DI INPUT ALLA RIGA            8"},
      {" LIVEL\n 1\n GUIDA\n 0\n NODO RIFERIMENTO\n 21\n", " ERRORE ALLA RIGA            6   : NODO RIFERIMENTO NON CORRETTO"},
      {" LIVEL\n 1\n GUIDA\n 0\n NODO RIFERIMENTO\n 0\n", " ERRORE ALLA RIGA            6   : NODO RIFERIMENTO NON CORRETTO"},
      {" LIVEL\n 1\n GUIDA\n 0\n RETTA\n 0 0 0 10 1\n", " ERRORE ALLA RIGA            6   : NODO RIFERIMENTO NON DEFINITO"},
      {testa + " END\n", " ERRORE ALLA RIGA            7   : GUIDA SENZA ELEMENTI"},
      {testa, " ERRORE ALLA RIGA            6   : GUIDA SENZA ELEMENTI"},
      // A segment above the reference point after the first one below it, which would
      // move the origin: its writer never gives one. The line told is its data line.
      {testa + " ARCO\n 10 0 1 2 1 20 1 -1\n RETTA\n 10 0 0 5 1\n", " ERRORE NEL FILE DI INPUT ALLA RIGA           10"},
      {testa + " RETTA\n 0 0 0.1234567 5 -1\n RETTA\n 0 0 0 2.5 -1\n ARCO\n 0 0 0 0 0.5 7.7777777 -1 1\n",
       " ERRORE NEL FILE DI INPUT ALLA RIGA           12"},
      {testa + " RETTA\n 1 1 0 3 1\n END\n GUIDA\n 0\n NODO RIFERIMENTO\n 4\n ARCO\n 10 0 1 2 1 20 1 -1\n RETTA\n"
               " 10 0 0 5 1\n GUIDA\n 0\n NODO RIFERIMENTO\n 5\n RETTA\n 1 1 0 3 1\n",
       " ERRORE NEL FILE DI INPUT ALLA RIGA           17"},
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
