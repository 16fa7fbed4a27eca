/*
 * Checks how paths are joined, split, altered and read from the environment in caller-sized text
 * fields. Outputs are blank-padded strings whose size is the limit, so the tests fill them
 * beforehand with a marker character and compare after dropping the trailing blanks. That shows
 * both what was written and what was left alone.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/textutil.h"

using namespace std::string_literals;

namespace {
// Drops blanks only: a NUL or a leftover '?' at the end stays and fails the comparison. An
// all-blank field gives an empty string.
std::string trim(const std::string& s) {
  std::size_t n = s.find_last_not_of(' ');
  return n == std::string::npos ? "" : s.substr(0, n + 1);
}
}  // namespace

TEST(Stnamfco, BuildsDirectoryNameAndExtension) {
  struct Case { std::string d, n, e, want; } cases[] = {
      {"/home/dati", "prova", "txt", "/home/dati/prova.txt"},
      {"/home/dati/", "prova", ".txt", "/home/dati/prova.txt"},
      {"          ", "prova", "txt", "prova.txt"},
      {"/home/dati", "prova", "   ", "/home/dati/prova"},
      {"/home/dati  ", "prova    ", "txt  ", "/home/dati/prova.txt"},
      {"C:\\DATI\\", "prova", "txt", "C:\\DATI\\prova.txt"},   // a Windows folder keeps its end
      {"/d\0  "s, "n\0  "s, "e", "/d/n.e"},                   // NULs end the used parts
  };
  for (const auto& c : cases) {
    std::string p(40, '?');
    EXPECT_EQ(STNAMFCO(c.d, c.n, c.e, p), 0);
    EXPECT_EQ(trim(p), c.want) << c.d << "|" << c.n << "|" << c.e;
  }
}

// The joined path takes 10 + 1 + 5 + 1 + 3 = 20 characters. A 12-character target gets -1 and is
// blanked, with no partial path left in it; a target of exactly 20 is enough, as no end mark is
// needed.
TEST(Stnamfco, RefusesAPathThatDoesNotFit) {
  std::string p(12, '?');
  EXPECT_EQ(STNAMFCO("/home/dati", "prova", "txt", p), -1);
  EXPECT_EQ(p, std::string(12, ' '));
  std::string q(20, '?');
  EXPECT_EQ(STNAMFCO("/home/dati", "prova", "txt", q), 0);  // exactly 20
  EXPECT_EQ(q, "/home/dati/prova.txt");
}

// The directory runs through the last separator of either kind and keeps it. The extension starts
// after the last dot of what follows, so the dot in "A.B" does not count and "file.tar.gz" gives
// "file.tar" and "gz".
TEST(Stnamfqn, SplitsWindowsAndLinuxPaths) {
  struct Case { std::string p, d, n, e; } cases[] = {
      {"C:\\A.B\\file.tar.gz", "C:\\A.B\\", "file.tar", "gz"},
      {"/home/a.b/file.tar.gz", "/home/a.b/", "file.tar", "gz"},
      {"file", "", "file", ""},
      {"C:\\DATI/sub\\rotismo.vrl   ", "C:\\DATI/sub\\", "rotismo", "vrl"},
      {"/home/x/", "/home/x/", "", ""},
      {"/home/x/.cfg", "/home/x/", "", "cfg"},
  };
  for (const auto& c : cases) {
    std::string d(30, '?'), n(20, '?'), e(8, '?');
    STNAMFQN(c.p, d, n, e);
    EXPECT_EQ(trim(d), c.d) << c.p;
    EXPECT_EQ(trim(n), c.n) << c.p;
    EXPECT_EQ(trim(e), c.e) << c.p;
  }
}

// Unlike the join, a part too long for its field is cut without notice: "/abc/" becomes "/ab" in
// three characters.
TEST(Stnamfqn, CutsAtTheTargets) {
  std::string d(3, '?'), n(4, '?'), e(2, '?');
  STNAMFQN("/abc/defgh.ijk", d, n, e);
  EXPECT_EQ(d, "/ab");
  EXPECT_EQ(n, "defg");
  EXPECT_EQ(e, "ij");
}

TEST(Stnamfch, Mode102ReplacesExtensionLowersNameKeepsDirectory) {
  struct Case { std::string p, nd, ne; int16_t m; std::string want; } cases[] = {
      {"C:\\X\\Pippo.DAT", "/y", "mac", 102, "C:\\X\\pippo.mac"},
      {"Pippo", "/home/y", "mac", 102, "/home/y/pippo.mac"},
      {"/home/x/Pippo.DAT", "/home/y", "mac", 102, "/home/x/pippo.mac"},
      {"/home/x/Pippo.DAT", "/home/y", "mac", 1, "/home/y/Pippo.DAT"},
      {"/home/x/Pippo", "/y", "mac", 0, "/home/x/Pippo.mac"},   // blank extension replaced
      {"/home/x/Pippo.dat", "/y", "mac", 2220, "/HOME/X/PIPPO.DAT"},
      // A long extension and name are kept whole, not cut to fixed work fields.
      {"/home/x/Pippo.longextension", "/y", "averylongextension", 102, "/home/x/pippo.averylongextension"},
  };
  // The given directory fills in a missing one in mode 102 and replaces the present one in mode 1,
  // which also keeps the letter case and the extension.
  for (const auto& c : cases) {
    std::string q(60, '?');
    EXPECT_EQ(STNAMFCH(c.p, c.nd, c.ne, c.m, q), 0);
    EXPECT_EQ(trim(q), c.want) << c.p << " mode " << c.m;
  }
}

TEST(GetEnvstring, ValueAsPathEndedByNul) {
  std::string dir = std::filesystem::temp_directory_path().string();
  setenv("VARLO_TEST_DIR", dir.c_str(), 1);
  std::string out(300, ' ');
  // Starts at -1 so that a length never stored would show.
  int n = -1;
  EXPECT_EQ(GET_ENVSTRING("VARLO_TEST_DIR  ", out, n), 0);
  EXPECT_EQ(n, int(dir.size()));
  EXPECT_EQ(out.substr(0, dir.size() + 1), dir + '\0');

  // Unset, or naming nothing that exists: the output is left as it was.
  unsetenv("VARLO_TEST_UNSET");
  std::string keep(20, 'k');
  EXPECT_EQ(GET_ENVSTRING("VARLO_TEST_UNSET", keep, n), 0);
  EXPECT_EQ(n, 0);
  EXPECT_EQ(keep, std::string(20, 'k'));
  setenv("VARLO_TEST_MISSING", "/no/such/folder/here", 1);
  EXPECT_EQ(GET_ENVSTRING("VARLO_TEST_MISSING", keep, n), 0);
  // The length is reported even though the path does not exist and nothing is copied, so neither
  // it nor the return value of 0 tells that the output was filled.
  EXPECT_EQ(n, 20);
  EXPECT_EQ(keep, std::string(20, 'k'));

  // A value that does not fit with its NUL is refused, not cut.
  std::string small(dir.size(), 's');
  // The field holds the value exactly but is one character short for the NUL.
  EXPECT_EQ(GET_ENVSTRING("VARLO_TEST_DIR", small, n), 0);
  EXPECT_EQ(small, std::string(dir.size(), 's'));
}
