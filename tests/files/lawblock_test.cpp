// The law block of file-defined drivers, and saves that must not replace a good file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <array>
#include <string>

#include "files/vrlread.h"
#include "files/vrlwrite.h"
#include "kinematics/kinstate.h"
#include "platform/units.h"
#include "vrl_fixture.h"

using namespace vrltest;

namespace {

// Each row becomes one unformatted record of 16 bytes, four floats. An empty list opens and closes
// the file without writing, which gives a law file of no records. A failed open leaves this helper
// but not the calling test.
void write_law(const std::string& name, const std::vector<std::array<float, 4>>& recs) {
  ASSERT_EQ(fio::open(77, name, "SEQUENTIAL", "UNFORMATTED", "UNKNOWN"), 0);
  for (const auto& r : recs) fio::write_record(77, r.data(), sizeof r);
  fio::close(77);
}

// A missing file and an empty one both give an empty list, so a test that must tell them apart
// also checks that the file exists. Opening as OLD keeps the read from creating the file it looks
// for. Reading stops at the end or at the first record that is not exactly 16 bytes.
std::vector<std::array<float, 4>> read_law(const std::string& name) {
  std::vector<std::array<float, 4>> v;
  if (fio::open(77, name, "SEQUENTIAL", "UNFORMATTED", "OLD") != 0) return v;
  std::array<float, 4> r{};
  std::size_t got = 0;
  while (fio::read_record_into(77, r.data(), sizeof r, &got) == 0 && got == sizeof r) v.push_back(r);
  fio::close(77);
  return v;
}

// Two more drivers on the four-bar, both with laws from files.
void add_file_drivers(const std::string& f2, const std::string& f3) {
  // Driver 1 stays as build_fourbar made it; the loop sets 2 and 3, with ISOTTP 2 for a law taken
  // from a file.
  LEGINP.NINP(1) = 3;
  for (int j = 2; j <= 3; ++j) {
    LEGINP.ITIPO(j, 1) = 1;
    LEGINP.ISOTTP(j, 1) = 2;
    LEGINP.NTRAT(j, 1) = 0;
  }
  LEGINP.FILEIN(2, 1) = f2;
  LEGINP.FILEIN(3, 1) = f3;
}

// The two laws differ in length, so a block given to the wrong driver shows up. The tests compare
// them exactly after a trip through text.
const std::vector<std::array<float, 4>> LAW_A = {{0, 0, 1, 0}, {0.01f, 0.01f, 1, 0}, {0.02f, 0.02f, 1.5f, 50}};
const std::vector<std::array<float, 4>> LAW_B = {{0, 1, 0, 0}, {0.5f, 2, -1, 0.25f}};

}  // namespace

class LawBlock : public VrlTest {};

TEST_F(LawBlock, RecordsAreCopiedOutAndBack) {
  build_fourbar();
  write_law("a.ldm", LAW_A);
  write_law("b.ldm", LAW_B);
  add_file_drivers("a.ldm", "b.ldm");
  ASSERT_TRUE(SALVA_FILE_VRL("mech.vrl"));
  std::vector<std::string> v = lines_of(slurp("mech.vrl"));
  // The block follows the main body: three records, the end line, two, the end line.
  auto it = std::find(v.begin(), v.end(), "@++++++++++++++++++ Inizio Bitmap ++++++++++++++++++++");
  ASSERT_NE(it, v.end());
  // Seven lines end just before the blank one ahead of the marker: LAW_A at 0 to 2, its end line
  // at 3, LAW_B at 4 and 5, its end line at 6.
  std::vector<std::string> block(it - 8, it - 1);
  EXPECT_EQ(block[0], "       0.000000       0.000000       1.000000       0.000000");
  EXPECT_EQ(block[2], "  0.2000000E-01  0.2000000E-01       1.500000       50.00000");
  EXPECT_EQ(block[3], std::string(FINE_LDM));
  EXPECT_EQ(block[5], "      0.5000000       2.000000      -1.000000      0.2500000");
  EXPECT_EQ(block[6], std::string(FINE_LDM));
  EXPECT_EQ(*(it - 1), "");

  // With both files gone, what is read below can only come from the blocks inside mech.vrl.
  fs::remove("a.ldm");
  fs::remove("b.ldm");
  reset_tables();
  ASSERT_TRUE(READC21("mech.vrl", true));
  EXPECT_EQ(read_law("a.ldm"), LAW_A);
  EXPECT_EQ(read_law("b.ldm"), LAW_B);
  // 0.5 is the first value of LAW_B's last record, the last law record in the file.
  EXPECT_EQ(TEMPO, 0.5f);
  EXPECT_TRUE(boxes().empty());
}

