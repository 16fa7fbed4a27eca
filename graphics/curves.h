#pragma once
// Curves drawn point by point while a result file is read: the points are kept in a
// list and drawn by POLYLINE in pieces that share their joining point. PTRAC draws
// one curve in the current colour; PTRAC0 up to three curves in colours 1, 2, 3
// with a letter at every K-th point; PTRACD up to three in colours 8, 9, 11.
// Calling order: a first call (FIRST true), one call per point, a closing call
// (LAST true, its point not used).
#include <string_view>

void PTRAC(float X, float Y, bool& FIRST, bool LAST);
void PTRAC0(float X, const float* YCURV, int N, bool& FIRST, int& K, std::string_view LETTERE, bool LAST);
void PTRACD(float X, const float* YCURV, int N, bool& FIRST, int& K, std::string_view NON_USATO, bool LAST);
