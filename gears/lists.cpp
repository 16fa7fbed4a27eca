// Gear list upkeep: creation, search, deletion with renumbering, deep copies.
#include "gears/estremi_ingr.h"
#include "gears/gears.h"
#include "erase/remove.h"
#include "model/datab.h"

namespace {

// The level is read afresh at each call, so the functions here that use it follow a change of
// DATAB.LIVELLO at once.
int liv() { return DATAB.LIVELLO; }

// Leaves the gear with null ends, so it can take a new chain or be deleted afterwards.
void libera_elementi(REC_INGR* G) {
  for (REC_RDP* P = G->PRIMO_RDP; P != nullptr;) {
    // The successor is read before the delete, since P cannot be followed after it.
    REC_RDP* n = P->SUCC;
    delete P;
    P = n;
  }
  G->PRIMO_RDP = G->ULTIMO_RDP = nullptr;
}

// Frees gears and elements but cannot clear the caller's pointers: each caller must then reset or
// overwrite the list head and tail it holds.
void libera_lista(REC_INGR* G) {
  while (G) {
    REC_INGR* n = G->SUCC;
    libera_elementi(G);
    delete G;
    G = n;
  }
}

// A copy of the list from G on, sharing no record with it; LAST gets its tail.
REC_INGR* copia_catena(const REC_INGR* G, REC_INGR*& LAST) {
  REC_INGR* head = nullptr;
  LAST = nullptr;
  for (; G != nullptr; G = G->SUCC) {
    // The plain record copy still points at the source's neighbours and elements. The next lines
    // and COPIA_LISTA replace those pointers; otherwise two lists would free the same records.
    REC_INGR* C = new REC_INGR(*G);
    C->SUCC = nullptr;
    C->PREC = LAST;
    COPIA_LISTA(G, C);
    if (LAST) LAST->SUCC = C;
    else head = C;
    LAST = C;
  }
  return head;
}

}  // namespace

// Meant to be called once per element with R counting up from 1: R 1 appends a gear at the tail,
// later calls extend the chain of the last gear. NUMERO is therefore the gear's position in the
// list, and the MATINGR rows and the label search depend on that.
void IN_INGRANAGGI(int NODO1, int NODO2, double KCOEF, double VAL, int R, const FArray<char, Dim<1, 30>>& TIPOELEM,
                   int TIPO) {
  const int L = liv();
  INGR_TESTA = VETT_INGR(L);
  INGR_CODA = VETT_LAST(L);
  auto& D = DATIINGR;
  if (R == 1) {
    REC_INGR* G = new REC_INGR;
    if (NINGR(L) > 0 && INGR_CODA != nullptr) {
      NINGR(L) += 1;
      G->PREC = INGR_CODA;
      INGR_CODA->SUCC = G;
    } else {
      NINGR(L) = 1;
      INGR_TESTA = G;
    }
    G->NUMERO = NINGR(L);
    G->TIPO = TIPO;
    G->SCELTA = D.SCELTA_INGR;
    INGR_CODA = G;
  }
  REC_INGR* G = INGR_CODA;
  // An element with R above 1 needs a gear to join; on a level without one nothing is added.
  if (G == nullptr) return;
  // A kind 6 gear keeps KK and NN at 0: its data live in the element records alone.
  if (R == 1 || TIPO == 6) {
    G->KK.fill(0.0);
    G->NN.fill(0);
  }
  if (TIPO != 6) {
    const bool r3 = R >= 1 && R <= 3;
    // Kind 3 by radius has one typed value, taken from the first element; by teeth and pitch each
    // of the first three elements brings its own.
    if (TIPO == 3) {
      if (D.SCELTA_INGR == 2) {
        if (r3) G->KK(R) = VAL;
      } else if (D.SCELTA_INGR == 1 && R == 1) {
        G->KK(1) = VAL;
      }
    } else if (r3) {
      G->KK(R) = VAL;
    }
    if (r3) G->NN(R) = NODO1;
    // Each call overwrites NN(4), so it ends up as the last nonzero second node.
    if (NODO2 != 0) G->NN(4) = NODO2;
  }
  REC_RDP* P = new REC_RDP;
  if (R == 1 || G->ULTIMO_RDP == nullptr) {
    libera_elementi(G);
    P->NUMRDP = 1;
    G->PRIMO_RDP = P;
  } else {
    P->PREC = G->ULTIMO_RDP;
    P->NUMRDP = G->ULTIMO_RDP->NUMRDP + 1;
    G->ULTIMO_RDP->SUCC = P;
  }
  G->ULTIMO_RDP = P;
  P->NODO1 = NODO1;
  P->NODO2 = NODO2;
  P->K = KCOEF;
  P->TIPO = (R >= 1 && R <= 30) ? TIPOELEM(R) : 'R';
  VETT_INGR(L) = INGR_TESTA;
  VETT_LAST(L) = INGR_CODA;
}

