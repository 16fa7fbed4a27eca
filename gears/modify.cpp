/*
 * Lets the user point at a gear and then edits its coefficients or deletes it. MODINGR first
 * compares the point with the gear labels, then looks for an element there and asks TROVA_INGR for
 * its gears; if several remain, MULTI_INGR shows a choice list. The gear number found goes to
 * MOD_INGR or ERASE_INGR. The dialogs and the gear records exchange values through DATIINGR,
 * chiefly PARAM and SCELTA_INGR.
 */
#include "gears/modify.h"

#include <cmath>
#include <string>

#include "app/messages.h"
#include "digitize/getpn.h"
#include "digitize/mondo.h"
#include "gears/dialogs.h"
#include "gears/entry.h"
#include "gears/gears.h"
#include "graphics/primitives.h"
#include "graphics/scheme.h"
#include "model/datab.h"
#include "model/picking.h"
#include "platform/format.h"
#include "platform/runtime.h"
#include "wintoolkit/xdlg.h"

namespace {

// Written by the callback SCELTA and read by MULTI_INGR after the dialog closes; it must be zeroed
// before each run, or an old selection would count.
int riga_scelta = 0;  // the line of the choice list the user selected

void SCELTA(XDLG& d, int32_t, int32_t) {
  int32_t k = 0;
  if (XDLG_GETINT(d, 1044, k) && k >= 1) riga_scelta = k;
  XDLG_SETLOG(d, 1, true, -3);
}

std::string senza_coda(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

}  // namespace

// N changes meaning: on entry it is the number of candidates, on a successful return the chosen
// gear's number. ANNULLA is 1 from the start, so a dialog that fails to open reads as a cancel.
void MULTI_INGR(const FArray<int, Dim<1, 30>>& N_ESATTO, int& N, FArray<int, Dim<1, 30>>& TYPO, int& ANNULLA) {
  ANNULLA = 1;
  FArray<int, Dim<1, 30>, Dim<1, 3>> n1{}, n2{};
  XDLG d;
  if (!XDLG_INIT(114, d)) {
    platform::console_write("Error:dialog not found");
    return;
  }
  const int n = N < 0 ? 0 : N > 30 ? 30 : N;
  for (int i = 1; i <= n; ++i) {
    const REC_INGR* G = GEAR_NUMERO(N_ESATTO(i));
    // These gears keep their zeros in n1, so no node pair is printed for them.
    if (G == nullptr || G->TIPO == 6) continue;
    for (int k = 1; k <= 3; ++k) {
      n1(i, k) = G->NN(k);
      n2(i, k) = G->NN(k) - 1;
    }
  }
  XDLG_SETTEXT(d, 1045, "TIPO INGR.");
  XDLG_SETLOG(d, 1, false, -3);
  XDLG_SETTEXT(d, 2, "ESCI");
  XDLG_SETSUB(d, 1044, SCELTA, -10);
  XDLG_SETINT(d, 1044, n, -13);
  for (int i = 1; i <= n; ++i) {
    std::string desc;
    const REC_INGR* G = GEAR_NUMERO(N_ESATTO(i));
    if (G != nullptr && G->TIPO == 6) {
      desc = "INGRANAGGIO GENERICO";
    } else {
      for (int k = 1; k <= 3; ++k)
        if (n1(i, k) != 0) {
          desc += '(';
          // A wheel on nodes 12 and 11 reads "( 12  - 11)".
          desc += fio::fmt_i(n1(i, k), 3);
          desc += "  -";
          desc += fio::fmt_i(n2(i, k), 3);
          desc += ')';
        }
    }
    const std::string riga =
        senza_coda("INGRANAGGIO " + fio::fmt_i(N_ESATTO(i), 2)) + "    " + senza_coda(desc);
    XDLG_SETTEXT(d, 1044, riga, i);
  }
  riga_scelta = 0;
  if (XDLG_MODAL(d) == 1 && riga_scelta >= 1 && riga_scelta <= n) {
    N = N_ESATTO(riga_scelta);
    TYPO(1) = TYPO(riga_scelta);
    ANNULLA = 0;
  }
  XDLG_UNINIT(d);
}

void MOD_INGR(int NGEAR) {
  REC_INGR* G = GEAR_NUMERO(NGEAR);
  if (G == nullptr) return;
  auto& D = DATIINGR;
  EstremiIngr e{};
  int annulla = 1;
  if (G->TIPO == 6) {
    D.MODIFICA_INGR = true;
    int n = 0;
    // PARAM is filled in chain order and read back below in the same order; that order is the only
    // link between a table line and its element.
    for (REC_RDP* P = G->PRIMO_RDP; P != nullptr && n < MAX_RDP; P = P->SUCC) {
      ++n;
      e(n, 1) = P->NODO1;
      e(n, 2) = P->NODO2;
      D.PARAM(n) = P->K;
    }
    VISUALIZZA_INGR(true, 6, annulla, e, n);
    if (annulla == 0) {
      int i = 0;
      for (REC_RDP* P = G->PRIMO_RDP; P != nullptr && i < n; P = P->SUCC) P->K = D.PARAM(++i);
    }
    D.MODIFICA_INGR = false;
    return;
  }
  if (G->TIPO == 3) D.SCELTA_INGR = G->SCELTA;
  for (int k = 1; k <= 3; ++k) {
    e(k, 1) = G->NN(k);
    // An unused element keeps 0 in both columns instead of getting -1 as its second node.
    if (G->NN(k) > 0) e(k, 2) = G->NN(k) - 1;
  }
  double p1 = G->KK(1), p2 = G->KK(2);
  ASK_PARAM_INGR(G->TIPO, p1, p2, true, e, annulla);
  if (annulla != 0) {
    D.SCELTA_INGR = 0;
    return;
  }
  // KK takes the values as typed, before FILTRA_PARAM gets p1 and p2, so the next edit starts from
  // the user's own figures. What the three variables hold after that call becomes the elements' K.
  G->KK(1) = p1;
  G->KK(2) = p2;
  double p3 = G->KK(3);
  FILTRA_PARAM(G->TIPO, p1, p2, p3);
  D.PARAM(1) = p1;
  D.PARAM(2) = p2;
  D.PARAM(3) = p3;
  D.SCELTA_INGR = 0;
  int i = 0;
  for (REC_RDP* P = G->PRIMO_RDP; P != nullptr && i < 3; P = P->SUCC) P->K = D.PARAM(++i);
}

// The loop repeats after a point that hits nothing usable; it ends with a gear, or the function
// returns when the user leaves.
void MODINGR(int MODE) {
  auto& D = DATIINGR;
  const int L = DATAB.LIVELLO;
  D.N_INGR.fill(0);
  int gear = 0;
  for (;;) {
    bool icona = false;
    float x = 0, y = 0;
    GETPN(1, std::string("SELEZIONARE UN'ASTA APPARTENENTE ALL'INGRANAGGIO") + '\0', icona, x, y);
    if (icona) return;
    // The label of a gear of the last drawing.
    float x1, x2, y1, y2;
    SEEDW(x1, x2, y1, y2);
    // The tolerance is 1/200 of the x range from SEEDW: in a window 400 wide, a point up to 2
    // units off in x and y still hits the label.
    const float t = std::fabs(x2 - x1) / 200.0f;
    gear = 0;
    for (int i = 1; i <= NINGR(L) && i <= MAX_INGR && gear == 0; ++i)
      if (std::fabs(x - D.POS_INGR(i, 1)) <= t && std::fabs(y - D.POS_INGR(i, 2)) <= t) gear = i;
    if (gear != 0) break;
    if (TASTO_GETPN == char(27)) return;
    const Mondo w = MONDO_DIG();
    int nodo = 0, manca = 1, elem = 0;
    GUSE(x, y, nodo, manca, w);
    const int k = manca == 0 && nodo >= 1 && nodo <= 300 ? DATAB.KOD(nodo, L) : 0;
    // With one of these codes the node itself is the element; otherwise CEAP2 looks for an element
    // near the point.
    if (k == 2 || k == 3 || k == 5 || k == 6) {
      elem = nodo;
    } else {
      CEAP2(x, y, elem, manca, w);
      if (manca != 0 || elem == 0) {
        ERRORE("NESSUN ELEMENTO SELEZIONATO");
        continue;
      }
    }
    bool trovato = false;
    TROVA_INGR(elem, D.N_INGR, trovato);
    // Only the gears found by an element's own node are candidates.
    FArray<int, Dim<1, 30>> esatti{}, tipi{};
    int n = 0;
    // N_INGR and TYPO hold results of this search only when trovato is true, hence the test before
    // they are read.
    for (int i = 1; trovato && i <= 30 && D.N_INGR(i) != 0; ++i)
      if (D.TYPO(i) != 0) {
        ++n;
        esatti(n) = D.N_INGR(i);
        tipi(n) = D.TYPO(i);
      }
    if (n == 0) {
      ERRORE("NESSUN INGRANAGGIO APPLICATO ALL'ELEMENTO");
      continue;
    }
    if (n == 1) {
      gear = esatti(1);
      break;
    }
    int annulla = 1;
    MULTI_INGR(esatti, n, tipi, annulla);
    if (annulla != 0) return;
    // MULTI_INGR has replaced the count in n by the chosen gear's number.
    gear = n;
    break;
  }
  if (MODE == 1) {
    MOD_INGR(gear);
  } else if (MODE == 0) {
    D.N_INGR.fill(0);
    // ERASE_INGR takes a list ended by 0, so the single gear is followed by zeros.
    D.N_INGR(1) = gear;
    ERASE_INGR(D.N_INGR, L);
    RIDIS2(false, 7);
  }
}
