// Writing and reading the mechanism text file against the hand-built four-bar.
#include <gtest/gtest.h>

#include <string>

#include "files/vrlread.h"
#include "files/vrlwrite.h"
#include "platform/format.h"
#include "vrl_fixture.h"

using namespace vrltest;

TEST(NumberField, SixteenCharacterGeneralForm) {
  struct Case {
    double x;
    const char* field;
  } cases[] = {
      {12.5, "     12.5000    "},   {1234567, "    0.123457E+07"}, {123456.7, "     123457.    "},
      {0.05, "    0.500000E-01"},   {-12.5, "    -12.5000    "}, {-0.05, "   -0.500000E-01"},
      {0.1, "    0.100000    "},    {999999.4, "     999999.    "}, {999999.6, "    0.100000E+07"},
      {0.0999999, "    0.999999E-01"},
  };
  for (const Case& c : cases) EXPECT_EQ(fio::fmt_num(c.x), c.field) << c.x;
}

class VrlFile : public VrlTest {};

TEST_F(VrlFile, FourBarMatchesTheHandBuiltFile) {
  build_fourbar();
  ASSERT_TRUE(SALVA_FILE_VRL("quadrilatero.vrl"));
  EXPECT_EQ(slurp("quadrilatero.vrl"), slurp(golden()));
  EXPECT_TRUE(boxes().empty());
  // Only the file itself is left in the folder: the temporary is gone.
  int files = 0;
  for (const auto& e : fs::directory_iterator(".")) files += e.is_regular_file() ? 1 : 0;
  EXPECT_EQ(files, 1);
  // The segment table keeps its shape code.
  EXPECT_EQ(LEGINP.ISOTTPT(1, 1, 1), 3);
}

TEST_F(VrlFile, WriteReadWriteGivesTheSameFile) {
  fs::copy_file(golden(), "in.vrl");
  ASSERT_TRUE(READC21("in.vrl", true));
  EXPECT_EQ(NOME_MECCANISMO.trimmed(), "quadrilatero");
  EXPECT_EQ(TITOLO_LAVORO.trimmed(), "prova di scrittura");
  EXPECT_EQ(DATAB.NNODI(1), 4);
  EXPECT_EQ(DATAB.YM(4, 1), -0.05f);
  EXPECT_EQ(LEGINP.TYPELEG(1, 1, 1), 1);
  EXPECT_EQ(LEGINP.ISOTTPT(1, 1, 1), 3);
  EXPECT_EQ(LEGINP.VI_VF(2, 1, 1, 1), 2.5f);
  EXPECT_EQ(LEGINP.AI_AF(1, 2, 1, 1), -10.0f);
  EXPECT_EQ(MASSE.NELEM(1), 3);
  EXPECT_NEAR(MASSE.XG(2, 1), 0.5f, 1e-5);
  EXPECT_NEAR(MASSE.YG(2, 1), 0.0f, 1e-5);
  EXPECT_EQ(MASSE.MJ(2, 1), 0.0125f);
  const RecTabella& t = DATIFORZE.TABELLA(1, 1);
  EXPECT_EQ(t.NOME.trimmed(), "molla.tab");
  EXPECT_EQ(t.MODO_INTERP, 2);
  EXPECT_EQ(t.MODO_FUORI, 3);
  EXPECT_EQ(t.NULTIMO, 2);
  EXPECT_EQ(t.Y(2), 20.0f);
  EXPECT_TRUE(t.IN_USO);
  ASSERT_TRUE(SALVA_FILE_VRL("out.vrl"));
  EXPECT_EQ(slurp("out.vrl"), slurp(golden()));
  // Reading the same file again gives the same tables.
  ASSERT_TRUE(READC21("out.vrl", true));
  ASSERT_TRUE(SALVA_FILE_VRL("out2.vrl"));
  EXPECT_EQ(slurp("out2.vrl"), slurp(golden()));
}

