// L of the modify command: the four levels side by side, then another level made
// current and filled with a copy of any present level.
#include <string>

#include "app/messages.h"
#include "app/valuedlg.h"
#include "erase/copia.h"
#include "forces/masse.h"
#include "gears/gearfile.h"
#include "gears/gears.h"
#include "graphics/bitmaps.h"
#include "graphics/primitives.h"
#include "graphics/scheme.h"
#include "graphics/zoom.h"
#include "guides/copy.h"
#include "guides/erase.h"
#include "guides/guide.h"
#include "laws/defleg.h"
#include "laws/leginp.h"
#include "model/datab.h"
#include "model/verifica.h"
#include "modify/modstate.h"
#include "modify/undo.h"
#include "platform/format.h"

namespace {

std::string con_nul(std::string s) { return s + '\0'; }

// Entry 0 is a filler so that the level number indexes directly: level 2 gets the half-size window
// whose corner is (0.5, 0.5), level 3 the one at (0, 0).
constexpr float SWINX[5] = {0, 0.0f, 0.5f, 0.0f, 0.5f};
constexpr float SWINY[5] = {0, 0.5f, 0.5f, 0.0f, 0.0f};

// Makes each present level current in turn to draw it in its own quarter. The real current level
// and the drawing window are read first and put back at the end, so the preview leaves neither
// changed.
void anteprima() {
  const int corrente = DATAB.LIVELLO;
  ERASE();
  float x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  SEEDW(x1, x2, y1, y2);
  for (int l = 1; l <= 4; ++l) {
    // A level whose VERCO is not positive counts as empty and its quarter stays blank; MOD_CMD_L
    // refuses such a level as a source by the same test.
    if (DATAB.VERCO(l) <= 0) continue;
    DATAB.LIVELLO = l;
    const int16_t colore = l == corrente ? 1 : 3;
    SWINDO(SWINX[l], 0.5f, SWINY[l], 0.5f);
    AUTOZOM(DATAB.NNODI(l));
    RIDIS2(false, 7);
    MOVABS(SWINX[l] + 0.25f, SWINY[l] + 0.006f);
    SYMBOL(20, colore, "LIVELLO " + fio::fmt_i(l, 2) + '\0');
    INK(colore);
    RIQUADRO();
  }
  DATAB.LIVELLO = corrente;
  // The full viewport has to be back before the window limits read by SEEDW are set again, as the
  // loop leaves the viewport on the last quarter drawn.
  SWINDO(0, 1, 0, 1);
  DWINDO(x1, x2, y1, y2);
  INK(7);
}

// A level 1..4 asked with PROMPT from START; false on cancel.
bool chiedi_livello(const char* prompt, int start, int& livello) {
  // An entry outside 1..4, such as 7, asks again from the same start value. The result is written
  // only on acceptance, so a cancel leaves the caller's variable as it was.
  for (;;) {
    int v = start;
    bool annullato = false;
    ASKINT(0, 0, con_nul(prompt), con_nul(" "), v, 0, annullato);
    if (annullato) return false;
    if (v >= 1 && v <= 4) {
      livello = v;
      return true;
    }
  }
}

// Overwrites level dst with level src. The two may be equal: the node loop then copies values onto
// themselves, and the src != L tests skip the steps that empty the target, which would otherwise
// destroy the source.
void copia_livello(int src, int dst) {
  const int L = dst;
  // 8. Nodes.
  for (int n = 1; n <= DATAB.NNODI(src) && n <= MAXNODI; ++n) {
    DATAB.XM(n, L) = DATAB.XM(n, src);
    DATAB.YM(n, L) = DATAB.YM(n, src);
    DATAB.KOD(n, L) = DATAB.KOD(n, src);
    DATAB.IPEN(n, L) = DATAB.IPEN(n, src);
    DATAB.PUUG(n, L) = DATAB.PUUG(n, src);
    DATAB.PUMEC(n, L) = DATAB.PUMEC(n, src);
    DATAB.ELEM(n, L) = DATAB.ELEM(n, src);
  }
  DATAB.NNODI(L) = DATAB.NNODI(src);
  // 9. Drivers and laws, background picture, masses, forces and tables.
  if (src != L) {
    DUPINP(src, L);
    COPYBITMAP(src, L);
    COPYMASS(src, L);
    COPY_DATI_FORZE(src, L);
    MASSE.INERZIA(L) = MASSE.INERZIA(src);
  }
  if (src != L) {
    // 10. Gears.
    if (NINGR(L) > 0) {
      // The list names all the gear numbers 1..30, so the target's old gears go whatever numbers
      // they have.
      FArray<int, Dim<1, 30>> lista;
      for (int k = 1; k <= 30; ++k) lista(k) = k;
      ERASE_INGR(lista, L);
    }
    NINGR(L) = 0;
    if (NINGR(src) > 0) {
      NINGR(L) = NINGR(src);
      COPIA_STRUTTURA(src, L);
    }
    // 11. Guides.
    for (int guard = 0; VETTINI_GUIDA(L) != nullptr && guard < 100000; ++guard) {
      // The loop ends when the erasure has emptied the head pointer; the guard bounds it should
      // the head ever stay in place.
      GUIDA_CORR = VETTINI_GUIDA(L);
      SUB_ERASE_GUIDA(0, false);
    }
    GUIDA_CORR = nullptr;
    VETTINI_GUIDA(L) = VETTFIN_GUIDA(L) = nullptr;
    if (NUM_GUIDA(src) > 0 && VETTINI_GUIDA(src) != nullptr) {
      // Source and result of COPIA_GUIDA pass through global pointers, so the new head must be
      // taken before they are cleared.
      GUIDA_SORGENTE = VETTINI_GUIDA(src);
      COPIA_GUIDA(true);
      REC_GUIDA* head = GUIDA_COPIA;
      GUIDA_SORGENTE = GUIDA_COPIA = nullptr;
      GUIDA_CORR = nullptr;
      VETTINI_GUIDA(L) = head;
      REC_GUIDA* last = head;
      while (last != nullptr && last->SUCC != nullptr) last = last->SUCC;
      VETTFIN_GUIDA(L) = last;
      NUM_GUIDA(L) = NUM_GUIDA(src);
      for (int g = 1; g <= MAX_GUIDE; ++g) NUM_CURVE(g, L) = NUM_CURVE(g, src);
    } else {
      NUM_GUIDA(L) = 0;
      for (int g = 1; g <= MAX_GUIDE; ++g) NUM_CURVE(g, L) = 0;
    }
    OBLIA_TRATTI_NODI();
  }
  // 12.
  for (int g = 1; g <= NUM_GUIDA(L) && g <= MAX_GUIDE; ++g) EVIDENZIA_GUIDA(g) = 7;
  // 13. End velocities, accelerations and kinds of the segments.
  if (src != L) {
    // The whole table is copied, not just the entries in use, so nothing of the overwritten level
    // survives in it.
    for (int d = 1; d <= 40; ++d)
      for (int s = 1; s <= 30; ++s) {
        for (int e = 1; e <= 2; ++e) {
          LEGINP.VI_VF(e, s, d, L) = LEGINP.VI_VF(e, s, d, src);
          LEGINP.AI_AF(e, s, d, L) = LEGINP.AI_AF(e, s, d, src);
        }
        LEGINP.TYPELEG(s, d, L) = LEGINP.TYPELEG(s, d, src);
      }
  }
  // 14.
  DATAB.VERCO(L) = DATAB.VERCO(src);
}

}  // namespace

