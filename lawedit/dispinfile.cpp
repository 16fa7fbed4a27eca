/*
 * Builds a text description of one driver's motion law in memory, then writes it out in a single
 * pass. A common part gives the driver, its vector's two nodes, the type of drive and the times;
 * the cycle kind then selects a source file name, the constant-speed parameters or a table with
 * one row per segment. The values come from the shared tables LEGINP and DATAC at the current
 * level, DATAB.LIVELLO. The output unit is opened once the text is complete, and one result covers
 * opening, writing and closing.
 */
#include "lawedit/dispinfile.h"

#include <cmath>
#include <string>
#include <vector>

#include "app/fileio.h"
#include "app/textutil.h"
#include "files/vrlfields.h"
#include "lawedit/isrotante.h"
#include "laws/cacv.h"
#include "laws/leginp.h"
#include "laws/shapes.h"
#include "model/accessors.h"
#include "model/datab.h"
#include "model/datac.h"
#include "model/geometry.h"
#include "platform/format.h"
#include "platform/units.h"

namespace {

constexpr int UNIT = 18;

std::string nome_file(std::string_view NAME) {
  std::string n(NAME.substr(0, NAME.find('\0')));
  while (!n.empty() && n.back() == ' ') n.pop_back();
  return n;
}

// A general-form field of 7 columns with 3 significant digits: the fixed-point form
// with the decimals that leave 3 digits, the exponent form when that does not fit.
std::string g7(float x) {
  const float a = std::fabs(x);
  // The limits sit at the rounding points, not at 10 and 100: 9.997 with two decimals would round
  // to 10.00, four digits, so it is written with one decimal as 10.0. In the same way 99.97
  // becomes 100 with no decimals. An overflowing field comes back filled with asterisks, which is
  // what selects the exponent form.
  int d = 2;
  if (a >= 9.995f) d = 1;
  if (a >= 99.95f) d = 0;
  std::string s = fio::fmt_f(x, 7, d);
  if (s.find('*') != std::string::npos) s = fio::fmt_e(x, 7, 1);
  return s;
}

}  // namespace