TEST_F(VrlFile, MechanismWithABlankNameReadsBack) {
  build_fourbar();
  NOME_MECCANISMO = "";  // all blanks, as an imported transfer file may leave it
  ASSERT_TRUE(SALVA_FILE_VRL("senza_nome.vrl"));
  RESET_DATAB();
  ASSERT_TRUE(READC21("senza_nome.vrl", true));
  EXPECT_EQ(DATAB.NNODI(1), 4);
  EXPECT_EQ(TITOLO_LAVORO.trimmed(), "prova di scrittura");
  EXPECT_TRUE(boxes().empty());
}

TEST_F(VrlFile, CarriageReturnLineEndsReadTheSame) {
  std::string crlf;
  for (const auto& l : lines_of(slurp(golden()))) crlf += l + "\r\n";
  spit("crlf.vrl", crlf);
  ASSERT_TRUE(READC21("CRLF.VRL", true));  // any case of the name
  ASSERT_TRUE(SALVA_FILE_VRL("out.vrl"));
  EXPECT_EQ(slurp("out.vrl"), slurp(golden()));
}

TEST_F(VrlFile, OlderFormsAndExtraCaptionsAreRead) {
  std::vector<std::string> v = lines_of(slurp(golden()));
  std::vector<std::string> old;
  for (std::size_t i = 0; i < v.size(); ++i) {
    std::string l = v[i];
    // A segment code without the definition kind, and so without velocity lines.
    if (l.size() > 2 && l.substr(l.size() - 2) == "52") l = l.substr(0, l.size() - 2) + " 3";
    if (l == "@      Vel. iniziale      Vel. finale") {
      ++i;
      continue;
    }
    // A force-count line with the force count alone.
    if (l == std::string(12, ' ') + "  1" + std::string(5, ' ') + "  1") l = std::string(12, ' ') + "  1";
    // Captions of another writer between the steps.
    if (l == "@    No.Cicli") old.push_back("  @ nota aggiunta");
    // No appended sections.
    if (l.empty() && i + 1 < v.size() && v[i + 1].find("Inizio Bitmap") != std::string::npos) break;
    old.push_back(l);
  }
  spit("old.vrl", join(old));
  ASSERT_TRUE(READC21("old.vrl", true));
  EXPECT_EQ(LEGINP.ISOTTPT(1, 1, 1), 3);
  EXPECT_EQ(LEGINP.TYPELEG(1, 1, 1), 0);
  EXPECT_EQ(LEGINP.VI_VF(2, 1, 1, 1), 0.0f);
  EXPECT_EQ(LEGINP.AI_AF(1, 2, 1, 1), -10.0f);  // the shape-12 segment keeps its lines
  EXPECT_EQ(DATIFORZE.TOTFORZE(1), 1);
  EXPECT_EQ(DATIFORZE.NUM_TAB(1), 0);
  EXPECT_EQ(DATIFORZE.TABELLA(1, 1).NULTIMO, 2);
  EXPECT_EQ(DATIFORZE.TABELLA(1, 1).Y(1), 5.0f);
  EXPECT_TRUE(boxes().empty());
}

TEST_F(VrlFile, EmptyAndAbsentLevelsKeepTheFileAligned) {
  build_fourbar();
  DATAB.VERCO(2) = 1;  // present, no nodes, no drivers
  DATAB.NNODI(3) = 7;  // absent: its count is kept, nothing else
  ASSERT_TRUE(SALVA_FILE_VRL("levels.vrl"));
  std::string first = slurp("levels.vrl");
  reset_tables();
  ASSERT_TRUE(READC21("levels.vrl", true));
  EXPECT_EQ(DATAB.VERCO(2), 1);
  EXPECT_EQ(DATAB.NNODI(2), 0);
  EXPECT_EQ(DATAB.NNODI(3), 7);
  EXPECT_EQ(LEGINP.NINP(3), 0);
  ASSERT_TRUE(SALVA_FILE_VRL("again.vrl"));
  EXPECT_EQ(slurp("again.vrl"), first);
}
