#include <gtest/gtest.h>

#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "platform/format.h"

namespace {
struct NumCase {
  double x;
  const char* want;
};
}  // namespace

// The 16-character number field of the mechanism files: fixed point with six
// significant digits right-aligned in 12 and four blanks when the value rounds into
// [0.1, 1 000 000), else "0.dddddd E sign two digits" right-aligned in 16.
TEST(Format, GeneralNumberField) {
  const NumCase cases[] = {
      {12.5, "     12.5000    "},       // the mechanism file's own example
      {1234567, "    0.123457E+07"},    // the mechanism file's own example
      {-12.5, "    -12.5000    "},
      {-1234567, "   -0.123457E+07"},
      {1.0, "     1.00000    "},        // five decimals from 1 to below 10
      {0.1, "    0.100000    "},        // six decimals below 1
      {0.09999996, "    0.100000    "}, // rounds up into the fixed range
      {0.05, "    0.500000E-01"},
      {100000, "     100000.    "},      // no decimals from 100 000 up, point written
      {999999.4, "     999999.    "},
      {999999.6, "    0.100000E+07"},     // rounds to 1 000 000: exponent form
      {0.0, "     0.00000    "},
      {1e-10, "    0.100000E-09"},
      {double(123.456789f), "     123.457    "},
      {double(0.3f), "    0.300000    "},  // a 4-byte real keeps its six digits
  };
  for (const NumCase& c : cases) EXPECT_EQ(fio::fmt_num(c.x), c.want) << c.x;
  for (const NumCase& c : cases) EXPECT_EQ(fio::fmt_num(c.x).size(), 16u);
}

TEST(Format, GeneralFieldOfOtherWidths) {
  EXPECT_EQ(fio::fmt_g(2.5, 10, 3), "  2.50    ");
  EXPECT_EQ(fio::fmt_g(12345, 10, 3), " 0.123E+05");
  EXPECT_EQ(fio::fmt_g(-123456, 8, 3), "********");
}

TEST(Format, FixedField) {
  const struct {
    double x;
    int w, d;
    const char* want;
  } cases[] = {
      {3.14159, 8, 3, "   3.142"}, {0.5, 6, 3, " 0.500"}, {0.5, 4, 3, ".500"},
      {-0.5, 5, 3, "-.500"},       {12.5, 3, 1, "***"},   {3.0, 5, 0, "   3."},
      {-2.25, 9, 4, "  -2.2500"},  {1e12, 6, 1, "******"},
      {0.0004, 8, 3, "   0.000"},
  };
  for (const auto& c : cases) EXPECT_EQ(fio::fmt_f(c.x, c.w, c.d), c.want) << c.x << " F" << c.w << "." << c.d;
}

TEST(Format, ExponentField) {
  EXPECT_EQ(fio::fmt_e(1234567, 12, 6), "0.123457E+07");
  EXPECT_EQ(fio::fmt_e(-1234567, 12, 6), "-.123457E+07");  // no room for the zero
  EXPECT_EQ(fio::fmt_e(-1234567, 14, 6), " -0.123457E+07");
  EXPECT_EQ(fio::fmt_e(0.0, 12, 6), "0.000000E+00");
  EXPECT_EQ(fio::fmt_e(0.5, 9, 2), " 0.50E+00");
  EXPECT_EQ(fio::fmt_e(9.9999999, 12, 6), "0.100000E+02");
  EXPECT_EQ(fio::fmt_e(1e100, 12, 6), "0.100000+101");
  EXPECT_EQ(fio::fmt_e(1e-5, 10, 2), "  0.10E-04");
  EXPECT_EQ(fio::fmt_e(1234567, 8, 6), "********");
}

