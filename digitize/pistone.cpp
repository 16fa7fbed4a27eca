#include "digitize/pistone.h"

#include <string>

#include "app/messages.h"
#include "digitize/digstate.h"
#include "digitize/getpn.h"
#include "digitize/icona.h"
#include "digitize/mondo.h"
#include "digitize/strip.h"
#include "graphics/picking.h"
#include "graphics/primitives.h"
#include "graphics/scheme.h"
#include "model/accessors.h"
#include "model/datab.h"
#include "model/picking.h"

namespace {

int L = 1;
int N0 = 1;
int& kod(int i) { return DATAB.KOD(i, L); }
int& ipen(int i) { return DATAB.IPEN(i, L); }
int& elem(int i) { return DATAB.ELEM(i, L); }
int& pumec(int i) { return DATAB.PUMEC(i, L); }
int& puug(int i) { return DATAB.PUUG(i, L); }
float& xm(int i) { return DATAB.XM(i, L); }
float& ym(int i) { return DATAB.YM(i, L); }
int& nnodi() { return DATAB.NNODI(L); }

void redraw() {
  ERASEFV();
  NUMNOD(false);
  MENU_VIDEO();
  INK(3);
  RIQUADRO();
  INK(6);
  ASSI();
}

// Redraw with end A and the provisional barrel stub, not the rod slider.
void redraw_stadio(int stadio) {
  ERASEFV();
  if (stadio == 1) nnodi() -= 2;
  NUMNOD(false);
  MENU_VIDEO();
  if (stadio == 1) nnodi() += 2;
  INK(3);
  RIQUADRO();
  INK(6);
  ASSI();
}

void vuoto(int i) {
  kod(i) = 0;
  ipen(i) = 0;
  elem(i) = 0;
  puug(i) = 0;
  pumec(i) = 0;
}

// Back to the level as it was: slot N0 free, the provisional nodes gone, no older
// node chained to them.
void togli_estremo_a() {
  nnodi() = N0;
  kod(N0) = 0;
  for (int i = 1; i < N0; ++i)
    if (puug(i) >= N0) puug(i) = 0;
  vuoto(N0 + 1);
  vuoto(N0 + 2);
}

void nodo(int i, float x, float y, int k, int pen, int pm) {
  xm(i) = x;
  ym(i) = y;
  kod(i) = k;
  ipen(i) = pen;
  elem(i) = 0;
  puug(i) = 0;
  pumec(i) = pm;
}

// The point P taken as the end in slot N. False when it was not kept (the slot is
// blank again).
bool estremo(float px, float py, int stadio, bool& ridisegna) {
  const Mondo w = MONDO_DIG();
  const int N = nnodi();
  const int K0 = KOD_DIG;
  // 1.-2.
  elem(N) = 0;
  kod(N) = K0;
  pumec(N) = 0;
  puug(N) = 0;
  ipen(N) = (stadio == 0 || K0 == 2 || K0 == 3 || MODO_DIG == 12) ? 0 : 1;
  // 3. Attached to a link.
  if (FLAG_DIG == 1 && K0 != 2 && K0 != 3 && K0 != 8 && K0 != 9) {
    xm(N) = px;
    ym(N) = py;
    DISE2(N, false, 7);
    float x = px, y = py;
    bool icona = false;
    GETPN(2, std::string(" INDICA L'ASTA A CUI IL NODO E' SOLIDALE ") + '\0', icona, x, y);
    int l = 0, manca = 1;
    if (!icona) CEAP1(x, y, l, manca, w);
    if (l >= 2 && kod(l) == KOD_DIREZIONE_ASTA) l = elem(l - 1);
    else if (l >= 2 && kod(l) == KOD_DIREZIONE_TERRA) l = 0;
    if (l < 2) {
      kod(N) = 0;
      ipen(N) = 0;
      nnodi() = N0 + stadio;
      redraw();
      nnodi() = N0 + 3 * stadio;
      return false;
    }
    elem(N) = l;
    if (K0 == 4) {
      int s = 0;
      CEAP1(px, py, s, manca, w);
      if (s == l) {
        float x1, y1, x2, y2;
        COORD(x1, y1, l);
        COORD(x2, y2, l - 1);
        float fx = px, fy = py;
        PERP(x1, y1, x2, y2, px, py, fx, fy);
        px = fx;
        py = fy;
      }
    }
    if (MINORE(l) == MINORE(N - 1) && ipen(N) == 1) {
      ipen(N) = 0;
      ridisegna = true;
    }
  }
  // 4. Placement by kind.
  int nodo_trovato = 0, flag = 0;
  switch (kod(N)) {
    case 1:
    case 4:
      COPUG(px, py, nodo_trovato, flag, w);
      break;
    case 2:
    case 3:
    case 5:
    case 6:
      SETMC(px, py, N, w);
      break;
    case 7:
      xm(N) = px;
      ym(N) = py;
      if (elem(N) != 0) ipen(N) = 0;
      break;
    default:
      break;
  }
  // 5. Only the kinds 1 to 7 make an end.
  if (K0 < 1 || K0 > 10) ERRORE("Errore 2 -codice menu' errato");
  if (K0 < 1 || K0 > 7) {
    kod(N) = 0;
    return false;
  }
  if (ridisegna) redraw();
  // 6.
  DISE2(N, false, 7);
  MODO_DIG = (kod(N) == 2 || kod(N) == 3) ? 12 : 0;
  TIPO_MOV_DIG = 0;
  FLAG_DIG = 0;
  return true;
}

}  // namespace

