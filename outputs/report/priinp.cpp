/*
 * Prints the motion laws of the current level: a summary table with one row per law, then a block
 * for each law. The law's ISOTTP chooses the body of its block: tratti for 1, the name of the data
 * file for 2, costante for 3 and 4. Before each block PRIINP adds an estimate of its length to a
 * running line count and starts a new page when the block would not fit. Both the table and the
 * blocks stop at 40 laws.
 */
#include "outputs/report/priinp.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "files/vrlfields.h"
#include "laws/leginp.h"
#include "laws/shapes.h"
#include "model/accessors.h"
#include "model/datab.h"
#include "model/datac.h"
#include "model/geometry.h"
#include "outputs/report/lines.h"
#include "platform/format.h"
#include "platform/units.h"

namespace {

constexpr float PIG = 3.1415927f;
// Degrees per radian, about 57.296.
constexpr float GRADI = 180.0f / PIG;

// A value line: the label right-aligned in 50 columns, the value, the unit in W columns.
void valore(int unit, std::string_view label, float v, std::string_view um, int w) {
  fio::write_line(unit, fio::fmt_a(label, 50) + fio::fmt_f(v, 10, 3) + fio::fmt_a(um, w));
}

// A node the level does not hold stands at the origin.
void punto(int k, float& x, float& y) {
  x = y = 0;
  if (k >= 1 && k <= DATAB.NNODI(DATAB.LIVELLO)) COORD(x, y, k);
}
// A number outside the level is returned as it is, and punto then puts it at the origin.
int minore(int k) { return k >= 1 && k <= DATAB.NNODI(DATAB.LIVELLO) ? MINORE(k) : k; }

// Direction in radians of the line from node da to node a.
float direzione(int da, int a) {
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  punto(da, x1, y1);
  punto(a, x2, y2);
  return ATAN2G(y2 - y1, x2 - x1);
}

// The driver's current angle (degrees) or length (mm).
float attuale(int i, int l) {
  // Types 1 and 2 are measured along their own vector, from its first end to its second. Any other
  // type is measured as the angle between two links.
  const int tipo = LEGINP.ITIPO(i, l);
  if (tipo == 1 || tipo == 2) {
    const int v = LEGINP.NVET(i, l);
    // Without a valid vector there is nothing to measure, and zero is printed.
    if (v < 1 || v > DATAC.NUMVET) return 0.0f;
    const int p1 = DATAC.MATEST(1, v), p2 = std::abs(DATAC.MATEST(2, v));
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    punto(p1, x1, y1);
    punto(p2, x2, y2);
    if (tipo == 2) return std::hypot(x2 - x1, y2 - y1);
    float a = ATAN2G(y2 - y1, x2 - x1) * GRADI;
    // Brings the angle into 0 to 360 degrees: -90 becomes 270.
    if (a < 0) a += 360.0f;
    return a;
  }
  // Each link is named by its end node, and its other end is the node numbered just before, so
  // NODINP1 = 5 means the link from 4 to 5. Every number goes through minore so that nodes can be
  // compared directly below.
  const int a1 = minore(LEGINP.NODINP1(i, l)), a0 = minore(a1 - 1);
  const int b1 = minore(LEGINP.NODINP2(i, l)), b0 = minore(b1 - 1);
  int c = 0, pa = 0, pb = 0;
  // Finds the node c that the two links share; pa becomes the far end of the second link and pb
  // that of the first. The last case takes a0 and b0 as the shared node without testing, so the
  // links must have a node in common.
  if (a1 == b1) {
    c = a1, pa = b0, pb = a0;
  } else if (a1 == b0) {
    c = a1, pa = b1, pb = a0;
  } else {
    c = a0;
    if (a0 == b1)
      pa = b0, pb = a1;
    else
      pa = b1, pb = a1;
  }
  float a = direzione(c, pa), b = direzione(c, pb);
  if (a < 0) a += 2 * PIG;
  if (b < 0) b += 2 * PIG;
  // First link's direction minus the second's, each first brought to 0 or above. The difference
  // keeps its sign: 30 for the first and 90 for the second give -60.
  return (b - a) * GRADI;
}

void costante(int unit, int i, int l) {
  // Types 1 and 3 are printed in degrees and the others in millimetres, which matches what attuale
  // returns for them.
  const bool rotante = LEGINP.ITIPO(i, l) == 1 || LEGINP.ITIPO(i, l) == 3;
  const float ora = attuale(i, l);
  if (LEGINP.ISOTTP(i, l) == 3)
    fio::write_line(unit, fio::fmt_a("    CICLO CON VELOCITA' COSTANTE  ", 46));
  else
    fio::write_line(unit, "     CICLO CON INIZIO E FINE CORSA AD ACCELERAZIONE COSTANTE");
  // The constants of these laws are read at 4 in the second index of DAL, the index that tratti
  // uses for the stretch number.
  auto dal = [&](int k) { return LEGINP.DAL(k, 4, i, l); };
  if (rotante) {
    valore(unit, "    CORSA TOTALE               = ", dal(1), " [ gradi ] ", 11);
    if (LEGINP.ISOTTP(i, l) == 4) valore(unit, "    ACCELERAZIONE              = ", dal(2), " [ rad/sec**2 ]", 15);
    valore(unit, "    VELOCITA\"                  = ", dal(3), " [ rad / sec ] ", 14);
    valore(unit, "    ANGOLO POS. INIZ. AZION.   = ", dal(4), " [ gradi ] ", 11);
    valore(unit, "    ANGOLO POS. ATTUALE AZION. = ", ora, " [ gradi ] ", 11);
  } else {
    valore(unit, "    CORSA TOTALE               = ", dal(1), " [ mm ] ", 8);
    if (LEGINP.ISOTTP(i, l) == 4) valore(unit, "    ACCELERAZIONE              = ", dal(2), " [ mm/sec**2 ] ", 15);
    valore(unit, "    VELOCITA\"                  = ", dal(3), " [ mm / sec ] ", 13);
    valore(unit, "    LUNGH. POS. INIZ. AZION.   = ", dal(4), " [ mm ] ", 8);
    valore(unit, "    LUNGH. POS. ATTUALE AZION. = ", ora, " [ mm ] ", 8);
  }
}

void tratti(int unit, int i, int l) {
  report::libera(unit, "    MOTO VARIO DEFINITO IN " + report::intero(LEGINP.NTRAT(i, l)) + " TRATTI");
  fio::write_line(unit, fio::fmt_a(" TEMPO DI CICLO    = ", 30) + fio::fmt_f(LEGINP.TCICLO(i, l), 10, 4) + " [ sec ]");
  fio::write_line(unit, std::string(41, ' ') + "  parametri percentuali");
  fio::write_line(unit, std::string(" tratto   tempo      spost.") + " " + fio::fmt_a(" tipo(cod+nome)", 16) +
                            std::string(14, ' ') +
                            fio::fmt_a(" dal1   dal2   dal3   dal4   dal5   dal6   dal7", 48));
  report::libera(unit, LEGINP.ITIPO(i, l) == 1 ? "        [ sec ]   [ gradi ] " : "        [ sec ]   [  mm  ] ");
  for (int j = 1; j <= LEGINP.NTRAT(i, l) && j <= 30; ++j) {
    const int forma = LEGINP.ISOTTPT(j, i, l);
    float hf = LEGINP.HF(j, i, l);
    // Rotations are stored in radians but headed as degrees: 1.5708 is printed as 90.000.
    if (LEGINP.ITIPO(i, l) == 1) hf *= GRADI;
    std::string r = "  " + fio::fmt_i(j, 3) + " " + fio::fmt_f(LEGINP.TEFG(j, i, l), 10, 3) + "  " +
                    fio::fmt_f(hf, 10, 3) + " " + fio::fmt_i(forma, 2) + " ";
    // A shape code outside 1 to 15 must not index the name and parameter tables; its row has a
    // blank name and no parameters.
    const bool nota = forma >= 1 && forma <= 15;
    std::string nome = nota ? std::string(TIPO_LEGGE_STR[std::size_t(forma - 1)]) : std::string();
    // Padding and cutting to 23 characters keeps the parameter columns in place whatever the
    // length of the name.
    nome.resize(23, ' ');
    r += nome.substr(0, 23) + "  ";
    const int np = nota ? NPAR_LEGGE[std::size_t(forma - 1)] : 0;
    for (int k = 1; k <= np; ++k) r += fio::fmt_f(LEGINP.DAL(k, j, i, l), 7, 3);
    fio::write_line(unit, r);
  }
}

}  // namespace

