/*
 * Checks the unit-numbered file layer: opening and closing units, the trace log in log.dbg, the
 * search for a free unit, the skipping of comment lines, the report of units left open, and when a
 * file appears on disk. The fixture starts each test with the units closed, logging off and a
 * fresh temporary directory as the current one, so bare file names land there. A test that looks
 * at the log calls JINIT first, then reads log.dbg back while the run goes on. Expected lines are
 * built by Cols with 1-based columns, while the substr checks count from 0, so column 98 is offset
 * 97.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "../common/folderwatch.h"
#include "../common/tempdir.h"
#include "app/fileio.h"
#include "app/scratch.h"
#include "platform/units.h"

namespace fs = std::filesystem;

namespace {

class FileIo : public ::testing::Test {
 protected:
  void SetUp() override {
    // Units, LOG_ATTIVO, PID and the current directory are shared by the whole process, so a test
    // would otherwise start with what the one before it left.
    fio::close_all();
    LOG_ATTIVO = false;
    // The length is given because the one-argument string_view would stop at the NUL and be empty.
    // Tests that need a PID set their own before the calls that use it.
    PID = std::string_view("\0", 1);
    old_ = fs::current_path();
    dir_ = test_common::enter_temp_dir("varlo-fileio-");
  }
  void TearDown() override {
    // Units are closed while their directory still exists and is current; only then does the test
    // step out and delete it.
    fio::close_all();
    LOG_ATTIVO = false;
    fs::current_path(old_);
    // With an error code, a failed removal does not throw out of the teardown.
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  static std::vector<std::string> lines_of(const std::string& name) {
    // A missing file gives an empty vector, the same as an empty file. A final newline adds no
    // extra element, but an empty line in between does.
    std::ifstream in(name, std::ios::binary);
    std::vector<std::string> v;
    for (std::string l; std::getline(in, l);) v.push_back(l);
    return v;
  }
  static std::string bytes_of(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  // The log lines after the heading and its empty line.
  static std::vector<std::string> log_entries() {
    std::vector<std::string> v = lines_of("log.dbg");
    // The size test keeps begin() + 2 inside the vector when the log is absent or holds only its
    // heading.
    return v.size() > 2 ? std::vector<std::string>(v.begin() + 2, v.end()) : std::vector<std::string>{};
  }
  fs::path old_, dir_;
};

// "f" and the unit number (built step by step: GCC 12 warns falsely on a + chain).
std::string numbered(const char* prefix, int u, const char* suffix = "") {
  std::string s = prefix;
  s += std::to_string(u);
  s += suffix;
  return s;
}

// A 203-column line built by placing each text at its first column (1-based).
struct Cols {
  std::string s = std::string(203, ' ');
  Cols& at(int col, std::string_view t) {
    // Overwrites as many characters as it places, so the line stays 203 long while the text fits:
    // at(84, "|") sets index 83. A text running past column 203 would lengthen the line and make
    // the comparison fail.
    s.replace(std::size_t(col - 1), t.size(), t);
    return *this;
  }
};

constexpr std::string_view TAG = "File: Digit / [S]: Menu_pos()";  // 29 characters

}  // namespace

TEST_F(FileIo, HeadingOfTheTraceLog) {
  JINIT();
  ASSERT_TRUE(LOG_ATTIVO);
  std::vector<std::string> l = lines_of("log.dbg");
  // Both lines must already be on disk here, with the log still open.
  ASSERT_EQ(l.size(), 2u);
  Cols h;
  h.at(71, "NOME DEL FILE").at(84, "|").at(85, " UN.").at(89, "|").at(90, " ERRORE").at(97, "|");
  h.at(98, "        FILE e  UNIT Associati").at(128, "|");
  // 31 blanks from column 129 put COMMENTO in 160-167, right against the bar at 168.
  h.at(129, std::string(31, ' ') + "COMMENTO").at(168, "|");
  h.at(169, "    ACCESSO").at(180, "|").at(181, "     FORMATO").at(193, "|");
  h.at(194, "   STATUS").at(203, "|");
  EXPECT_EQ(l[0], h.s);
  EXPECT_EQ(l[1], "");
}

TEST_F(FileIo, OpenLineMatchesTheColumnLayout) {
  JINIT();
  // Starts at a value other than 0, so the 0 checked below must come from JOPEN.
  int ierr = 7;
  // The blanks after the access and form are deliberate: the log must drop them before aligning
  // the words to the right.
  JOPEN(12, "menu_pos.dat", "SEQUENTIAL ", "FORMATTED   ", "UNKNOWN", ierr, TAG);
  EXPECT_EQ(ierr, 0);
  EXPECT_TRUE(ISOPEN_U(12));
  std::vector<std::string> e = log_entries();
  ASSERT_EQ(e.size(), 1u);
  Cols w;
  // The name field is columns 2-83, right-aligned: 12 characters start at 72 and end at 83.
  w.at(1, "O").at(72, "menu_pos.dat");  // "O", 70 blanks, the name
  w.at(84, "|").at(85, "  12").at(89, "|").at(90, "      0").at(97, "|");
  w.at(104, " F: ").at(108, "   _________").at(120, "  U:").at(124, "   0").at(128, "| ");
  // 29 characters start at 139 and end at 167.
  w.at(130 + 38 - int(TAG.size()), TAG);  // right-aligned in 130-167
  w.at(168, "| ").at(170, "SEQUENTIAL").at(180, "| ").at(182, "  FORMATTED").at(193, "|");
  w.at(194, "  UNKNOWN").at(203, "|");
  EXPECT_EQ(e[0], w.s);
  EXPECT_EQ(e[0].size(), 203u);
}

TEST_F(FileIo, CollisionMarksOnOpenAndClose) {
  JINIT();
  int ierr = 0;
  JOPEN(12, "menu_pos_long_name.dat", "SEQUENTIAL", "FORMATTED", "UNKNOWN", ierr, TAG);
  // Reopening a connected unit succeeds. It adds a single O line and no C line for the file it
  // replaces, which is why six opens and one close make seven entries.
  JOPEN(12, "other.dat", "SEQUENTIAL", "FORMATTED", "UNKNOWN", ierr, TAG);  // unit in use
  EXPECT_EQ(ierr, 0);
  JOPEN(3, "a.dat", "SEQUENTIAL", "FORMATTED", "UNKNOWN", ierr, TAG);
  JOPEN(3, "b.dat", "SEQUENTIAL", "FORMATTED", "UNKNOWN", ierr, TAG);
  JOPEN(7, "shared.dat", "SEQUENTIAL", "FORMATTED", "UNKNOWN", ierr, TAG);
  JOPEN(15, "shared.dat", "SEQUENTIAL", "FORMATTED", "UNKNOWN", ierr, TAG);  // file in use
  JCLOSE(44, TAG);  // not connected
  std::vector<std::string> e = log_entries();
  ASSERT_EQ(e.size(), 7u);
  EXPECT_EQ(e[0].substr(97, 30), "       F:    _________  U:   0");
  // For a unit in use, the F: field names the file it held, cut to its first 12 characters, and U:
  // stays 0.
  EXPECT_EQ(e[1].substr(97, 30), " ER GA F: menu_pos_lon  U:   0");
  EXPECT_EQ(e[3].substr(97, 30), " ER GA F:        a.dat  U:   0");
  // For a file in use the roles swap: F: is left as underscores and U: gives the unit that holds
  // it, 7.
  EXPECT_EQ(e[5].substr(97, 30), " ER GA F:    _________  U:   7");
  // The close of a unit that is not connected.
  Cols w;
  // Closing an unconnected unit is still logged, with a blank name, UNDEFINED for access and form,
  // and no status.
  w.at(1, "C").at(84, "|").at(85, "  44").at(89, "|").at(90, "      0").at(97, "|");
  w.at(98, " ER NA").at(104, " F: ").at(108, "   _________").at(120, "  U:").at(124, "   0");
  w.at(128, "| ").at(130 + 38 - int(TAG.size()), TAG).at(168, "| ");
  w.at(170, " UNDEFINED").at(180, "| ").at(182, "  UNDEFINED").at(193, "|").at(203, "|");
  EXPECT_EQ(e[6], w.s);
}

TEST_F(FileIo, CloseLineAndStandardOpen) {
  JINIT();
  int ierr = 5;
  JOPENSTD(21, "report.txt", ierr, "F: Exec/2[S]: Exec()");
  EXPECT_EQ(ierr, 0);
  JCLOSEERR(21, ierr, "F: Exec/2[S]: Exec()");
  EXPECT_EQ(ierr, 0);
  EXPECT_TRUE(fs::exists("report.txt"));  // closing keeps the file
  std::vector<std::string> e = log_entries();
  ASSERT_EQ(e.size(), 2u);
  // The standard open logs the access and form the unit got, and no status.
  EXPECT_EQ(e[0].substr(0, 1), "O");
  // Offset 167 for 36 characters is columns 168-203, the last three fields with their bars.
  EXPECT_EQ(e[0].substr(167, 36), "| SEQUENTIAL|   FORMATTED|         |");
  Cols w;
  w.at(1, "C").at(74, "report.txt").at(84, "|").at(85, "  21").at(89, "|").at(90, "      0");
  w.at(97, "|").at(104, " F: ").at(108, "   _________").at(120, "  U:").at(124, "   0");
  // The tag has 20 characters, so it starts at column 148 to end at 167.
  w.at(128, "| ").at(130 + 38 - 20, "F: Exec/2[S]: Exec()").at(168, "| ");
  w.at(170, "SEQUENTIAL").at(180, "| ").at(182, "  FORMATTED").at(193, "|").at(203, "|");
  EXPECT_EQ(e[1], w.s);
}

TEST_F(FileIo, FailedOpenAndCloseOfUnitZero) {
  JINIT();
  int ierr = 0;
  // OLD asks for a file that exists, so the open fails, and the unit must be left unconnected.
  JOPEN(4, "missing.vrl", "SEQUENTIAL ", "FORMATTED   ", "OLD    ", ierr, TAG);
  EXPECT_EQ(ierr, -1);
  EXPECT_FALSE(ISOPEN_U(4));
  // Set to 9 so that the 0 has to be written by JCLOSEERR. Units 0 and below are accepted without
  // an error and still get their log line.
  ierr = 9;
  JCLOSEERR(0, ierr, TAG);
  EXPECT_EQ(ierr, 0);
  JCLOSEERR(-3, ierr, TAG);
  EXPECT_EQ(ierr, 0);
  std::vector<std::string> e = log_entries();
  ASSERT_EQ(e.size(), 3u);
  // On failure ER takes columns 90-91 and the error code the five after it; a good open has only a
  // right-aligned 0 in 90-96.
  EXPECT_EQ(e[0].substr(89, 2), "ER");
  EXPECT_NE(std::stoi(e[0].substr(91, 5)), 0);
  EXPECT_EQ(e[0].substr(193, 10), "      OLD|");
  EXPECT_EQ(e[1].substr(84, 12), "   0|      0");
  EXPECT_EQ(e[2].substr(84, 12), "  -3|      0");
}

TEST_F(FileIo, LongNameAndTagAreCut) {
  JINIT();
  std::string name(90, 'n');
  // A distinct beginning shows which end is cut: the log must keep the first 82 of the 90
  // characters, abcd included.
  name.replace(0, 4, "abcd");
  std::string tag = "File: Una_routine_dal_nome_lungo / [S]: Routine()";  // over 38
  int ierr = 0;
  JOPEN(30, name, "SEQUENTIAL", "FORMATTED", "UNKNOWN", ierr, tag);
  std::vector<std::string> e = log_entries();
  ASSERT_EQ(e.size(), 1u);
  EXPECT_EQ(e[0].substr(1, 82), name.substr(0, 82));
  EXPECT_EQ(e[0].substr(129, 38), tag.substr(0, 38));
  EXPECT_EQ(e[0].size(), 203u);
  // A name field padded with blanks after a NUL is logged up to the NUL.
  std::string padded = std::string("x.dat") + '\0' + std::string(20, ' ');
  JOPEN(31, padded, "SEQUENTIAL", "FORMATTED", "UNKNOWN", ierr, TAG);
  EXPECT_EQ(ierr, 0);
  // The five characters of x.dat right-aligned in 82 columns leave 77 blanks, and the bar follows.
  EXPECT_EQ(log_entries()[1].substr(1, 83), std::string(77, ' ') + "x.dat|");
  JCLOSE(31, TAG);
  // The file on disk, too, takes its name only up to the NUL.
  EXPECT_TRUE(fs::exists("x.dat"));
}

TEST_F(FileIo, NoLogWhenItCannotBeCreated) {
  fs::create_directory("log.dbg");  // the name is taken: the log cannot be created
  JINIT();
  EXPECT_FALSE(LOG_ATTIVO);
  int ierr = 1;
  // Opens and closes must go on working without a log.
  JOPEN(12, "menu_pos.dat", "SEQUENTIAL ", "FORMATTED   ", "UNKNOWN", ierr, TAG);
  EXPECT_EQ(ierr, 0);
  EXPECT_TRUE(ISOPEN_U(12));
  JCLOSE(12, TAG);
  EXPECT_FALSE(ISOPEN_U(12));
}

TEST_F(FileIo, ClosingBlockAndNothingAfterIt) {
  JINIT();
  int ierr = 0;
  JOPEN(12, "menu_pos.dat", "SEQUENTIAL ", "FORMATTED   ", "UNKNOWN", ierr, TAG);
  JCLOSE(12, TAG);
  JDONE();
  EXPECT_FALSE(LOG_ATTIVO);
  // 8888 is the unit of the log itself, which JDONE has to release.
  EXPECT_FALSE(ISOPEN_U(8888));
  // With the log closed this pair works but leaves no trace, so it must not change the line count
  // below.
  JOPEN(12, "color.cfg", "SEQUENTIAL ", "FORMATTED   ", "UNKNOWN", ierr, TAG);
  JCLOSE(12, TAG);
  JDONE();  // does nothing now
  std::vector<std::string> l = lines_of("log.dbg");
  // Two heading lines, one open, one close and the four lines of the closing block; the second
  // JDONE adds nothing.
  ASSERT_EQ(l.size(), 8u);
  std::string stars(46, '*');
  EXPECT_EQ(l[4], "");
  EXPECT_EQ(l[5], "");
  EXPECT_EQ(l[6], "     " + stars + " Il File di Debug e' stato chiuso in modo corretto " + stars);
  EXPECT_EQ(l[6].size(), 148u);
  EXPECT_EQ(l[7], "");
  // A later run overwrites the log from its start.
  JINIT();
  EXPECT_EQ(lines_of("log.dbg").size(), 2u);
}

TEST_F(FileIo, GetUnitSkipsFiveAndSix) {
  int ierr = 0;
  for (int u = 1; u <= 4; ++u) JOPENSTD(u, numbered("f", u), ierr, TAG);
  // Units 1-4 are taken and 5 and 6 are never offered, so the next free one is 7.
  EXPECT_EQ(GETUNIT(), 7);
  for (int u = 7; u <= 100; ++u) JOPENSTD(u, numbered("f", u), ierr, TAG);
  // 0 means that no unit up to 100 is free, even though 5 and 6 are not connected.
  EXPECT_EQ(GETUNIT(), 0);
  JCLOSE(50, TAG);
  EXPECT_EQ(GETUNIT(), 50);
  fio::close_all();
  EXPECT_EQ(GETUNIT(), 1);
}

TEST_F(FileIo, UnitAndFileTests) {
  EXPECT_FALSE(ISOPEN_U(0));
  std::ofstream("here.vrl") << "x\n";
  EXPECT_TRUE(LEXIST("here.vrl"));
  EXPECT_TRUE(LEXIST(std::string("here.vrl") + '\0' + "garbage   "));
  EXPECT_TRUE(LEXIST("here.vrl            "));
  // Cut at the NUL the name is "here", which does not exist; what follows the NUL must not be
  // joined to it.
  EXPECT_FALSE(LEXIST(std::string("here") + '\0' + ".vrl"));
  EXPECT_FALSE(LEXIST("absent.vrl"));
  EXPECT_FALSE(LEXIST2("here.vrl"));
  EXPECT_FALSE(LEXIST2("absent.vrl"));
}

TEST_F(FileIo, SkipCommentEdgeCases) {
  std::ofstream("c.vrl", std::ios::binary) << "@  caption\r\n   @ indented\r\n\r\n 1 2 3\r\n";
  int ierr = 0;
  JOPEN(10, "c.vrl", "SEQUENTIAL", "FORMATTED", "OLD", ierr, TAG);
  ASSERT_EQ(ierr, 0);
  std::string l;
  // Passes the caption, the indented comment and the empty line, and stops so that the next read
  // returns the data line itself, without its carriage return.
  EXPECT_TRUE(SKIPCOMMENT(10, '@'));
  ASSERT_EQ(fio::read_line(10, l), 0);
  EXPECT_EQ(l, " 1 2 3");
  fio::rewind(10);
  EXPECT_TRUE(SKIPCOMMENT_ONLY(10, '@'));
  ASSERT_EQ(fio::read_line(10, l), 0);
  EXPECT_EQ(l, "");  // the empty line is left for the caller
  // Only comment lines: false at the end of the file.
  std::ofstream("only.txt") << "; one\n;two\n  ; three\n";
  JOPEN(11, "only.txt", "SEQUENTIAL", "FORMATTED", "OLD", ierr, TAG);
  EXPECT_FALSE(SKIPCOMMENT(11, ';'));
  fio::rewind(11);
  EXPECT_FALSE(SKIPCOMMENT_ONLY(11, ';'));
  // A comment character past the first 100 columns is not seen by the short field.
  std::ofstream("wide.txt") << std::string(120, ' ') << "@\n" << "7\n";
  JOPEN(13, "wide.txt", "SEQUENTIAL", "FORMATTED", "OLD", ierr, TAG);
  EXPECT_TRUE(SKIPCOMMENT_ONLY(13, '@'));
  ASSERT_EQ(fio::read_line(13, l), 0);
  // 120 blanks and the comment character: the long line was taken for data and left unread.
  EXPECT_EQ(l.size(), 121u);
  fio::rewind(13);
  // SKIPCOMMENT does see the character in column 121, so it skips the line and stops at 7.
  EXPECT_TRUE(SKIPCOMMENT(13, '@'));
  ASSERT_EQ(fio::read_line(13, l), 0);
  EXPECT_EQ(l, "7");
}

TEST_F(FileIo, ClosFileReportsAndClosesOpenUnits) {
  PID = "4242";
  JINIT();
  int ierr = 0;
  JOPEN(12, "menu_pos.dat", "SEQUENTIAL ", "FORMATTED   ", "UNKNOWN", ierr, TAG);
  // Opened after unit 12 but reported and closed before it: CLOSFILE goes by unit number, not by
  // order of opening.
  JOPEN(3, "xy.4242", "SEQUENTIAL ", "UNFORMATTED ", "UNKNOWN", ierr, TAG);
  CLOSFILE();
  EXPECT_FALSE(ISOPEN_U(3));
  EXPECT_FALSE(ISOPEN_U(12));
  EXPECT_FALSE(ISOPEN_U(99));
  EXPECT_TRUE(ISOPEN_U(8888));  // the log stays for JDONE
  std::vector<std::string> r = lines_of("clos4242.tmp");
  ASSERT_EQ(r.size(), 2u);
  // The name is padded to 35 columns: 7 + 28 here, 12 + 23 on the next line.
  EXPECT_EQ(r[0], " file  xy.4242" + std::string(28, ' ') + " unit=   3 was open!");
  EXPECT_EQ(r[1], " file  menu_pos.dat" + std::string(23, ' ') + " unit=  12 was open!");
  std::vector<std::string> e = log_entries();
  ASSERT_EQ(e.size(), 6u);  // two opens, the report's open, two closes, its close
  EXPECT_EQ(e[2].substr(0, 1), "O");
  // The log field is 82 wide, so a name of 12 characters starts at offset 70 within it.
  EXPECT_EQ(e[2].substr(1, 82).find("clos4242.tmp"), 70u);
  EXPECT_EQ(e[3].substr(76, 12), "xy.4242|   3");
  EXPECT_EQ(e[3].substr(0, 1), "C");
  EXPECT_EQ(e[4].substr(84, 4), "  12");
  // The report is written on unit 99, closed last, and does not list itself.
  EXPECT_EQ(e[5].substr(84, 4), "  99");
  // With no unit open the report is empty.
  CLOSFILE();
  EXPECT_EQ(bytes_of("clos4242.tmp"), "");
}

TEST_F(FileIo, LinesOfTwoThreadsNeverMix) {
  JINIT();
  auto work = [](int base) {
    for (int i = 0; i < 200; ++i) {
      int ierr = 0;
      // One thread uses units 10-19 and the other 30-39, each with its own files, so the log is
      // what they share.
      int u = base + i % 10;
      JOPENSTD(u, numbered("t", u, ".txt"), ierr, "File: Thread / [S]: Work()");
      JCLOSE(u, "File: Thread / [S]: Work()");
    }
  };
  std::thread a(work, 10), b(work, 30);
  a.join();
  b.join();
  std::vector<std::string> e = log_entries();
  // 2 threads, 200 rounds each, one open and one close per round.
  ASSERT_EQ(e.size(), 800u);
  for (const std::string& l : e) {
    // Lines written into one another would break the fixed length or move the bars.
    ASSERT_EQ(l.size(), 203u);
    ASSERT_TRUE(l[0] == 'O' || l[0] == 'C');
    ASSERT_EQ(l[83], '|');
    ASSERT_EQ(l[202], '|');
  }
}

// The run's work files are made where they stand, under their own names, and are on
// disk as they are written; a file a person keeps is made under a temporary name and
// appears by a rename at its close.
TEST_F(FileIo, WorkFilesAreMadeWhereTheyStandKeptFilesByARename) {
  PID = "4242";
  const struct {
    const char* name;
    bool work;
  } cases[] = {
      {"xy.4242", true},   {"incid.4242", true}, {"sol.dat", true},    {"sol1.dat", true},
      {"Equa.tmp", true},  {"tjac.Tmp", true},   {"TAB.DAT", true},    {"prova.vrl", false},
      {"xy.4243", false},  {"sol.dat.txt", false}, {"4242", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Started before the open and renewed for each name, so it sees just this file's events; JINIT
    // is not called, so the log adds none.
    test_common::FolderWatch watch(".");
    int ierr = 0;
    JOPEN(20, c.name, "SEQUENTIAL ", "FORMATTED   ", "UNKNOWN", ierr, TAG);
    ASSERT_EQ(ierr, 0);
    ASSERT_EQ(fio::write_line(20, "riga"), 0);
    ASSERT_EQ(fio::flush(20), 0);
    // Written and flushed but not yet closed: only a work file may be visible under its own name.
    EXPECT_EQ(fs::exists(c.name), c.work);
    if (c.work) {
      EXPECT_EQ(bytes_of(c.name), "riga\n");
    }
    JCLOSE(20, TAG);
    EXPECT_EQ(bytes_of(c.name), "riga\n");
    const std::vector<std::string> e = watch.events();
    if (c.work) {
      EXPECT_EQ(e, std::vector<std::string>{"made " + std::string(c.name)});
    } else {
      ASSERT_FALSE(e.empty());
      EXPECT_EQ(e.back(), "renamed to " + std::string(c.name));
      // The final name must never be seen as a newly made file, only as the target of the rename.
      EXPECT_EQ(std::count(e.begin(), e.end(), "made " + std::string(c.name)), 0);
    }
  }
}
