#include "modify/undo.h"

#include <cmath>
#include <utility>

#include "guides/copy.h"
#include "guides/move.h"
#include "guides/erase.h"
#include "guides/guide.h"
#include "kinematics/kinstate.h"
#include "laws/leginp.h"
#include "model/accessors.h"
#include "model/datab.h"
#include "model/datac.h"
#include "model/geometry.h"

namespace {

constexpr float DUE_PI = 6.2831855f;
constexpr float PI_SP = 3.141593f;

// The angle of every vector of the model, and for a vector turned by a relative
// rotary driver the angle between its two driven links.
void angoli() {
  const int L = DATAB.LIVELLO;
  for (int i = 1; i <= DATAC.NUMVET && i <= 204; ++i) {
    float a = float(DATAN2G(KINVET.DELTAY(i), KINVET.DELTAX(i)));
    if (a < 0) a += DUE_PI;
    DATIUNDO.ANGOLO(i) = a;
    const int d = DATAC.NVINP(1, i);
    if (d < 1 || d > 40 || LEGINP.ITIPO(d, L) != 3) continue;
    const int A = MINORE(LEGINP.NODINP1(d, L)), B = MINORE(LEGINP.NODINP2(d, L));
    const int PA = MINORE(A - 1), PB = MINORE(B - 1);
    int centro = 0, braccio1 = 0, braccio2 = 0;
    if (A == B) {
      centro = A, braccio1 = PB, braccio2 = PA;
    } else if (A == PB) {
      centro = A, braccio1 = B, braccio2 = PA;
    } else {
      centro = PA, braccio1 = PA == B ? PB : B, braccio2 = A;
    }
    float xc = 0, yc = 0, x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    COORD(xc, yc, centro);
    COORD(x1, y1, braccio1);
    COORD(x2, y2, braccio2);
    float a1 = ATAN2G(y1 - yc, x1 - xc), a2 = ATAN2G(y2 - yc, x2 - xc);
    if (a1 < 0) a1 += DUE_PI;
    if (a2 < 0) a2 += DUE_PI;
    if (a1 > a2) a1 -= DUE_PI;
    DATIUNDO.ANGOLO(i) = a2 - a1;
  }
}

// Whether position P lies on the range of a law from Q over the signed stroke S; a
// rotary position is tried on every turn, and a law that turns a full circle covers
// every angle.
bool nel_campo(float P, float Q, float S, bool rotante) {
  const float lo = std::min(Q, Q + S), hi = std::max(Q, Q + S);
  if (!rotante) return P >= lo && P <= hi;
  if (std::fabs(S) >= 359.5f) return true;
  for (int k = -3; k <= 3; ++k) {
    const float p = P + 360.0f * float(k);
    if (p >= lo && p <= hi) return true;
  }
  return false;
}

template <class T>
void scambia(T& a, T& b) {
  std::swap(a, b);
}

}  // namespace

void SVUOTA_LISTA_GUIDE(REC_GUIDA*& HEAD, int SELETTORE) {
  for (int guard = 0; HEAD != nullptr && guard < 100000; ++guard) {
    GUIDA_CORR = HEAD;
    SUB_ERASE_GUIDA(SELETTORE, false);
  }
  GUIDA_CORR = nullptr;
}

REC_GUIDA* COPIA_LISTA_GUIDE(REC_GUIDA* FROM) {
  if (FROM == nullptr) return nullptr;
  GUIDA_SORGENTE = FROM;
  COPIA_GUIDA(true);
  REC_GUIDA* head = GUIDA_COPIA;
  GUIDA_SORGENTE = GUIDA_COPIA = nullptr;
  GUIDA_CORR = nullptr;
  return head;
}

void METTI_GUIDE_LIVELLO(REC_GUIDA* FROM) {
  const int L = DATAB.LIVELLO;
  for (int guard = 0; VETTINI_GUIDA(L) != nullptr && guard < 100000; ++guard) {
    GUIDA_CORR = VETTINI_GUIDA(L);
    SUB_ERASE_GUIDA(1, false);
  }
  GUIDA_CORR = nullptr;
  REC_GUIDA* head = COPIA_LISTA_GUIDE(FROM);
  VETTINI_GUIDA(L) = head;
  REC_GUIDA* last = head;
  while (last != nullptr && last->SUCC != nullptr) last = last->SUCC;
  VETTFIN_GUIDA(L) = last;
  OBLIA_TRATTI_NODI();
}

