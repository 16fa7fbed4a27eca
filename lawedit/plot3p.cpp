/*
 * Plots the laws of the current level on paper, five to a sheet. PLOT3P first makes sure that each
 * law has a tabulation and that its unit is open, because the strips only rewind and read. Each
 * sheet then gets a heading, one strip per law with displacement across and time along it, and a
 * table with one line per law. The units stay open through all the sheets and are closed together
 * at the end.
 */
#include "lawedit/plot3p.h"

#include <cmath>
#include <string>
#include <vector>

#include "app/fileio.h"
#include "app/state.h"
#include "files/mechname.h"
#include "laws/allpos.h"
#include "laws/lawrecord.h"
#include "laws/lawunits.h"
#include "laws/leginp.h"
#include "model/datab.h"
#include "model/datac.h"
#include "outputs/plotter/plotdraw.h"
#include "outputs/plotter/plotfile.h"
#include "outputs/plotter/plottext.h"
#include "outputs/plotter/plotwindow.h"
#include "outputs/scheme/symbols.h"
#include "platform/format.h"
#include "platform/units.h"

namespace {

constexpr const char* TAG = "File: Legge / [S]: Plot3P()";

std::string z(std::string s) { return s + '\0'; }

// The table line of law K: (I3, I6, 1X, I4, I3, 2F9.3, I5, 2X, 2F9.3, A8, A1).
std::string riga_tabella(int K) {
  const int L = DATAB.LIVELLO;
  const int v = LEGINP.NVET(K, L);
  // Vectors outside 1..204 are not looked up and show node 0; the sign of a MATEST entry is
  // dropped for printing.
  const int n1 = v >= 1 && v <= 204 ? std::abs(DATAC.MATEST(1, v)) : 0;
  const int n2 = v >= 1 && v <= 204 ? std::abs(DATAC.MATEST(2, v)) : 0;
  const bool lineare = LEGINP.ITIPO(K, L) == 2;
  const float smax = lineare ? UNITINP.SPOMAX(K) : UNITINP.SPOMAX(K) * 180.0f / 3.1415927f;
  return fio::fmt_i(K, 3) + fio::fmt_i(v, 6) + " " + fio::fmt_i(n1, 4) + fio::fmt_i(n2, 3) +
         fio::fmt_f(LEGINP.TINIZ(K, L), 9, 3) + fio::fmt_f(LEGINP.TFINE(K, L), 9, 3) +
         fio::fmt_i(LEGINP.NCICLI(K, L), 5) + "  " + fio::fmt_f(LEGINP.TCICLO(K, L), 9, 3) +
         fio::fmt_f(smax, 9, 3) + (lineare ? " [ mm ] " : " [gradi]") + '\0';
}

void striscia(int K, int slot, float tmax) {
  // Strips are laid from high x to low: slot 1 starts at 2085 and slot 5 at 425, which leaves the
  // part below 425 for the table.
  const int x0 = 2500 - 415 * slot, y0 = 0;
  PWIND(x0, 415, y0, 1840);
  MODTX(-90, 0, 2.0f, 0.7f);
  SELEP(1);
  PMABS(x0 + 205, y0 + 250);
  LABEL(z(" LEGGE N^ " + fio::fmt_i(K, 2)));
  PMABS(x0 + 395, y0 + 1840);
  LABEL(z(" MAX"));
  PMABS(x0 + 220, y0 + 1840);
  LABEL(z(" 0.0"));
  PWIND(x0 + 20, 400, y0 + 240, 1500);
  // Origin and extent again: displacement from -1 to 1 and time from 0 to tmax fill the plotting
  // area.
  UWIND(-1, 2, 0, tmax);
  const float xs[4] = {1, 0.5f, -0.5f, -1};
  PMOVE(-1, tmax);
  PDRAW(1, tmax);
  for (float x : xs)
    if (std::fabs(x) > 0.01f) {
      PMOVE(x, tmax);
      PDREL(0, -20);
    }
  PMOVE(0, tmax);
  PDRAW(0, 0);
  PMOVE(-1, 0);
  PDRAW(1, 0);
  for (float x : xs)
    if (std::fabs(x) > 0.01f) {
      PMOVE(x, 0);
      PDREL(0, 20);
    }
  for (int k = 1; k <= 3; ++k) {
    PMOVE(0.05f, tmax * float(k) / 4);
    PDRAW(-0.05f, tmax * float(k) / 4);
  }
  // Time runs backwards along y: 0 is written at y = tmax and tmax at y = 0, matching the curve,
  // which is placed at tmax - r.t.
  PMOVE(-0.15f, tmax);
  PMREL(-10, 20);
  NUMB2(0.0f, "(f5.2)");
  PMOVE(-0.15f, 0);
  PMREL(-10, 140);
  NUMB2(tmax, "(f8.2)");
  PMOVE(-0.15f, 3 * tmax / 5);
  PMREL(-10, -45);
  LABEL(z("t  [ sec ]"));
  const float smax = UNITINP.SPOMAX(K);
  // The maximum is the divisor of the curve, so a law that hardly moves gets axes only.
  if (smax >= 1e-5f) {
    SELEP(2);
    const int u = UNITINP.NUNIT(K);
    // The unit may stand anywhere after earlier use. With tmax 10 and maximum 60, a record at 2.5
    // with displacement 30 lands at (0.5, 7.5).
    fio::rewind(u);
    bool primo = true;
    LawRecord r;
    while (read_law_record(u, r) == 0 && r.t <= tmax) PTRAC1(r.s / smax, tmax - r.t, primo, false, "");
  }
}

}  // namespace

