/*
 * Turns the node table of the current level into the list of vectors in DATAC, then settles which
 * vectors share an angle and which are moved by a driver. The passes depend on their order:
 * dependencies and drivers find their vectors through NVETT, which sees only what the first two
 * passes have stored, and the driver checks rely on the codes left by the frame sliders and by
 * earlier drivers. NVINP is written only for driven vectors, so the caller clears it beforehand,
 * as EQUAUT does. Both DATAC and the driver table LEGINP are updated.
 */
#include "model/estrem.h"

#include <string>

#include "app/messages.h"
#include "laws/leginp.h"
#include "model/accessors.h"
#include "model/datab.h"
#include "model/datac.h"

namespace {
int lev() { return DATAB.LIVELLO; }
int kod(int n) { return n >= 1 && n <= MAXNODI ? DATAB.KOD(n, lev()) : 0; }
int elem(int n) { return n >= 1 && n <= MAXNODI ? DATAB.ELEM(n, lev()) : 0; }
int ipen(int n) { return n >= 1 && n <= MAXNODI ? DATAB.IPEN(n, lev()) : 0; }
int pumec(int n) { return n >= 1 && n <= MAXNODI ? DATAB.PUMEC(n, lev()) : 0; }

// Appends vector a -> b with its code; false (and the message) past the limit.
// NUMVET then stays at the number of vectors actually stored.
bool new_vector(int a, int b, int code) {
  if (DATAC.NUMVET >= MAXVET) {
    ERRORE("Numero di vettori troppo elevato");
    return false;
  }
  int v = ++DATAC.NUMVET;
  DATAC.MATEST(1, v) = a;
  DATAC.MATEST(2, v) = b;
  DATAC.KODE(v) = code;
  return true;
}

// A driver whose nodes name no vector of the model cannot be analysed.
void refuse_unattached(int d) {
  ERRORE(" MOVENTE " + std::to_string(d) + " NON APPLICATO" + "\n" + "AD UN ELEMENTO DEL MECCANISMO");
}
}  // namespace