void RESET_UNDO() {
  SVUOTA_LISTA_GUIDE(GUIDE_UNDO, 2);
  SVUOTA_LISTA_GUIDE(GUIDE_SCAMBIO, 3);
  static const Datiundo start{};
  DATIUNDO = start;
}

void salva_moti_undo(int L) {
  Datiundo& U = DATIUNDO;
  U.NINPOLD = LEGINP.NINP(L);
  U.PASSOOLD = LEGINP.PASSO(L);
  U.TMAXOLD = LEGINP.TMAX(L);
  for (int i = 1; i <= 40; ++i) {
    U.NOD1OLD(i) = LEGINP.NODINP1(i, L);
    U.NOD2OLD(i) = LEGINP.NODINP2(i, L);
    U.ITIOLD(i) = LEGINP.ITIPO(i, L);
    U.ISOTOLD(i) = LEGINP.ISOTTP(i, L);
    U.TINOLD(i) = LEGINP.TINIZ(i, L);
    U.TFIOLD(i) = LEGINP.TFINE(i, L);
    U.TSINOLD(i) = LEGINP.TSIN(i, L);
    U.TCIOLD(i) = LEGINP.TCICLO(i, L);
    U.NCIOLD(i) = LEGINP.NCICLI(i, L);
    U.FILOLD(i) = LEGINP.FILEIN(i, L);
    U.NTROLD(i) = LEGINP.NTRAT(i, L);
    for (int s = 1; s <= 30; ++s) {
      U.TEFGOLD(s, i) = LEGINP.TEFG(s, i, L);
      U.HFOLD(s, i) = LEGINP.HF(s, i, L);
      U.TPOLD(s, i) = float(LEGINP.ISOTTPT(s, i, L));
      for (int k = 1; k <= 10; ++k) U.DALOLD(k, s, i) = LEGINP.DAL(k, s, i, L);
    }
  }
}

void SALVUNDO(bool GUIDE) {
  const int L = DATAB.LIVELLO;
  Datiundo& U = DATIUNDO;
  // 1. Vector components and lengths from the node coordinates.
  DELTA();
  // 2. Guides and vector values.
  U.GUIDE_SALVATE = false;
  if (NUM_GUIDA(L) > 0 && GUIDE) {
    for (int i = 1; i <= 204; ++i) U.SVETTUNDO(i) = U.SVETTTMP(i) = KINVET.SVETT(i);
    SVUOTA_LISTA_GUIDE(GUIDE_SCAMBIO, 3);
    SVUOTA_LISTA_GUIDE(GUIDE_UNDO, 2);
    GUIDE_SCAMBIO = COPIA_LISTA_GUIDE(VETTINI_GUIDA(L));
    GUIDE_UNDO = COPIA_LISTA_GUIDE(VETTINI_GUIDA(L));
    U.GUIDE_SALVATE = true;
  }
  // 3. Vector angles.
  angoli();
  // 4. Initial positions of constant-velocity and constant-acceleration laws.
  if (!GUIDE) {
    for (int i = 1; i <= LEGINP.NINP(L) && i <= 40; ++i) {
      const int tipo = LEGINP.ISOTTP(i, L);
      if (tipo == 1 || tipo == 2) {
        U.OLDPOS(i) = 0;
        continue;
      }
      const int v = LEGINP.NVET(i, L);
      const bool rotante = LEGINP.ITIPO(i, L) != 2;
      float P = 0;
      if (v >= 1 && v <= 204)
        P = rotante ? U.ANGOLO(v) * 180.0f / PI_SP : float(KINVET.MODULO(v));
      const float S = LEGINP.DAL(1, 4, i, L), Q = LEGINP.DAL(4, 4, i, L);
      U.OLDPOS(i) = Q;
      if (nel_campo(P, Q, S, rotante)) continue;
      LEGINP.DAL(4, 4, i, L) = P;
      LEGINP.TSIN(i, L) = 0;
    }
  }
  // 5. The nodes.
  U.LIVELLO_UNDO = L;
  U.NNODIOLD = DATAB.NNODI(L);
  for (int n = 1; n <= MAXNODI; ++n) {
    const bool c = n <= DATAB.NNODI(L);
    U.XUNDO(n) = c ? DATAB.XM(n, L) : 0.0f;
    U.YUNDO(n) = c ? DATAB.YM(n, L) : 0.0f;
    U.KODOLD(n) = c ? DATAB.KOD(n, L) : 0;
    U.IPUMECOLD(n) = c ? DATAB.PUMEC(n, L) : 0;
    U.IPENOLD(n) = c ? DATAB.IPEN(n, L) : 0;
    U.IELEMOLD(n) = c ? DATAB.ELEM(n, L) : 0;
    U.IPUUGOLD(n) = c ? DATAB.PUUG(n, L) : 0;
  }
  // 6.-7. Counts, step, end time and every driver slot.
  salva_moti_undo(L);
}

