#include "lawedit/modtciclo.h"

#include <filesystem>
#include <string>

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

constexpr int U_LEGGE = 4, U_COPIA = 3;
constexpr std::string_view TAG = "File: Mod_tcic / [S]: Mod_Tcic()";

std::string z(std::string s) { return s + '\0'; }

// The law file rescaled in time by K into a scratch copy, which then takes its place.
// False, with the file as it was and no copy left, when any step fails.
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
  const std::string copia = "temp." + PID.str();
  SYS_RM(copia);
  JOPEN(U_COPIA, copia, "SEQUENTIAL", "UNFORMATTED", "UNKNOWN", ierr, TAG);
  if (ierr != 0) {
    JCLOSE(U_LEGGE, TAG);
    ERRORE(z("Err (2) in Mod_Tciclo()"));
    return false;
  }
  fio::rewind(U_LEGGE);
  fio::rewind(U_COPIA);
  int letti = 0, scritti = 0, ios = 0;
  for (;;) {
    LawRecord r;
    ios = read_law_record(U_LEGGE, r);
    if (ios != 0) break;
    ++letti;
    if (write_law_record(U_COPIA, r.t * k, r.s, r.v * ik, r.a * ik * ik) == 0) ++scritti;
  }
  JCLOSE(U_COPIA, TAG);
  JCLOSE(U_LEGGE, TAG);
  std::error_code ec;
  const bool integra = ios == fio::IOS_EOF && scritti == letti &&
                       std::filesystem::file_size(copia, ec) == std::uintmax_t(letti) * 24u && !ec;
  if (integra) std::filesystem::rename(copia, nome, ec);
  if (!integra || ec) {
    SYS_RM(copia);
    ERRORE(z("Err (3) in Mod_Tciclo(): file della legge non riscritto\n" + nome));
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