void PRIINP(int UNIT) {
  const int l = DATAB.LIVELLO;
  const int ninp = LEGINP.NINP(l);

  report::testata(UNIT);
  report::libera(UNIT, "");
  report::riquadro(UNIT, " *                COMMON LEGINP                        *");
  report::libera(UNIT, " LIVELLO N^ " + report::intero(l) + "SONO DEFINITE " + report::intero(ninp) + " LEGGI DI MOTO ");
  fio::write_line(UNIT, " PASSO  = " + fio::fmt_f(LEGINP.PASSO(l), 10, 5) + " [sec] ");
  fio::write_line(UNIT, " TMAX   = " + fio::fmt_f(LEGINP.TMAX(l), 10, 5) + " [sec] ");
  fio::write_line(UNIT, std::string(" LEGGE VETT. TIPO  SOTTO  TEMPO INIZIO ") + "TEMPO FINE   TEMPO DI   TEMPO DI   NUMERO");
  fio::write_line(UNIT, std::string("   N^    N^         TIPO      CICLO     ") + "  LEGGE     SINCRON.     CICLO    CICLI");
  fio::write_line(UNIT, std::string("                           [ sec ]   ") + " [ sec ]     [ sec ]     [ sec ] ");
  for (int i = 1; i <= ninp && i <= 40; ++i)
    fio::write_line(UNIT, fio::fmt_i(i, 4) + "  " + fio::fmt_i(LEGINP.NVET(i, l), 4) + " " +
                              fio::fmt_i(LEGINP.ITIPO(i, l), 4) + fio::fmt_i(LEGINP.ISOTTP(i, l), 5) + "    " +
                              fio::fmt_f(LEGINP.TINIZ(i, l), 10, 4) + " " + fio::fmt_f(LEGINP.TFINE(i, l), 10, 4) +
                              "  " + fio::fmt_f(LEGINP.TSIN(i, l), 10, 4) + "  " +
                              fio::fmt_f(LEGINP.TCICLO(i, l), 10, 4) + "  " + fio::fmt_i(LEGINP.NCICLI(i, l), 5));

  // The 16 stands for the lines written above besides the table rows: 2 of head, 1 blank, 7 of
  // frame and 6 before the first row.
  int conta = ninp + 16, stima = 0;
  for (int i = 1; i <= ninp && i <= 40; ++i) {
    const int legge = LEGINP.ISOTTP(i, l);
    // The estimate counts the five opening lines of a block plus its body. For law 1 the body is
    // five heading lines and one line per stretch, hence NTRAT + 10; for law 2 it is a single
    // line, hence 6.
    if (legge == 1)
      stima = LEGINP.NTRAT(i, l) + 10;
    else if (legge == 2)
      stima = 6;
    else if (legge == 3 || legge == 4)
      stima = 10;
    conta += stima;
    // With 4 laws the count starts at 20; a first law of 30 stretches adds 40, and 60 is over the
    // limit, so the block goes to a new page. The count then restarts at 40, the block's own
    // length, and not at zero.
    if (conta >= 56) {
      report::salto(UNIT);
      conta = stima;
    }
    report::libera(UNIT, " ");
    report::libera(UNIT, " LEGGE DI MOTO N^ " + report::intero(i));
    report::libera(UNIT, " ");
    // Any type other than 1 and 2 is printed as a drive between two links, the same division that
    // attuale makes.
    const int tipo = LEGINP.ITIPO(i, l);
    report::libera(UNIT, tipo == 1   ? "    ASTA RUOTANTE ( MANOVELLA )"
                         : tipo == 2 ? "    ASTA CON AZIONAMENTO LINEARE "
                                     : "    MOVENTE ROTANTE TRA DUE ASTE ");
    report::libera(UNIT, " ");
    if (legge == 1)
      tratti(UNIT, i, l);
    else if (legge == 2)
      report::libera(UNIT, "    MOTO VARIO LETTO DAL FILE : " + VRL_TESTO(LEGINP.FILEIN(i, l).view()));
    else if (legge == 3 || legge == 4)
      costante(UNIT, i, l);
  }
}