void PISTONE() {
  L = DATAB.LIVELLO;
  if (L < 1 || L > 4) return;
  // Entry: four nodes must fit in the slots up to the last one.
  if (nnodi() > MAXNODI - 4) {
    ERRORE("TROPPI NODI");
    return;
  }
  MODO_DIG = 12;
  FLAG_DIG = 0;
  N0 = nnodi() < 1 ? 1 : nnodi();
  nnodi() = N0;
  int stadio = 0;
  float x = 0, y = 0;
  for (;;) {
    int modo = 2;
    ICONA(modo, x, y);
    bool icona = false;
    GETPN(modo, std::string("DIGITALIZZA IL NODO O SELEZIONA IL VINCOLO (estremo Pistone)") + '\0', icona, x, y);
    if (icona) {
      const int c = int(x);
      if (c <= 0) {
        ERRORE("Errore 2 -codice menu' errato");
      } else if (c == 1 || c == 4 || c == 5 || c == 6 || c == 7) {
        KOD_DIG = c;
        STATO_DIG = c;
      } else if (c == 11) {
        if (nnodi() > 2) FLAG_DIG = 1;
      } else if (c == 13) {
        MODO_DIG = 12;
        FLAG_DIG = 0;
      } else if (c == 18) {
        if (stadio == 1) {
          togli_estremo_a();
          MODO_DIG = 12;
          FLAG_DIG = 0;
          redraw();
          stadio = 0;
        }
      } else if (c == 26) {
        char r = 'N';
        ASKOK(0.0f, 0.0f, std::string(" TERMINO ? ") + '\0', r);
        if (r == 'Y') {
          togli_estremo_a();
          redraw();
          return;
        }
      } else if (c == 27) {
        redraw_stadio(stadio);
      } else if (c >= 28) {
        ERRORE("errore 3 -codice menu' errato");
      }
      continue;
    }
    bool ridisegna = false;
    if (!estremo(x, y, stadio, ridisegna)) continue;
    if (stadio == 0) {
      // After end A: the barrel stub and the rod slider provisionally at A.
      nnodi() = N0 + 3;
      nodo(N0 + 1, xm(N0) + 10.0f, ym(N0) + 10.0f, KOD_NODO, 1, 0);
      nodo(N0 + 2, xm(N0), ym(N0), KOD_PATTINO, 0, N0);
      vuoto(N0 + 3);
      stadio = 1;
      continue;
    }
    // After end B.
    nnodi() = N0 + 4;
    const int B = N0 + 3;
    float dx = xm(B) - xm(N0), dy = ym(B) - ym(N0);
    if (dx == 0.0f && dy == 0.0f) {
      // B on A: B leaves A's chain, and A moves by a short offset so that the piston
      // has a direction.
      if (MINORE(B) == MINORE(N0))
        for (int i = N0; i <= nnodi(); ++i)
          if (puug(i) == B) puug(i) = 0;
      SETALL(xm(N0) + 0.04f, ym(N0) + 0.04f, N0);
      dx = xm(B) - xm(N0);
      dy = ym(B) - ym(N0);
    }
    xm(N0 + 1) = xm(N0) + 0.7f * dx;
    ym(N0 + 1) = ym(N0) + 0.7f * dy;
    xm(N0 + 2) = xm(N0) + 0.3f * dx;
    ym(N0 + 2) = ym(N0) + 0.3f * dy;
    redraw();
    return;
  }
}
