// The gear section of the mechanism file and the gear copy file: lines byte for byte
// against the layout, round trips, free forms, refusals that keep the mechanism.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "../common/tempdir.h"
#include "app/scratch.h"
#include "app/shell.h"
#include "files/vrlread.h"
#include "files/vrlwrite.h"
#include "gear_fx.h"
#include "gears/gearfile.h"
#include "platform/units.h"

using namespace gfx8;
namespace fs = std::filesystem;

namespace {

// Checks the two text forms of the gear lists: the section of the mechanism file, written by
// SALVA_INGR and read by LEGGI_INGR, and the copy file of one level, handled by SALVA_INGR2 and
// LEGGI_INGR2. Lists are built with gear() or read from typed text, then written, read again and
// compared through dump() or byte for byte. The section's writer puts a title line first while the
// reader is given the text after it, so round trips cut that line off. LEGGI_INGR2 depends on
// NINGROLD as well: with 0 it restores nothing, so the tests set it before the call.
std::string slurp(const fs::path& name) {
  std::ifstream f(name, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}
// Binary mode keeps line ends as typed, so the \r\n in one of the tests reaches the reader
// unchanged.
void spit(const std::string& name, const std::string& text) {
  std::ofstream f(name, std::ios::binary);
  f << text;
}

const std::string STELLE = "!*******************************************\n";
const std::string CAPTION =
    "!INGRANAGGIO       TIPO         K1              K2             K3             N1    N2    N3    N4  SCELTA\n";
const std::string RDP_HEAD =
    " RDP\n\n! ------------------------------------------\n!  NUMRDP    TIPO     K      NODO1    NODO2 \n"
    "! ------------------------------------------\n";

// The belt of radii 40 and 20 between the links ending at 3 and 6, typed from the
// layout: gear line 5X I2 12X I2 (4X G12.5)x3 4X (3X I3)x5; element lines 5X I2 5X
// A1 4X G12.5 4X I3 5X I3.
const std::string CINGHIA = "\n" + STELLE + "LIVELLO\n 1\n\n" + STELLE + " INGRANAGGIO\n\n" + CAPTION + "\n" +
                            "      1             2      40.000          20.000          0.0000          "
                            "   3     6     0     5     0\n" +
                            RDP_HEAD +
                            "      1     R      40.000          3       2\n"
                            "      2     R     -20.000          6       5\n";

class FileIngr : public ::testing::Test {
 protected:
  fs::path dir, old;
  void SetUp() override {
    clear_all();
    fio::close_all();
    old = fs::current_path();
    dir = test_common::enter_temp_dir("varlo_gearfile_");
    INIT_SCRATCH_NAMES();
    // The reader refuses nodes above NNODI. With 300 on each level the tests can name nodes
    // without placing them, and 301 is the first number refused.
    for (int l = 1; l <= 4; ++l) DATAB.NNODI(l) = 300;
  }
  void TearDown() override {
    fio::close_all();
    clear_all();
    test_common::leave_temp_dir(old, dir);
  }
  // The unit is closed before the file is read back, so the text is complete; REPLACE lets one
  // test call this several times and get only the latest section.
  static std::string sezione() {
    fio::open(31, "out.txt", "SEQUENTIAL", "FORMATTED", "REPLACE");
    SALVA_INGR(31);
    fio::close(31);
    return slurp("out.txt");
  }
  static bool leggi(const std::string& testo) {
    spit("in.txt", testo);
    fio::open(32, "in.txt", "SEQUENTIAL", "FORMATTED", "OLD");
    // The result is kept until the unit is closed, so a refused read leaves unit 32 free for the
    // next call too.
    const bool ok = LEGGI_INGR(32);
    fio::close(32);
    return ok;
  }
  // Text of the latest thing shown, or an empty string when nothing has been shown since the last
  // reset.
  static std::string ultimo() {
    const auto& s = platform::script_ui().shown;
    return s.empty() ? "" : s.back().text;
  }
};

TEST_F(FileIngr, TheBeltTypedFromTheLayoutReadsAndWritesBackIdentical) {
  ASSERT_TRUE(leggi(CINGHIA));
  EXPECT_EQ(dump(1), "1:2[R3/2 40;R6/5 -20]");
  EXPECT_EQ(VETT_INGR(1)->NN(4), 5);
  EXPECT_EQ(sezione(), " INGRANAGGI\n" + CINGHIA);
}

TEST_F(FileIngr, NoGearWritesTheTitleOnlyAndReadsNothingUpToGuide) {
  EXPECT_EQ(sezione(), " INGRANAGGI\n");
  spit("in.txt", "\nGUIDE\n LIVEL\n");
  fio::open(32, "in.txt", "SEQUENTIAL", "FORMATTED", "OLD");
  ASSERT_TRUE(LEGGI_INGR(32));
  std::string l;
  ASSERT_EQ(fio::read_line(32, l), 0);
  EXPECT_EQ(l, "GUIDE");  // left for the guide reader
  fio::close(32);
  EXPECT_EQ(NINGR(1), 0);
}

TEST_F(FileIngr, WriteThenReadGivesTheSameListsToFiveDigits) {
  gear(1, {{'R', 3, 2, 30.123456, 30.123456}, {'R', 106, 105, 15.5, 15.5}});
  gear(3, {{'R', 300, 299, 0.012345678, 20}, {'C', 200, 150, -1, 6.2831853}}, 2);
  // gear() adds to the current level, so LIVELLO is moved for the third gear and put back
  // afterwards.
  DATAB.LIVELLO = 3;
  gear(6, {{'R', 3, 2, 123456.7}, {'C', 7, 8, -2.5}, {'R', 9, 8, 1e-7}});
  DATAB.LIVELLO = 1;
  const std::string testo = sezione();
  RESET_GEARS();
  ASSERT_TRUE(leggi(testo.substr(testo.find('\n') + 1)));
  // Five significant digits survive: 30.123456 comes back as 30.123, 0.012345678 as 0.012346 and
  // 123456.7 as 123460.
  EXPECT_EQ(dump(1), "1:1[R3/2 30.123;R106/105 15.5]2:3[R300/299 0.012346;C200/150 -1]");
  EXPECT_EQ(dump(3), "1:6[R3/2 123460;C7/8 -2.5;R9/8 1e-07]");
  const REC_INGR* g = GEAR_NUMERO(2);
  ASSERT_TRUE(g);
  EXPECT_EQ(g->SCELTA, 2);
  EXPECT_DOUBLE_EQ(g->KK(2), 6.2832);
  // NN(1) and NN(2) are the first nodes of the two elements, 300 and 200; NN(4) is the second node
  // of the second element, 150.
  EXPECT_EQ(g->NN(1), 300);
  EXPECT_EQ(g->NN(2), 200);
  EXPECT_EQ(g->NN(4), 150);
  // The values were already cut to five digits by the first write, so the second loses nothing
  // more and gives the same text.
  EXPECT_EQ(sezione(), testo);
}

// Every value of a level's gears, as bytes, to compare a read with the read of its
// own save.
std::string valori_ingr(int L) {
  std::string s;
  auto d = [&](double v) {
    // Adding 0.0 turns -0.0 into 0.0. The two are equal as numbers but differ in their bytes, and
    // it is bytes that are compared.
    v += 0.0;
    s.append(reinterpret_cast<const char*>(&v), sizeof v);
  };
  for (const REC_INGR* G = VETT_INGR(L); G; G = G->SUCC) {
    s += std::to_string(G->NUMERO) + ' ' + std::to_string(G->TIPO) + ' ' + std::to_string(G->SCELTA) + ':';
    for (int k = 1; k <= 3; ++k) d(G->KK(k));
    for (const REC_RDP* P = G->PRIMO_RDP; P; P = P->SUCC) {
      s += std::to_string(P->NUMRDP) + P->TIPO + std::to_string(P->NODO1) + '/' + std::to_string(P->NODO2);
      d(P->K);
    }
    s += '|';
  }
  return s;
}

TEST_F(FileIngr, ARealIsHeldAsItsFieldWritesItBack) {
  // A value typed with more digits than the five of the written fields is held as
  // those five give it back, in the section and in the copy file alike.
  struct Caso {
    const char* testo;
    double tenuto;
  };
  // Rounding to five digits makes 123456.78 into 123460 and carries 99999.5 up to 100000. D is
  // accepted as an exponent letter, like E.
  const Caso casi[] = {
      {"20.00004", 20.0},         {"1.2345678", 1.2346},       {"-0.099999996", -0.1},
      {"123456.78", 123460.0},    {"99999.5", 100000.0},       {"7.654321e-120", 7.6543e-120},
      {"-4.4444444D+150", -4.4444e150},
  };
  for (const Caso& c : casi) {
    // Each value starts from empty tables, and the node counts are set again because the reader
    // checks against them.
    clear_all();
    for (int l = 1; l <= 4; ++l) DATAB.NNODI(l) = 300;
    const std::string k = c.testo;
    // The same text stands in the three K fields and in both elements, so each of these places
    // must round alike.
    ASSERT_TRUE(leggi("LIVELLO\n 1\n INGRANAGGIO\n 1 1 " + k + " " + k + " " + k + " 3 6 0 5 0\n RDP\n 1 R " + k +
                      " 3 2\n 2 C " + k + " 6 5\n"))
        << k << ultimo();
    const REC_INGR* g = VETT_INGR(1);
    ASSERT_TRUE(g);
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(g->KK(i), c.tenuto) << k;
    EXPECT_EQ(g->PRIMO_RDP->K, c.tenuto) << k;
    EXPECT_EQ(g->ULTIMO_RDP->K, c.tenuto) << k;
    // Taken before the save, to be compared with the lists that come back from it.
    const std::string valori = valori_ingr(1);
    const std::string testo = sezione();
    RESET_GEARS();
    ASSERT_TRUE(leggi(testo.substr(testo.find('\n') + 1))) << testo;
    EXPECT_EQ(valori_ingr(1), valori) << testo;
    EXPECT_EQ(sezione(), testo);
    // The copy file of the level, in its exponent form.
    DATAB.LIVELLO = 1;
    ASSERT_TRUE(SALVA_INGR2());
    const std::string copia = slurp(NOME_INGR());
    // Without a count above 0 LEGGI_INGR2 would not open the file. It replaces the gears still on
    // the level, so no reset is needed before it.
    NINGROLD = NINGR;
    ASSERT_TRUE(LEGGI_INGR2()) << copia;
    EXPECT_EQ(valori_ingr(1), valori) << copia;
    ASSERT_TRUE(SALVA_INGR2());
    EXPECT_EQ(slurp(NOME_INGR()), copia);
  }
  // Typed in the copy file's own form, the value is held as that form gives it back.
  clear_all();
  for (int l = 1; l <= 4; ++l) DATAB.NNODI(l) = 300;
  DATAB.LIVELLO = 1;
  // 0.2000004E+02 is 20.00004; to five digits it is 20, and 30.000049 is 30.
  spit(NOME_INGR(), " INGRANAGGIO\n 1 1 0.2000004E+02 15 0 3 6 0 5 0\n RDP\n 1 R 30.000049 3 2\n 2 R 15 6 5\n");
  NINGROLD(1) = 1;
  ASSERT_TRUE(LEGGI_INGR2()) << ultimo();
  EXPECT_EQ(VETT_INGR(1)->KK(1), 20.0);
  EXPECT_EQ(VETT_INGR(1)->PRIMO_RDP->K, 30.0);
}

TEST_F(FileIngr, FreeFormsLevelsOutOfOrderLowerCaseKeywordsAndComments) {
  // The text mixes lower-case keywords, blanks inside keywords, commas between fields, a \r\n line
  // end, remarks after an exclamation mark, and level 2 ahead of level 1. GUIDE ends the section.
  const std::string testo =
      "livello ! the second level first\n 2\n ingran aggio\n 1 1 30 15 0 3 6 0 5 0 ! a comment\n"
      " r d p\n 1 r 30 3 2\n 2,R,15,6,5\n"
      "LIVELLO\n1\n INGRANAGGIO\n 1 4 40 20 0 3 6 0 5 0\n RDP\n 1 R 40 3 2\n 2 R -20 6 5\r\n"
      " INGRANAGGIO\n 2 2 40 20 0 4 7 0 6 0\n RDP\n 1 R 40 4 3\n 2 R -20 7 6\nGUIDE\n";
  ASSERT_TRUE(leggi(testo));
  EXPECT_EQ(dump(2), "1:1[R3/2 30;R6/5 15]");
  EXPECT_EQ(dump(1), "1:4[R3/2 40;R6/5 -20]2:2[R4/3 40;R7/6 -20]");
}

TEST_F(FileIngr, BadSectionsAreRefusedWithTheLineNumber) {
  const std::string gear1 = " INGRANAGGIO\n 1 1 30 15 0 3 6 0 5 0\n RDP\n 1 R 30 3 2\n 2 R 15 6 5\n";
  std::string trenta = "LIVELLO\n 1\n";
  for (int g = 1; g <= 31; ++g)
    trenta += " INGRANAGGIO\n " + std::to_string(g) + " 1 30 15 0 3 6 0 5 0\n RDP\n 1 R 30 3 2\n 2 R 15 6 5\n";
  struct Caso {
    std::string testo, messaggio;
  };
  const Caso casi[] = {
      {"LIVELLO\n 7\n", " ERRORE ALLA RIGA            2 : LIVELLO NON CORRETTO"},
      {trenta, " ERRORE NEL FILE DI INPUT ALLA RIGA          154"},
      {"LIVELLO\n 1\n" + gear1 + " INGRANAGGIO\n 3 1 30 15 0 3 6 0 5 0\n",
       " ERRORE NEL FILE DI INPUT ALLA RIGA            9"},
      {"LIVELLO\n 1\n INGRANAGGIO\n 1 1 30 15 0 3 6 0 5 0\n RDP\n 1 R 30 3 2\n 3 R 15 6 5\n",
       " ERRORE NEL FILE DI INPUT ALLA RIGA            7"},
      {"LIVELLO\n 1\n INGRANAGGIO\n 1 1 30 15 0 3 6 0 5 0\n RDP\n 1 R 30 3 2\n 2 R 15 301 5\n",
       " ERRORE NEL FILE DI INPUT ALLA RIGA            7"},
      {"LIVELLO\n 1\n INGRANAGGIO\n 1 1 30 15 0 3 6 0 5 0\n 1 R 30 3 2\n",
       " ERRORE NEL FILE DI INPUT ALLA RIGA            5"},
      {"LIVELLO\n 1\n INGRANAGGIO\n 1 7 30 15 0 3 6 0 5 0\n", " ERRORE NEL FILE DI INPUT ALLA RIGA            4"},
      {"LIVELLO\n 1\n INGRANAGGIO\n 1 1 30 15 0 3 6 0 5 0\n RDP\n 1 X 30 3 2\n",
       " ERRORE NEL FILE DI INPUT ALLA RIGA            6"},
      {"LIVELLO\n 1\n INGRANAGGIO\n 1 1 30 15 0 3 6 0 5 0\n RDP\n 1 R 30 1 0\n",
       " ERRORE NEL FILE DI INPUT ALLA RIGA            6"},
      {"LIVELLO\n 1\n INGRANAGGIO\n 1 1 30 15 0 3 6 0 5 0\n RDP\n 1 R 30 3 2\nGUIDE\n",
       " ERRORE ALLA RIGA            7 : RDP NON DEFINITA"},
      {"LIVELLO\n 1\n RDP\n", " ERRORE ALLA RIGA            3 :INGRANAGGIO NON DEFINITO"},
      {" 1 1 30 15 0 3 6 0 5 0\n", " ERRORE ALLA RIGA            1 :INGRANAGGIO NON DEFINITO"},
      {"LIVELLO\n 1\n" + gear1 + "LIVELLO\n 1\n", " ERRORE ALLA RIGA            9 : LIVELLO NON CORRETTO"},
      // A line longer than a line may be, even a comment.
      {"LIVELLO\n 1\n" + gear1 + std::string(fio::MAX_LINE + 1, '1') + "\n",
       " ERRORE NEL FILE DI INPUT ALLA RIGA            8"},
      {"LIVELLO\n 1\n!" + std::string(fio::MAX_LINE, ' ') + "\n", " ERRORE NEL FILE DI INPUT ALLA RIGA            3"},
  };
  for (const Caso& c : casi) {
    // Clearing also empties the list of messages, so ultimo() can only return the one from this
    // case.
    clear_all();
    for (int l = 1; l <= 4; ++l) DATAB.NNODI(l) = 300;
    EXPECT_FALSE(leggi(c.testo)) << c.testo;
    EXPECT_EQ(ultimo(), c.messaggio) << c.testo;
  }
  // A failed read through the mechanism reader keeps the mechanism there before.
  clear_all();
  const std::string corpo = slurp(fs::path(VARLO_FIXTURES) / "quadrilatero.vrl");
  spit("buona.vrl", corpo + "LIVELLO\n 1\n INGRANAGGIO\n 1 1 30 15 0 2 4 0 3 0\n RDP\n 1 R 30 2 1\n 2 R 15 4 3\n");
  spit("cattiva.vrl", corpo + "LIVELLO\n 1\n INGRANAGGIO\n 1 1 30 15 0 2 4 0 3 0\n RDP\n 1 R 30 2 1\n 2 R 15 9 3\n");
  ASSERT_TRUE(READC21("buona.vrl", true));
  ASSERT_EQ(dump(1), "1:1[R2/1 30;R4/3 15]");
  EXPECT_FALSE(READC21("cattiva.vrl", true));
  const auto& s = platform::script_ui().shown;
  ASSERT_GE(s.size(), 2u);
  // Two messages are shown: first the one naming the line, then the one naming the file that could
  // not be loaded.
  EXPECT_EQ(s[s.size() - 2].text, " ERRORE NEL FILE DI INPUT ALLA RIGA            7");
  EXPECT_EQ(ultimo(), "Impossibile caricare cattiva.vrl");
  EXPECT_EQ(dump(1), "1:1[R2/1 30;R4/3 15]");
}

TEST_F(FileIngr, MechanismWriteThenReadGivesTheSameGears) {
  const std::string corpo = slurp(fs::path(VARLO_FIXTURES) / "quadrilatero.vrl");
  spit("q.vrl", corpo);
  ASSERT_TRUE(READC21("q.vrl", true));
  gear(2, {{'R', 2, 1, 40}, {'R', 4, 3, -20}});
  gear(3, {{'R', 2, 1, 20, 20}, {'C', 3, 4, -1}}, 1);
  const std::string prima = dump(1);
  ASSERT_TRUE(SALVA_FILE_VRL("w.vrl"));
  // The lists are emptied so that the comparison cannot succeed on gears still in memory.
  RESET_GEARS();
  ASSERT_TRUE(READC21("w.vrl", true));
  EXPECT_EQ(dump(1), prima);
  // dump() does not print SCELTA, so it is checked apart.
  EXPECT_EQ(VETT_LAST(1)->SCELTA, 1);
}

TEST_F(FileIngr, CopyFileKeepsTheLevelsGearsInExponentForm) {
  gear(1, {{'R', 3, 2, 12.5, 12.5}, {'R', 6, 5, 15, 15}});
  gear(3, {{'R', 3, 2, 20, 20}, {'C', 7, 8, -1, 6.2831854820251465}}, 2);
  ASSERT_TRUE(SALVA_INGR2());
  const std::string nome = NOME_INGR();
  EXPECT_EQ(nome, "INGR." + std::to_string(getpid()));
  const std::string testo = slurp(nome);
  // K values are in exponent form here, 12.5 as 0.12500E+02, where the section of the mechanism
  // file has plain numbers.
  EXPECT_EQ(testo.substr(0, testo.find(" RDP")),
            " INGRANAGGIO\n\n" + CAPTION + "\n" +
                "      1             1     0.12500E+02     0.15000E+02     0.00000E+00         3     6     0     5     0\n");
  EXPECT_NE(testo.find("      1     R     0.12500E+02      3       2\n"), std::string::npos);
  EXPECT_NE(testo.find("\n\n INGRANAGGIO\n"), std::string::npos);
  // The file holds the gears of one level and does not say which; LEGGI_INGR2 puts them on the
  // current one.
  EXPECT_EQ(testo.find("LIVELLO"), std::string::npos);
  const std::string prima = dump(1);
  NINGROLD = NINGR;
  RESET_GEARS();
  // Set after the reset, so that the count is 2 whatever RESET_GEARS does to it.
  NINGROLD(1) = 2;
  ASSERT_TRUE(LEGGI_INGR2());
  EXPECT_EQ(dump(1), prima);
  const REC_INGR* r = GEAR_NUMERO(2);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->SCELTA, 2);
  EXPECT_EQ(r->KK(1), 20.0);
  EXPECT_DOUBLE_EQ(r->KK(2), 6.2832);
}

TEST_F(FileIngr, NoGearNoFileAndAnUnreadableFileLeavesTheLevelWithout) {
  // A level without gears is saved with success and without making a file.
  ASSERT_TRUE(SALVA_INGR2());
  EXPECT_FALSE(fs::exists(NOME_INGR()));
  // NINGROLD 0: nothing is restored and no file is looked for.
  gear(1, {{'R', 3, 2, 30}, {'R', 6, 5, 15}});
  ASSERT_TRUE(LEGGI_INGR2());
  EXPECT_EQ(NINGR(1), 0);
  // Gears were there, but the file is gone.
  gear(1, {{'R', 3, 2, 30}, {'R', 6, 5, 15}});
  // A count of 1 says that a gear was saved, so the absent file is an error here, unlike with 0
  // above. The gear in memory is dropped all the same.
  NINGROLD(1) = 1;
  EXPECT_FALSE(LEGGI_INGR2());
  EXPECT_EQ(NINGR(1), 0);
  EXPECT_EQ(ultimo(), " ERRORE NELLA LETTURA DEL FILE `" + NOME_INGR() + "`\nIL LIVELLO RESTA SENZA INGRANAGGI");
  // A malformed file: its message, then the level without gears.
  spit(NOME_INGR(), " INGRANAGGIO\n 1 1 30 15 0 3 6 0 5 0\n RDP\n 1 R 30 3 2\n 2 Q 15 6 5\n");
  EXPECT_FALSE(LEGGI_INGR2());
  EXPECT_EQ(NINGR(1), 0);
  EXPECT_EQ(VETT_INGR(1), nullptr);
  const auto& s = platform::script_ui().shown;
  ASSERT_GE(s.size(), 2u);
  EXPECT_EQ(s[s.size() - 2].text, " ERRORE NEL FILE DI INPUT ALLA RIGA            5");
}

TEST_F(FileIngr, TwoRunsInOneDirectoryKeepTheirOwnCopyFiles) {
  gear(1, {{'R', 3, 2, 30}, {'R', 6, 5, 15}});
  ASSERT_TRUE(SALVA_INGR2());
  const std::string mio = NOME_INGR();
  // The copy file of another process. Its gear is of kind 2, so reading it in place of the own one
  // would show in dump().
  spit("INGR.999999", " INGRANAGGIO\n 1 2 40 20 0 3 6 0 5 0\n RDP\n 1 R 40 3 2\n 2 R -20 6 5\n");
  NINGROLD(1) = 1;
  ASSERT_TRUE(LEGGI_INGR2());
  EXPECT_EQ(dump(1), "1:1[R3/2 30;R6/5 15]");
  // The end of the work deletes the scratch files of its own run only.
  SYS_RM("*." + PID.str());
  EXPECT_FALSE(fs::exists(mio));
  EXPECT_TRUE(fs::exists("INGR.999999"));
}

TEST_F(FileIngr, AnUnwritableCopyFileIsReported) {
  gear(1, {{'R', 3, 2, 30}, {'R', 6, 5, 15}});
  // A directory with the copy file's name makes the open fail. The failure is reported and the
  // gear in memory stays.
  fs::create_directory(NOME_INGR());
  EXPECT_FALSE(SALVA_INGR2());
  EXPECT_EQ(ultimo(), " ERRORE NELL`APERTURA DEL FILE `" + NOME_INGR() + "`");
  EXPECT_EQ(NINGR(1), 1);
}

}  // namespace