TEST_F(LawBlock, AnEmptyLawKeepsTheNextDriverInStep) {
  build_fourbar();
  write_law("empty.ldm", {});
  write_law("b.ldm", LAW_B);
  add_file_drivers("empty.ldm", "b.ldm");
  ASSERT_TRUE(SALVA_FILE_VRL("mech.vrl"));
  // Without this content, a reader that left the file alone would pass the check for an empty law.
  write_law("empty.ldm", LAW_A);  // old content, to be replaced by the empty law
  fs::remove("b.ldm");
  reset_tables();
  ASSERT_TRUE(READC21("mech.vrl", true));
  EXPECT_TRUE(fs::exists("empty.ldm"));
  EXPECT_TRUE(read_law("empty.ldm").empty());
  EXPECT_EQ(read_law("b.ldm"), LAW_B);
}

TEST_F(LawBlock, OnlyPlainNamesAreWrittenInTheWorkingDirectory) {
  build_fourbar();
  write_law("a.ldm", LAW_A);
  write_law("b.ldm", LAW_B);
  add_file_drivers("a.ldm", "b.ldm");
  ASSERT_TRUE(SALVA_FILE_VRL("mech.vrl"));
  fs::create_directories("elsewhere");
  std::string text = slurp("mech.vrl");
  // A file from someone else names a law file in another folder and one that climbs.
  auto put = [&](const std::string& from, const std::string& to) {
    std::size_t p = text.find(from);
    ASSERT_NE(p, std::string::npos);
    text.replace(p, from.size(), to);
  };
  // The five blanks before the name make the search hit the driver's name field. Of this path only
  // the last part, victim.ldm, is kept, both on disk and in FILEIN.
  put("     a.ldm", "     elsewhere/../../victim.ldm");
  put("     b.ldm", "     ..");
  spit("foreign.vrl", text);
  fs::remove("a.ldm");
  reset_tables();
  ASSERT_TRUE(READC21("foreign.vrl", true));
  EXPECT_FALSE(fs::exists(dir_.parent_path() / "victim.ldm"));
  EXPECT_EQ(read_law("victim.ldm"), LAW_A);
  EXPECT_EQ(LEGINP.FILEIN(2, 1).trimmed(), "victim.ldm");
  // The refused name writes nothing, and its block is passed over.
  EXPECT_EQ(read_law("b.ldm"), LAW_B);  // untouched original
  // One message, for driver 3 alone: shortening driver 2's name is silent, and the refused name
  // does not make the load fail.
  std::vector<std::string> b = boxes();
  ASSERT_EQ(b.size(), 1u);
  EXPECT_NE(b[0].find("movente No. 3 del livello 1"), std::string::npos);
  EXPECT_EQ(NOME_MECCANISMO.trimmed(), "quadrilatero");
}

TEST_F(LawBlock, ALawFileThatCannotBeOpenedRefusesTheSave) {
  spit("mech.vrl", "OLD CONTENT\n");
  build_fourbar();
  // A folder bearing the law's name makes the open fail.
  fs::create_directories("cartella.ldm");
  write_law("b.ldm", LAW_B);
  add_file_drivers("cartella.ldm", "b.ldm");
  EXPECT_FALSE(SALVA_FILE_VRL("mech.vrl"));
  EXPECT_EQ(slurp("mech.vrl"), "OLD CONTENT\n");
  std::vector<std::string> b = boxes();
  ASSERT_EQ(b.size(), 1u);
  EXPECT_EQ(b[0].rfind("Err.in write_ldm_seltro (premi un tasto)\nMovente No. 2 del livello 1", 0), 0u);
  // No temporary is left behind.
  for (const auto& e : fs::directory_iterator(".")) EXPECT_EQ(e.path().filename().string().find('~'), std::string::npos);

  // The block is closed all the same: the next driver's block follows its end line.
  fio::open(30, "direct.vrl", "SEQUENTIAL", "FORMATTED", "UNKNOWN");
  EXPECT_EQ(WRITE_LDM_SELTRO(30), VRL_ERR_LEGGE);
  fio::close(30);
  std::vector<std::string> v = lines_of(slurp("direct.vrl"));
  // Four lines: the end line of driver 2's empty block, LAW_B's two records and their end line.
  // The error code is returned although driver 3 was still written.
  ASSERT_EQ(v.size(), 4u);
  EXPECT_EQ(v[0], std::string(FINE_LDM));
  EXPECT_EQ(v[3], std::string(FINE_LDM));
}