// A value as its field writes it back: the number its written digits read as, the
// independent truth being the text of the field read by hand.
TEST(Format, ValueAsItsFieldWritesItBack) {
  struct Case {
    double x;
    fio::Field f;
    bool fits;
    double want;  // the value the field's digits read as
  };
  const Case cases[] = {
      {120.409996, {'F', 14, 5}, true, 120.41},     // "     120.41000"
      {8.0004, {'F', 8, 3}, true, 8.0},             // "   8.000"
      {-0.0001, {'F', 8, 3}, true, 0.0},            // "  -0.000": a zero, written again without sign
      {-1000.0, {'F', 8, 3}, false, 0.0},           // "********"
      {1234567.0, {'G', 12, 5}, true, 1234600.0},   // " 0.12346E+07"
      {0.1234567, {'G', 12, 5}, true, 0.12346},     // " 0.12346    "
      {1.5e-150, {'E', 12, 5}, true, 1.5e-150},     // " 0.15000-149": the letter left out
      {-2.5e123, {'E', 12, 5}, true, -2.5e123},     // "-0.25000+124"
      {INFINITY, {'F', 14, 5}, false, 0.0},         // no digits to give back
  };
  for (const Case& c : cases) {
    double d = c.x;
    EXPECT_EQ(fio::as_written(d, c.f), c.fits) << c.x;
    EXPECT_EQ(d, c.fits ? c.want : c.x) << c.x << " " << c.f.form;  // unchanged when refused
    EXPECT_EQ(std::signbit(d), std::signbit(c.fits ? c.want : c.x)) << c.x;
    // A 4-byte value gives back the 4-byte value nearest to the same digits.
    if (!c.fits || std::fabs(c.x) > 1e30 || std::fabs(c.x) < 1e-30) continue;
    float f = float(c.x);
    EXPECT_TRUE(fio::as_written(f, c.f)) << c.x;
    EXPECT_EQ(f, float(c.want)) << c.x;
  }
}

TEST(Format, IntegerLogicalHexAndTextFields) {
  EXPECT_EQ(fio::fmt_i(12, 4), "  12");
  EXPECT_EQ(fio::fmt_i(-12, 4), " -12");
  EXPECT_EQ(fio::fmt_i(1234, 3), "***");
  EXPECT_EQ(fio::fmt_i(-10, 2), "**");
  EXPECT_EQ(fio::fmt_i(0, 5), "    0");
  EXPECT_EQ(fio::fmt_l(true, 3), "  T");
  EXPECT_EQ(fio::fmt_l(false, 3), "  F");
  EXPECT_EQ(fio::fmt_l(true, 1), "T");
  EXPECT_EQ(fio::fmt_z(0x00FF8040u, 8, 6), "  FF8040");
  EXPECT_EQ(fio::fmt_z(0xFFu, 8, 6), "  0000FF");
  EXPECT_EQ(fio::fmt_z(0x1FFu, 2), "**");
  EXPECT_EQ(fio::fmt_z(std::uint32_t(-1), 8), "FFFFFFFF");
  EXPECT_EQ(fio::fmt_a("menu_pos.dat", 14), "  menu_pos.dat");
  EXPECT_EQ(fio::fmt_a("menu_pos.dat", 4), "menu");
  EXPECT_EQ(fio::fmt_a("", 3), "   ");
}

TEST(Format, FreeFormValues) {
  const struct {
    float x;
    const char* want;
  } cases[] = {
      {12.5f, "12.50000"},       {0.0f, "0.000000"},        {1.0f, "1.000000"},
      {-0.25f, "-0.2500000"},    {1234567.0f, "1234567."},  {12345678.0f, "0.1234568E+08"},
      {1.0e-5f, "0.1000000E-04"}, {3.1415927f, "3.141593"}, {0.1f, "0.1000000"},
  };
  for (const auto& c : cases) EXPECT_EQ(fio::list_real(c.x), c.want) << c.x;
  // The exact form adds digits only where seven do not read back as the same value.
  const struct {
    float x;
    const char* want;
  } exact[] = {
      {12.5f, "12.50000"},          {0.1f, "0.1000000"},           {12345678.0f, "12345678."},
      {3.1415927f, "3.1415927"},    {10000001024.0f, "0.10000001E+11"}, {16777217.0f, "16777216."},
  };
  for (const auto& c : exact) {
    EXPECT_EQ(fio::list_real_exact(c.x), c.want) << c.x;
    EXPECT_EQ(std::strtof(fio::list_real_exact(c.x).c_str(), nullptr), c.x) << c.x;
  }
  EXPECT_EQ(fio::list_int(-42), "-42");
  EXPECT_EQ(fio::list_logical(true), "T");

  fio::ListLine l;
  l << 0.0f << 12.5f << 3;
  EXPECT_EQ(l.str(), "       0.000000       12.50000           3");
  l.clear();
  l << int16_t(7) << true << "text";
  EXPECT_EQ(l.str(), "           7  T text");
}

