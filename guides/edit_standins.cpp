#include "guides/edit_standins.h"

#include <string>

#include "app/messages.h"
#include "guides/guide.h"
#include "model/datab.h"

namespace {

void non_disponibile(const char* cosa) {
  MESSAGGIO(std::string(cosa) + ": non ancora disponibile." + '\0');
}

}  // namespace

void SPOSTA_GUIDA(float X, float Y, int NODE) {
  const int L = DATAB.LIVELLO;
  for (REC_GUIDA* g = VETTINI_GUIDA(L); g != nullptr; g = g->SUCC) {
    if (g->NODO_RIF != NODE) continue;
    const float dx = X - g->X_RIF, dy = Y - g->Y_RIF;
    g->X_RIF = X;
    g->Y_RIF = Y;
    // Walk the chain once from its lowest segment (a ring is walked until it closes).
    REC_TRATTO* start = g->TRATTO_INF ? g->TRATTO_INF : g->TRATTO_ORIG;
    REC_TRATTO* t = start;
    for (int guard = 0; t != nullptr && guard < 100000; ++guard) {
      t->X1 += dx, t->Y1 += dy, t->X2 += dx, t->Y2 += dy, t->XC += dx, t->YC += dy;
      t = t->SUP;
      if (t == start) break;
    }
    return;
  }
}

void GUIDA_INFO() { non_disponibile("Info geometria della guida"); }

void MOD_TRATTO(int& RESULT) {
  non_disponibile("Modifica guida");
  RESULT = 1;
}

void AGGIUNGI_CURVE() { non_disponibile("Aggiungi un tratto alla guida"); }

void CANCELLA_GUIDA(bool) { non_disponibile("Cancella un tratto di guida"); }

void RACCORDA_GUIDA() { non_disponibile("Raccorda guida"); }