void RIPUNDO() {
  const int L = DATAB.LIVELLO;
  Datiundo& U = DATIUNDO;
  // The copy belongs to the level it was taken on.
  if (U.LIVELLO_UNDO != L) return;
  // 1. Guides, when the copy holds them and the level has some.
  if (U.GUIDE_SALVATE && NUM_GUIDA(L) > 0 && GUIDE_UNDO != nullptr) {
    SVUOTA_LISTA_GUIDE(GUIDE_SCAMBIO, 3);
    GUIDE_SCAMBIO = COPIA_LISTA_GUIDE(VETTINI_GUIDA(L));
    METTI_GUIDE_LIVELLO(GUIDE_UNDO);
    SVUOTA_LISTA_GUIDE(GUIDE_UNDO, 2);
    GUIDE_UNDO = COPIA_LISTA_GUIDE(GUIDE_SCAMBIO);
    OBLIA_TRATTI_NODI();
  }
  // 2. Nodes, over the larger of the two counts; the count goes with them.
  const int n_max = std::max(DATAB.NNODI(L), U.NNODIOLD);
  for (int n = 1; n <= n_max && n <= MAXNODI; ++n) {
    const int kod_prima = DATAB.KOD(n, L);
    scambia(DATAB.XM(n, L), U.XUNDO(n));
    scambia(DATAB.YM(n, L), U.YUNDO(n));
    if (kod_prima == KOD_GUIDA) SPOSTA_GUIDA(DATAB.XM(n, L), DATAB.YM(n, L), n);
    scambia(DATAB.KOD(n, L), U.KODOLD(n));
    scambia(DATAB.IPEN(n, L), U.IPENOLD(n));
    scambia(DATAB.PUMEC(n, L), U.IPUMECOLD(n));
    scambia(DATAB.ELEM(n, L), U.IELEMOLD(n));
    scambia(DATAB.PUUG(n, L), U.IPUUGOLD(n));
  }
  scambia(DATAB.NNODI(L), U.NNODIOLD);
  // 3. The initial position of a constant-velocity or constant-acceleration law goes
  // with the other law values below, once.
  // 4.-5. Counts, step, end time and every driver slot.
  scambia(LEGINP.NINP(L), U.NINPOLD);
  scambia(LEGINP.PASSO(L), U.PASSOOLD);
  scambia(LEGINP.TMAX(L), U.TMAXOLD);
  for (int i = 1; i <= 40; ++i) {
    scambia(LEGINP.NODINP1(i, L), U.NOD1OLD(i));
    scambia(LEGINP.NODINP2(i, L), U.NOD2OLD(i));
    scambia(LEGINP.ITIPO(i, L), U.ITIOLD(i));
    scambia(LEGINP.ISOTTP(i, L), U.ISOTOLD(i));
    scambia(LEGINP.TINIZ(i, L), U.TINOLD(i));
    scambia(LEGINP.TFINE(i, L), U.TFIOLD(i));
    scambia(LEGINP.TSIN(i, L), U.TSINOLD(i));
    scambia(LEGINP.TCICLO(i, L), U.TCIOLD(i));
    scambia(LEGINP.NCICLI(i, L), U.NCIOLD(i));
    scambia(LEGINP.FILEIN(i, L), U.FILOLD(i));
    scambia(LEGINP.NTRAT(i, L), U.NTROLD(i));
    for (int s = 1; s <= 30; ++s) {
      scambia(LEGINP.TEFG(s, i, L), U.TEFGOLD(s, i));
      scambia(LEGINP.HF(s, i, L), U.HFOLD(s, i));
      const int live = LEGINP.ISOTTPT(s, i, L);
      LEGINP.ISOTTPT(s, i, L) = int(U.TPOLD(s, i));
      U.TPOLD(s, i) = float(live);
      for (int k = 1; k <= 10; ++k) scambia(LEGINP.DAL(k, s, i, L), U.DALOLD(k, s, i));
    }
  }
}
