/*
 * Turns the column numbers in the SIS_ tables back into text, stored in TYPEINC by unknown. The
 * numbers come from CIN_MSIS and CIN_INGR, so INTESTA_INC has to run after both; an entry of 0
 * means there is no such unknown and is passed over. The two helpers place a name by its number,
 * so the order of the walks does not matter.
 */
#include "kinetostatics/intesta.h"

#include <cstdio>

#include "forces/masse.h"
#include "gears/gears.h"
#include "kinetostatics/incognite.h"
#include "model/datab.h"

namespace {

void nome(int u, const char* codice, int a, const char* tag, int b) {
  if (u < 1 || u > CIN_MAXINC) return;
  char buf[40];
  // Unknown 5, FXN at node 12 of element 3, becomes "    FXN 12ELE  3;" in TYPEINC(6): 17
  // characters, the width nome_telaio gives too.
  std::snprintf(buf, sizeof buf, " %6s%3d%3s%3d;", codice, a, tag, b);
  INCOGNITE.TYPEINC(u + 1) = buf;
}

void nome_telaio(int u, const char* codice, int n) {
  if (u < 1 || u > CIN_MAXINC) return;
  char buf[40];
  std::snprintf(buf, sizeof buf, "   %6s%3d;    ", codice, n);
  INCOGNITE.TYPEINC(u + 1) = buf;
}

}  // namespace

void INTESTA_INC() {
  auto& I = INCOGNITE;
  const int L = DATAB.LIVELLO;
  const int nn = DATAB.NNODI(L) > 300 ? 300 : DATAB.NNODI(L);
  I.TYPEINC(1) = " EQUAZIONI ;";
  static const char* const FN[] = {"FXN", "FYN", "MN"};
  static const char* const FL[] = {"FXAZL", "FYAZL"};
  static const char* const FT[] = {"FXNTR", "FYNTR", "MNTR"};
  static const char* const FG[] = {"FXINGR", "FYINGR"};
  for (int e = 1; e <= MASSE.NELEM(L); ++e) {
    for (int n = 1; n <= nn; ++n)
      for (int j = 1; j <= 3; ++j)
        if (I.SIS_I(e, n, j) > 0) nome(I.SIS_I(e, n, j), FN[j - 1], n, "ELE", e);
    for (int k = 1; k <= 20; ++k)
      if (I.SIS_R(e, k) > 0) nome(I.SIS_R(e, k), "MAZRT", k, "ELE", e);
  }
  // Must stop at nn: CIN_MSIS keeps the drivers' node numbers, not unknowns, in row nn + 1 of
  // SIS_L.
  for (int n = 1; n <= nn; ++n)
    for (int g = 1; g <= I.NLINAZ; ++g)
      for (int j = 1; j <= 2; ++j)
        if (I.SIS_L(n, g, j) > 0) nome(I.SIS_L(n, g, j), FL[j - 1], g, "N", n);
  for (int n = 1; n <= nn; ++n)
    for (int j = 1; j <= 3; ++j)
      if (I.SIS_TR(n, j) > 0) nome_telaio(I.SIS_TR(n, j), FT[j - 1], n);
  // The wheel moments stand by element.
  for (int m = 1; m <= MASSE.NELEM(L); ++m)
    for (int c = 1; c <= MAX_INGR; ++c)
      if (I.SIS_INGR_R(m, c) > 0) nome(I.SIS_INGR_R(m, c), "MINGR", c, "EL", m);
  for (int n = 1; n <= nn; ++n)
    for (int c = 1; c <= MAX_INGR; ++c)
      for (int j = 1; j <= 2; ++j)
        if (I.SIS_INGR_C(n, c, j) > 0) nome(I.SIS_INGR_C(n, c, j), FG[j - 1], c, "N", n);
  if (I.NINC + 2 <= 232) I.TYPEINC(I.NINC + 2) = "  TERMINI NOTI ;";
}