// Up to the second accepted answer nothing in the model is changed, so each earlier way out simply
// returns to the head of the command.
Dopo MOD_CMD_L() {
  StatoModifica& S = MODSTATO;
  // 1.-3.
  anteprima();
  // 4.
  char r = 'N';
  ASKOK(0, 0, con_nul(" TUTTO OK ?"), r);
  if (r == 'Y') return Dopo::Testa;
  // 5. The level to make current.
  int scelto = DATAB.LIVELLO;
  for (;;) {
    if (!chiedi_livello(" LIVELLO  CORRENTE  [1..4]  ", DATAB.LIVELLO, scelto)) {
      AUTOZOM(DATAB.NNODI(DATAB.LIVELLO));
      return Dopo::Testa;
    }
    // Level 1 needs a second confirmation; only N asks for the level again.
    if (scelto != 1) break;
    char c = 'Y';
    ASKOK(0, 0, con_nul(" IL LIVELLO SCELTO E'  > 1 < ?"), c);
    if (c != 'N') break;
  }
  // 6. The level to copy into it.
  int sorgente = scelto;
  for (;;) {
    if (!chiedi_livello(" CHE LIVELLO COPIO QUI [1..4] ", scelto, sorgente)) {
      AUTOZOM(DATAB.NNODI(DATAB.LIVELLO));
      return Dopo::Testa;
    }
    // The source offered first is the chosen level itself; accepting it makes that level current
    // with its data kept.
    if (DATAB.VERCO(sorgente) > 0) break;
    ERRORE("LIVELLO VUOTO");
  }
  // 7.
  S.CAMBIATO = true;
  // The undo copy must precede the change of current level and the overwriting.
  SALVUNDO(false);
  DATAB.LIVELLO = scelto;
  copia_livello(sorgente, scelto);
  // 15.
  bool ok = false;
  VERIFICA(ok);
  if (!ok) return ABBANDONO_MOD() ? Dopo::Fine : Dopo::Testa;
  // Once the check has passed, the copied state becomes the new undo state.
  SALVUNDO(true);
  S.DA_VERIFICARE = false;
  S.PASSO_LIVELLO = 0;
  AUTOZOM(DATAB.NNODI(DATAB.LIVELLO));
  return Dopo::Testa;
}
