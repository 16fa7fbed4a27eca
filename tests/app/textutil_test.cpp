#include <gtest/gtest.h>

#include <string>

#include "app/textutil.h"

using namespace std::string_literals;

TEST(Blen, UsedLengthRule) {
  struct Case { std::string s; int want; } cases[] = {
      {"          ", 10},    // all blanks count whole
      {"AB\0       "s, 2},   // cut before the NUL
      {"\0A"s, 0},           // a leading NUL gives 0
      {"", 0},
      {"  X  ", 3},
      {"AB\0 C  "s, 2},      // NUL before the last non-blank
  };
  for (const auto& c : cases) EXPECT_EQ(BLEN(c.s), c.want) << '"' << c.s << '"';
}

TEST(Cstlen, IgnoresBlanksAndNulsFromTheLimitDown) {
  struct Case { std::string s; int16_t limit; int16_t want; } cases[] = {
      {"AB\0\0  "s, 0, 2},
      {"  \0 \0 "s, 0, 0},
      {"ABCDEF", 3, 3},
      {"AB  EF", 4, 2},
      {"", 0, 0},
  };
  for (const auto& c : cases) {
    int16_t n = -1;
    CSTLEN(c.s, n, c.limit);
    EXPECT_EQ(n, c.want) << '"' << c.s << '"';
  }
}

TEST(Checkstring, FirstNonBlankOrBlank) {
  EXPECT_EQ(CHECKSTRING("     "), ' ');
  EXPECT_EQ(CHECKSTRING("  &Mod"), '&');
  EXPECT_EQ(CHECKSTRING(""), ' ');
}

TEST(Stroptimize, DropsLeadingBlanksKeepsInnerOnes) {
  struct Case { std::string in; std::size_t outlen; std::string out; int ret; } cases[] = {
      {"   A B", 10, "A B       ", 3},
      {"      ", 10, "          ", 10},   // all blanks: the output's declared length
      {"  AB\0CD"s, 6, "AB    ", 2},      // stops at the NUL
      {" ABCDEFG", 4, "ABCD", 4},         // stops when the output is full
  };
  for (const auto& c : cases) {
    std::string out(c.outlen, '?');
    EXPECT_EQ(STROPTIMIZE(c.in, out), c.ret) << c.in;
    EXPECT_EQ(out, c.out) << c.in;
  }
}

TEST(Compat, RemovesBlanksAndEndsWithNul) {
  struct Case { std::string in, out; } cases[] = {
      {" 1 2 3   ", "123\0     "s},
      {"123", "123"},                 // nothing removed: unchanged, no NUL
      {"12 ", "12\0"s},               // NUL in the last position
      {" A\0 B C"s, "A\0\0 B C"s},    // a copied NUL ends the work, rest as it was
      {"      9\0"s, "9\0    9\0"s},
  };
  for (const auto& c : cases) {
    std::string s = c.in;
    COMPAT(s);
    EXPECT_EQ(s, c.out);
  }
}

TEST(Compat2, SqueezesRunsOfBlanks) {
  struct Case { std::string in, out; } cases[] = {
      {"  A   B ", " A B \0  "s},
      {"ABC", "ABC"},
      {"dir  *.vrl   /on\0xyz"s, "dir *.vrl /on\0      "s},
      {"A  ", "A \0"s},
  };
  for (const auto& c : cases) {
    std::string s = c.in;
    COMPAT2(s);
    EXPECT_EQ(s, c.out);
  }
}

TEST(Concat, JoinsUpToNulsAndAddsOne) {
  struct Case { std::string a, b; std::size_t n; std::string out; } cases[] = {
      {"AB\0"s, "CD  ", 10, "ABCD  \0   "s},
      {"AB", "CD", 3, "ABC"},                 // cut at the result's length
      {"\0xx"s, "\0yy"s, 3, "\0  "s},
  };
  for (const auto& c : cases) {
    std::string r(c.n, '?');
    CONCAT(c.a, c.b, r);
    EXPECT_EQ(r, c.out);
  }
}

TEST(Case, OnlyAsciiLettersChange) {
  EXPECT_EQ(TOUPPER('a'), 'A');
  EXPECT_EQ(TOUPPER('z'), 'Z');
  EXPECT_EQ(TOUPPER('A'), 'A');
  EXPECT_EQ(TOUPPER('1'), '1');
  EXPECT_EQ(TOUPPER('\xe8'), '\xe8');  // accented letters stay

  std::string s = "abC\xe8 z\0q"s;
  CUPCS(s);
  EXPECT_EQ(s, "ABC\xe8 Z\0Q"s);
  CLWCS(s);
  EXPECT_EQ(s, "abc\xe8 z\0q"s);

  std::string t = "ab c\0d  "s;
  STRING_TO_UPPER(t);
  EXPECT_EQ(t, "AB C\0D  "s);
  STRING_TO_LOWER(t);
  EXPECT_EQ(t, "ab c\0d  "s);
}
