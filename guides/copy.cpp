/*
 * Duplicates guide lists record by record and uses that to save and restore the four levels.
 * COPIA_GUIDA reads GUIDA_SORGENTE, answers in GUIDA_COPIA and moves the current-guide and
 * current-segment pointers as it goes, so the methods of CopiaGuide that call it reset those
 * pointers afterwards. prendi fills a holder from the level lists, and rimetti empties each level
 * before entering fresh copies in it.
 */
#include "guides/copy.h"

#include "guides/erase.h"
#include "model/datab.h"

namespace {

// The record copy brings along the source's links, which must be cleared or the new chain would
// lead into the old one. A copy of an end segment of Sg is noted as the same end of Cg.
REC_TRATTO* copia_tratto(const REC_TRATTO* s, const REC_GUIDA* Sg, REC_GUIDA* Cg) {
  REC_TRATTO* c = new REC_TRATTO(*s);
  c->SUP = c->INF = nullptr;
  if (s == Sg->TRATTO_SUP) Cg->TRATTO_SUP = c;
  if (s == Sg->TRATTO_INF) Cg->TRATTO_INF = c;
  TRATTO_CORR = c;
  return c;
}

REC_GUIDA* copia_record(const REC_GUIDA* Sg) {
  REC_GUIDA* Cg = new REC_GUIDA(*Sg);
  Cg->SUCC = Cg->PREC = nullptr;
  Cg->TRATTO_ORIG = Cg->TRATTO_SUP = Cg->TRATTO_INF = nullptr;
  GUIDA_CORR = Cg;
  return Cg;
}

// Frees a list not entered in any level, head first.
void libera_lista(REC_GUIDA* G) {
  while (G) {
    REC_GUIDA* n = G->SUCC;
    if (REC_TRATTO* O = G->TRATTO_ORIG) {
      // Walk down to the lower end (or once round a ring), then free upwards.
      REC_TRATTO* T = O;
      while (T->INF && T->INF != O) T = T->INF;
      REC_TRATTO* first = T;
      do {
        REC_TRATTO* up = T->SUP;
        delete T;
        T = up;
      } while (T && T != first);
    }
    delete G;
    G = n;
  }
  OBLIA_TRATTI_NODI();
}

}  // namespace

void COPIA_GUIDA(bool TUTTE) {
  const REC_GUIDA* Sg = GUIDA_SORGENTE;
  GUIDA_COPIA = nullptr;
  if (Sg == nullptr) return;
  // 1. The first guide record.
  REC_GUIDA* Cg = copia_record(Sg);
  GUIDA_COPIA = Cg;
  // 2. Segments of each guide, then the next guide.
  while (Sg->TRATTO_ORIG) {
    const REC_TRATTO* So = Sg->TRATTO_ORIG;
    REC_TRATTO* Co = copia_tratto(So, Sg, Cg);
    Cg->TRATTO_ORIG = Co;
    REC_TRATTO* prev = Co;
    const REC_TRATTO* s = So->SUP;
    bool anello = false;
    for (; s; s = s->SUP) {
      // In a ring the upward walk comes back to the origin's index; without this stop it would
      // copy the ring again and again.
      if (Sg->CHIUSA == 1 && s->INDICE == So->INDICE) {
        anello = true;
        break;
      }
      REC_TRATTO* c = copia_tratto(s, Sg, Cg);
      c->INF = prev;
      prev->SUP = c;
      prev = c;
    }
    if (s == So) anello = true;
    if (anello) {
      prev->SUP = Co;
      Co->INF = prev;
    } else {
      // An open guide is copied in two walks from the origin: with origin 1 in a chain -2, -1, 1,
      // 2 the order is 1, 2, -1, -2.
      prev = Co;
      for (s = So->INF; s; s = s->INF) {
        REC_TRATTO* c = copia_tratto(s, Sg, Cg);
        c->SUP = prev;
        prev->INF = c;
        prev = c;
      }
    }
    Sg = Sg->SUCC;
    if (Sg == nullptr || !TUTTE) break;
    GUIDA_ULTIMA = Cg;
    Cg = copia_record(Sg);
    GUIDA_ULTIMA->SUCC = Cg;
    Cg->PREC = GUIDA_ULTIMA;
  }
}

void SVUOTA_GUIDE_LIVELLO() {
  const int L = DATAB.LIVELLO;
  if (L < 1 || L > 4) return;
  for (int guard = 0; VETTINI_GUIDA(L) != nullptr && guard < 100000; ++guard) {
    GUIDA_CORR = VETTINI_GUIDA(L);
    SUB_ERASE_GUIDA(0, false);
  }
  NUM_GUIDA(L) = 0;
  for (int g = 1; g <= MAX_GUIDE; ++g) NUM_CURVE(g, L) = 0;
  VETTINI_GUIDA(L) = VETTFIN_GUIDA(L) = nullptr;
  GUIDA_CORR = nullptr;
  TRATTO_CORR = nullptr;
}

CopiaGuide::CopiaGuide(const CopiaGuide& o) { *this = o; }

CopiaGuide& CopiaGuide::operator=(const CopiaGuide& o) {
  // Assigning a holder to itself would otherwise free the lists about to be copied.
  if (this == &o) return *this;
  libera();
  num_ = o.num_;
  curve_ = o.curve_;
  for (int l = 1; l <= 4; ++l) {
    GUIDA_SORGENTE = o.testa_(l);
    COPIA_GUIDA(true);
    testa_(l) = GUIDA_COPIA;
  }
  GUIDA_SORGENTE = GUIDA_COPIA = nullptr;
  GUIDA_CORR = nullptr;
  TRATTO_CORR = nullptr;
  return *this;
}

CopiaGuide::~CopiaGuide() { libera(); }

void CopiaGuide::libera() {
  for (int l = 1; l <= 4; ++l) {
    libera_lista(testa_(l));
    testa_(l) = nullptr;
  }
}

void CopiaGuide::prendi() {
  libera();
  num_ = NUM_GUIDA;
  curve_ = NUM_CURVE;
  for (int l = 1; l <= 4; ++l) {
    GUIDA_SORGENTE = VETTINI_GUIDA(l);
    COPIA_GUIDA(true);
    testa_(l) = GUIDA_COPIA;
  }
  GUIDA_SORGENTE = GUIDA_COPIA = nullptr;
  GUIDA_CORR = nullptr;
  TRATTO_CORR = nullptr;
}

void CopiaGuide::rimetti() const {
  const int kept = DATAB.LIVELLO;
  for (int l = 1; l <= 4; ++l) {
    DATAB.LIVELLO = l;
    SVUOTA_GUIDE_LIVELLO();
    GUIDA_SORGENTE = testa_(l);
    COPIA_GUIDA(true);
    VETTINI_GUIDA(l) = GUIDA_COPIA;
    // COPIA_GUIDA leaves GUIDA_CORR on the last copy, which is the tail of the list.
    VETTFIN_GUIDA(l) = GUIDA_COPIA ? GUIDA_CORR : nullptr;
  }
  DATAB.LIVELLO = kept;
  // The counts go back only now, because emptying each level has set them to 0.
  NUM_GUIDA = num_;
  NUM_CURVE = curve_;
  GUIDA_SORGENTE = GUIDA_COPIA = nullptr;
  GUIDA_CORR = nullptr;
  TRATTO_CORR = nullptr;
  GUIDA_ULTIMA = nullptr;
  OBLIA_TRATTI_NODI();
}
