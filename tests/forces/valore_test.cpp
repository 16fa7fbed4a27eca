// Values of the force and mass displays in their fixed fields.
#include <gtest/gtest.h>

#include "forces/valore.h"

// Values that the fixed field shows keep it; a value other than zero that it would
// show as zero or as asterisks takes the exponent form of the same width.
TEST(FmtValore, NonZeroValuesKeepTheirDigitsInTheirWidth) {
  struct Caso {
    double x;
    int w, d;
    const char* atteso;
  } casi[] = {
      {1.5e-5, 10, 3, "0.1500E-04"},   // a moment of inertia of a small link
      {-1.5e-5, 10, 3, "-0.150E-04"},  // the sign takes a digit
      {0.0004, 10, 3, "0.4000E-03"},   // rounds to zero in three decimals
      {0.0006, 10, 3, "     0.001"},   // rounds to a digit: the fixed form stays
      {0.0024, 10, 3, "     0.002"},
      {0.0, 10, 3, "     0.000"},      // zero is zero
      {1.2, 10, 3, "     1.200"},
      {-12.5, 8, 3, " -12.500"},
      {1.0e7, 10, 3, "0.1000E+08"},    // no room in the fixed form
      {-2.0e-4, 8, 3, "-0.2E-03"},
      {3.0e-5, 8, 4, "0.30E-04"},
      {4.0e-5, 12, 4, "0.400000E-04"},
      {1.0e-4, 6, 2, "  0.00"},        // no room for a digit of the exponent form
  };
  for (const Caso& c : casi) {
    const std::string s = fmt_valore(c.x, c.w, c.d);
    EXPECT_EQ(s, c.atteso) << c.x << " in " << c.w << "." << c.d;
    EXPECT_EQ(s.size(), std::size_t(c.w)) << c.x;
  }
}