void TROVA_INGR(int NODE, FArray<int, Dim<1, 30>>& LIST, bool& FOUND) {
  const int L = liv();
  FOUND = false;
  // LIST is left untouched here, so a caller may read it only after checking FOUND.
  if (NINGR(L) == 0 || VETT_INGR(L) == nullptr) return;
  auto& D = DATIINGR;
  D.TYPO.fill(0);
  LIST.fill(0);
  D.TIPOINGR.fill(' ');
  const int dopo = (NODE >= 1 && NODE <= 300) ? PUUG2(NODE, L) : 0;
  int l = 1;
  for (REC_INGR* G = VETT_INGR(L); G != nullptr && l <= 30; G = G->SUCC) {
    for (REC_RDP* P = G->PRIMO_RDP; P != nullptr; P = P->SUCC) {
      bool m = false;
      // Only a match on the element's own node fills TYPO. The two matches below leave it 0, which
      // is how MODINGR tells the gears it may offer.
      if (P->NODO1 == NODE || (dopo != 0 && P->NODO1 == dopo)) {
        D.TYPO(l) = G->TIPO;
        D.TIPOINGR(l) = P->TIPO;
        D.NODO_RIF_INGR = P->NODO2;
        m = true;
      } else if (P->NODO2 == NODE) {
        m = true;
      } else if (P->NODO1 == NODE + 1 && P->TIPO == 'R') {
        m = true;
      }
      if (m) {
        LIST(l) = G->NUMERO;
        FOUND = true;
        ++l;
        // The first match settles the gear; going on along the chain could list it twice.
        break;
      }
    }
  }
}

// Numbers must rise strictly, because NUMINGR is renumbered in place along with the list. With
// five gears and the request 2, 4: once 2 is gone the old 4 is numbered 3, and the pending 4 is
// lowered to 3 to match.
void ERASE_INGR(FArray<int, Dim<1, 30>>& NUMINGR, int LIV) {
  if (LIV < 1 || LIV > 4 || VETT_INGR(LIV) == nullptr) return;
  for (int i = 1; i <= 30 && NUMINGR(i) != 0; ++i) {
    const int n = NUMINGR(i);
    REC_INGR* G = VETT_INGR(LIV);
    while (G != nullptr && G->NUMERO != n) G = G->SUCC;
    // A number that names no gear of the level is passed over.
    if (G == nullptr) continue;
    NINGR(LIV) -= 1;
    libera_elementi(G);
    for (REC_INGR* F = G->SUCC; F != nullptr; F = F->SUCC) F->NUMERO -= 1;
    if (G->PREC) G->PREC->SUCC = G->SUCC;
    else VETT_INGR(LIV) = G->SUCC;
    if (G->SUCC) G->SUCC->PREC = G->PREC;
    else VETT_LAST(LIV) = G->PREC;
    delete G;
    for (int j = i + 1; j <= 30 && NUMINGR(j) != 0; ++j) NUMINGR(j) -= 1;
    // The last gear is gone, so any numbers still pending have nothing to name.
    if (VETT_INGR(LIV) == nullptr) {
      NINGR(LIV) = 0;
      VETT_LAST(LIV) = nullptr;
      INGR_TESTA = INGR_CODA = nullptr;
      return;
    }
  }
  INGR_TESTA = VETT_INGR(LIV);
  INGR_CODA = VETT_LAST(LIV);
}

void ERASE_TUTTI_INGR(int LIV) {
  if (LIV < 1 || LIV > 4) return;
  libera_lista(VETT_INGR(LIV));
  VETT_INGR(LIV) = VETT_LAST(LIV) = nullptr;
  NINGR(LIV) = 0;
  INGR_TESTA = INGR_CODA = nullptr;
}

