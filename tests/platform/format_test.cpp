#include <gtest/gtest.h>

#include <cstdlib>

#include <string>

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
