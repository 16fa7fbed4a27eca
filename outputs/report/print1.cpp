/*
 * Prints the current level's model on the given unit as fixed-width tables: nodes, vectors, loops,
 * node succession, drivers, unknown numbers and incidence. Tables with one entry per vector are
 * first gathered into a list of integers by per_vettore, then cut into lines by riga_vettori,
 * riga_kvett or report::righe_int. The level number is read once at the start and PRINT1 itself
 * does not change it. SKVETT must run before the KVETT rows are read.
 */
#include "outputs/report/print1.h"

#include <string>
#include <vector>

#include "kinematics/unknowns.h"
#include "model/datab.h"
#include "model/datac.h"
#include "outputs/report/lines.h"
#include "platform/format.h"
#include "platform/units.h"

namespace {

// A row of the vector model: a blank, the first four characters of the caption, then
// the values 20 to a line.
void riga_vettori(int unit, std::string_view caption, const std::vector<int>& v) {
  // The caption is cut to four characters, so captions have to differ there: " 1^ estremo " prints
  // as " 1^ " and " codice vet." as " cod".
  report::righe_int(unit, std::string(" ").append(fio::fmt_a(caption, 4)), v, 4, 20, 10);
}

// A caption followed by 30 values of " " + I2 to a line; the further lines hold the
// fields alone.
void riga_kvett(int unit, std::string_view caption, const std::vector<int>& v) {
  std::string cur = std::string(" ") + std::string(caption);
  // A full line is written just before value 31, 61 and so on, not after value 30, so exactly 30
  // values leave no empty line behind. An empty list still writes the caption.
  for (std::size_t k = 0; k < v.size(); ++k) {
    if (k > 0 && k % 30 == 0) {
      fio::write_line(unit, cur);
      cur.clear();
    }
    cur += ' ';
    cur += fio::fmt_i(v[k], 2);
  }
  fio::write_line(unit, cur);
}

}  // namespace