void COPIA_LISTA(const REC_INGR* SORG, REC_INGR* DEST) {
  DEST->PRIMO_RDP = DEST->ULTIMO_RDP = nullptr;
  for (const REC_RDP* P = SORG->PRIMO_RDP; P != nullptr; P = P->SUCC) {
    REC_RDP* C = new REC_RDP(*P);
    C->SUCC = nullptr;
    C->PREC = DEST->ULTIMO_RDP;
    if (DEST->ULTIMO_RDP) DEST->ULTIMO_RDP->SUCC = C;
    else DEST->PRIMO_RDP = C;
    DEST->ULTIMO_RDP = C;
  }
}

// Copies the list only: NINGR(A) stays as it is. An empty source returns before A is touched.
void COPIA_STRUTTURA(int DA, int A) {
  if (DA < 1 || DA > 4 || A < 1 || A > 4 || DA == A || VETT_INGR(DA) == nullptr) return;
  // The callers empty the destination first; whatever is left there would be lost.
  libera_lista(VETT_INGR(A));
  REC_INGR* last = nullptr;
  VETT_INGR(A) = copia_catena(VETT_INGR(DA), last);
  VETT_LAST(A) = last;
  INGR_TESTA = VETT_INGR(A);
  INGR_CODA = VETT_LAST(A);
}

REC_INGR* GEAR_NUMERO(int N) {
  for (REC_INGR* G = VETT_INGR(liv()); G != nullptr; G = G->SUCC)
    if (G->NUMERO == N) return G;
  return nullptr;
}

// Closes the gaps left by nodes whose NODONEW is 0. The walk must go downwards: with nodes 3 and 5
// removed, a reference to 6 becomes 5 and then 4. Upwards it would become 5 at node 3 and then
// fail the test against 5.
void AGGIORNA_ESTREMI_INGR() {
  const int L = liv();
  if (VETT_INGR(L) == nullptr) return;
  for (int i = DATAB.NNODI(L); i >= 1; --i) {
    if (i > 300 || NODONEW(i) != 0) continue;
    for (REC_INGR* G = VETT_INGR(L); G != nullptr; G = G->SUCC) {
      for (int k = 1; k <= 4; ++k)
        if (G->NN(k) > i) G->NN(k) -= 1;
      for (REC_RDP* P = G->PRIMO_RDP; P != nullptr; P = P->SUCC) {
        if (P->NODO1 > i) P->NODO1 -= 1;
        if (P->NODO2 > i) P->NODO2 -= 1;
      }
    }
  }
}

// The heads start null, so the assignment's libera finds nothing to free.
CopiaIngr::CopiaIngr(const CopiaIngr& o) { *this = o; }

CopiaIngr& CopiaIngr::operator=(const CopiaIngr& o) {
  // Without this test libera would free the very lists about to be copied.
  if (this == &o) return *this;
  libera();
  for (int l = 1; l <= 4; ++l) {
    REC_INGR* last = nullptr;
    testa_(l) = copia_catena(o.testa_(l), last);
  }
  num_ = o.num_;
  return *this;
}

CopiaIngr::~CopiaIngr() { libera(); }

void CopiaIngr::libera() {
  for (int l = 1; l <= 4; ++l) {
    libera_lista(testa_(l));
    testa_(l) = nullptr;
  }
  num_.fill(0);
}

void CopiaIngr::prendi() {
  libera();
  for (int l = 1; l <= 4; ++l) {
    REC_INGR* last = nullptr;
    testa_(l) = copia_catena(VETT_INGR(l), last);
  }
  num_ = NINGR;
}

// Copies the held lists instead of handing them over, so the same holder can restore more than
// once. Lists, tails and counts are replaced together for all four levels.
void CopiaIngr::rimetti() const {
  for (int l = 1; l <= 4; ++l) {
    libera_lista(VETT_INGR(l));
    REC_INGR* last = nullptr;
    VETT_INGR(l) = copia_catena(testa_(l), last);
    VETT_LAST(l) = last;
  }
  NINGR = num_;
  INGR_TESTA = VETT_INGR(DATAB.LIVELLO);
  INGR_CODA = VETT_LAST(DATAB.LIVELLO);
}

void RESET_GEARS() {
  // A Datiingr never written to, built once, serves as the blank state for the whole table block.
  static const Datiingr start{};
  for (int l = 1; l <= 4; ++l) libera_lista(VETT_INGR(l));
  VETT_INGR.fill(nullptr);
  VETT_LAST.fill(nullptr);
  INGR_TESTA = INGR_CODA = nullptr;
  NINGR.fill(0);
  NINGROLD.fill(0);
  DATIINGR = start;
}
