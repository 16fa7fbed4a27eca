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

}  // namespace