bool DISPIN_FILE(int I, std::string_view NAME) {
  using fio::fmt_a, fio::fmt_f, fio::fmt_g, fio::fmt_i;
  const int L = DATAB.LIVELLO;
  std::vector<std::string> r;
  // Driver and its vector.
  const int nv = LEGINP.NVET(I, L);
  // A vector number outside 1..204 must not index MATEST. The nodes are then printed as 0, and the
  // tests on n1 and n2 further down skip the coordinate lookup for them.
  const int n1 = nv >= 1 && nv <= 204 ? DATAC.MATEST(1, nv) : 0;
  const int n2 = nv >= 1 && nv <= 204 ? DATAC.MATEST(2, nv) : 0;
  r.push_back("  LEGGE DI MOTO N^ " + fmt_i(I, 3));
  r.push_back("  vettore n^ " + fmt_i(nv, 3) + " i nodi di estremita' sono : " + fmt_i(n1, 3) + "  " + fmt_i(n2, 3));
  const int tipo = LEGINP.ITIPO(I, L);
  // Any value other than 1 or 3 is described as linear.
  r.push_back(tipo == 1   ? "  tipo movente :, ROTANTE "
              : tipo == 3 ? "  tipo movente :, ROTANTE TRA DUE ASTE "
                          : "  tipo movente :, LINEARE ");
  const int kind = LEGINP.ISOTTP(I, L);
  if (kind == 1) r.push_back("          tipo ciclo :, GENERICO ");
  if (kind == 2) r.push_back("          tipo ciclo :, LETTO DA FILE ");
  if (kind == 3) r.push_back("          tipo ciclo :, VELOCITA` COSTANTE ");
  if (kind == 4) r.push_back("          tipo ciclo :, CON DUE TRATTI AD ACC. COST. ALL' ESTREMITA` CORSA ");
  // Times: always five lines.
  const std::string um = ", [ sec ] ";
  r.push_back(" tempo inizio legge         = ," + fmt_f(LEGINP.TINIZ(I, L), 9, 3) + um);
  r.push_back("  tempo fine   legge         =," + fmt_f(LEGINP.TFINE(I, L), 9, 3) + um);
  r.push_back("  tempo  di sincron.         = ," + fmt_f(LEGINP.TSIN(I, L), 9, 3) + um);
  r.push_back("  tempo  di ciclo            = ," + fmt_f(LEGINP.TCICLO(I, L), 9, 3) + um);
  r.push_back("  numero di cicli            = ," + fmt_i(LEGINP.NCICLI(I, L), 5));
  const bool rot = ISROTANTE(I);
  if (kind == 2) {
    r.push_back("    CICLO BASE LETTO DAL FILE : " + fmt_a(VRL_TESTO(LEGINP.FILEIN(I, L).view()), 10));
    r.push_back("");
  } else if (kind == 3 || kind == 4) {
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    if (n1 > 0) COORD(x1, y1, n1);
    if (n2 > 0) COORD(x2, y2, n2);
    float a = ATAN2G(y2 - y1, x2 - x1);
    float theta = DEG(a);
    const float d = std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
    // Kinds 3 and 4 keep their parameters in the DAL column of segment 4, not in that of segment
    // 1: p[0] is the total stroke, p[1] the acceleration, p[2] the velocity and p[3] the initial
    // position. The acceleration is printed for kind 4 alone.
    const float* p = &LEGINP.DAL(1, 4, I, L);
    const std::string lu = rot ? " [ gradi ] " : " [ mm ] ";
    r.push_back(" CORSA TOTALE               = " + g7(p[0]) + lu);
    r.push_back("");
    if (kind == 4) {
      r.push_back(" ACCELERAZIONE              = " + g7(p[1]) + (rot ? " [ rad/sec**2 ] " : " [ mm/sec**2 ] "));
      r.push_back("");
    }
    r.push_back(" VELOCITA\"                  = " + g7(p[2]) + (rot ? " [ rad / sec ] " : " [ mm / sec ] "));
    if (rot) {
      // Negative angles are brought into the positive turn, so -90 is printed as 270.
      if (theta < 0) theta += 360;
      r.push_back(" ANGOLO POS. INIZ. AZION.   = " + g7(p[3]) + lu);
      r.push_back(" ANGOLO POS. ATTUALE AZION. = " + g7(theta) + lu);
    } else {
      r.push_back(" POSIZIONE INIZIALE AZION.  = " + g7(p[3]) + lu);
      r.push_back(" POSIZIONE ATTUALE  AZION.  = " + g7(d) + lu);
    }
    r.push_back("");
  } else {
    // The generic cycle comes here, and so does any kind outside 1..4, which got no cycle line
    // above.
    const int n = LEGINP.NTRAT(I, L);
    r.push_back("     MOTO VARIO DEFINITO IN, " + fmt_i(n, 3) + " TRATTI");
    r.push_back(
        "  tratto,      tempo, ,          spostamento, ,      Tipo legge  "
        "             ,dal1        ,dal2        ,dal3        ,dal4    ,dal5        ,dal6        ,dal7         "
        " ,Ca+         ,Ca-         ,Cv");
    r.push_back(" ,        tot.   ,    rel.   ,    tot.   ,    rel.");
    r.push_back(rot ? " ,          [ sec ]      , ,          [ gradi ]  " : " ,          [ sec ]      , ,           [  mm  ] ");
    for (int j = 1; j <= n; ++j) {
      const float t = LEGINP.TEFG(j, I, L), h = LEGINP.HF(j, I, L);
      // TEFG and HF hold running totals at the segment ends, so the relative columns are
      // differences from the previous segment. End times 0.5 and 1.2 give 0.5 and 0.7; segment 1
      // has no predecessor and its total serves for both columns.
      const float dt = j == 1 ? t : t - LEGINP.TEFG(j - 1, I, L);
      const float dh = j == 1 ? h : h - LEGINP.HF(j - 1, I, L);
      // Rotary lifts are stored in radians and printed in degrees. The factor applies to the two
      // displacement columns and not to the times or to the DAL values.
      const float k = rot ? 57.2957763671875f : 1.0f;
      std::string row(" ");
      row += fmt_i(j, 2);
      row += ", ";
      for (float v : {t, dt, h * k, dh * k}) row += fmt_f(v, 9, 3) + " ,";
      // The name table is indexed from 0 and the shapes from 1. A shape outside 1..15 gets an
      // empty name, so the row keeps its columns.
      const int s = LEGINP.ISOTTPT(j, I, L);
      row += fmt_a(s >= 1 && s <= 15 ? TIPO_LEGGE_STR[std::size_t(s - 1)] : "", 23) + " ";
      for (int m = 1; m <= 7; ++m) {
        row += ',';
        row += fmt_g(LEGINP.DAL(m, j, I, L), 12, 5);
      }
      float cap = 0, cam = 0, cv = 0;
      CA_CV(s, j, I, cap, cam, cv);
      for (float v : {cap, cam, cv}) {
        row += ',';
        row += fmt_g(v, 12, 5);
      }
      r.push_back(row);
    }
  }
  // The file, every line checked.
  const std::string nome = nome_file(NAME);
  int err = 0;
  JOPEN(UNIT, nome, "SEQUENTIAL", "FORMATTED", "UNKNOWN", err, "File: DATI LEGGE");
  if (err != 0) {
    FILE_NON_SCRITTO(nome, "Errore: non posso aprire il file " + nome);
    return false;
  }
  // From here ok remembers the first failure: later writes are skipped, but the unit is still
  // closed. The end-of-file mark after the last line keeps the tail of a longer earlier file from
  // surviving below the new text.
  bool ok = fio::rewind(UNIT) == 0;
  for (const std::string& s : r)
    if (ok) ok = fio::write_line(UNIT, s) == 0;
  if (ok) ok = fio::endfile(UNIT) == 0;
  int cerr = 0;
  JCLOSEERR(UNIT, cerr, "File: DATI LEGGE");
  // A failed close counts as a failed write, because buffered lines may reach the disk only at
  // that point.
  if (!ok || cerr != 0) {
    FILE_NON_SCRITTO(nome, "Errore nella scrittura del file " + nome);
    return false;
  }
  return true;
}
