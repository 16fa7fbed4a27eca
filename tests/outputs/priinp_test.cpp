// The motion-law report: the driver table, segment rows with their lift in degrees,
// the current position of constant-law drivers, and the page breaks between blocks.
#include <algorithm>
#include <cmath>

#include "outputs/report/priinp.h"
#include "platform/units.h"
#include "report_fixture.h"

using rfx::bl;

namespace {

class Leggi : public rfx::Report {
 protected:
  std::vector<std::string> report() {
    // The unit is closed again before spool reads the file, so that buffered lines are on disk.
    fio::open(2, NOMESTAM.str(), "SEQUENTIAL", "FORMATTED", "UNKNOWN");
    PRIINP(2);
    fio::close(2);
    return spool();
  }
  // The match is on the whole line, so column widths and trailing blanks count.
  static bool ha(const std::vector<std::string>& l, const std::string& s) {
    const bool ok = std::find(l.begin(), l.end(), s) != l.end();
    return ok;
  }
};

}  // namespace

TEST_F(Leggi, SegmentRowsOfARotaryDriver) {
  quadrilatero();
  LEGINP.ISOTTP(1, 1) = 1;
  LEGINP.NTRAT(1, 1) = 2;
  LEGINP.TCICLO(1, 1) = 1.0f;
  LEGINP.TEFG(1, 1, 1) = 0.5f;
  // The lift is stored in radians and printed in degrees: pi / 2 appears as 90.000.
  LEGINP.HF(1, 1, 1) = float(M_PI / 2);
  LEGINP.ISOTTPT(1, 1, 1) = 6;
  LEGINP.DAL(1, 1, 1, 1) = 0.25f;
  LEGINP.DAL(2, 1, 1, 1) = 0.5f;
  LEGINP.DAL(3, 1, 1, 1) = 9.0f;  // not a parameter of a cubic: not listed
  LEGINP.TEFG(2, 1, 1) = 1.0f;
  // Law 7 lists three parameters where the cubic lists two. None is set here, so they print as
  // 0.000.
  LEGINP.ISOTTPT(2, 1, 1) = 7;
  const auto l = report();
  EXPECT_TRUE(ha(l, "  LIVELLO N^            1SONO DEFINITE            1 LEGGI DI MOTO "));
  EXPECT_TRUE(ha(l, " PASSO  =    0.00000 [sec] "));
  EXPECT_TRUE(ha(l, "   1     0    1    1        0.0000     0.0000      0.0000      1.0000      1"));
  EXPECT_TRUE(ha(l, "     MOTO VARIO DEFINITO IN            2 TRATTI"));
  EXPECT_TRUE(ha(l, bl(9) + " TEMPO DI CICLO    =     1.0000 [ sec ]"));
  EXPECT_TRUE(ha(l, "    1      0.500      90.000  6 cubica" + bl(17 + 2) + "  0.250  0.500"));
  EXPECT_TRUE(ha(l, "    2      1.000       0.000  7 legge 3 4 5" + bl(12 + 2) + "  0.000  0.000  0.000"));
  EXPECT_TRUE(ha(l, "     ASTA RUOTANTE ( MANOVELLA )"));
  EXPECT_TRUE(ha(l, "         [ sec ]   [ gradi ] "));
}

TEST_F(Leggi, ConstantLawShowsTheCurrentAngleWithinZeroAnd360) {
  // The driver vector runs from 0,0 to -1,-1. Its angle of -135 degrees is brought into 0..360 as
  // 225, and its length is the square root of 2, printed as 1.414.
  fx::nodes({{0, 0, 1}, {-1, -1, 4, 1}});
  fx::driver(1, 1, 2);
  DATAC.NUMVET = 1;
  DATAC.MATEST(1, 1) = 1;
  DATAC.MATEST(2, 1) = 2;
  LEGINP.NVET(1, 1) = 1;
  LEGINP.ISOTTP(1, 1) = 4;
  // This travel is already in degrees and prints unchanged as 360.000, unlike the segment lifts in
  // HF.
  LEGINP.DAL(1, 4, 1, 1) = 360.0f;
  LEGINP.DAL(2, 4, 1, 1) = 2.0f;
  LEGINP.DAL(3, 4, 1, 1) = 3.0f;
  const auto l = report();
  EXPECT_TRUE(ha(l, "     CICLO CON INIZIO E FINE CORSA AD ACCELERAZIONE COSTANTE"));
  EXPECT_TRUE(ha(l, bl(17) + "    CORSA TOTALE               =    360.000 [ gradi ] "));
  EXPECT_TRUE(ha(l, bl(17) + "    ACCELERAZIONE              =      2.000 [ rad/sec**2 ]"));
  EXPECT_TRUE(ha(l, bl(17) + "    VELOCITA\"                  =      3.000 [ rad / sec ]"));
  EXPECT_TRUE(ha(l, bl(17) + "    ANGOLO POS. ATTUALE AZION. =    225.000 [ gradi ] "));
  // Constant velocity of a linear driver: no acceleration line, the length now.
  LEGINP.ITIPO(1, 1) = 2;
  // DAL is not set again: the velocity 3.000 printed for law 3 comes from the same values as for
  // law 4, now in mm / sec.
  LEGINP.ISOTTP(1, 1) = 3;
  const auto m = report();
  // The caption is padded with blanks to 46 columns, and an exact match needs them.
  EXPECT_TRUE(ha(m, fio::fmt_a("    CICLO CON VELOCITA' COSTANTE  ", 46)));
  EXPECT_EQ(std::count_if(m.begin(), m.end(), [](const std::string& s) { return s.find("ACCELERAZIONE") != s.npos; }), 0);
  EXPECT_TRUE(ha(m, bl(17) + "    LUNGH. POS. ATTUALE AZION. =      1.414 [ mm ] "));
  EXPECT_TRUE(ha(m, bl(17) + "    VELOCITA\"                  =      3.000 [ mm / sec ]"));
}

TEST_F(Leggi, ThirtySegmentsStartANewPage) {
  quadrilatero();
  LEGINP.ISOTTP(1, 1) = 1;
  // The driver's block takes 10 lines plus one for each segment, after 17 lines already on the
  // page. A total of 55 still fits, so 28 segments (17 + 38) stay on the page and 29 (17 + 39 =
  // 56) start a new one.
  LEGINP.NTRAT(1, 1) = 30;  // 17 + 40 lines: over the page
  auto l = report();
  EXPECT_EQ(std::count(l.begin(), l.end(), " \f    "), 1);
  LEGINP.NTRAT(1, 1) = 29;  // 17 + 39 = 56: still over
  l = report();
  EXPECT_EQ(std::count(l.begin(), l.end(), " \f    "), 1);
  LEGINP.NTRAT(1, 1) = 28;
  l = report();
  EXPECT_EQ(std::count(l.begin(), l.end(), " \f    "), 0);
  // A law file: its name after the text.
  LEGINP.ISOTTP(1, 1) = 2;
  LEGINP.FILEIN(1, 1) = "legge.dat";
  l = report();
  // The name fills a field of 50 columns: 9 characters and 41 blanks.
  EXPECT_TRUE(ha(l, "     MOTO VARIO LETTO DAL FILE : legge.dat" + bl(41)));
}
