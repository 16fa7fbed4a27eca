/*
 * Writes the solution of each step to two text files and, on request, dumps the assembled system
 * for inspection. ST_SOL builds both files' lines in static buffers and hands each buffer over in
 * a single write. The two dumps share unit 666 in turn: APRI_EQUA opens it before the assembly
 * adds its lines, and SCRIVI_TJAC closes that file before reopening the unit under another name.
 */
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

// Both units are closed whichever file failed, so the two files stop together.
void errore(const char* file) {
  JCLOSE(U_SOL, "File:Cineto/ [S]: st_sol");
  JCLOSE(U_SOL1, "File:Cineto/ [S]: st_sol");
  char t[64];
  const int n = std::snprintf(t, sizeof t, "Errore scrittura file %s", file);
  MOVABS(0.7f, 0.05f);
  // The length n + 1 takes in the terminating NUL. The fixed text has 22 characters, so a file
  // name may have at most 41 before n passes what t holds.
  SYMBOL(1, 7, std::string_view(t, std::size_t(n) + 1));
}

// A step's lines of each file, gathered to be written in one piece: sized for the
// largest system (a line of sol.dat takes 51 characters, one of sol1.dat at most 34).
char SOL[64 + 51 * CIN_MAXINC];
char SOL1[64 + 34 * CIN_MAXINC];

// " incognita n. " I2 "      valore= " of unknown U (at least 1).
constexpr char INCOGNITA[] = " incognita n. " "  " "      valore= ";
// 14 characters, 2 for the number and 14 more make 30, plus the NUL. The digits therefore go at
// offsets 14 and 15.
static_assert(sizeof INCOGNITA == 31);
char* incognita(char* p, int u) {
  std::memcpy(p, INCOGNITA, 30);
  // Two columns hold 7 as " 7" and 42 as "42"; from 100 on they show "**", so the record keeps its
  // length.
  if (u > 99) {
    p[14] = p[15] = '*';
  } else {
    if (u > 9) p[14] = char('0' + u / 10);
    p[15] = char('0' + u % 10);
  }
  return p + 30;
}

}  // namespace

bool ST_SOL() {
  const auto& I = INCOGNITE;
  // The clamp keeps the loop within what SOL and SOL1 were sized for.
  const int ninc = I.NINC < CIN_MAXINC ? I.NINC : CIN_MAXINC;
  char* s = SOL;
  char* s1 = SOL1;
  constexpr std::string_view testa = "  VETTORE SOLUZIONI \n tempo: ";
  std::memcpy(s, testa.data(), testa.size());
  s += testa.size();
  s += fio::put_f(s, TEMPO, 10, 3);
  *s++ = '\n';
  *s++ = '\n';
  *s1++ = ' ';
  s1 += fio::put_list_real(s1, TEMPO);
  *s1++ = '\n';
  for (int u = 1; u <= ninc; ++u) {
    const double v = KINSYS.JAC(u, ninc + 1);
    *s1++ = ' ';
    s = incognita(s, u);
    // One call formats v twice: free form at s1, whose length is returned, and 20 fixed characters
    // at s, which is why s advances by a constant.
    s1 += fio::put_list_double_d(s1, s, v, 20, 10);
    s += 20;
    *s1++ = '\n';
    *s++ = '\n';
  }
  // sol.dat goes first; if it fails, sol1.dat does not receive this step.
  if (fio::write_lines(U_SOL, std::string_view(SOL, std::size_t(s - SOL))) != 0) {
    errore("sol.dat");
    return false;
  }
  if (fio::write_lines(U_SOL1, std::string_view(SOL1, std::size_t(s1 - SOL1))) != 0) {
    errore("sol1.dat");
    return false;
  }
  return true;
}

bool APRI_EQUA() {
  if (!JOPEN_DA_CAPO(U_DUMP_CIN, "Equa.tmp", "FORMATTED", "Deb in cineto")) return false;
  fio::write_line(U_DUMP_CIN, " Nome delle equazioni");
  return true;
}

bool SCRIVI_TJAC() {
  JCLOSE(U_DUMP_CIN, "Deb in cineto");
  const auto& I = INCOGNITE;
  const bool aperto = JOPEN_DA_CAPO(U_DUMP_CIN, "tjac.Tmp", "FORMATTED", "Tmp in Cineto");
  // Called before the open is checked, so the names are filled in even when the file could not be
  // opened.
  INTESTA_INC();
  if (!aperto) return false;
  const int ninc = I.NINC < CIN_MAXINC ? I.NINC : CIN_MAXINC;
  // Names: at most 100 a record, each record after 10 blanks.
  std::string s;
  for (int k = 1; k <= ninc + 2; ++k) {
    // At k = 101 the full record goes out and a new one starts with its 10 blanks; at k = 1 there
    // is nothing to write yet.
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
      // The test c > 1 keeps the label in the same record as the first coefficients. Continuation
      // records start without a label.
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
  return true;
}
