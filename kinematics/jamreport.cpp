/*
 * Reports where every driver stood when the mechanism jammed at TFINE_RIS. VISINP reads each law
 * file backwards to that time, which also resets TEMPO and the KINAZ values, and turns the result
 * into one row per driver. The rows feed first a yes/no message and then, if the answer is 'Y', a
 * ruled table written on unit 1 and passed on by name to STAMPA2.
 */
#include "kinematics/jamreport.h"

#include <cmath>
#include <cstring>
#include <string>

#include "app/fileio.h"
#include "app/messages.h"
#include "app/scratch.h"
#include "app/shell.h"
#include "app/state.h"
#include "kinematics/driverstep.h"
#include "kinematics/kinstate.h"
#include "laws/leginp.h"
#include "model/datab.h"
#include "model/datac.h"
#include "platform/format.h"
#include "platform/units.h"

namespace {

using fio::fmt_a;
using fio::fmt_f;
using fio::fmt_i;

constexpr std::string_view TAG = "File: Speed / [S]: Visinp()";
// Column widths between the bars. The headings and data rows in VISINP are spelled out to the same
// widths, so a change here must be made there too.
const int WIDTHS[] = {7, 7, 7, 16, 7, 9, 13};

// One driver's line, worked out once so that the message and the printed table show the same
// figures.
struct Row {
  int d, v, n1, n2;
  float pos;
  const char* unit;
  int cicli;
  float tciclo, tc;
};

std::string rule() {
  std::string s = "  +";
  for (int w : WIDTHS) s += std::string(std::size_t(w), '-') + "+";
  return s;
}

std::string empty_row() {
  std::string s = "  |";
  for (int w : WIDTHS) s += std::string(std::size_t(w), ' ') + "|";
  return s;
}

// Puts the driver's law-file record at time TFINE_RIS into TEMPO, POSIZ, VELOC, ACC,
// scanning back one record per round; at the file's start the last values read stay.
void scan_back(int d, float passo) {
  const int u = KIN_NUNIT(d);
  float rec[4];
  bool have_prev = false;
  float prev_t = 0.0f;
  for (int guard = 0; guard < 10000000; ++guard) {
    // Stepping back before the read returns the record just passed; the second step back below
    // undoes that read. After record 10, the rounds therefore read 10, 9, 8 and so on.
    if (fio::backspace(u) > 0) return;
    std::size_t got = 0;
    // A failed or short read ends the scan before anything is stored, so the values of the
    // previous round remain.
    if (fio::read_record_into(u, rec, sizeof rec, &got) != 0 || got < sizeof rec) return;
    TEMPO = rec[0];
    KINAZ.POSIZ(d) = rec[1];
    KINAZ.VELOC(d) = rec[2];
    KINAZ.ACC(d) = rec[3];
    // Times are single precision, so a match is anything nearer than a tenth of a step: with passo
    // 0.01, within 0.001.
    if (std::fabs(rec[0] - TFINE_RIS) < passo / 10.0f) return;
    // The same record again: the start of the file has been reached.
    if (have_prev && rec[0] == prev_t) return;
    have_prev = true;
    prev_t = rec[0];
    if (fio::backspace(u) > 0) return;
  }
}

}  // namespace

