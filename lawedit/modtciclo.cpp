#include "lawedit/modtciclo.h"

#include <string>
#include <vector>

#include "app/fileio.h"
#include "app/messages.h"
#include "app/scratch.h"
#include "app/shell.h"
#include "lawedit/settrattiacost.h"
#include "laws/lawrecord.h"
#include "laws/leginp.h"
#include "model/datab.h"
#include "platform/units.h"

namespace {

constexpr int U_LEGGE = 4;
constexpr std::string_view TAG = "File: Mod_tcic / [S]: Mod_Tcic()";

std::string z(std::string s) { return s + '\0'; }

// The law file rescaled in time by K, read whole and written back on its own unit,
// so that it is replaced whole or not at all, keeping its mode and its links. False,
// with the file as it was, when any step fails.
bool riscala_file(const std::string& nome, float k, float ik) {
  if (nome.empty() || !LEXIST(nome)) {
    ERRORE(z("Err (1) in Mod_Tciclo()"));
    return false;
  }
  int ierr = 0;
  JOPEN(U_LEGGE, nome, "SEQUENTIAL", "UNFORMATTED", "OLD", ierr, TAG);
  if (ierr != 0) {
    ERRORE(z("Err (1) in Mod_Tciclo()"));
    return false;
  }
  fio::rewind(U_LEGGE);
  std::vector<LawRecord> legge;
  int ios = 0;
  for (LawRecord r; (ios = read_law_record(U_LEGGE, r)) == 0;) legge.push_back(r);
  if (ios != fio::IOS_EOF) {
    fio::abandon(U_LEGGE);
    ERRORE(z("Err (3) in Mod_Tciclo(): file della legge non riscritto\n" + nome));
    return false;
  }
  fio::rewind(U_LEGGE);
  for (const LawRecord& r : legge) write_law_record(U_LEGGE, r.t * k, r.s, r.v * ik, r.a * ik * ik);
  JCLOSEERR(U_LEGGE, ierr, TAG);
  if (ierr != 0) {
    FILE_NON_SCRITTO(nome, "Err (3) in Mod_Tciclo(): file della legge non riscritto\n" + nome);
    return false;
  }
  return true;
}

}  // namespace

void MOD_TCICLO(int I, float TNEW, int& STATUS) {
  STATUS = 1;
  const int L = DATAB.LIVELLO;
  const float tc = LEGINP.TCICLO(I, L);
  if (!(TNEW > 0.0f) || !(tc > 0.0f)) return;
  const float k = TNEW / tc, ik = tc / TNEW;
  const int kind = LEGINP.ISOTTP(I, L);
  // The file first: the times change only when it was rewritten whole.
  if (kind == 2 && !riscala_file(LEGINP.FILEIN(I, L).str(), k, ik))
    return;
  LEGINP.TSIN(I, L) = LEGINP.TSIN(I, L) * k;
  LEGINP.TCICLO(I, L) = TNEW;
  if (kind == 1) {
    for (int j = 1; j <= std::min(LEGINP.NTRAT(I, L), 30); ++j) LEGINP.TEFG(j, I, L) = LEGINP.TEFG(j, I, L) * k;
  } else if (kind == 3) {
    LEGINP.DAL(3, 4, I, L) = LEGINP.DAL(3, 4, I, L) * ik;
  } else if (kind == 4) {
    LEGINP.DAL(2, 4, I, L) = LEGINP.DAL(2, 4, I, L) * ik * ik;
    LEGINP.DAL(3, 4, I, L) = LEGINP.DAL(3, 4, I, L) * ik;
    SETTRATTIACOST(I);
  }
  const int nc = LEGINP.NCICLI(I, L);
  if (nc > 0)
    LEGINP.TFINE(I, L) = float(nc) * LEGINP.TCICLO(I, L) + LEGINP.TINIZ(I, L);
  else if (nc == 0)
    LEGINP.TFINE(I, L) = LEGINP.TINIZ(I, L) + LEGINP.TCICLO(I, L);
  else
    LEGINP.TFINE(I, L) = LEGINP.TMAX(L);
  STATUS = 0;
}
