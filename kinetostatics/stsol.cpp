#include "kinetostatics/stsol.h"

#include <cstring>
#include <cstdio>
#include <string>

#include "app/fileio.h"
#include "graphics/primitives.h"
#include "kinematics/kinstate.h"
#include "kinetostatics/incognite.h"
#include "kinetostatics/intesta.h"
#include "platform/format.h"
#include "platform/units.h"

namespace {

// The line being built.
char RIGA[128];

void errore(const char* file) {
  JCLOSE(U_SOL, "File:Cineto/ [S]: st_sol");
  JCLOSE(U_SOL1, "File:Cineto/ [S]: st_sol");
  char t[64];
  const int n = std::snprintf(t, sizeof t, "Errore scrittura file %s", file);
  MOVABS(0.7f, 0.05f);
  SYMBOL(1, 7, std::string_view(t, std::size_t(n) + 1));
}

}  // namespace

bool ST_SOL() {
  const auto& I = INCOGNITE;
  const int ninc = I.NINC < CIN_MAXINC ? I.NINC : CIN_MAXINC;
  // The step's lines of each file gathered, then each file written in one piece: the
  // storage only grows, so that once it has held the longest step nothing is allocated.
  static std::string sol, sol1;
  sol.clear();
  sol1.clear();
  auto riga = [](std::string& f, int n) {
    f.append(RIGA, std::size_t(n));
    f.push_back('\n');
  };
  sol.append("  VETTORE SOLUZIONI \n");
  std::memcpy(RIGA, " tempo: ", 8);
  int n = 8 + fio::put_f(RIGA + 8, TEMPO, 10, 3);
  riga(sol, n);
  RIGA[0] = ' ';
  n = 1 + fio::put_list_real(RIGA + 1, TEMPO);
  riga(sol1, n);
  sol.push_back('\n');
  for (int u = 1; u <= ninc; ++u) {
    const double v = KINSYS.JAC(u, ninc + 1);
    RIGA[0] = ' ';
    n = 1 + fio::put_list_double(RIGA + 1, v);
    riga(sol1, n);
    std::memcpy(RIGA, " incognita n. ", 14);
    n = 14 + fio::put_i(RIGA + 14, u, 2);
    std::memcpy(RIGA + n, "      valore= ", 14);
    n += 14;
    n += fio::put_d(RIGA + n, v, 20, 10);
    riga(sol, n);
  }
  if (fio::write_lines(U_SOL, sol) != 0) {
    errore("sol.dat");
    return false;
  }
  if (fio::write_lines(U_SOL1, sol1) != 0) {
    errore("sol1.dat");
    return false;
  }
  return true;
}

void APRI_EQUA() {
  int ierr = 0;
  JOPENSTD(U_DUMP_CIN, "Equa.tmp", ierr, "Deb in cineto");
  if (ierr != 0) return;
  fio::endfile(U_DUMP_CIN);
  fio::write_line(U_DUMP_CIN, " Nome delle equazioni");
}

void SCRIVI_TJAC() {
  JCLOSE(U_DUMP_CIN, "Deb in cineto");
  const auto& I = INCOGNITE;
  int ierr = 0;
  JOPENSTD(U_DUMP_CIN, "tjac.Tmp", ierr, "Tmp in Cineto");
  INTESTA_INC();
  if (ierr != 0) return;
  fio::endfile(U_DUMP_CIN);
  const int ninc = I.NINC < CIN_MAXINC ? I.NINC : CIN_MAXINC;
  // Names: at most 100 a record, each record after 10 blanks.
  std::string s;
  for (int k = 1; k <= ninc + 2; ++k) {
    if ((k - 1) % 100 == 0) {
      if (k > 1) fio::write_line(U_DUMP_CIN, s);
      s.assign(10, ' ');
    }
    s += I.TYPEINC(k).view();
  }
  fio::write_line(U_DUMP_CIN, s);
  // Rows: the label, then at most 100 coefficients a record.
  char campo[16];
  for (int i = 1; i <= ninc; ++i) {
    s.assign(I.TYPEEQ(i).view());
    for (int c = 1; c <= ninc + 1; ++c) {
      if (c > 1 && (c - 1) % 100 == 0) {
        fio::write_line(U_DUMP_CIN, s);
        s.clear();
      }
      s += "   ";
      s.append(campo, std::size_t(fio::put_f(campo, KINSYS.JAC(i, c), 9, 3)));
      s += ";      ";
    }
    fio::write_line(U_DUMP_CIN, s);
  }
  JCLOSE(U_DUMP_CIN, "Tmp in Cineto");
}
