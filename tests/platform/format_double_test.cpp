// The double-precision fields: Dw.d, the round-trip free form of 8-byte reals, and
// the buffer forms the step writers use, which give the same texts as the string forms.
#include <gtest/gtest.h>

#include <string>

#include "platform/format.h"

namespace {

TEST(FormatoDoppio, DoubleFieldsAndTheirFreeForm) {
  EXPECT_EQ(fio::fmt_d(1.25, 20, 10), "    0.1250000000D+01");
  EXPECT_EQ(fio::fmt_d(-1234.5, 20, 10), "   -0.1234500000D+04");
  EXPECT_EQ(fio::fmt_d(0.0, 20, 10), "    0.0000000000D+00");
  EXPECT_EQ(fio::fmt_d(1.0e150, 20, 10), "    0.1000000000+151");
  EXPECT_EQ(fio::fmt_d(-1.0, 16, 10), "-.1000000000D+01");
  for (double v : {0.1, -1234.5, 1.0 / 3.0, 6.02214076e23, -2.5e-300, 0.0})
    EXPECT_EQ(std::stod(fio::list_double(v)), v) << fio::list_double(v);
  char b[32];
  EXPECT_EQ(std::string(b, std::size_t(fio::put_f(b, 100000.0, 9, 3))), "*********");
  EXPECT_EQ(std::string(b, std::size_t(fio::put_i(b, 100, 2))), "**");
  EXPECT_EQ(std::string(b, std::size_t(fio::put_list_real(b, 1.0e-5f))), fio::list_real(1.0e-5f));
  EXPECT_EQ(std::string(b, std::size_t(fio::put_list_real(b, 12.5f))), fio::list_real(12.5f));
}

// The free form and the D20.10 field of one value at once, where the digits of the
// free form decide the rounding of the field and where they cannot: the ties of the
// tenth digit, the carries into a new digit, the powers of ten and the ends of the
// range of the integer digits.
TEST(FormatoDoppio, FreeFormAndDFieldAtOnce) {
  const struct {
    double x;
    const char* list;
    const char* field;
  } cases[] = {
      {12345678905.0, "12345678905", "    0.1234567890D+11"},      // an exact tie: to even
      {12345678915.0, "12345678915", "    0.1234567892D+11"},
      {1.2345678905, "1.2345678905", "    0.1234567890D+01"},      // stored below the tie
      {1.2345678915, "1.2345678915", "    0.1234567892D+01"},      // stored above it
      {1.23456789050001, "1.23456789050001", "    0.1234567891D+01"},
      {9.9999999995, "9.9999999995", "    0.9999999999D+01"},      // stored below the tie
      {9.99999999951, "9.99999999951", "    0.1000000000D+02"},    // carries into a new digit
      {-9.99999999949, "-9.99999999949", "   -0.9999999999D+01"},
      {99999.9999949999, "99999.9999949999", "    0.9999999999D+05"},
      {100.0, "100", "    0.1000000000D+03"},
      {0.1, "0.1", "    0.1000000000D+00"},
      {1e-5, "1e-05", "    0.1000000000D-04"},                       // the ends of the range
      {9.99999999999999e-06, "9.99999999999999e-06", "    0.1000000000D-04"},
      {999999999999999.9, "999999999999999.9", "    0.1000000000D+16"},
      {1e15, "1e+15", "    0.1000000000D+16"},
      {-45.03814223835798, "-45.03814223835798", "   -0.4503814224D+02"},
      {0.0, "0", "    0.0000000000D+00"},
      {-0.0, "-0", "    0.0000000000D+00"},
      {4.9406564584124654e-324, "5e-324", "    0.4940656458-323"},  // a denormal
      {1.23456789951, "1.23456789951", "    0.1234567900D+01"},    // the carry runs past a 9
      {1.999999999951, "1.999999999951", "    0.2000000000D+01"},  // into the first digit
      {-9999999999.6, "-9999999999.6", "   -0.1000000000D+11"},    // and into a new one
      {0.9999999999999999, "0.9999999999999999", "    0.1000000000D+01"},
      {999999999.9999999, "999999999.9999999", "    0.1000000000D+10"},
      {0.30000000000000004, "0.30000000000000004", "    0.3000000000D+00"},  // 17, 16, 15 digits
      {1.0 / 3.0, "0.3333333333333333", "    0.3333333333D+00"},
      {2.0 / 3.0, "0.6666666666666666", "    0.6666666667D+00"},
      {12345678901234.5, "12345678901234.5", "    0.1234567890D+14"},
      {123456789012345.0, "123456789012345", "    0.1234567890D+15"},
      {1.0000000000000002, "1.0000000000000002", "    0.1000000000D+01"},
      {1e14, "1e+14", "    0.1000000000D+15"},                      // powers of ten and two
      {1e-4, "1e-04", "    0.1000000000D-03"},
      {0.03125, "0.03125", "    0.3125000000D-01"},                  // 2^-5 and its neighbours
      {0.031250000000000007, "0.03125000000000001", "    0.3125000000D-01"},
      {0.031249999999999997, "0.031249999999999997", "    0.3125000000D-01"},
      {1.2345e-5, "1.2345e-05", "    0.1234500000D-04"},
      {2.2250738585072014e-308, "2.2250738585072014e-308", "    0.2225073859-307"},  // the least normal
  };
  for (const auto& c : cases) {
    char l[32], f[32];
    const int n = fio::put_list_double_d(l, f, c.x, 20, 10);
    EXPECT_EQ(std::string(l, std::size_t(n)), c.list) << c.x;
    EXPECT_EQ(std::string(f, 20), c.field) << c.x;
  }
}

}  // namespace
