// Plotter page of the trajectories: title block, scale, the mechanism at the chosen
// positions, the dots of the moving nodes or one node's path, and the legend.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

#include "app/fileio.h"
#include "app/messages.h"
#include "app/scratch.h"
#include "app/state.h"
#include "app/textutil.h"
#include "diagrams/plot0d.h"
#include "diagrams/rifrel.h"
#include "files/mechname.h"
#include "graphics/primitives.h"
#include "kinematics/kinstate.h"
#include "laws/leginp.h"
#include "model/accessors.h"
#include "model/datab.h"
#include "outputs/plotter/plotdraw.h"
#include "outputs/plotter/plotfile.h"
#include "outputs/plotter/plottext.h"
#include "outputs/plotter/plotwindow.h"
#include "outputs/scheme/symbols.h"
#include "platform/format.h"
#include "platform/units.h"

namespace {

constexpr std::string_view TAG = "File: Traiett / [S]: Plot0P()";
constexpr int U_POS = 2, U_LEGENDA = 9;

// Holds one record: a marker word, the time, then x and y of each node. Node i sits at 2i and
// 2i+1, so 300 nodes end at index 601, the last element; a larger nn would overrun the buffer.
float BUF[2 + 2 * 300];

// 1 a record, 0 end of file, -1 a read error.
int leggi(int nn, bool& fine) {
  const int ios = fio::read_record_into(U_POS, BUF, std::size_t(2 + 2 * nn) * sizeof(float));
  if (ios == fio::IOS_EOF) return 0;
  if (ios != 0) return -1;
  // The first word carries integer bits in a float slot, so it is copied bytewise rather than
  // converted. Its low bit marks the record that ends a pass.
  int32_t m = 0;
  std::memcpy(&m, &BUF[0], 4);
  fine = (m & 1) != 0;
  TEMPO = BUF[1];
  for (int i = 1; i <= nn; ++i) {
    DATAB.XSOL(i) = BUF[2 * i];
    DATAB.YSOL(i) = BUF[2 * i + 1];
  }
  RIFRELXYSOL();
  return 1;
}

}  // namespace

