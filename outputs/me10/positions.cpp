/*
 * Turns the binary trajectory results into the text file that the playback macros read. The
 * conversion first checks that the results are valid, then opens the input and the output, copies
 * one step at a time through TEMPO and the XSOL and YSOL arrays of DATAB, and closes both files
 * before it reports a read or write failure. Those shared values are overwritten on the way, so
 * they end up holding the last step read.
 */
#include "outputs/me10/positions.h"

#include <cstdint>
#include <cstring>
#include <vector>

#include "app/fileio.h"
#include "app/messages.h"
#include "app/scratch.h"
#include "app/state.h"
#include "files/directories.h"
#include "kinematics/kinstate.h"
#include "model/accessors.h"
#include "model/datab.h"
#include "platform/format.h"
#include "platform/units.h"

namespace {
constexpr std::string_view TAG = "File: Write_Ma / [S]: write_simula_pos()";
constexpr int UXY = 2, UPOS = 1;

std::string senza_blanchi(const std::string& s) {
  std::string r;
  for (char c : s)
    if (c != ' ') r += c;
  return r;
}
}  // namespace

std::string NOME_POSIZIONI_ME10() {
  std::string dir = GET_DIR_ARCH();
  if (!dir.empty() && dir.back() != '/' && dir.back() != '\\') dir += '/';
  return dir + "simu" + PID.str() + ".pos";
}

bool WRITE_SIMULA_POS() {
  const std::string manca =
      std::string("Mancano i files \n e' necessario fare l' analisi delle traiettorie !!!!!") + '\0';
  const std::string xy = NOMEXY.str();
  // Only the results of the mechanism as it stands are converted.
  if (!CINEMATICA_OK || !LEXIST(xy)) {
    ERRORE(manca);
    return false;
  }
  int ierr = 0;
  JOPEN(UXY, xy, "SEQUENTIAL", "UNFORMATTED", "OLD", ierr, TAG);
  if (ierr != 0) {
    FILE_NON_LETTO(xy, "Impossibile aprire il file " + xy);
    return false;
  }
  const std::string nome = NOME_POSIZIONI_ME10();
  JOPEN(UPOS, nome, "SEQUENTIAL", "FORMATTED", "UNKNOWN", ierr, TAG);
  if (ierr != 0) {
    JCLOSE(UXY, TAG);
    FILE_NON_SCRITTO(nome, "Impossibile aprire il file " + nome);
    return false;
  }
  // UNKNOWN also accepts a file that already exists, so it is emptied here before the first line
  // is written.
  fio::rewind(UPOS);
  fio::endfile(UPOS);
  const int l = DATAB.LIVELLO, nn = DATAB.NNODI(l);
  // A record holds one skipped word, the time and an x, y pair per node, four bytes each: 3 nodes
  // give (2 + 6) * 4 = 32 bytes.
  const std::size_t atteso = std::size_t(2 + 2 * nn) * 4;
  bool ok = true, scritto = true;
  std::vector<std::byte> rec;
  for (;;) {
    const int rc = fio::read_record(UXY, rec, std::size_t(1) << 20);
    if (rc < 0) break;  // end of the file
    if (rc > 0) {
      ok = false;  // a record cut short
      break;
    }
    if (rec.size() != atteso) {
      ok = false;  // a record of another mechanism or cut short
      break;
    }
    float t = 0;
    std::memcpy(&t, rec.data() + 4, 4);
    TEMPO = t;
    // The whole step is loaded before any line is written, because line i takes its coordinates
    // from node MINORE(i), and those must belong to the same step.
    for (int i = 1; i <= nn; ++i) {
      std::memcpy(&DATAB.XSOL(i), rec.data() + 8 + 8 * (i - 1), 4);
      std::memcpy(&DATAB.YSOL(i), rec.data() + 12 + 8 * (i - 1), 4);
    }
    scritto &= fio::write_line(UPOS, fio::fmt_a("   tempo =", 10) + fio::fmt_f(t, 20, 6) + " [sec]" + '\r') == 0;
    for (int i = 1; i <= nn; ++i) {
      const int k = MINORE(i);
      std::string r(1, ' ');
      r += senza_blanchi(fio::fmt_f(DATAB.XSOL(k), 20, 5));
      r += ',';
      r += senza_blanchi(fio::fmt_f(DATAB.YSOL(k), 20, 5));
      r += '\r';
      scritto &= fio::write_line(UPOS, r) == 0;
    }
  }
  // The close returns its own status, so a failure that appears only here still makes the result
  // false.
  JCLOSEERR(UPOS, ierr, TAG);
  JCLOSE(UXY, TAG);
  if (!ok) {
    ERRORE(manca);
    return false;
  }
  if (!scritto || ierr != 0) {
    FILE_NON_SCRITTO(nome, "Errore scrivendo il file " + nome);
    return false;
  }
  return true;
}