void ESTREM(bool& ok) {
  const int l = lev();
  const int nn = DATAB.NNODI(l);
  // Stays false until the last line, so every early return counts as a refusal; vectors stored up
  // to then remain in DATAC.
  ok = false;
  DATAC.NUMVET = 0;

  // 1. Links and points fixed to links.
  for (int n = 1; n <= nn; ++n) {
    if (kod(n) == 8 || kod(n) == 11) continue;
    // Flag 1 on node n joins it to node n - 1: n = 5 gives the vector 4 -> 5, with code 2, or code
    // 4 if node 4 is of kind 9.
    if (ipen(n) == 1 && n >= 2)
      if (!new_vector(n - 1, n, kod(n - 1) == 9 ? 4 : 2)) return;
    int e = elem(n);
    if (e != 0 && ipen(e) != 3)
      if (!new_vector(e, n, 4)) return;
  }

  // 2. Sliding vectors, from the reference node to the last node of the chain.
  for (int n = 1; n <= nn; ++n) {
    int p = pumec(n);
    // Only the last node of a coincident chain, the one with PUUG 0, gets the sliding vector. The
    // linear drivers below therefore go through ILAST before they look it up.
    if (p == 0 || DATAB.PUUG(n, l) != 0) continue;
    int code = kod(p) == 8 ? 3 : kod(p) == 11 ? 10 : 5;
    if (!new_vector(p, n, code)) return;
  }

  // 3. First dependencies.
  for (int v = 1; v <= DATAC.NUMVET; ++v) {
    // INDDIP holds the number of the vector whose angle this one follows; 0 means that it follows
    // none, which is also what NVETT returns when no such vector exists.
    DATAC.INDDIP(v) = 0;
    int a = DATAC.MATEST(1, v), b = DATAC.MATEST(2, v);
    if (DATAC.KODE(v) == 5) {
      if (kod(a) == 9) {
        int x = elem(a);
        DATAC.INDDIP(v) = NVETT(x - 1, x);
      } else {
        DATAC.INDDIP(v) = NVETT(a, a + 1);
      }
    } else if (kod(a) == 9 && kod(b) == 9) {
      int x = elem(a);
      DATAC.INDDIP(v) = NVETT(x - 1, x);
    } else if (elem(b) == a) {
      DATAC.INDDIP(v) = NVETT(a - 1, a);
    }
  }

  // 4. Sliders on the frame fix the angle of their class.
  for (int v = 1; v <= DATAC.NUMVET; ++v) {
    if (kod(DATAC.MATEST(2, v)) != 3) continue;
    // If vector 6 ends on a node of kind 3 and depends on vector 2, then r is 2: vector 2 gets
    // code 1, and all vectors depending on it, 6 included, are released and recoded. With no
    // dependency, the vector itself is r.
    int r = DATAC.INDDIP(v) != 0 ? DATAC.INDDIP(v) : v;
    if (r < 1) continue;
    DATAC.KODE(r) = 1;
    DATAC.INDDIP(r) = 0;
    for (int k = 1; k <= DATAC.NUMVET; ++k) {
      if (DATAC.INDDIP(k) != r) continue;
      DATAC.INDDIP(k) = 0;
      int& c = DATAC.KODE(k);
      if (c == 2 || c == 4) c = 1;
      else if (c == 5) c = 3;
    }
  }

  // 5. Drivers.
  for (int d = 1; d <= LEGINP.NINP(l) && d <= 40; ++d) {
    int n1 = LEGINP.NODINP1(d, l), n2 = LEGINP.NODINP2(d, l);
    switch (LEGINP.ITIPO(d, l)) {
      case 1: {
        int v = NVETT(n1, n1 - 1);
        if (v == 0) {
          refuse_unattached(d);
          return;
        }
        // Codes 7 and 1 must be refused before the code is overwritten with 6, since afterwards
        // nothing would show that the link was already driven relatively or had a constant angle.
        if (DATAC.KODE(v) == 7) {
          ERRORE(std::string(" MOVENTE ROTANTE ASSEGNATO ") + "\n" + "AD UNA ASTA CON APPLICATO " + "\n" +
                 "UN MOVENTE ROTANTE RELATIVO");
          return;
        }
        if (DATAC.KODE(v) == 1) {
          ERRORE(std::string(" MOVENTE ROTANTE APPLICATO ") + "\n" + "AD UNA ASTA CON INCLINAZIONE COSTANTE");
          return;
        }
        DATAC.KODE(v) = 6;
        LEGINP.NVET(d, l) = v;
        DATAC.NVINP(1, v) = d;
        DATAC.NVINP(2, v) = 0;
        int w = DATAC.INDDIP(v);
        if (w > 0) DATAC.INDDIP(w) = 0;
        break;
      }
      case 2: {
        int p = pumec(n1);
        int n = ILAST(n1);
        int v = NVETT(n, p);
        // A slider whose reference is of kind 11 keeps that reference as the start of its vector;
        // otherwise the start becomes the driver's second node.
        int foot = kod(pumec(n)) == 11 ? pumec(n) : n2;
        // The driven length runs from the driver's second node to the slider.
        if (v == 0 || foot < 1 || foot > nn) {
          refuse_unattached(d);
          return;
        }
        // Changing the start also changes what NVETT finds: if foot differs from p, a later search
        // for the pair n, p no longer meets this vector.
        DATAC.MATEST(1, v) = foot;
        int& c = DATAC.KODE(v);
        if (c == 3) c = 9;
        else if (c == 5) c = 8;
        else if (c == 10) c = 11;
        LEGINP.NVET(d, l) = v;
        DATAC.NVINP(1, v) = 0;
        DATAC.NVINP(2, v) = d;
        break;
      }
      case 3: {
        int f = NVETT(n1, n1 - 1), g = NVETT(n2, n2 - 1);
        if (f == 0 || g == 0) {
          refuse_unattached(d);
          return;
        }
        int kf = DATAC.KODE(f), kg = DATAC.KODE(g);
        if (kf == 1 && kg == 1) {
          ERRORE(std::string(" MOVENTE ROTANTE APPLICATO ") + "\n" +
                 "TRA DUE ASTE CON APPLICATO INCLINAZIONE COSTANTE");
          return;
        }
        if (kf == 1 && (kg == 6 || kg == 7)) {
          ERRORE(std::string(" MOVENTE ROTANTE APPLICATO ") + "\n" + "TRA UNA ASTA CON ANOMALIA COSTANTE " +
                 "\n" + "ED UNA CON MOVENTE ROTANTE");
          return;
        }
        // The driven link f gets code 7 and depends on g, the link its angle is measured from;
        // NVET and NVETDIP record the two in that order.
        if (kf != 1) {
          DATAC.KODE(f) = 7;
          DATAC.INDDIP(f) = g;
          DATAC.NVINP(1, f) = d;
          DATAC.NVINP(2, f) = 0;
          LEGINP.NVET(d, l) = f;
          LEGINP.NVETDIP(d, l) = g;
        } else {
          // The first link has a constant angle: the second link is the driven one.
          LEGINP.NODINP1(d, l) = n2;
          LEGINP.NODINP2(d, l) = n1;
          DATAC.KODE(g) = 7;
          int x = DATAC.INDDIP(g);
          if (x > 0) DATAC.INDDIP(x) = f;
          DATAC.INDDIP(g) = f;
          DATAC.NVINP(1, g) = d;
          DATAC.NVINP(2, g) = 0;
          LEGINP.NVET(d, l) = g;
          LEGINP.NVETDIP(d, l) = f;
        }
        break;
      }
      default:
        break;
    }
  }
  ok = true;
}

int NVETT(int A, int B) {
  for (int v = 1; v <= DATAC.NUMVET; ++v) {
    const int a = DATAC.MATEST(1, v), b = DATAC.MATEST(2, v);
    // The direction of the vector does not matter: NVETT(5, 4) finds a vector stored as 4 -> 5.
    // The first match wins, so a link vector is found ahead of a sliding vector on the same two
    // nodes.
    if ((b == A && a == B) || (b == B && a == A)) return v;
  }
  return 0;
}