// The buffer fields against printf. The reference forms below build each field from
// the printf conversions ("%#.*f", "%.*e", "%*.*G", "%*lld") and the field's rules.
namespace {

std::string ref_right(const std::string& s, int w) {
  if (int(s.size()) > w) return std::string(std::size_t(w), '*');
  return std::string(std::size_t(w) - s.size(), ' ') + s;
}

std::string ref_not_finite(double x, int w) {
  if (std::isnan(x)) return ref_right("NaN", w);
  if (x < 0) return ref_right(w >= 9 ? "-Infinity" : "-Inf", w);
  return ref_right(w >= 8 ? "Infinity" : "Inf", w);
}

std::string ref_f(double x, int w, int d) {
  if (!std::isfinite(x)) return ref_not_finite(x, w);
  char b[720];
  std::snprintf(b, sizeof b, "%s%#.*f", x < 0 ? "-" : "", d, std::fabs(x));
  std::string s = b;
  const std::size_t z = x < 0 ? 1 : 0;
  if (int(s.size()) > w && s.compare(z, 2, "0.") == 0) s.erase(z, 1);
  return ref_right(s, w);
}

// The exponent k of 0.ddd x 10^k and the d digits, by "%.*e".
int ref_digits(double a, int d, std::string& digits) {
  char b[80];
  std::snprintf(b, sizeof b, "%.*e", d - 1, a);
  digits.clear();
  const char* p = b;
  for (; *p != 'e'; ++p)
    if (*p != '.') digits += *p;
  return std::atoi(p + 1) + 1;
}

std::string ref_e(double x, int w, int d, char letter = 'E') {
  if (!std::isfinite(x)) return ref_not_finite(x, w);
  std::string digits(std::size_t(d), '0');
  const int k = x == 0 ? 0 : ref_digits(std::fabs(x), d, digits);
  const int ak = std::abs(k);
  if (ak > 999) return std::string(std::size_t(w), '*');
  char e[8];
  if (ak <= 99) std::snprintf(e, sizeof e, "%c%c%02d", letter, k < 0 ? '-' : '+', ak);
  else std::snprintf(e, sizeof e, "%c%03d", k < 0 ? '-' : '+', ak);
  std::string s = std::string(x < 0 ? "-" : "") + "0." + digits + e;
  if (int(s.size()) > w) s.erase(x < 0 ? 1 : 0, 1);
  return ref_right(s, w);
}

std::string ref_list_real(float f) {
  const double v = f;
  if (std::isnan(v)) return "NaN";
  if (std::isinf(v)) return v < 0 ? "-Infinity" : "Infinity";
  std::string digits, s;
  const int k = v == 0 ? 0 : ref_digits(std::fabs(v), 7, digits);
  if (v != 0 && (k < 0 || k > 7)) s = ref_e(v, 16, 7);
  else s = ref_f(v, 20, v == 0 ? 6 : 7 - k);
  return s.substr(s.find_first_not_of(' '));
}

std::string ref_cg(double x, int w, int p) {
  char b[128];
  std::snprintf(b, sizeof b, "%*.*G", w, p, x);
  return b;
}

using Put = int (*)(char*, double, int, int);
std::string field(Put put, double x, int w, int d) {
  char b[800];
  return std::string(b, std::size_t(put(b, x, w, d)));
}
std::string list_real_field(float x) {
  char b[64];
  return std::string(b, std::size_t(fio::put_list_real(b, x)));
}

}  // namespace

