// Text, date and conversion helpers of the toolkit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "wintoolkit/xtxt.h"

// Checks the text, date, number, code page and sorting helpers by comparing results with fixed
// values; the tests share no state. Many texts are built with an explicit length, because the
// helpers convert between NUL-terminated and blank-padded forms and a plain literal would end at
// its first NUL. Output buffers are often filled with '?' beforehand, which shows that a helper
// overwrites them to their full length.
TEST(Xtxt, LengthsCopiesAndComparisons) {
  EXPECT_EQ(XTXT_CLEN(std::string("abc\0defghi", 10)), 3);
  EXPECT_EQ(XTXT_CLEN("abcdefghij"), 10);
  EXPECT_EQ(XTXT_TOC("ab  "), std::string("ab\0", 3));
  EXPECT_EQ(XTXT_FROMC("abc", 5), "abc  ");
  std::string cls(32, '\0');
  cls.replace(0, 6, "button");
  // The comparison ends at the NUL: 32 and 7 characters are equal because both begin with "button"
  // and a NUL. Overwriting position 6 below removes that end, and the texts differ.
  EXPECT_EQ(XTXT_SAME(cls, std::string("button\0", 7)), 1);
  std::string x = cls;
  x[6] = 'x';
  EXPECT_EQ(XTXT_SAME(x, std::string("button\0", 7)), 0);
  // The texts hold one byte per character, so accented letters change case by 0x20 just as ASCII
  // ones do: 0xC0 becomes 0xE0.
  EXPECT_EQ(XTXT_LOWER("AZ\xC0\xC9 1,"), "az\xE0\xE9 1,");
  EXPECT_EQ(XTXT_UPPER("az\xE0\xE9 1,"), "AZ\xC0\xC9 1,");
  EXPECT_EQ(XTXT_QUOTE("ab  "), "\"ab\"");
  EXPECT_EQ(XTXT_QUOTEDLEN("x\"abc\"y"), 3);
  EXPECT_EQ(XTXT_UNQUOTE("x\"abc\"y"), "abc");
  EXPECT_EQ(XTXT_UNQUOTE("abc"), "abc");
}

TEST(Xtxt, Abbreviations) {
  struct Case {
    std::string text;
    int width, mode;
    std::string want;
  } cases[] = {
      {"C:\\dir1\\dir2\\file.txt", 15, 0, "C:...\\file.txt "},
      {"short", 10, 0, "short     "},
      {std::string(40, 'a'), 20, 0, "...                 "},
      {"C:\\dir1\\dir2\\file.txt", 15, -1, "...\\file.txt   "},
      {"C:\\dir1\\dir2\\file.txt", 15, 1, "C:\\dir1...     "},
  };
  // Mode 0 keeps both ends of the path, -1 the end and 1 the beginning. In mode 0, "C:" + "..." +
  // "\file.txt" takes 2 + 3 + 9 = 14 places, and a blank fills the fifteenth. A text without
  // separators leaves only the dots.
  for (const Case& c : cases) EXPECT_EQ(XTXT_ABBREV(c.text, c.width, c.mode), c.want) << c.text << " " << c.mode;
}

TEST(Xtxt, DateAndTimeStyles) {
  XTIME t;
  // Day of week 0 is Sunday, printed as "domenica"; the name comes from this field or the date,
  // which agree here.
  t.YEAR = 2026, t.MONTH = 12, t.DAYOFWEEK = 0, t.DAY = 27, t.HOUR = 9, t.MINUTE = 5, t.SECOND = 7;
  struct Case {
    std::string style;
    int status;
    std::string want;
  } cases[] = {
      {"1)", 0, "27/12/2026"},
      {"2)", 0, "domenica 27 dicembre 2026"},
      {"3)", 0, "09:05"},
      {"3.1)", 0, "09:05:07"},
      {"4)", 0, "27/12/2026 09:05"},
      {"7)", 9999, ""},
      {")", -1, ""},
      {"x)", 1, ""},
  };
  for (const Case& c : cases) {
    std::string text(80, '?');
    // No case expects 42, so a status left unset would show.
    int32_t status = 42;
    XTXT_DATETIME(t, text, c.style, status);
    EXPECT_EQ(status, c.status) << c.style;
    EXPECT_EQ(text, XTXT_FROMC(c.want, 80)) << c.style;
  }
}

