#pragma once
// Text helpers of the toolkit. The program's texts are fixed-length and blank-padded;
// the platform's end with a NUL. A text going out is its used part (trailing blanks
// dropped) and a NUL; a text coming back is read up to its first NUL and blank-padded
// or cut to the receiving text. Results that are texts have exactly the length each
// routine gives.
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

using OptInt = std::optional<int32_t>;

// Characters before the first NUL, or the full length without one.
int32_t XTXT_CLEN(std::string_view TEXT);
// The first N characters of TEXT (blank-padded when TEXT is shorter).
std::string XTXT_FROMC(std::string_view TEXT, int32_t N);
// The used part of TEXT and a NUL.
std::string XTXT_TOC(std::string_view TEXT);
// Copies a platform text (up to its NUL) into OUT, blank-padded or cut.
void XTXT_COPY(std::span<char> OUT, std::string_view FROM);
// The used length: without trailing blanks.
int32_t XTXT_USED(std::string_view TEXT);
// 1 when A and B agree up to the first place where both hold a NUL, or up to the end
// of the shorter; else 0.
int32_t XTXT_SAME(std::string_view A, std::string_view B);
// Case changes of A-Z and the Latin-1 letters 0xC0..0xDE / 0xE0..0xFE.
std::string XTXT_LOWER(std::string_view TEXT);
std::string XTXT_UPPER(std::string_view TEXT);
std::string XTXT_QUOTE(std::string_view TEXT);
int32_t XTXT_QUOTEDLEN(std::string_view TEXT);
std::string XTXT_UNQUOTE(std::string_view TEXT);
// TEXT shortened with "..." to WIDTH characters, keeping a head and a tail that end
// and begin at separators. MODE 0: head and tail grow in turn; below 0 only the
// tail; above 0 only the head.
std::string XTXT_ABBREV(std::string_view TEXT, int32_t WIDTH, OptInt MODE = {},
                        std::optional<std::string_view> SEPARATORS = {});

// The platform's date-and-time record.
struct XTIME {
  int16_t YEAR = 0, MONTH = 0, DAYOFWEEK = 0, DAY = 0, HOUR = 0, MINUTE = 0, SECOND = 0, MILLISECONDS = 0;
};
XTIME XTIME_NOW();
// Date and time in the user's (Italian) format into TEXT (at most 80 characters).
// STYLE: a number followed by one more character, such as "4)": 1 short date, 2 long
// date, 3 time, 4 and 5 date and time; a fraction of 0.01 or more adds the seconds.
// STATUS 0, the read error of the style (-1 nothing to read, 1 not a number), or
// 9999 for a style outside 1..5 (TEXT blank).
void XTXT_DATETIME(const XTIME& TIME, std::span<char> TEXT, std::string_view STYLE, int32_t& STATUS);

int32_t XTXT_INTDIGITS(int64_t VALUE, OptInt BASE = {});
// VALUE in base 2, 8, 10 or 16 in XTXT_INTDIGITS characters; a negative value has a
// minus sign before the digits of its magnitude; another base gives a blank text.
std::string XTXT_INTTEXT(int64_t VALUE, OptInt BASE = {});
int32_t XTXT_REALWIDTH(double VALUE, OptInt DECIMALS = {});
std::string XTXT_REALTEXT(double VALUE, OptInt DECIMALS = {});

// Code page conversions: 0 (the system's) and 1252 by the program's own table of
// Windows-1252, 28591 Latin-1, 65001 UTF-8. Another code page converts nothing.
void XTXT_TOWIDE(std::vector<uint16_t>& WIDE, std::string_view TEXT, OptInt CODEPAGE = {});
void XTXT_FROMWIDE(std::span<char> TEXT, const std::vector<uint16_t>& WIDE, OptInt CODEPAGE = {},
                   OptInt COUNTED = {});
int32_t XTXT_WLEN(const std::vector<uint16_t>& WIDE, OptInt COUNTED = {});

// Fills INDEX(1..N) (INDEX[0..N-1]) with 1..N ordered by COMPARE(i, j), negative when
// item i comes before item j: a bottom-up merge sort, not stable.
using XSORT_COMPARE = std::function<int32_t(int32_t, int32_t)>;
void XSORT_INDEX(const XSORT_COMPARE& COMPARE, int32_t N, std::span<int32_t> INDEX);
