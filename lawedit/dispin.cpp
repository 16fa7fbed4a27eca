/*
 * Composes a multi-line description of one driver's law from fixed-width fields. A common heading
 * gives the driver, its vector and the times; the kind of law then selects a file name, the data
 * of a constant law or a table of segments. The text grows in a local string and replaces
 * MENU_STRING only at the end, so the menu text is not seen half built.
 */
#include "lawedit/dispin.h"

#include <cmath>
#include <string>

#include "app/scratch.h"
#include "app/textutil.h"
#include "lawedit/isrotante.h"
#include "laws/cacv.h"
#include "laws/leginp.h"
#include "laws/shapes.h"
#include "model/accessors.h"
#include "model/datab.h"
#include "model/datac.h"
#include "model/geometry.h"
#include "platform/format.h"

namespace {

std::string f93(float x) { return fio::fmt_f(x, 9, 3); }
std::string f73(float x) { return fio::fmt_f(x, 7, 3); }

// The first 10 characters of a stored name, or the name right-aligned in 10.
std::string nome10(std::string_view s) { return fio::fmt_a(s, 10); }

}  // namespace

void DISPIN(int I) {
  const int L = DATAB.LIVELLO;
  const bool rot = ISROTANTE(I);
  const int v = LEGINP.NVET(I, L);
  // A vector number outside 1..204 is not used as an index; its nodes are shown as 0.
  const int n1 = v >= 1 && v <= 204 ? DATAC.MATEST(1, v) : 0;
  const int n2 = v >= 1 && v <= 204 ? DATAC.MATEST(2, v) : 0;
  std::string t;
  t += " LEGGE DI MOTO N^ " + fio::fmt_i(I, 3) + "\n";
  t += " vettore n^ " + fio::fmt_i(v, 3) + " i nodi di estremita' sono : " + fio::fmt_i(n1, 3) + "  " +
       fio::fmt_i(n2, 3) + "\n";
  const int tipo = LEGINP.ITIPO(I, L);
  // Codes other than 1 and 3 are described as linear.
  t += tipo == 1   ? " tipo movente : ROTANTE \n"
       : tipo == 3 ? " tipo movente : ROTANTE TRA DUE ASTE \n"
                   : " tipo movente : LINEARE \n";
  // The kind is tested again below to choose the body. A value outside 1..4 gets no type line here
  // but still falls through to the segment table.
  const int kind = LEGINP.ISOTTP(I, L);
  if (kind == 1) t += "         tipo ciclo : GENERICO \n";
  if (kind == 2) t += "         tipo ciclo : LETTO DA FILE \n";
  if (kind == 3) t += "         tipo ciclo : VELOCITA` COSTANTE \n";
  if (kind == 4) t += "         tipo ciclo : CON DUE TRATTI AD ACC. COST. ALL' ESTREMITA` CORSA \n";
  t += " tempo inizio legge         = " + f93(LEGINP.TINIZ(I, L)) + " [ sec ] \n";
  t += " tempo fine   legge         = " + f93(LEGINP.TFINE(I, L)) + " [ sec ] \n";
  t += " tempo  di sincron.         = " + f93(LEGINP.TSIN(I, L)) + " [ sec ] \n";
  t += " tempo  di ciclo            = " + f93(LEGINP.TCICLO(I, L)) + " [ sec ] \n";
  t += " numero di cicli            = " + fio::fmt_i(LEGINP.NCICLI(I, L), 5) + "\n";
  if (kind == 2) {
    // Cut to 10 characters first; a shorter name is padded on the left.
    t += "    CICLO BASE LETTO DAL FILE : " + nome10(LEGINP.FILEIN(I, L).str().substr(0, 10)) + "\n";
  } else if (kind == 3 || kind == 4) {
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    // The present angle and length come from the current coordinates of the two nodes, unlike the
    // initial position, which is read from the stored law.
    COORD(x1, y1, n1);
    COORD(x2, y2, n2);
    const float dx = x2 - x1, dy = y2 - y1;
    float ang = DEG(ATAN2G(dy, dx));
    // Brings the angle into 0..360: -90 becomes 270.
    if (ang < 0.0f) ang += 360.0f;
    const float lung = std::sqrt(dx * dx + dy * dy);
    const std::string vel = std::string(" VELOCITA\"") + std::string(18, ' ') + "= ";
    if (rot) {
      // The data of a constant law sit in the DAL entries of segment 4: travel, acceleration,
      // velocity and initial position, in that order. They are printed as stored, without
      // conversion, so the travel and initial angle of a rotary driver must already be in degrees.
      t += " CORSA TOTALE               = " + f73(LEGINP.DAL(1, 4, I, L)) + " [ gradi ] \n";
      if (kind == 4) t += " ACCELERAZIONE              = " + f73(LEGINP.DAL(2, 4, I, L)) + " [ rad/sec**2 ] \n";
      t += vel + f73(LEGINP.DAL(3, 4, I, L)) + " [ rad / sec ] \n";
      t += " ANGOLO POS. INIZ. AZION.   = " + f73(LEGINP.DAL(4, 4, I, L)) + " [ gradi ] \n";
      t += " ANGOLO POS. ATTUALE AZION. = " + f73(ang) + " [ gradi ] \n";
    } else {
      t += " CORSA TOTALE               = " + f73(LEGINP.DAL(1, 4, I, L)) + " [ mm ] \n";
      if (kind == 4) t += " ACCELERAZIONE              = " + f73(LEGINP.DAL(2, 4, I, L)) + " [ mm/sec**2 ] \n";
      t += vel + f73(LEGINP.DAL(3, 4, I, L)) + " [ mm / sec ] \n";
      t += " POSIZIONE INIZIALE AZION.  = " + f73(LEGINP.DAL(4, 4, I, L)) + " [ mm ] \n";
      t += " POSIZIONE ATTUALE  AZION.  = " + f73(lung) + " [ mm ] \n";
    }
  } else {
    // At most 30 rows are listed, while the line above the table shows NTRAT as stored.
    const int n = std::min(LEGINP.NTRAT(I, L), 30);
    t += "    MOTO VARIO DEFINITO IN " + fio::fmt_i(LEGINP.NTRAT(I, L), 3) + " TRATTI\n";
    t += std::string(70, ' ') + "              parametri percentuali    \n";
    t += " tratto     tempo            spostamento      Tipo legge  "
         "             dal1   dal2   dal3   dal4   dal5   dal6   dal7     Ca+    Ca-    Cv\n";
    t += "        tot.      rel.      tot.      rel.\n";
    t += rot ? "           [ sec ]            [ gradi ] \n" : "           [ sec ]             [  mm  ] \n";
    for (int j = 1; j <= n; ++j) {
      const int shape = LEGINP.ISOTTPT(j, I, L);
      float cap = 0, cam = 0, cv = 0;
      // Other shape codes leave the three coefficients at 0.
      if (shape >= 1 && shape <= 15) CA_CV(shape, j, I, cap, cam, cv);
      const float hf = LEGINP.HF(j, I, L);
      // HF and TEFG hold values reached at the end of each segment, so the relative ones are
      // differences from the segment before. Ends of 10 and 25 give lifts of 10 and 15; the first
      // segment counts from zero.
      const float hi = j == 1 ? hf : hf - LEGINP.HF(j - 1, I, L);
      const float dur = j == 1 ? LEGINP.TEFG(1, I, L) : LEGINP.TEFG(j, I, L) - LEGINP.TEFG(j - 1, I, L);
      std::string r(1, ' ');
      // For a rotary driver HF is in radians and is shown in degrees, both total and relative.
      r += fio::fmt_i(j, 2) + " " + f93(LEGINP.TEFG(j, I, L)) + " " + f93(dur) + " " +
                      f93(rot ? DEG(hf) : hf) + " " + f93(rot ? DEG(hi) : hi) + " ";
      // Guards the two tables indexed by shape - 1. An invalid code gives a blank name and no
      // parameters, but the row still appears.
      const bool valida = shape >= 1 && shape <= 15;
      r += fio::fmt_a(valida ? TIPO_LEGGE_STR[std::size_t(shape - 1)] : std::string_view(""), 23) + " ";
      const int np = valida ? NPAR_LEGGE[std::size_t(shape - 1)] : 0;
      for (int k = 1; k <= np; ++k) r += f73(LEGINP.DAL(k, j, I, L));
      // Up to here a row has 68 characters plus 7 for each parameter, thus 117 with seven. Padding
      // to 118 keeps Ca+, Ca- and Cv in the same columns for shapes with fewer parameters; more
      // than seven would be cut off here.
      r.resize(118, ' ');
      r += f73(cap) + f73(cam) + f73(cv);
      while (!r.empty() && r.back() == ' ') r.pop_back();
      t += r + "\n";
    }
  }
  // The NUL is part of the string and counts in its length.
  t += '\0';
  MENU_STRING = t;
}