TEST(Format, BufferFieldsAtTheEdges) {
  const double inf = HUGE_VAL, nan = std::nan(""), tiny = 4.9406564584124654e-324;
  const struct {
    Put put;
    double x;
    int w, d;
    const char* want;
  } cases[] = {
      {fio::put_f, 0.0, 8, 3, "   0.000"},
      {fio::put_f, -0.0, 8, 3, "   0.000"},       // no sign for a zero
      {fio::put_f, -0.0004, 8, 3, "  -0.000"},    // a negative value keeps it
      {fio::put_f, 2.5, 4, 0, "  2."},            // ties to even on the exact value
      {fio::put_f, 3.5, 4, 0, "  4."},
      {fio::put_f, 0.125, 6, 2, "  0.12"},
      {fio::put_f, 0.375, 6, 2, "  0.38"},
      {fio::put_f, 9.9995, 6, 3, " 9.999"},       // stored just below the tie
      {fio::put_f, 9.99951, 6, 3, "10.000"},      // carries into a new digit
      {fio::put_f, 9.99951, 5, 3, "*****"},
      {fio::put_f, 0.1234, 4, 3, ".123"},         // the zero goes for want of room
      {fio::put_f, -0.1234, 5, 3, "-.123"},
      {fio::put_f, 0.9996, 4, 3, "****"},
      {fio::put_f, 12345.6, 6, 2, "******"},
      {fio::put_f, tiny, 10, 3, "     0.000"},
      {fio::put_f, inf, 8, 2, "Infinity"},
      {fio::put_f, inf, 5, 2, "  Inf"},
      {fio::put_f, -inf, 9, 2, "-Infinity"},
      {fio::put_f, nan, 8, 2, "     NaN"},
      {fio::put_f, 1e300, 4, 1, "****"},
      {fio::put_f, 12345678.0, 12, 0, "   12345678."},  // eight digits in one word
      {fio::put_f, 99999999.5, 12, 0, "  100000000."},  // and a ninth after the tie
      {fio::put_f, 5e-7, 12, 7, "   0.0000005"},
      {fio::put_f, 3.5999999046325684, 12, 7, "   3.5999999"},
      {fio::put_f, 1234.5675, 12, 3, "    1234.568"},
      {fio::put_e, 9.9999995, 12, 6, "0.100000E+02"},
      {fio::put_e, -1234567, 12, 6, "-.123457E+07"},
      {fio::put_e, 0.0, 12, 6, "0.000000E+00"},
      {fio::put_e, -0.0, 12, 6, "0.000000E+00"},
      {fio::put_e, 0.125, 9, 2, " 0.12E+00"},
      {fio::put_e, 1e100, 12, 6, "0.100000+101"},
      {fio::put_e, tiny, 12, 6, "0.494066-323"},
      {fio::put_e, 1234567, 8, 6, "********"},
      {fio::put_e, -inf, 6, 2, "  -Inf"},
      {fio::put_d, -1234.5, 20, 10, "   -0.1234500000D+04"},
      {fio::put_e, 0.9999999999999999, 8, 2, "0.10E+01"},  // next to a power of ten
      {fio::put_d, 99999.999995, 20, 10, "    0.1000000000D+06"},
      {fio::put_d, 1e-5, 20, 10, "    0.1000000000D-04"},
      {fio::put_d, 9.999999999999999e-06, 20, 10, "    0.1000000000D-04"},
      {fio::put_d, 4503599627370495.5, 20, 10, "    0.4503599627D+16"},  // on either side of 2^52
      {fio::put_d, 4503599627370496.0, 20, 10, "    0.4503599627D+16"},
      {fio::put_cg, 0.0, 15, 7, "              0"},
      {fio::put_cg, -0.0, 15, 7, "             -0"},
      {fio::put_cg, 1234567.5, 15, 7, "        1234568"},
      {fio::put_cg, 1234566.5, 15, 7, "        1234566"},
      {fio::put_cg, 9999999.5, 15, 7, "          1E+07"},
      {fio::put_cg, 12345678, 15, 7, "   1.234568E+07"},
      {fio::put_cg, 0.0001, 15, 7, "         0.0001"},
      {fio::put_cg, 0.00001, 15, 7, "          1E-05"},
      {fio::put_cg, -0.000123456789, 15, 7, "  -0.0001234568"},
      {fio::put_cg, 100, 15, 7, "            100"},
      {fio::put_cg, 9.9999996, 15, 7, "             10"},
      {fio::put_cg, 1e-310, 15, 7, "         1E-310"},
      {fio::put_cg, inf, 15, 7, "            INF"},
      {fio::put_cg, -inf, 15, 7, "           -INF"},
      {fio::put_cg, nan, 15, 7, "            NAN"},
      {fio::put_cg, -1.2345678e-100, 8, 7, "-1.234568E-100"},  // widens the field
      {fio::put_cg, -0.000123456789, 8, 7, "-0.0001234568"},
      {fio::put_cg, 12345678.5, 15, 8, "       12345678"},      // eight digits: ties to even
      {fio::put_cg, 12345679.5, 15, 8, "       12345680"},
      {fio::put_cg, 99999999.5, 15, 8, "          1E+08"},
      {fio::put_cg, -9.9999996e-05, 15, 7, "        -0.0001"},  // carries into fixed point
      {fio::put_cg, 0.00099999995, 15, 7, "          0.001"},
      {fio::put_cg, 4503599627370495.5, 15, 7, "     4.5036E+15"},  // below 2^52
      {fio::put_cg, 123.0, 15, 3, "            123"},
      {fio::put_cf, 2.5, 8, 0, "       2"},
      {fio::put_cf, -0.0, 8, 4, " -0.0000"},
      {fio::put_cf, 9.99945, 8, 4, "  9.9994"},   // stored just below the tie
      {fio::put_cf, 9.99995, 8, 4, " 10.0000"},   // just above: a new digit
      {fio::put_cf, 12345.67891, 8, 4, "12345.6789"},
      {fio::put_cf, tiny, 8, 4, "  0.0000"},
      {fio::put_cf, -inf, 8, 4, "    -inf"},
      {fio::put_cf, nan, 8, 4, "     nan"},
  };
  for (const auto& c : cases) EXPECT_EQ(field(c.put, c.x, c.w, c.d), c.want) << c.x << " " << c.w << "." << c.d;
  char b[64];
  EXPECT_EQ(std::string(b, std::size_t(fio::put_i(b, 12, 4))), "  12");
  EXPECT_EQ(std::string(b, std::size_t(fio::put_i(b, -12345, 4))), "****");
  EXPECT_EQ(std::string(b, std::size_t(fio::put_ci(b, -12345, 4))), "-12345");
  EXPECT_EQ(std::string(b, std::size_t(fio::put_ci(b, LLONG_MIN, 12))), "-9223372036854775808");
  // The counts in fields of eight and more, where the blanks and digits go by words.
  const struct {
    long long v;
    int w;
    const char* want;
  } counts[] = {
      {0, 8, "       0"},
      {9999999, 8, " 9999999"},
      {10000000, 8, "10000000"},
      {1234567, 9, "  1234567"},
      {305, 12, "         305"},
      {5, 17, "                5"},
      {7000000, 24, "                 7000000"},
  };
  for (const auto& c : counts) {
    EXPECT_EQ(std::string(b, std::size_t(fio::put_i(b, c.v, c.w))), c.want) << c.v << " I" << c.w;
    EXPECT_EQ(std::string(b, std::size_t(fio::put_ci(b, c.v, c.w))), c.want) << c.v << " %" << c.w << "d";
  }
  // The free form of a 4-byte real on either side of each change of form.
  const struct {
    float x;
    const char* want;
  } reals[] = {
      {9999999.0f, "9999999."},
      {99999992.0f, "0.9999999E+08"},
      {-1234567.4f, "-1234567."},
      {12.5f, "12.50000"},
      {3.6f, "3.600000"},
      {0.9999999404f, "0.9999999"},
      {0.1f, "0.1000000"},
      {-0.5f, "-0.5000000"},
      {0.099999994f, "0.9999999E-01"},
      {0.001f, "0.1000000E-02"},
      {1.0000001e-5f, "0.1000000E-04"},
      {1.0e-5f, "0.1000000E-04"},  // stored below 1e-5
      {16777216.0f, "0.1677722E+08"},
      {-0.0f, "0.000000"},
      {1.0e-45f, "0.1401298E-44"},
  };
  for (const auto& c : reals) EXPECT_EQ(list_real_field(c.x), c.want) << c.x;
}