void PRINT1(int UNIT) {
  const int l = DATAB.LIVELLO;
  const int nn = DATAB.NNODI(l);
  // A reference, not a copy, so the KVETT rows show what is stored there after the SKVETT call
  // further down.
  const auto& C = DATAC;
  const int nv = C.NUMVET;
  // Calls f for vectors 1 to nv; the value of vector j lands at index j - 1, and with no vectors
  // the list is empty.
  auto per_vettore = [&](auto f) {
    std::vector<int> v;
    for (int j = 1; j <= nv; ++j) v.push_back(f(j));
    return v;
  };

  report::testata(UNIT);
  report::libera(UNIT, "");
  report::riquadro(UNIT, " *                COMMON DATAB                         *");
  report::libera(UNIT, " NUMERO NODI =" + report::intero(nn));
  fio::write_line(UNIT, "  N      X        Y     KOD  PUMEC  PUUG  ELEM  IPEN ");
  for (int i = 1; i <= nn; ++i)
    fio::write_line(UNIT, fio::fmt_i(i, 3) + fio::fmt_f(DATAB.XM(i, l), 9, 2) + fio::fmt_f(DATAB.YM(i, l), 9, 2) +
                              fio::fmt_i(DATAB.KOD(i, l), 6) + fio::fmt_i(DATAB.PUMEC(i, l), 6) +
                              fio::fmt_i(DATAB.PUUG(i, l), 6) + fio::fmt_i(DATAB.ELEM(i, l), 6) +
                              fio::fmt_i(DATAB.IPEN(i, l), 6));
  // The vector tables start on a new page when loops and nodes together pass 17: 12 nodes and 6
  // loops make 18 and break the page.
  if (C.NUMLOOP + nn > 17) report::salto(UNIT);

  report::riquadro(UNIT, " *                COMMON DATAC                         *");
  report::libera(UNIT, " ESTREMI DEI VETTORI ( matest(i,j) )  ");
  report::libera(UNIT, " ");
  riga_vettori(UNIT, " vettore    ", per_vettore([](int j) { return j; }));
  report::libera(UNIT, " ");
  riga_vettori(UNIT, " 1^ estremo ", per_vettore([&](int j) { return C.MATEST(1, j); }));
  // The second end is printed with its sign, which PRINTP strips before it uses the value as a
  // node number.
  riga_vettori(UNIT, " 2^ estremo ", per_vettore([&](int j) { return C.MATEST(2, j); }));
  report::libera(UNIT, " ");
  riga_vettori(UNIT, " codice vet.", per_vettore([&](int j) { return C.KODE(j); }));
  report::libera(UNIT, " ");
  riga_vettori(UNIT, " indice dip.", per_vettore([&](int j) { return C.INDDIP(j); }));

  report::libera(UNIT, " ");
  report::libera(UNIT, " MATRICE DEI LOOP ( matlop(iloop,jvet) )");
  report::libera(UNIT, " ");
  for (int i = 1; i <= C.NUMLOOP; ++i)
    report::righe_int(UNIT, fio::fmt_i(i, 5) + "^ loop ", per_vettore([&](int j) { return C.MATLOP(i, j); }), 3,
                      30, 2);

  report::libera(UNIT, " ");
  report::libera(UNIT, "  MATRICE SUCCESSIONE NODI ");
  report::libera(UNIT, " ");
  for (int r = 1; r <= 2; ++r) {
    std::vector<int> v;
    // SN has its own column count, NUMSN, so per_vettore, which runs over the vectors, does not
    // fit here.
    for (int k = 1; k <= C.NUMSN; ++k) v.push_back(C.SN(r, k));
    riga_vettori(UNIT, r == 1 ? "1^  " : "2^  ", v);
  }

  report::libera(UNIT, " ");
  report::libera(UNIT, "  MATRICE LEGGE INPUT: NVINP(1-2)");
  report::libera(UNIT, " ");
  riga_vettori(UNIT, " manovella  ", per_vettore([&](int j) { return C.NVINP(1, j); }));
  riga_vettori(UNIT, " mod. var.  ", per_vettore([&](int j) { return C.NVINP(2, j); }));

  report::libera(UNIT, " ");
  report::libera(UNIT, "  MATRICE KVETT: COLONNA OCCUPATA DALLA VARIABILE NELLA MATRICE JACOBIANA");
  report::libera(UNIT, " ");
  // The unknowns are numbered afresh for the table.
  SKVETT();
  riga_kvett(UNIT, "...KVETT a =..", per_vettore([&](int j) { return C.KVETT(1, j); }));
  riga_kvett(UNIT, "...KVETT m =..", per_vettore([&](int j) { return C.KVETT(2, j); }));

  report::libera(UNIT, " ");
  report::libera(UNIT, " matrice di incidenza,   N=nodo, *=molteplicita'");
  report::libera(UNIT, "         [----vettore--->");
  {
    // Every line of the caption starts with its lead.
    const std::vector<int> v = per_vettore([](int j) { return j; });
    std::string cur = "   N   *";
    // The lead is 8 characters wide, the room of the two I4 fields that open each row below, and
    // 60 numbers follow on each line.
    for (std::size_t k = 0; k < v.size(); ++k) {
      if (k > 0 && k % 60 == 0) {
        fio::write_line(UNIT, cur);
        cur = "   N   *";
      }
      cur += fio::fmt_i(v[k], 4);
    }
    fio::write_line(UNIT, cur);
  }
  for (int i = 1; i <= nn; ++i) {
    // Node and multiplicity go in as ordinary values, hence 62 to a line: 2 + 60, which keeps the
    // first 60 vectors under the caption.
    std::vector<int> v = {i, INCID.MOLT2(i)};
    for (int j = 1; j <= nv; ++j) v.push_back(INCID.INC2(i, j));
    report::righe_int(UNIT, "", v, 4, 62, 0, false);
  }
}