TEST_F(LawBlock, AFileThatCannotBeWrittenLeavesTheOldOne) {
  spit("mech.vrl", "OLD CONTENT\n");
  build_fourbar();
  // The disk is full from the first write on.
  fio::inject_fault(fio::Fault::Write, 1, ENOSPC);
  // EXPECT rather than ASSERT, so that a failure here still reaches the line that clears the
  // fault.
  EXPECT_FALSE(SALVA_FILE_VRL("mech.vrl"));
  fio::inject_fault(fio::Fault::None, 0, 0);
  EXPECT_EQ(slurp("mech.vrl"), "OLD CONTENT\n");
  ASSERT_EQ(boxes().size(), 1u);
  EXPECT_EQ(boxes()[0],
            "101 -> ERRORE NELLA SCRITTURA DEL FILE `TRASF.DAT`\n"
            "Il file mech.vrl non e' stato scritto (disco pieno): resta com'era.");
}

TEST_F(LawBlock, WritingOverAFileInAnotherCaseReplacesIt) {
  spit("-ultimo-.vrl", "OLD CONTENT\n");
  build_fourbar();
  ASSERT_TRUE(SALVA_FILE_VRL("-Ultimo-.vrl"));
  // This holds only where file names are case-sensitive; the save goes to the existing spelling.
  EXPECT_FALSE(fs::exists("-Ultimo-.vrl"));
  EXPECT_EQ(slurp("-ultimo-.vrl"), slurp(golden()));
}

TEST_F(LawBlock, AWriteErrorIsReported) {
  build_fourbar();
  int U = 0;
  fio::inject_fault(fio::Fault::Write, 1, ENOSPC);
  // Called directly, the writer returns its own code. As full.vrl did not exist before, the
  // message ends by saying it was not created, not that it stays as it was.
  EXPECT_EQ(WRITC21("full.vrl", false, U), VRL_ERR_SCRITTURA);
  fio::inject_fault(fio::Fault::None, 0, 0);
  EXPECT_FALSE(fs::exists("full.vrl"));
  std::vector<std::string> b = boxes();
  ASSERT_GE(b.size(), 1u);
  EXPECT_EQ(b[0],
            "101 -> ERRORE NELLA SCRITTURA DEL FILE `TRASF.DAT`\n"
            "Il file full.vrl non e' stato scritto (disco pieno) e non e' stato creato.");
}

TEST_F(LawBlock, ALawThatCannotBeWrittenKeepsEveryLawFileAsItWas) {
  build_fourbar();
  write_law("a.ldm", LAW_A);
  write_law("b.ldm", LAW_B);
  add_file_drivers("a.ldm", "b.ldm");
  ASSERT_TRUE(SALVA_FILE_VRL("mech.vrl"));
  // The files on disk hold other laws; the disk fills at the first record of the second.
  write_law("a.ldm", LAW_B);
  write_law("b.ldm", LAW_A);
  const std::string a = slurp("a.ldm"), b = slurp("b.ldm");
  reset_tables();
  // LAW_A has three records, so write 4 is the first of b.ldm. By then a.ldm's new law has been
  // written in full, yet the old a.ldm must survive: no law file may be replaced before all are
  // complete.
  fio::inject_fault(fio::Fault::Write, int(LAW_A.size()) + 1, ENOSPC);
  EXPECT_FALSE(READC21("mech.vrl", true));
  fio::inject_fault(fio::Fault::None, 0, 0);
  EXPECT_EQ(boxes(), (std::vector<std::string>{"Errore in read_ldm_seltro (Un tasto)\nImpossibile scrivere per intero "
                                               "il file della legge di moto b.ldm (disco pieno)",
                                               "Impossibile caricare mech.vrl"}));
  EXPECT_EQ(slurp("a.ldm"), a);
  EXPECT_EQ(slurp("b.ldm"), b);
  std::vector<std::string> files;
  for (const auto& e : fs::directory_iterator(".")) files.push_back(e.path().filename().string());
  // Directory order is unspecified, hence the sort. The exact list also shows that no temporary
  // remains.
  std::sort(files.begin(), files.end());
  EXPECT_EQ(files, (std::vector<std::string>{"a.ldm", "b.ldm", "mech.vrl"}));
}
