/*
 * Writes the mechanism's model to a unit as tables of integers: nodes, vectors, loops, node
 * succession, input laws, unknowns and incidence. The node data belong to the current level, while
 * the vector and loop tables are read without a level. PRINT1 gathers the wide tables row by row
 * in a buffer and hands them to a helper that wraps long lines.
 */
#include "outputs/print1.h"

#include <string>

#include "kinematics/unknowns.h"
#include "model/datab.h"
#include "model/datac.h"
#include "platform/format.h"
#include "platform/units.h"

namespace {
// Writes one row of integers, at most `per_line` to a line.
void row(int unit, const std::string& head, const int* v, int count, int per_line = 20) {
  std::string line = head;
  for (int i = 0; i < count; ++i) {
    // The line is broken before a value, not after it, so 40 values give two full lines and no
    // empty third. Following lines are indented by the width of the head, which keeps the columns
    // aligned. With a count of zero the head is still written.
    if (i > 0 && i % per_line == 0) {
      fio::write_line(unit, line);
      line = std::string(head.size(), ' ');
    }
    line += fio::fmt_i(v[i], 4);
  }
  fio::write_line(unit, line);
}
}  // namespace

void PRINT1(int UNIT) {
  const int l = DATAB.LIVELLO;
  const int nn = DATAB.NNODI(l);
  const int nv = DATAC.NUMVET;
  // Holds one row at a time; NUMVET and NUMSN may be at most 310.
  int buf[310];

  fio::write_line(UNIT, " numero nodi =" + fio::fmt_i(nn, 5));
  fio::write_line(UNIT, "  nodo kod pumec puug elem ipen");
  for (int n = 1; n <= nn; ++n)
    fio::write_line(UNIT, fio::fmt_i(n, 6) + fio::fmt_i(DATAB.KOD(n, l), 4) + fio::fmt_i(DATAB.PUMEC(n, l), 6) +
                              fio::fmt_i(DATAB.PUUG(n, l), 5) + fio::fmt_i(DATAB.ELEM(n, l), 5) + fio::fmt_i(DATAB.IPEN(n, l), 5));

  fio::write_line(UNIT, " numero vettori =" + fio::fmt_i(nv, 5));
  fio::write_line(UNIT, "ESTREMI DEI VETTORI ( matest(i,j) )");
  for (int i = 1; i <= 2; ++i) {
    // The model's tables count from 1 and the buffer from 0. The second end is printed with its
    // sign, which INIMJ2 removes before comparing nodes.
    for (int v = 1; v <= nv; ++v) buf[v - 1] = DATAC.MATEST(i, v);
    row(UNIT, fio::fmt_i(i, 4) + " :", buf, nv);
  }
  for (int v = 1; v <= nv; ++v) buf[v - 1] = DATAC.KODE(v);
  row(UNIT, "codice vet.", buf, nv);
  for (int v = 1; v <= nv; ++v) buf[v - 1] = DATAC.INDDIP(v);
  row(UNIT, "indice dip.", buf, nv);

  fio::write_line(UNIT, " numero loop =" + fio::fmt_i(DATAC.NUMLOOP, 5));
  fio::write_line(UNIT, "MATRICE DEI LOOP ( matlop(iloop,jvet) )");
  for (int i = 1; i <= DATAC.NUMLOOP; ++i) {
    for (int v = 1; v <= nv; ++v) buf[v - 1] = DATAC.MATLOP(i, v);
    row(UNIT, fio::fmt_i(i, 4) + " :", buf, nv);
  }

  fio::write_line(UNIT, "MATRICE SUCCESSIONE NODI");
  for (int i = 1; i <= 2; ++i) {
    for (int k = 1; k <= DATAC.NUMSN; ++k) buf[k - 1] = DATAC.SN(i, k);
    row(UNIT, fio::fmt_i(i, 4) + " :", buf, DATAC.NUMSN);
  }

  fio::write_line(UNIT, "MATRICE LEGGE INPUT: NVINP(1-2)");
  fio::write_line(UNIT, "  vet. manovella mod. var.");
  for (int v = 1; v <= nv; ++v)
    fio::write_line(UNIT, fio::fmt_i(v, 6) + fio::fmt_i(DATAC.NVINP(1, v), 10) + fio::fmt_i(DATAC.NVINP(2, v), 10));

  // The unknowns are numbered afresh for the table.
  SKVETT();
  // This table has to follow SKVETT, or it would show the numbering left by an earlier call.
  fio::write_line(UNIT, "NUMERO DELLE INCOGNITE ( kvett(i,j) )");
  for (int i = 1; i <= 2; ++i) {
    for (int v = 1; v <= nv; ++v) buf[v - 1] = DATAC.KVETT(i, v);
    row(UNIT, fio::fmt_i(i, 4) + " :", buf, nv);
  }

  fio::write_line(UNIT, "MATRICE DI INCIDENZA ( molt, inc(nodo,jvet) )");
  for (int n = 1; n <= nn; ++n) {
    for (int v = 1; v <= nv; ++v) buf[v - 1] = INCID.INC2(n, v);
    row(UNIT, fio::fmt_i(n, 4) + fio::fmt_i(INCID.MOLT2(n), 4) + " :", buf, nv);
  }
}