void PLOT3P() {
  const int L = DATAB.LIVELLO;
  const int n = LEGINP.NINP(L);
  std::string titolo(TITOLO_LAVORO.view());
  // A NUL inside the title would end the text early, so it and all that follows become blanks. The
  // title is then brought to exactly 60 characters, which keeps the sheet number in a fixed place.
  if (const auto p = titolo.find('\0'); p != std::string::npos) titolo.replace(p, std::string::npos, titolo.size() - p, ' ');
  titolo.resize(60, ' ');
  for (int k = 1; k <= n; ++k) {
    const int u = UNITINP.NUNIT(k);
    const std::string nome = UNITINP.NOMEFILE(k).str();
    if (u < 1 || nome.empty() || !LEXIST(nome)) {
      ALLPOS(false, k);
      CINEMATICA_OK = false;
    } else if (!ISOPEN_U(u)) {
      int ierr = 0;
      JOPEN(u, nome, "SEQUENTIAL", "UNFORMATTED", "UNKNOWN", ierr, TAG);
    }
  }
  // A zero analysis time would give the strips no extent, so 1 stands in.
  const float tmax = LEGINP.TMAX(L) > 0 ? LEGINP.TMAX(L) : 1.0f;
  // Rounded up: 12 laws need 3 sheets, and no laws give none.
  const int fogli = (n + 4) / 5;
  for (int p = 1; p <= fogli; ++p) {
    // Only the last digit is printed, so sheet 12 of 13 reads [2/3].
    const std::string t = titolo + " [" + std::to_string(p % 10) + "/" + std::to_string(fogli % 10) + "]" + '\0';
    bool ok = false;
    PINIT(1, 4, t, 25, ok);
    // A sheet that cannot be started is skipped and the next one is still tried.
    if (!ok) continue;
    PWIND(0, 2685, 0, 1840);
    MODTX(-90, 0, 4.0f, 0.7f);
    PMABS(2630, 1820);
    LABEL(z("  VARLO  -- LEGGI DI MOTO -- "));
    MODTX(-90, 0, 3.0f, 0.7f);
    PMABS(2570, 1200);
    SELEP(1);
    LABEL(" Livello N^ ");
    NUMB1(L, "(i4)");
    std::vector<std::string> righe;
    for (int k = 1; k <= 5; ++k) {
      // Laws run on across sheets: the third strip of sheet 2 is law 8.
      const int legge = 5 * (p - 1) + k;
      if (legge > n) break;
      striscia(legge, k, tmax);
      // Table lines are gathered here and written after the strips, once the full-sheet window is
      // back in force.
      righe.push_back(riga_tabella(legge));
    }
    SELEP(1);
    PWIND(0, 2685, 0, 1840);
    UWIND(0, 268.5f, 0, 184.0f);
    MODTX(-90, 0, 2.5f, 0.7f);
    PMABS(350, 1840);
    LABEL(z("legge vett.  nodi   tiniz    tfine     N^   T. ciclo  Spost. max. "));
    PMABS(310, 1840);
    LABEL(z("  n^    n^  ni nf  [ sec ]  [ sec ]   cicli  [ sec ]        "));
    int y = 260;
    // Lines start at 260 and step down by 50, so the fifth stands at 60.
    for (const std::string& r : righe) {
      PMABS(y, 1840);
      LABEL(r);
      y -= 50;
    }
    ENDPL();
  }
  CLOSINP();
}