void VISINP() {
  const int L = DATAB.LIVELLO;
  const int NINP = LEGINP.NINP(L);
  const float passo = LEGINP.PASSO(L);
  Row rows[40];

  for (int d = 1; d <= NINP; ++d) {
    // Must come before the row is filled, because r.pos is taken from the POSIZ it leaves.
    scan_back(d, passo);
    // Completed cycles, and the time within the current one. A law repeated up to the
    // end of the analysis (NCICLI -1) is not capped.
    const float tc0 = LEGINP.TCICLO(d, L);
    const float since = TFINE_RIS - LEGINP.TINIZ(d, L);
    int ncf = 0;
    // With TINIZ 1, TCICLO 2 and TFINE_RIS 6.5, since is 5.5, so 2 cycles are complete and tc is
    // 1.5; NCICLI 1 would cap ncf at 1 and give tc 3.5. A zero cycle time skips the division and
    // leaves ncf 0.
    if (tc0 != 0.0f) {
      ncf = int(since / tc0);
      if (ncf < 1) ncf = 0;
      if (LEGINP.NCICLI(d, L) >= 0 && ncf > LEGINP.NCICLI(d, L)) ncf = LEGINP.NCICLI(d, L);
    }
    float tc = since - float(ncf) * tc0;
    if (tc < 0.0f) tc = 0.0f;
    if (LEGINP.TFINE(d, L) < TFINE_RIS) tc = LEGINP.TFINE(d, L);

    Row& r = rows[d - 1];
    r.d = d;
    r.v = LEGINP.NVET(d, L);
    // The end nodes are looked up only for a vector number within 1 to 204; otherwise both print
    // as 0.
    const int v = (r.v >= 1 && r.v <= 204) ? r.v : 0;
    r.n1 = v ? DATAC.MATEST(1, v) : 0;
    r.n2 = v ? std::abs(DATAC.MATEST(2, v)) : 0;
    const int tipo = LEGINP.ITIPO(d, L);
    const bool rotary = tipo == 1 || tipo == 3;
    // Rotary laws are held in radians and shown in degrees, so 1.5707964 prints as 90.
    r.pos = rotary ? KINAZ.POSIZ(d) * 180.0f / 3.1415927f : KINAZ.POSIZ(d);
    // Both unit texts are 8 characters long; with the 8-character number they fill the 16-wide
    // column of the printed table.
    r.unit = rotary ? " [gradi]" : " [ mm ] ";
    r.cicli = ncf;
    r.tciclo = tc0;
    r.tc = tc;
  }

  // The message text.
  std::string t;
  t += "IL SISTEMA SI E` IMPUNTATO PER t = " + fmt_f(TFINE_RIS, 8, 3) + " [ sec ]\n";
  t += " \n";
  t += fmt_a("              POSIZIONE ATTUATORI  ", 50) + "\n";
  t += " \n";
  t += "                      spostamento           tempo di   tempo di  \n";
  t += " azion. vett.  estr.  azionamento   cicli    ciclo   inpuntamento\n";
  t += std::string(52, ' ') + "rif. al ciclo\n";
  t += "   n^    n^   n1 n2                   N^     [sec]     [ sec ] \n";
  t += "\n";
  for (int d = 1; d <= NINP; ++d) {
    const Row& r = rows[d - 1];
    t += fmt_i(r.d, 5) + fmt_i(r.v, 6) + fmt_i(r.n1, 5) + fmt_i(r.n2, 3) + fmt_f(r.pos, 9, 3) + r.unit +
         fmt_i(r.cicli, 4) + fmt_f(r.tciclo, 11, 4) + fmt_f(r.tc, 11, 4) + "\n";
  }
  t += "\n";
  t += fmt_a("STAMPO ?", 20);
  // Cuts the text to the buffer, keeping one byte for the terminator, which n does not count.
  const std::size_t n = std::min<std::size_t>(t.size(), MENU_STRING.size() - 1);
  std::memcpy(MENU_STRING.data(), t.data(), n);
  MENU_STRING.data()[n] = '\0';

  char risposta = 'N';
  MESSAGGIONY(std::string_view(MENU_STRING.data(), n), risposta);
  // Any answer but 'Y' ends here, before the print file is opened.
  if (risposta != 'Y') return;

  int ierr = 0;
  const std::string name = NOMESTAM.str();
  JOPEN(1, name, "SEQUENTIAL ", "FORMATTED   ", "UNKNOWN", ierr, TAG);
  if (ierr != 0) {
    ERRORE("ERR. APERTURA FILE STAMPA (VISINP)\n" + TESTO_NON_SCRITTO(name));
    return;
  }
  fio::rewind(1);
  auto w = [](const std::string& s) { fio::write_line(1, s); };
  for (int i = 0; i < 5; ++i) w("");
  w("");
  w(fmt_a(" IL SISTEMA SI E` IMPUNTATO PER t = ", 40) + fmt_f(TFINE_RIS, 8, 3) + " [ sec ]");
  w("  " + std::string(56, '='));
  w("");
  w("");
  w("");
  w(fmt_a("              POSIZIONE ATTUATORI  ", 50));
  w(fmt_a("            -----------------------", 50));
  w(rule());
  w(empty_row());
  w("  | azion.| vett. | estr. |   spostamento  |  N^   | tempo di|   tempo di  |");
  w("  |   n^  |   n^  | n1 n2 |   azionamento  | cicli |  ciclo  | inpuntamento|");
  w("  |       |       |       |                |       |         |rif. al ciclo|");
  w("  |       |       |       |                |       |  [sec]  |    [ sec ]  |");
  w(empty_row());
  w(rule());
  for (int d = 1; d <= NINP; ++d) {
    const Row& r = rows[d - 1];
    w("  |" + fmt_i(r.d, 5) + "  |" + fmt_i(r.v, 5) + "  |" + fmt_i(r.n1, 3) + fmt_i(r.n2, 3) + " |" +
      fmt_f(r.pos, 8, 3) + r.unit + "|" + fmt_i(r.cicli, 6) + " |" + fmt_f(r.tciclo, 8, 4) + " |" +
      fmt_f(r.tc, 10, 4) + "   |");
    w(rule());
  }
  w(rule());
  // The unit is closed before the file is handed over by name, so that what was written is
  // complete on disk.
  JCLOSE(1, TAG);
  STAMPA2(name, true);
}
