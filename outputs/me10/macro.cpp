#include "outputs/me10/macro.h"

#include <cmath>
#include <string_view>

#include "app/fileio.h"
#include "app/messages.h"
#include "app/scratch.h"
#include "files/directories.h"
#include "files/mechname.h"
#include "files/vrlfields.h"
#include "graphics/primitives.h"
#include "laws/leginp.h"
#include "model/datab.h"
#include "outputs/me10/playback.h"
#include "outputs/me10/positions.h"
#include "outputs/me10/primitives.h"
#include "outputs/me10/scheme.h"
#include "platform/units.h"

namespace {

constexpr std::string_view TAG = "File: Write_Ma / [S]: write_mac()";
// The mechanism name's share of the part names (the field holds it, "_" and the end).
constexpr std::size_t MAX_NOME_PREFISSO = 18;

void riga(std::string_view t) {
  STRINGA = std::string(t) + '\0';
  WRITE_STRINGA();
}

// Links of every node, joints of every node, drivers: the body of the drawing macro.
void corpo() {
  const int l = DATAB.LIVELLO;
  bool scena = false;
  for (int i = 1; i <= DATAB.NNODI(l); ++i) {
    riga("EDIT_PART TOP ");
    ME10_DISE2E(i, 7, scena);
  }
  for (int i = 1; i <= DATAB.NNODI(l); ++i) ME10_DISE2V(i, 7, scena);
  for (int j = 1; j <= LEGINP.NINP(l); ++j) {
    riga("EDIT_PART TOP ");
    ME10_DISE3(j);
  }
}

}  // namespace

std::string NOMESYS_ME10() {
  const std::string_view v = NOME_MECCANISMO.view();
  return VRL_TESTO(v).substr(0, v.find('\0'));
}

std::string NOME_MACRO_ME10() {
  std::string r;
  for (char c : NOMESYS_ME10())
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_') r += c;
  return r;
}

std::string NOME_FILE_MAC() {
  std::string base = ("varlo" + PID.str()).substr(0, 15);
  for (char& c : base)
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
  std::string dir = GET_DIR_ARCH();
  if (!dir.empty() && dir.back() != '/' && dir.back() != '\\') dir += '/';
  return dir + base + ".mac";
}

void PREFISSO_ME10() {
  // The name before its end marker, its first 14 characters when it has none; a name
  // that starts with the marker gives an empty prefix. Its blanks, and its control
  // characters with them, are left out.
  const std::string_view v = NOME_MECCANISMO.view();
  const std::size_t p = v.find('\0');
  PREFIX.clear();
  if (p != 0) {
    const std::string testo = VRL_TESTO(v);
    const std::string_view nome = std::string_view(testo).substr(0, p == std::string_view::npos ? 14 : p);
    for (char c : nome.substr(0, MAX_NOME_PREFISSO))
      if (c != ' ') PREFIX += c;
    PREFIX += '_';
  }
  NOMESCENA = "'" + PREFIX + "SCENA'";
}

void WRITE_MAC() {
  NPARTI = 0;
  float x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  SEEDW(x1, x2, y1, y2);
  UME10 = std::fabs(x2 - x1) / 100;
  const int l = DATAB.LIVELLO;
  if (DATAB.NNODI(l) == 0) return;
  PREFISSO_ME10();
  // A drawing whose parts overflow the table is refused before any file is touched.
  UNIT_ME10 = 0;
  PARTI_PIENE = false;
  corpo();
  NPARTI = 0;
  if (PARTI_PIENE) {
    PARTI_PIENE = false;
    MESSAGGIO("Il disegno ME10 richiede piu` di " + std::to_string(MAXPARTI) +
              " parti: la macro non e` stata scritta." + '\0');
    return;
  }
  const std::string nome = NOME_FILE_MAC();
  UNIT_ME10 = 1;
  int ierr = 0;
  JOPEN(UNIT_ME10, nome, "SEQUENTIAL", "FORMATTED", "UNKNOWN", ierr, TAG);
  if (ierr != 0) {
    MESSAGGIO("Impossibile aprire il file " + nome + "\n" + TESTO_NON_SCRITTO(nome) + '\0');
    return;
  }
  fio::rewind(UNIT_ME10);
  fio::endfile(UNIT_ME10);
  ERRORE_ME10 = false;
  riga("DEFINE " + NOME_MACRO_ME10());
  riga("LINETYPE SOLID ");
  riga("SPOTLIGHT OFF");
  riga("EDIT_PART TOP ");
  corpo();
  for (std::string_view t : {"EDIT_PART TOP ", "LINETYPE SOLID ", "WINDOW FIT", "  let okinizia ('N')", "END",
                             "END_DEFINE"})
    riga(t);
  WRITE_SIMULA();
  WRITE_MOVE_PARTI();
  WRITE_READ_PUNTI();
  WRITE_CHANGE_PUNTI();
  WRITE_INIZIA();
  WRITE_SET_NAME();
  WRITE_DIS_MECC();
  WRITE_VAI();
  WRITE_RIPORT();
  WRITE_SET_RIDIS();
  WRITE_SET_NPOS();
  WRITE_RETRO();
  JCLOSEERR(UNIT_ME10, ierr, TAG);
  if (ERRORE_ME10 || ierr != 0) {
    MESSAGGIO("Errore scrivendo il file " + nome + "\n" + TESTO_NON_SCRITTO(nome) + '\0');
    return;
  }
  WRITE_SIMULA_POS();
}
