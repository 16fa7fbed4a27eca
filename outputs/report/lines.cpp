/*
 * Composes the common line forms of the report and writes them to the unit given. The free-format
 * lines, page break included, go through libera, which adds the leading blank.
 */
#include "outputs/report/lines.h"

#include "files/mechname.h"
#include "files/vrlfields.h"
#include "platform/format.h"
#include "platform/units.h"

namespace report {

std::string intero(int v) { return fio::fmt_i(v, 12); }

void libera(int unit, std::string_view testo) {
  std::string l = " ";
  l += testo;
  fio::write_line(unit, l);
}

void salto(int unit) { libera(unit, SALTOPAG); }

void riquadro(int unit, std::string_view titolo, bool dopo) {
  const std::string stelle = " " + std::string(55, '*');
  const std::string vuota = " *" + std::string(53, ' ') + "*";
  fio::write_line(unit, "");
  fio::write_line(unit, stelle);
  fio::write_line(unit, vuota);
  fio::write_line(unit, titolo);
  fio::write_line(unit, vuota);
  fio::write_line(unit, stelle);
  if (dopo) fio::write_line(unit, "");
}

void testata(int unit) {
  fio::write_line(unit, fio::fmt_a(" NOME SIST. ART. : ", 20) + VRL_TESTO(NOME_MECCANISMO.view()));
  fio::write_line(unit, fio::fmt_a(" TITOLO LAVORO   : ", 20) + fio::fmt_a(VRL_TESTO(TITOLO_LAVORO.view()), 60));
}

void righe_int(int unit, std::string_view testa, const std::vector<int>& v, int width, int per, int gruppi,
               bool barra) {
  std::string cur(testa);
  const int n = int(v.size());
  for (int k = 0; k < n; ++k) {
    if (!barra) {
      // Breaking before the next value means that 6 values at 3 to a line give two lines and
      // nothing empty after them.
      if (k > 0 && k % per == 0) {
        fio::write_line(unit, cur);
        cur.clear();
      }
      cur += fio::fmt_i(v[std::size_t(k)], width);
      continue;
    }
    cur += fio::fmt_i(v[std::size_t(k)], width);
    if ((k + 1) % per == 0) {
      fio::write_line(unit, cur);
      cur = "";
      // The layout starts again: the line just opened ends empty.
      if (gruppi > 0 && (k + 1) % (per * gruppi) == 0 && k + 1 < n) fio::write_line(unit, cur);
    }
  }
  // Also writes the head alone when there are no values, and the closing empty line when BARRA is
  // set and the last line was full.
  fio::write_line(unit, cur);
}

}  // namespace report
