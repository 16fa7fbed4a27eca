/*
 * Runs the drawing session as a small state machine. Each pass first draws what the SeguitoDig
 * value of the previous step asks for, then takes one pick and hands a point to PIAZZA_NODO or an
 * icon number to COMANDO_DIG, whose result steers the next pass. Before a pick the repair pass
 * ties loose carriages to what now lies under them. The kind, mode and flags chosen by icons live
 * in the shared digitizing state until the next node uses them. The print spool is opened here,
 * before the loop, because the end and stop commands write to it or close it.
 */
#include "digitize/digita1.h"

#include <string>

#include "app/fileio.h"
#include "app/messages.h"
#include "app/ridisegno.h"
#include "app/scratch.h"
#include "digitize/assiema.h"
#include "digitize/comandi.h"
#include "digitize/digstate.h"
#include "digitize/getpn.h"
#include "digitize/icona.h"
#include "digitize/mondo.h"
#include "digitize/pistone.h"
#include "digitize/strip.h"
#include "digitize/telaio.h"
#include "erase/eraselem.h"
#include "gears/entry.h"
#include "gears/modify.h"
#include "graphics/picking.h"
#include "graphics/primitives.h"
#include "graphics/scheme.h"
#include "guides/submenu.h"
#include "laws/leginp.h"
#include "model/accessors.h"
#include "model/datab.h"
#include "model/picking.h"
#include "platform/units.h"

namespace {

constexpr int SPOOL = 2;

int liv() { return DATAB.LIVELLO; }

bool carrello(int k) { return k == 2 || k == 3 || k == 5 || k == 6; }

// The gear commands of the strip run with the gear pictogram shown.
SeguitoDig ingranaggi(int CODICE, float& X, float& Y) {
  TIPO_MOV_DIG = 4;
  int modo = 1;
  ICONA(modo, X, Y);
  if (CODICE == 32) {
    INGRANAGGI();
    NUMNOD(false);
  } else if (CODICE == 33) {
    MODINGR(1);
  } else {
    MODINGR(0);
    ERASEFV();
    NUMNOD(false);
  }
  TIPO_MOV_DIG = 0;
  return SeguitoDig::CORTA;
}

}  // namespace

// CEAP1 gives the second node of the segment found, so the segment runs from k - 1 to k and a k
// below 2 means none. With k = 5 the foot is taken on the line through nodes 4 and 5, and PUMEC
// becomes 4.
bool CARRELLO_SU_ASTA(int I) {
  const int L = liv();
  float x = 0, y = 0;
  COORD(x, y, I);
  int k = 0, manca = 1;
  CEAP1(x, y, k, manca, MONDO_DIG());
  if (k < 2) return false;
  float fx = x, fy = y;
  PERP(DATAB.XM(k - 1, L), DATAB.YM(k - 1, L), DATAB.XM(k, L), DATAB.YM(k, L), x, y, fx, fy);
  SETXY(fx, fy, I);
  DATAB.PUMEC(I, L) = k - 1;
  return true;
}

// Stops at the first repair; the loop redraws and calls it again, so several loose carriages are
// settled one per redraw. The bound n - 1 leaves out the pending slot.
bool RIPARA_DIG() {
  const int L = liv();
  const int n = DATAB.NNODI(L);
  const Mondo w = MONDO_DIG();
  for (int i = 1; i <= n - 1 && i <= MAXNODI; ++i) {
    if (!carrello(DATAB.KOD(i, L)) || DATAB.PUMEC(i, L) != 0) continue;
    // 1.-2. A link segment through the node: the node moves onto its line.
    if (CARRELLO_SU_ASTA(i)) return true;
    float x = 0, y = 0;
    COORD(x, y, i);
    // 3. A guide through it: its linear drivers run in the positive sense.
    int nodo = i, flag = 1;
    CEAP(x, y, nodo, flag, w);
    if (flag == 0) {
      // A NODINP2 of 1 also makes FINE_DIG pass over the driver, since it fills in only values
      // below 1.
      for (int j = 1; j <= LEGINP.NINP(L) && j <= 40; ++j)
        if (LEGINP.NODINP1(j, L) == i) LEGINP.NODINP2(j, L) = 1;
      return true;
    }
  }
  return false;
}

