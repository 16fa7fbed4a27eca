#include "guides/move.h"

#include <string>

#include "app/cursor.h"
#include "app/messages.h"
#include "guides/copy.h"
#include "guides/pick.h"
#include "model/datab.h"

void SPOSTA_GUIDA(float X, float Y, int NODE) {
  const int L = DATAB.LIVELLO;
  REC_GUIDA* G = VETTINI_GUIDA(L);
  while (G != nullptr && G->NODO_RIF != NODE) G = G->SUCC;
  if (G != nullptr) {
    // A translation: whichever side of the reference point the segments lie on, the
    // reference point lands on (X, Y) and the shape stays exactly as it was.
    const float dx = X - G->X_RIF, dy = Y - G->Y_RIF;
    G->X_RIF = X;
    G->Y_RIF = Y;
    if (NODE >= 1 && NODE <= MAXNODI) {
      DATAB.XM(NODE, L) = X;
      DATAB.YM(NODE, L) = Y;
    }
    REC_TRATTO* const inizio = G->TRATTO_INF ? G->TRATTO_INF : G->TRATTO_ORIG;
    REC_TRATTO* T = inizio;
    for (int guard = 0; T != nullptr && guard < 1000000; ++guard) {
      T->X1 += dx;
      T->Y1 += dy;
      T->X2 += dx;
      T->Y2 += dy;
      T->XC += dx;
      T->YC += dy;
      T = T->SUP;
      if (T == inizio) break;
    }
  }
  GUIDA_CORR = nullptr;
  TRATTO_CORR = nullptr;
}

void DUPLICA_GUIDA(int& CANCELLED) {
  const int L = DATAB.LIVELLO;
  CANCELLED = 1;
  // 1.-3. The guide to copy and the new origin.
  float px = 0, py = 0, qx = 0, qy = 0;
  char k = 0;
  VCURSR(1, std::string("Selezionare la guida da duplicare") + '\0', px, py, k);
  if (k == 27) return;
  qx = px;
  qy = py;
  VCURSR(1, std::string("Selezionare l'origine della nuova guida") + '\0', qx, qy, k);
  if (k == 27) return;
  GUIDA_CORR = nullptr;
  TRATTO_CORR = nullptr;
  int trovato = 0, modo = 2, est = 0;
  TROVA(px, py, trovato, modo, est, false);
  if (trovato == 0 || GUIDA_CORR == nullptr) return;
  if (NUM_GUIDA(L) >= MAX_GUIDE) {
    ERRORE("NUMERO MASSIMO DI GUIDE (100) SUPERATO: GUIDA NON CREATA");
    return;
  }
  const int n = DATAB.NNODI(L);
  if (n < 1 || n + 1 > MAXNODI) {
    ERRORE("NUMERO MASSIMO DI NODI (300) SUPERATO: GUIDA NON CREATA");
    return;
  }
  // 4. The copy, appended to the level's list.
  REC_GUIDA* sorgente = GUIDA_CORR;
  GUIDA_SORGENTE = sorgente;
  COPIA_GUIDA(false);
  REC_GUIDA* C = GUIDA_COPIA;
  GUIDA_SORGENTE = GUIDA_COPIA = nullptr;
  C->SUCC = nullptr;  // the source's successor was copied with the fields
  C->PREC = VETTFIN_GUIDA(L);
  if (VETTFIN_GUIDA(L) != nullptr)
    VETTFIN_GUIDA(L)->SUCC = C;
  else
    VETTINI_GUIDA(L) = C;
  VETTFIN_GUIDA(L) = C;
  // 5. Its reference node, the slot of the node being entered.
  DATAB.KOD(n, L) = KOD_GUIDA;
  DATAB.IPEN(n, L) = 0;
  DATAB.PUMEC(n, L) = 0;
  DATAB.ELEM(n, L) = 0;
  C->NODO_RIF = n;
  // 6. Its number and segment count.
  ++NUM_GUIDA(L);
  C->NUMERO = NUM_GUIDA(L);
  NUM_CURVE(C->NUMERO, L) = sorgente->NUMERO >= 1 && sorgente->NUMERO <= MAX_GUIDE ? NUM_CURVE(sorgente->NUMERO, L) : 0;
  // 7.-8. To the new origin; a fresh slot for the next node.
  SPOSTA_GUIDA(qx, qy, n);
  ++DATAB.NNODI(L);
  DATAB.KOD(DATAB.NNODI(L), L) = 0;
  CANCELLED = 0;
}
