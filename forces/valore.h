#pragma once
// The numbers of the force and mass displays in their fixed fields.
#include <string>

// X in the fixed-point field of width W with D decimals, as fio::fmt_f writes it;
// a value other than zero that the field would show as zero, or as asterisks, is
// written in the exponent form of the same width instead, with as many significant
// digits as the width holds (1.5E-5 in 10.3: "0.1500E-04").
std::string fmt_valore(double X, int W, int D);