// Values of every kind: any bit pattern (infinities, not-a-numbers included),
// decimals of few digits and their halves (the rounding ties), odd integers over powers
// of two (ties of the binary fractions), the floats the files store, and denormals of
// both kinds.
TEST(Format, BufferFieldsAsPrintfGivesThem) {
  std::mt19937_64 rng(20261227);
  std::vector<double> xs;
  for (int i = 0; i < 12000; ++i) {
    const uint64_t bits = rng();
    double x;
    std::memcpy(&x, &bits, 8);
    xs.push_back(x);
    const double dec = double(int64_t(rng() % 2000001) - 1000000) / std::pow(10.0, double(rng() % 9));
    xs.push_back(dec);
    xs.push_back(dec + 0.5 * std::pow(10.0, -double(rng() % 8)));
    xs.push_back(double(std::ldexp(float(dec), int(rng() % 60) - 30)));
    xs.push_back(std::ldexp(double(2 * (rng() % 1000000) + 1), -int(rng() % 24)));  // binary halves: exact ties
    xs.push_back(std::ldexp(double(rng() % 100000000), -1074 + int(rng() % 80)));  // denormals
    xs.push_back(double(std::ldexp(float(rng() % 10000), -149 + int(rng() % 40))));
  }
  for (double x : xs) {
    for (int d : {0, 1, 3, 4, 5, 7}) {
      const int w = 6 + d;
      ASSERT_EQ(field(fio::put_f, x, w, d), ref_f(x, w, d)) << x << " F" << w << "." << d;
    }
    ASSERT_EQ(field(fio::put_f, x, 20, 3), ref_f(x, 20, 3)) << x;
    for (int d : {1, 2, 6, 10}) {
      ASSERT_EQ(field(fio::put_e, x, d + 6, d), ref_e(x, d + 6, d)) << x << " E" << d + 6 << "." << d;
      ASSERT_EQ(field(fio::put_d, x, d + 10, d), ref_e(x, d + 10, d, 'D')) << x << " D" << d + 10 << "." << d;
    }
    for (int p : {1, 3, 7, 17})
      ASSERT_EQ(field(fio::put_cg, x, 15, p), ref_cg(x, 15, p)) << x << " %15." << p << "G";
    for (int d : {0, 4, 5}) {
      char r[400];
      std::snprintf(r, sizeof r, "%8.*f", d, x);
      ASSERT_EQ(field(fio::put_cf, x, 8, d), r) << x << " %8." << d << "f";
    }
    ASSERT_EQ(list_real_field(float(x)), ref_list_real(float(x))) << float(x);
    {
      char b[64], r[64];
      const auto e = std::to_chars(r, r + sizeof r, x);
      ASSERT_EQ(std::string(b, std::size_t(fio::put_list_double(b, x))), std::string(r, e.ptr)) << x;
      // Both forms at once give the same two texts.
      for (int d : {9, 10, 14}) {
        char f[32];
        const int n = fio::put_list_double_d(b, f, x, d + 10, d);
        ASSERT_EQ(std::string(b, std::size_t(n)), std::string(r, e.ptr)) << x;
        ASSERT_EQ(std::string(f, std::size_t(d + 10)), ref_e(x, d + 10, d, 'D')) << x << " D" << d + 10 << "." << d;
      }
    }
    const long long v = (long long)(rng());
    char b[64], r[64];
    std::snprintf(r, sizeof r, "%12lld", v);
    ASSERT_EQ(std::string(b, std::size_t(fio::put_ci(b, v, 12))), r);
    const long long c = (long long)(rng() % 20000000) - 1000;  // counts, and a few below zero
    const int w = int(rng() % 10);
    std::snprintf(r, sizeof r, "%*lld", w, c);
    ASSERT_EQ(std::string(b, std::size_t(fio::put_ci(b, c, w))), r) << c << " " << w;
    ASSERT_EQ(std::string(b, std::size_t(fio::put_i(b, c, w))), fio::fmt_i(c, w)) << c << " " << w;
  }
}