// Codes 1 to 9 only arm the kind of the next node; the higher ones run a command. SUBITO is
// cleared first, so it is nonzero on return only when MOVENTE_DIG was given an icon in place of
// its point. A code with no case ends in the error message and the short head.
SeguitoDig COMANDO_DIG(int CODICE, float& X, float& Y, int& J, bool& ACCETTATO, int& SUBITO) {
  SUBITO = 0;
  if (CODICE < 1) {
    ERRORE("err 2 -cod menu\" errato");
    return SeguitoDig::CORTA;
  }
  if (CODICE <= 9) {
    KOD_DIG = CODICE;
    STATO_DIG = CODICE;
    return SeguitoDig::CORTA;
  }
  const int n = DATAB.NNODI(liv());
  switch (CODICE) {
    case 10:
      PISTONE();
      return SeguitoDig::CORTA;
    case 11:
      // n counts the pending slot, so at least two nodes must be placed: n = 3 means nodes 1 and 2
      // exist.
      if (n > 2) FLAG_DIG = 1;
      return SeguitoDig::CORTA;
    case 12:
      MODO_DIG = 12;
      return SeguitoDig::CORTA;
    case 13:
      MODO_DIG = 0;
      FLAG_DIG = 0;
      TIPO_MOV_DIG = 0;
      return SeguitoDig::CORTA;
    case 14:
    case 15:
    case 16:
    case 17:
      return MOVENTE_DIG(CODICE, X, Y, SUBITO);
    case 18:
      return ULTIMO_DIG();
    case 19:
      return TUTTO_DIG(J);
    case 20: {
      bool cambiato = false;
      ERASELEM(cambiato);
      return cambiato ? SeguitoDig::CAMPO : SeguitoDig::CORTA;
    }
    case 21:
      CTELAIO();
      return SeguitoDig::CORTA;
    case 22:
      ATELAIO();
      return SeguitoDig::CORTA;
    case 23:
      ASSIEMA();
      return SeguitoDig::VISTA;
    case 24:
      return CAMBIO_VINCOLO_DIG(X, Y);
    case 25:
      return FINE_DIG(J, ACCETTATO);
    case 26:
      return STOP_DIG(ACCETTATO);
    case 27:
      return SeguitoDig::VISTA;
    case 28:
      if (n > 1) NUMNOD(true);
      return SeguitoDig::VISTA;
    case 32:
    case 33:
    case 34:
      return ingranaggi(CODICE, X, Y);
    case 35:
      SUB_GUIDA();
      return SeguitoDig::CORTA;
    default:
      break;
  }
  ERRORE("errore 3 -codice menu' errato");
  return SeguitoDig::CORTA;
}

void DIGITA1(bool& ACCETTATO) {
  ACCETTATO = false;
  const int L = liv();
  // 1. Entry state.
  if (DATAB.NNODI(L) < 2) DATAB.NNODI(L) = 1;
  KOD_DIG = 1;
  MODO_DIG = 12;
  TIPO_MOV_DIG = 0;
  FLAG_DIG = 0;
  float x = 0.0f, y = 0.0f;
  // 2. The print spool.
  int ierr = 0;
  JOPENSTD(SPOOL, NOMESTAM.view(), ierr, "File: Diglib_N / [S]: Digita1()");
  fio::rewind(SPOOL);
  // 3. The window made isotropic, the mechanism drawn.
  float x1, x2, y1, y2;
  SEEDW(x1, x2, y1, y2);
  RWINDO2(x1, x2 - x1, y1, y2 - y1);
  NEWPAG();
  NUMNOD(false);
  int J = 0;
  // A change of the frame's size shows the digitized level with what the loop's head
  // drew over it: the frame (not after a view drawn anew), the axes, the strip, the
  // panel of the next pick and the last node's number.
  bool riquadro = true;
  // The handler holds references to riquadro and L, which must therefore be declared before it and
  // outlive it.
  RidisegnoComando ridisegno([&] {
    NUMNOD(false);
    if (riquadro) {
      INK(3);
      RIQUADRO();
    }
    INK(6);
    ASSI();
    PANNELLO_DIG();
    MENU_VIDEO();
    const int n = DATAB.NNODI(L);
    if (n != 1 && n - 1 <= MAXNODI) MARCA_N(n - 1);
  });

  SeguitoDig s = SeguitoDig::PIENA;
  int subito = 0;
  int modo = 2;
  for (;;) {
    // CAMPO goes on into the full head below; VISTA draws its own axes and strip and skips the
    // frame, so riquadro is lowered to make a later resize redraw match the screen.
    if (s == SeguitoDig::CAMPO) {
      ERASEFV();
      NUMNOD(false);
      s = SeguitoDig::PIENA;
    } else if (s == SeguitoDig::VISTA) {
      ERASE();
      NUMNOD(false);
      INK(6);
      ASSI();
      MENU_VIDEO();
      riquadro = false;
      s = SeguitoDig::CORTA;
    }
    if (s == SeguitoDig::PIENA) {
      riquadro = true;
      INK(3);
      RIQUADRO();
      INK(6);
      ASSI();
      MENU_VIDEO();
    }
    // An icon picked during a driver command skips the head and the prompt: SUBITO = 18 runs
    // ULTIMO_DIG at once. It is zeroed here so that it runs once.
    int codice = subito;
    subito = 0;
    if (codice == 0) {
      // The short head.
      ICONA(modo, x, y);
      MENU_VIDEO();
      const int n = DATAB.NNODI(L);
      if (n >= 1 && n <= MAXNODI) DATAB.KOD(n, L) = 0;
      if (RIPARA_DIG()) {
        s = SeguitoDig::VISTA;
        continue;
      }
      if (n != 1 && n - 1 <= MAXNODI) MARCA_N(n - 1);
      bool icona = false;
      GETPN(modo, std::string(" DIGITALIZZA IL NODO O SELEZIONA IL VINCOLO") + '\0', icona, x, y);
      if (!icona) {
        s = PIAZZA_NODO(x, y);
        continue;
      }
      // For an icon, GETPN returns its number in x instead of a coordinate.
      codice = int(x);
    }
    s = COMANDO_DIG(codice, x, y, J, ACCETTATO, subito);
    if (s == SeguitoDig::FINITO) return;
  }
}
