#include "model/loop.h"

#include <cstdlib>
#include <string>

#include "app/fileio.h"
#include "app/messages.h"
#include "app/scratch.h"
#include "model/datab.h"
#include "model/datac.h"
#include "outputs/report/print1.h"
#include "platform/units.h"

namespace {
constexpr int UNIT = 2;
constexpr std::string_view TAG = "File: Equilib / [S]: Loop()";

// Working tables of the walk, kept out of the stack.
struct LoopWork {
  Molt MOLTI;
  FArray<int, Dim<1, 300>> INDVET, SUCNOD;
  FArray<int, Dim<1, 204>> SUCVET, LOPAUS;
  Kodloop KODLOOP;
};
LoopWork W;

bool frame_kind(int n) {
  int k = DATAB.KOD(n, DATAB.LIVELLO);
  return k == 1 || k == 2 || k == 3 || k == 8 || k == 11;
}
}  // namespace

void ERROR(int code) {
  if (code == 5) ERRORE(std::string(" non esistono collegamenti") + "\n" + "il sist.art. non e' completo!");
}

void CECKLOOP(Kodloop& KODLOOP) {
  int i = 1;
  while (i <= DATAC.NUMLOOP) {
    if (KODLOOP(i) != 1) {
      ++i;
      continue;
    }
    for (int j = i + 1; j <= DATAC.NUMLOOP; ++j) {
      for (int v = 1; v <= DATAC.NUMVET; ++v) DATAC.MATLOP(j - 1, v) = DATAC.MATLOP(j, v);
      KODLOOP(j - 1) = KODLOOP(j);
    }
    for (int v = 1; v <= DATAC.NUMVET; ++v) DATAC.MATLOP(DATAC.NUMLOOP, v) = 0;
    KODLOOP(DATAC.NUMLOOP) = 0;
    --DATAC.NUMLOOP;
  }
}

void LOOP(Inc& INC, Molt& MOLT, bool& ok) {
  ok = true;
  const int nn = DATAB.NNODI(DATAB.LIVELLO);
  const int nv = DATAC.NUMVET;

  // 1. Clear the loops and the working tables; open the print spool.
  DATAC.MATLOP.fill(0);
  W.MOLTI = MOLT;
  W.SUCNOD.fill(0);
  W.SUCVET.fill(0);
  W.LOPAUS.fill(0);
  W.KODLOOP.fill(0);
  W.INDVET.fill(1);
  int ierr = 0;
  JOPEN(UNIT, NOMESTAM.str(), "SEQUENTIAL", "FORMATTED", "UNKNOWN", ierr, TAG);
  fio::rewind(UNIT);
  int nsn = 0, L = 0, P = 0;
  bool deadend = false;

  // The model is refused, rather than written past its tables, beyond their size.
  auto too_big = [&](const char* what) {
    DATAC.NUMSN = nsn;
    DATAC.NUMLOOP = L - 1 < MAXLOOP ? L - 1 : MAXLOOP;
    JCLOSE(UNIT, TAG);
    ERRORE(what);
    ok = false;
  };
  auto add_sn = [&](int n) {
    if (nsn >= MAXSN) return false;
    ++nsn;
    DATAC.SN(1, nsn) = n;
    DATAC.SN(2, nsn) = L;
    return true;
  };
  // Latest node of the path that still has vectors: its position, 0 for none or
  // when it is a frame node (the walk then ends).
  auto backtrack = [&]() {
    for (int q = P; q >= 1; --q) {
      int e = W.SUCNOD(q);
      if (MOLT(e) != 0) return frame_kind(e) ? 0 : q;
    }
    return 0;
  };

  for (;;) {
    // 2. Next walk, from the lowest frame node with vectors left.
    ++L;
    int c = 0;
    for (int n = 1; n <= nn; ++n)
      if (frame_kind(n) && MOLT(n) != 0) {
        c = n;
        break;
      }
    if (c == 0) break;
    P = 0;
    for (;;) {
      if (L > MAXLOOP) return too_big("Numero di loop troppo elevato");
      // 3. Walk step from c along its next unused vector.
      int v = W.INDVET(c);
      while (v <= nv && INC(c, v) == 0) ++v;
      if (v > nv) {
        fio::write_line(UNIT, "nodo=" + std::to_string(c));
        PRINT1(UNIT);
        fio::write_line(UNIT, "loop" + std::to_string(L));
        JCLOSE(UNIT, TAG);
        ERROR(5);
        ok = false;
        return;
      }
      W.INDVET(c) = v + 1;
      ++P;
      W.SUCNOD(P) = c;
      if (!add_sn(c)) return too_big("Numero di nodi della successione troppo elevato");
      DATAC.MATLOP(L, v) = INC(c, v) > 0 ? -1 : 1;
      --MOLT(c);
      W.SUCVET(P) = v;
      int d = std::abs(INC(c, v));
      --MOLT(d);
      INC(d, v) = 0;
      INC(c, v) = 0;
      c = d;

      // 4. Where the walk arrived.
      int j = 0;
      bool closed = false;
      int k = DATAB.KOD(d, DATAB.LIVELLO);
      if (frame_kind(d)) {
        if (!add_sn(d)) return too_big("Numero di nodi della successione troppo elevato");
        closed = true;
      } else if (W.MOLTI(d) == 1 && (k == 5 || k == 6 || k == 7 || k == 9)) {
        if (!add_sn(d)) return too_big("Numero di nodi della successione troppo elevato");
        deadend = true;
        closed = true;
      } else if (P > 1) {
        for (int i = 1; i <= P - 1; ++i)
          if (W.SUCNOD(i) == d) {
            j = i;
            break;
          }
      }
      if (!closed && j == 0) continue;

      int q;
      if (j > 0) {
        // 5. Closed on the path: loop L keeps only the cycle from position j on;
        // the next loop takes the signs of the path before the branch node.
        for (int i = 1; i <= nv; ++i) W.LOPAUS(i) = DATAC.MATLOP(L, i);
        for (int i = 1; i <= j - 1; ++i) DATAC.MATLOP(L, W.SUCVET(i)) = 0;
        q = backtrack();
        if (q == 0) break;
        if (L + 1 > MAXLOOP) return too_big("Numero di loop troppo elevato");
        for (int i = 1; i <= q - 1; ++i) DATAC.MATLOP(L + 1, W.SUCVET(i)) = W.LOPAUS(W.SUCVET(i));
      } else {
        // 6. Closed at the frame or at a dead end.
        q = backtrack();
        if (q == 0) break;
        if (deadend) {
          W.KODLOOP(L) = 1;
          deadend = false;
        }
        if (L + 1 > MAXLOOP) return too_big("Numero di loop troppo elevato");
        for (int i = 1; i <= q - 1; ++i) DATAC.MATLOP(L + 1, W.SUCVET(i)) = DATAC.MATLOP(L, W.SUCVET(i));
      }
      // The path keeps its nodes before the branch node, which the next step takes again.
      c = W.SUCNOD(q);
      P = q - 1;
      ++L;
    }
    // 7. End of a walk.
    if (deadend) {
      W.KODLOOP(L) = 1;
      deadend = false;
    }
  }

  // 9. Counts, open chains removed, model report.
  DATAC.NUMSN = nsn;
  DATAC.NUMLOOP = L - 1;
  CECKLOOP(W.KODLOOP);
  PRINT1(UNIT);
  JCLOSE(UNIT, TAG);
}
