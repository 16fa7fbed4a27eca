// The solution files and the first-step dump, read back by independent readers and
// compared with lines typed from their layout.
#include "app/fileio.h"
#include "cfx.h"
#include "kinetostatics/intesta.h"
#include "kinetostatics/stsol.h"
#include "platform/format.h"

using namespace cfx;

namespace {

using FileSoluzione = Cin;

void apri() {
  int e1 = 0, e2 = 0;
  JOPEN(U_SOL1, "sol1.dat", "SEQUENTIAL", "FORMATTED", "UNKNOWN", e1, "test");
  JOPEN(U_SOL, "sol.dat", "SEQUENTIAL", "FORMATTED", "UNKNOWN", e2, "test");
  ASSERT_EQ(e1, 0);
  ASSERT_EQ(e2, 0);
}
void chiudi() {
  JCLOSE(U_SOL1, "test");
  JCLOSE(U_SOL, "test");
}

TEST_F(FileSoluzione, OneStepOfBothFilesInTheirLayout) {
  // ST_SOL reads the values from column NINC + 1, here 101. One hundred unknowns also give the
  // first number too wide for the two-character field of sol.dat.
  INCOGNITE.NINC = 100;
  for (int u = 1; u <= 100; ++u) KINSYS.JAC(u, 101) = 0.0;
  KINSYS.JAC(1, 101) = 1.25;
  KINSYS.JAC(2, 101) = -1234.5;
  KINSYS.JAC(3, 101) = 0.1;
  KINSYS.JAC(100, 101) = 1.0e-20;
  TEMPO = 0.125f;
  apri();
  ASSERT_TRUE(ST_SOL());
  chiudi();
  const auto s = lines("sol.dat");
  // Three heading records (title, time, blank) and then one record for each of the 100 unknowns.
  ASSERT_EQ(s.size(), 103u);
  EXPECT_EQ(s[0], "  VETTORE SOLUZIONI ");
  EXPECT_EQ(s[1], " tempo:      0.125");
  EXPECT_EQ(s[2], "");
  EXPECT_EQ(s[3], " incognita n.  1      valore=     0.1250000000D+01");
  EXPECT_EQ(s[4], " incognita n.  2      valore=    -0.1234500000D+04");
  EXPECT_EQ(s[5], " incognita n.  3      valore=     0.1000000000D+00");
  EXPECT_EQ(s[6], " incognita n.  4      valore=     0.0000000000D+00");
  // Index 102 is 3 + 99, so unknown 100: its number overflows two positions and turns into
  // asterisks, while the value still prints. 1.0e-20 is 0.1 x 10^-19, hence D-19.
  EXPECT_EQ(s[102], " incognita n. **      valore=     0.1000000000D-19");
  // sol1.dat: 1 + NINC records, each value read back exactly.
  const auto p = sol1(100);
  ASSERT_EQ(p.size(), 1u);
  EXPECT_EQ(lines("sol1.dat").size(), 101u);
  // The time is compared in single precision, like TEMPO. The unknowns below use exact equality,
  // so sol1.dat must carry enough digits to restore a double.
  EXPECT_FLOAT_EQ(float(p[0].t), 0.125f);
  EXPECT_EQ(p[0].x[0], 1.25);
  EXPECT_EQ(p[0].x[1], -1234.5);
  EXPECT_EQ(p[0].x[2], 0.1);
  EXPECT_EQ(p[0].x[99], 1.0e-20);
}

TEST_F(FileSoluzione, NoUnknownsWritesTheTimeAndTheHeadings) {
  INCOGNITE.NINC = 0;
  TEMPO = 1.5f;
  apri();
  ASSERT_TRUE(ST_SOL());
  ASSERT_TRUE(ST_SOL());
  chiudi();
  // The second call appends to the open units: two time records here, twice three heading lines in
  // sol.dat.
  EXPECT_EQ(lines("sol1.dat"), (std::vector<std::string>{" 1.500000", " 1.500000"}));
  EXPECT_EQ(lines("sol.dat").size(), 6u);
}

TEST_F(FileSoluzione, AWriteFailureClosesBothFilesAndSaysWhichFile) {
  INCOGNITE.NINC = 1;
  KINSYS.JAC(1, 2) = 3.0;
  int e = 0;
  JOPEN(U_SOL1, "sol1.dat", "SEQUENTIAL", "FORMATTED", "UNKNOWN", e, "test");
  // sol.dat is not connected: its first write fails.
  EXPECT_FALSE(ST_SOL());
  fio::UnitInfo info;
  fio::inquire_unit(U_SOL1, info);
  // The test never closes U_SOL1, so only ST_SOL can have done it on its failure path.
  EXPECT_FALSE(info.opened);
}

TEST_F(FileSoluzione, FirstStepDumpRecordsAndAsterisks) {
  const int n = 99;
  INCOGNITE.NINC = n;
  for (int i = 1; i <= n; ++i) {
    INCOGNITE.TYPEEQ(i) = " riga";
    for (int c = 1; c <= n + 1; ++c) KINSYS.JAC(i, c) = 0.0;
  }
  KINSYS.JAC(1, 1) = 100000.0;
  KINSYS.JAC(1, 2) = -1.5;
  APRI_EQUA();
  SCRIVI_TJAC();
  EXPECT_EQ(lines("Equa.tmp"), (std::vector<std::string>{" Nome delle equazioni"}));
  const auto t = lines("tjac.Tmp");
  // The names are EQUAZIONI, 99 unknowns and TERMINI NOTI. A record holds 100 of them, so the last
  // one moves to the second.
  ASSERT_EQ(t.size(), 2u + 99u);  // 101 names on two records, every row on one
  EXPECT_EQ(t[0].size(), 10u + 100u * 19u);
  EXPECT_EQ(t[0].substr(0, 29), "           EQUAZIONI ;       ");
  EXPECT_EQ(t[1], "          " + std::string("  TERMINI NOTI ;   "));
  EXPECT_EQ(t[2].size(), 25u + 100u * 19u);
  // 100000.000 needs ten characters in a field of nine, hence the asterisks. Each column takes 19:
  // three blanks, the number, a semicolon, six blanks.
  EXPECT_EQ(t[2].substr(0, 25 + 38), " riga                       *********;            -1.500;      ");
  // From 100 unknowns on a row takes two records.
  INCOGNITE.NINC = 100;
  INCOGNITE.TYPEEQ(100) = " riga";
  // Column 101 and row 100 enter the matrix only now, so they are cleared before the dump reads
  // them.
  for (int i = 1; i <= 100; ++i) KINSYS.JAC(i, 101) = KINSYS.JAC(100, i) = 0.0;
  APRI_EQUA();
  SCRIVI_TJAC();
  // Each row now has 101 values, one more than a record holds. The count also shows that the
  // second dump replaces the first; appended, it would be 303.
  EXPECT_EQ(lines("tjac.Tmp").size(), 2u + 200u);
}

TEST(Formato, DoubleFieldsAndTheirFreeForm) {
  EXPECT_EQ(fio::fmt_d(1.25, 20, 10), "    0.1250000000D+01");
  EXPECT_EQ(fio::fmt_d(-1234.5, 20, 10), "   -0.1234500000D+04");
  EXPECT_EQ(fio::fmt_d(0.0, 20, 10), "    0.0000000000D+00");
  // A three-digit exponent takes the place of the letter D.
  EXPECT_EQ(fio::fmt_d(1.0e150, 20, 10), "    0.1000000000+151");
  // With its leading zero the number needs 17 characters, so in a field of 16 the zero is dropped.
  EXPECT_EQ(fio::fmt_d(-1.0, 16, 10), "-.1000000000D+01");
  for (double v : {0.1, -1234.5, 1.0 / 3.0, 6.02214076e23, -2.5e-300, 0.0})
    EXPECT_EQ(std::stod(fio::list_double(v)), v) << fio::list_double(v);
  char b[32];
  // The put functions return the length written, and the string is built from that length.
  EXPECT_EQ(std::string(b, std::size_t(fio::put_f(b, 100000.0, 9, 3))), "*********");
  EXPECT_EQ(std::string(b, std::size_t(fio::put_i(b, 100, 2))), "**");
  EXPECT_EQ(std::string(b, std::size_t(fio::put_list_real(b, 1.0e-5f))), fio::list_real(1.0e-5f));
  EXPECT_EQ(std::string(b, std::size_t(fio::put_list_real(b, 12.5f))), fio::list_real(12.5f));
}

}  // namespace
