// The report command: the questions, the sections in the spool with the page breaks
// between them, the levels, and the copy of the spool to a text file.
#include <algorithm>

#include "app/keys.h"
#include "outputs/report/stampa.h"
#include "platform/script/script_ui.h"
#include "report_fixture.h"

using platform::IDNO;
using platform::IDYES;
using rfx::bl;

namespace {

class Stampa : public rfx::Report {
 protected:
  // Queues the answers in the order the boxes will ask for them, so it must run before STAMPA.
  void risposte(std::initializer_list<int> r) {
    for (int a : r) platform::script_ui().box_answers.push_back(a);
  }
  // Counts only lines that match the page break exactly, trailing blanks included.
  long salti(const std::vector<std::string>& l) { return std::count(l.begin(), l.end(), " \f    "); }
};

}  // namespace

TEST_F(Stampa, AllNoLeavesOnlyTheBlankLinesAndOffersNothing) {
  quadrilatero();
  risposte({IDNO, IDNO, IDNO});
  STAMPA();
  EXPECT_EQ(spool(), (std::vector<std::string>{bl(21), bl(11)}));
  // Three NOs use up the queue: no fourth question came.
  EXPECT_TRUE(platform::script_ui().box_answers.empty());
}

TEST_F(Stampa, SectionsAndPageBreaksCopiedToTheChosenFile) {
  // Breaks stand only between sections, so their count is one less than the sections chosen: one
  // gives 0, two give 1, three give 2. A YES to the third question is followed by a fourth answer,
  // for the levels.
  struct Case {
    std::vector<int> risposte;
    long salti;
    std::string prima;  // the first line after the 21 blanks
  } cases[] = {
      {{IDNO, IDYES, IDNO}, 0, "  NOME SIST. ART. : QUADRI" + bl(44)},
      {{IDYES, IDYES, IDNO}, 1, "  NOME SIST. ART. : QUADRI" + bl(44)},
      {{IDYES, IDYES, IDYES, IDYES}, 2, "  NOME SIST. ART. : QUADRI" + bl(44)},
  };
  int n = 0;
  for (const Case& c : cases) {
    quadrilatero();
    for (int a : c.risposte) platform::script_ui().box_answers.push_back(a);
    const std::string out = (dir_ / ("copia" + std::to_string(++n) + ".txt")).string();
    platform::script_ui().file_answers.push_back(out);
    // The key is queued before the command starts; F picks the copy to a text file, whose name
    // comes from the file answer above.
    CHPRES('F');
    STAMPA();
    ASSERT_TRUE(fs::exists(out)) << n;
    EXPECT_FALSE(fs::exists(NOMESTAM.str())) << n;  // the spool goes after the copy
    const auto l = testo(out);
    ASSERT_GE(l.size(), 3u);
    EXPECT_EQ(l.front(), bl(21));
    EXPECT_EQ(l[1], c.prima);
    EXPECT_EQ(l.back(), bl(11));
    EXPECT_EQ(salti(l), c.salti) << n;
    // The second answer is YES in every case, so this heading must appear in all three copies.
    const bool leggi = std::find(l.begin(), l.end(), " *                COMMON LEGINP                        *") != l.end();
    EXPECT_TRUE(leggi) << n;
  }
}

TEST_F(Stampa, AllLevelsReportedAndTheCurrentLevelKept) {
  // quadrilatero and four_bar fill the nodes of the current level, so switching LIVELLO puts one
  // mechanism on level 3 and one on level 1. Level 2 stays empty and gets no column in the
  // heading.
  DATAB.LIVELLO = 3;
  quadrilatero();
  DATAB.LIVELLO = 1;
  fx::four_bar();
  DATAB.LIVELLO = 3;
  // Only the geometric section is asked for, and the last NO takes all levels instead of the
  // current one.
  risposte({IDNO, IDNO, IDYES, IDNO});
  CHPRES(char(27));  // the printing choice left: the spool stays
  STAMPA();
  EXPECT_EQ(DATAB.LIVELLO, 3);
  const auto l = spool();
  const std::string head = bl(7) + "    LIVELLO :  1  " + "    LIVELLO :  3  ";
  EXPECT_NE(std::find(l.begin(), l.end(), head), l.end());
  EXPECT_EQ(salti(l), 0);
}

TEST_F(Stampa, SpoolThatCannotBeOpenedAbandonsTheCommand) {
  quadrilatero();
  fs::create_directory(NOMESTAM.str());  // a folder in the spool's place
  STAMPA();
  // The failed command must leave the folder where it was.
  EXPECT_TRUE(fs::is_directory(NOMESTAM.str()));
  const auto& shown = platform::script_ui().shown;
  ASSERT_FALSE(shown.empty());
  EXPECT_NE(shown.back().text.find("Impossibile aprire il file di stampa stam.42"), std::string::npos);
}

TEST_F(Stampa, LinkWithoutVectorAbandonsBeforeTheSpool) {
  quadrilatero();
  DATAC.NUMVET = 1;  // links 2-3 and 3-4 have no vector
  STAMPA();
  // The links are matched to vectors before the spool is opened, so a failure there leaves no file
  // behind.
  EXPECT_FALSE(fs::exists(NOMESTAM.str()));
  const auto& shown = platform::script_ui().shown;
  ASSERT_FALSE(shown.empty());
  EXPECT_NE(shown.back().text.find("ERRORE \"1\" IN \"INIMJ\""), std::string::npos);
}