// Opens the page, settles a round scale, then reads the positions file from its start several
// times: for the first record's time, in each pass for the dots and the requested position, and
// again for a single node's path. Legend lines are collected in a scratch file meanwhile and drawn
// last. Any FOGLIO other than 3 gets the A4 sizes.
void PLOT0P(const char IDISE[3], float TRICH, int FOGLIO, int NODO) {
  const int L = DATAB.LIVELLO;
  const int nn = std::min(DATAB.NNODI(L), 300);
  const int W = FOGLIO == 3 ? 4000 : 2685, H = FOGLIO == 3 ? 2635 : 1830, R = FOGLIO == 3 ? 2000 : 1342;
  bool ok = false;
  PINIT(1, FOGLIO, TITOLO_LAVORO.view(), 25, ok);
  if (!ok) return;
  // Every exit ends the page, closes its units and deletes the legend.
  auto fine_pagina = [&](const char* errore) {
    if (errore != nullptr) ERRORE(std::string(errore) + '\0');
    MODTX(0, 0, 3.0f, 0.7f);
    SELEP(1);
    ENDPL();
    if (ISOPEN_U(U_POS)) JCLOSE(U_POS, TAG);
    if (ISOPEN_U(U_LEGENDA)) JCLOSE(U_LEGENDA, TAG);
    CANCELLA_FILE_SCRATCH(NOMETMP.view());
  };
  float xmin, xmax, ymin, ymax;
  SEEDW(xmin, xmax, ymin, ymax);
  float dx = xmax - xmin, dy = ymax - ymin;
  // Title block.
  PWIND(0, W, 0, H);
  MODTX(0, 0, 4.0f, 0.7f);
  PMABS(R - 1040, H - 50);
  LABEL(" VARLO  -- ANALISI DELLE TRAIETTORIE --");
  MODTX(0, 0, 3.0f, 0.7f);
  PMABS(R - 500, H - 120);
  LABEL(" Livello N^ ");
  NUMB1(L, "(i4)");
  LABEL(" Passo = ");
  NUMB2(LEGINP.PASSO(L), "(f8.4)");
  LABEL(" [ sec ] ");
  // Drawing area and the scale 1 : v.
  PWIND(0, W, 0, H - 120);
  RWINDP(xmin, dx, ymin, dy);
  MODTX(0, 0, 3.0f, 0.7f);
  int p1, p2, p3, p4;
  PSEEDW(p1, p2, p3, p4);
  // s is paper length per model unit and v its inverse, the 1 : v printed on the sheet. With p2 -
  // p1 = 4000 and dx = 900, s is 0.444 and v is 2.25 before rounding. Were it rounded to 2.5, w2
  // would be 0.444 * 900 * 2.5 = 1000 and x0 would move back by 50, keeping the drawing centred.
  const float s = float(p2 - p1) / dx / 10;
  float v = 1 / s;
  ARROTO(v);
  // Values below 1 go up to the next of 0.25, 0.5, 0.75 and 1: 0.6 becomes 0.75, while 0.75 stays.
  // As v is never lowered here, this step cannot narrow the window.
  if (v > 0 && v < 1) v = v > 0.75f ? 1.0f : v > 0.5f ? 0.75f : v > 0.25f ? 0.5f : 0.25f;
  const float w2 = s * dx * v, h2 = s * dy * v;
  const float x0 = xmin - (w2 - dx) / 2, y0 = ymin - (h2 - dy) / 2;
  UWIND(x0, w2, y0, h2);
  PMABS(W / 2 - 225, H - 170);
  LABEL(" Scala  1 : ");
  NUMB2(v, "(f7.2)");
  // Positions and legend files.
  int ierr = 0;
  JOPEN(U_POS, NOMEXY.view(), "SEQUENTIAL ", "UNFORMATTED", "OLD", ierr, TAG);
  if (ierr == 0) JOPEN(U_LEGENDA, NOMETMP.view(), "SEQUENTIAL ", "FORMATTED", "UNKNOWN", ierr, TAG);
  if (ierr != 0) return fine_pagina("ERR APERTURA DEL  FILE XY.DAT");
  fio::rewind(U_POS);
  fio::rewind(U_LEGENDA);
  fio::write_line(U_LEGENDA, std::string("posizione  tempo [ sec ] ").substr(0, 24) + '\0');
  auto legenda = [&](int k, const char* etichetta, float t) {
    fio::write_line(U_LEGENDA, fio::fmt_i(k, 2) + fio::fmt_a(etichetta, 15) + fio::fmt_f(t, 7, 2) + '\0');
  };
  FArray<float, Dim<1, 300>> xs, ys, xj, yj;
  // A position is drawn by lending it to XM and YM: salva keeps the current values and metti puts
  // them back after RIDIPL. Without that return the model itself would stay moved.
  auto salva = [&](FArray<float, Dim<1, 300>>& x, FArray<float, Dim<1, 300>>& y) {
    for (int i = 1; i <= nn; ++i) {
      x(i) = DATAB.XM(i, L);
      y(i) = DATAB.YM(i, L);
    }
  };
  auto metti = [&](const FArray<float, Dim<1, 300>>& x, const FArray<float, Dim<1, 300>>& y) {
    for (int i = 1; i <= nn; ++i) {
      DATAB.XM(i, L) = x(i);
      DATAB.YM(i, L) = y(i);
    }
  };
  // Time of the first record, for the start position's line.
  bool marca = false;
  float t_primo = 0, t_fine = 0;
  {
    const int st = leggi(nn, marca);
    if (st < 0) return fine_pagina("ERR NELLA LETTURA  DEL   FILE XY.DAT");
    if (st > 0) t_primo = TEMPO;
    fio::rewind(U_POS);
  }
  int count = 0;
  for (int pass = 1; pass <= 3; ++pass) {
    if (IDISE[pass - 1] == 'Y') {
      ++count;
      if (pass == 1) legenda(count, "iniziale     :", t_primo);
      if (pass == 2) legenda(count, "impuntamento :", t_fine);
      if (pass == 2) {
        salva(xs, ys);
        // The jam position was copied from the marked record during the previous pass. If the file
        // ends before a marked record, the loop stops and this pass is not reached.
        metti(xj, yj);
      }
      RIDIPL(FOGLIO, count > 1, count);
      if (pass == 2) metti(xs, ys);
    }
    SELEP(2);
    fio::rewind(U_POS);
    bool finito = false;
    for (;;) {
      const int st = leggi(nn, marca);
      if (st < 0) return fine_pagina("ERR NELLA LETTURA  DEL   FILE XY.DAT");
      if (st == 0) {
        finito = true;
        break;
      }
      if (NODO == 0) {
        for (int i = 1; i <= nn; ++i) {
          const int k = DATAB.KOD(i, L);
          if (k == 1 || k == 2 || k == 3 || k == 8 || DATAB.PUUG(i, L) != 0) continue;
          float x = 0, y = 0;
          GETCOORNODO(i, x, y, true);
          if (x > x0 && x < x0 + w2 && y > y0 && y < y0 + h2) PPNTA(x, y);
        }
      }
      // Accepts half a step either side of the requested time: with PASSO 0.02 and TRICH 0.50, a
      // record at 0.495 matches and one at 0.52 does not.
      if (IDISE[2] == 'Y' && std::fabs(TRICH - TEMPO) < 0.5f * LEGINP.PASSO(L)) {
        salva(xs, ys);
        for (int i = 1; i <= nn; ++i) {
          DATAB.XM(i, L) = DATAB.XSOL(i);
          DATAB.YM(i, L) = DATAB.YSOL(i);
        }
        ++count;
        legenda(count, "richiesta  :", TEMPO);
        RIDIPL(FOGLIO, count > 1, count);
        metti(xs, ys);
        SELEP(2);
      }
      if (marca) {
        t_fine = TEMPO;
        for (int i = 1; i <= nn; ++i) {
          xj(i) = DATAB.XSOL(i);
          yj(i) = DATAB.YSOL(i);
        }
        break;
      }
    }
    if (finito) break;
  }
  // One node's path.
  if (NODO_VALIDO(NODO) && NODO <= nn) {
    fio::rewind(U_POS);
    float x = 0, y = 0;
    COORD(x, y, NODO);
    PMOVE(x, y);
    SELEP(2);
    for (;;) {
      const int st = leggi(nn, marca);
      if (st < 0) return fine_pagina("ERR NELLA LETTURA  DEL   FILE XY.DAT");
      if (st == 0) break;
      PDRAW(DATAB.XSOL(NODO), DATAB.YSOL(NODO));
    }
    fio::rewind(U_POS);
  }
  // Legend.
  SELEP(1);
  MODTX(0, 0, 2.0f, 0.7f);
  fio::rewind(U_LEGENDA);
  std::string riga;
  int y = 192;
  if (fio::read_line(U_LEGENDA, riga) == 0) {
    PMABS(10, y);
    LABEL(riga.substr(0, 25));
    y -= 10;
    while (fio::read_line(U_LEGENDA, riga) == 0) {
      riga.resize(25, ' ');
      // The first two columns hold the count that was passed to RIDIPL for this position; here it
      // selects the pen for its legend line.
      const int k = std::atoi(riga.substr(0, 2).c_str());
      y -= 32;
      SELEP(k);
      PMABS(10, y);
      LABEL(riga);
    }
  }
  fine_pagina(nullptr);
}