TEST(Xtxt, NumberWidthsAndTexts) {
  // The width counts the sign: "-FF" takes three places.
  EXPECT_EQ(XTXT_INTDIGITS(-255, 16), 3);
  EXPECT_EQ(XTXT_INTDIGITS(0), 1);
  EXPECT_EQ(XTXT_INTDIGITS(-10), 3);
  EXPECT_EQ(XTXT_INTTEXT(255, 16), "FF");
  EXPECT_EQ(XTXT_INTTEXT(-5, 2), "-101");
  EXPECT_EQ(XTXT_INTTEXT(7, 3), "  ");  // two places in base 3, no digits written
  // Without a number of decimals, 2.5 is written with nine: 1 + 1 + 9 = 11 places. The whole
  // number 25 needs just "25.", three places.
  EXPECT_EQ(XTXT_REALWIDTH(2.5), 11);
  EXPECT_EQ(XTXT_REALWIDTH(25.0), 3);
  EXPECT_EQ(XTXT_REALWIDTH(2.5, 2), 4);
  EXPECT_EQ(XTXT_REALTEXT(2.5, 2), "2.50");
  EXPECT_EQ(XTXT_REALTEXT(25.0), "25.");
  EXPECT_EQ(XTXT_REALTEXT(2.5), "2.500000000");
}

TEST(Xtxt, CodePage1252RoundTrip) {
  std::string all;
  // The counter is an int, since a char could not pass 0xFF and end the loop. The text starts at
  // 0x20, so the index of a character is its code less 0x20.
  for (int c = 0x20; c <= 0xFF; ++c) all += char(c);
  std::vector<uint16_t> wide;
  XTXT_TOWIDE(wide, all, 1252);
  // The 224 characters are followed by a 0, which XTXT_WLEN leaves out of its count.
  ASSERT_EQ(wide.size(), all.size() + 1);
  EXPECT_EQ(wide[0x80 - 0x20], 0x20AC);  // the euro sign
  EXPECT_EQ(wide[0x9F - 0x20], 0x0178);
  EXPECT_EQ(wide[0x81 - 0x20], 0x0081);  // left open by the code page
  EXPECT_EQ(wide.back(), 0);
  EXPECT_EQ(XTXT_WLEN(wide), int32_t(all.size()));
  std::string back(all.size() + 2, '?');
  XTXT_FROMWIDE(back, wide);
  EXPECT_EQ(back, all + "  ");
  std::string utf(4, '?');
  XTXT_FROMWIDE(utf, {0x20AC, 0}, 65001);
  // The euro sign takes three bytes in UTF-8, and a blank fills the fourth place.
  EXPECT_EQ(utf, "\xE2\x82\xAC ");
  std::vector<uint16_t> none;
  XTXT_TOWIDE(none, "abc", 437);
  EXPECT_TRUE(none.empty());
}

TEST(Xtxt, IndexSort) {
  // Items compare as 3 < 1 < 2.
  const int rank[4] = {0, 2, 3, 1};
  std::vector<int32_t> idx(3);
  // Items are numbered from 1, so rank[0] is a filler. The routine writes the numbers into idx
  // itself, which starts as zeros.
  XSORT_INDEX([&](int32_t i, int32_t j) { return rank[i] - rank[j]; }, 3, idx);
  EXPECT_EQ(idx, (std::vector<int32_t>{3, 1, 2}));
  // Nine items against a plain sort; two equal items of the first pair change places.
  const int v[10] = {0, 5, 5, 9, 1, 7, 3, 8, 2, 6};
  std::vector<int32_t> k(9);
  XSORT_INDEX([&](int32_t i, int32_t j) { return v[i] - v[j]; }, 9, k);
  EXPECT_EQ(k, (std::vector<int32_t>{4, 8, 6, 2, 1, 9, 5, 7, 3}));
  std::vector<int32_t> keep{7};
  // With a count of 0 the index is left untouched.
  XSORT_INDEX([](int32_t, int32_t) { return 0; }, 0, keep);
  EXPECT_EQ(keep[0], 7);
}
