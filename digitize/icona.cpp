/*
 * Prepares the next digitizing pick: it settles whether the coming node starts a new chain or is
 * attached, paints the panel that shows this, and gives back the cursor mode and anchor. ICONA
 * must change MODO_DIG and FLAG_DIG before it calls PANNELLO_DIG, because the arrow and the cursor
 * mode both follow from freccia_in_su. These flags, KOD_DIG, TIPO_MOV_DIG and the node table of
 * the level in DATAB.LIVELLO are shared state. NNODI counts the slot still to be filled, so the
 * last placed node is n - 1.
 */
#include "digitize/icona.h"

#include <cmath>

#include "digitize/digstate.h"
#include "graphics/primitives.h"
#include "model/accessors.h"
#include "model/datab.h"
#include "model/geometry.h"

namespace {

constexpr float GRADI_RAD = 3.14159265f / 180.0f;

int liv() { return DATAB.LIVELLO; }
// Kind, pen and attachment of node N, 0 outside the table.
int kod(int n) { return n >= 1 && n <= MAXNODI ? DATAB.KOD(n, liv()) : 0; }
// The range test lets callers ask for node n - 1 even when that is 0 or less: they get 0, which
// matches no kind, instead of an access outside the table.
int ipen(int n) { return n >= 1 && n <= MAXNODI ? DATAB.IPEN(n, liv()) : 0; }
int elem(int n) { return n >= 1 && n <= MAXNODI ? DATAB.ELEM(n, liv()) : 0; }

void linea(float x, float y, float dx, float dy) {
  MOVABS(x, y);
  DRWREL(dx, dy);
}
void cerchi3(float x, float y, float r) {
  CIRCLE(x, y, r, 0, 360, 10);
  CIRCLE(x, y, r / 2, 0, 360, 10);
  CIRCLE(x, y, r / 4, 0, 360, 10);
}
// Frame triangle with its apex at (x, y).
void triangolo(float x, float y, float w) {
  // With w = 0.062 the half base b is 0.0155 and the height h about 0.0204; y grows upward, so the
  // base lies below the apex.
  const float b = w / 4, h = (w / 4) / 0.57733864f / 1.3128f;
  INK(4);
  MOVABS(x, y);
  DRWABS(x + b, y - h);
  DRWABS(x - b, y - h);
  DRWABS(x, y);
}

// Types 1 and 2 use the ink the caller has set, 3 and 4 set their own; another type draws nothing.
void simbolo_movente(int tipo, float x0, float y0, float w, float h, float r) {
  switch (tipo) {
    case 1: {
      linea(x0 + w / 6, y0, 2 * w / 3, h);
      CIRCLE(x0 + w / 8, y0, 5 * h / 6, 58, 90, 5);
      MOVABS(x0 + w / 8, y0 + 5 * h / 6 - 0.0013f);
      DRWREL(w / 4, -(w / 12 + 0.001f));
      DRWREL(0.001f, w / 6 + 0.0013f);
      DRWREL(-w / 4, 0.0013f - w / 12);
      break;
    }
    case 2: {
      linea(x0 + w / 6, y0, w / 3, h / 2);
      const float ex = x0 + w / 6 + w / 3, ey = y0 + h / 2;
      // The full line spans 2w/3 by h, and s is a sixth of its length. The box begins halfway, 2s
      // long and s wide, turned along the line by the unit vectors u (along) and n (across).
      const float s = std::hypot(2 * w / 3, h) / 6;
      const float a = ATAN2G(h, 2 * w / 3);
      const float ux = std::cos(a), uy = std::sin(a), nx = -uy, ny = ux;
      MOVABS(ex + nx * s / 2, ey + ny * s / 2);
      DRWABS(ex + ux * 2 * s + nx * s / 2, ey + uy * 2 * s + ny * s / 2);
      DRWABS(ex + ux * 2 * s - nx * s / 2, ey + uy * 2 * s - ny * s / 2);
      DRWABS(ex - nx * s / 2, ey - ny * s / 2);
      DRWABS(ex + nx * s / 2, ey + ny * s / 2);
      MOVABS(ex + ux * 2 * s, ey + uy * 2 * s);
      DRWABS(x0 + 5 * w / 6, y0 + h);
      break;
    }
    case 3: {
      const float cx = x0 + r, cy = y0 + h / 2;
      INK(3);
      linea(cx + 0.714f * r, cy + 0.714f * r, 5 * w / 8, 5 * h / 16);
      linea(cx + 0.714f * r, cy - 0.714f * r, 5 * w / 8, -5 * h / 16);
      INK(2);
      CIRCLE(cx, cy, r, 0, 360, 10);
      INK(1);
      const float ra = 4 * w / 6;
      CIRCLE(cx, cy, ra, -45, 45, 10);
      const float tx = cx + ra * std::cos(45 * GRADI_RAD), ty = cy + ra * std::sin(45 * GRADI_RAD);
      MOVABS(tx, ty);
      DRWREL(0.0125f, -0.0095f);
      DRWREL(-0.0095f, -0.0055f);
      DRWABS(tx, ty);
      break;
    }
    case 4: {
      const float s = 1.0f / std::sqrt(2.0f);
      // The centres are 5r apart along the diagonal, the sum of the radii 3r and 2r, so the two
      // circles touch.
      const float cx = x0 + 2 * r * s + w / 2, cy = y0 + w / 2 + 9 * r * s;
      INK(4);
      CIRCLE(cx, cy, 3 * r, 0, 360, 20);
      CIRCLE(cx - 5 * r * s, cy - 5 * r * s, 2 * r, 0, 360, 20);
      break;
    }
    default:
      break;
  }
}

void simbolo_nodo(int kind, float x0, float y1, float w, float h, float r) {
  // The centre of the symbol box for the values PANNELLO_DIG passes: 0.002 + 0.062/2 and 0.842 +
  // 0.068/2. It is fixed here, so moving or resizing that box means changing these two as well.
  const float cx = 0.033f, cy = 0.876f;
  switch (kind) {
    case 1:
      triangolo(cx, cy, w);
      INK(2);
      CIRCLE(cx, cy, r, 0, 360, 10);
      INK(3);
      linea(cx, cy, w / 3, h / 3);
      break;
    case 2:
      PATTJ(cx, cy, r, false);
      INK(2);
      CIRCLE(cx, cy, r, 0, 360, 10);
      triangolo(cx, cy, w);
      break;
    case 3:
      PATTJ(cx, cy, r, false);
      triangolo(cx, cy, w);
      break;
    case 4: {
      const float px = x0 + w / 2, py = y1 + h / 3;
      INK(3);
      linea(px, py, w / 3, h / 2);
      linea(px, py, -w / 3, h / 2);
      INK(2);
      CIRCLE(px, py, r, 0, 360, 10);
      break;
    }
    case 5:
      PATT2(cx, cy, r);
      INK(2);
      CIRCLE(cx, cy, r, 0, 360, 10);
      break;
    case 6:
      PATT2(cx, cy, r);
      break;
    case 7: {
      INK(3);
      linea(x0, y1, 0.75f * w, 0.75f * w / 1.3218f);
      INK(2);
      cerchi3(x0 + 0.75f * w, y1 + 0.75f * w / 1.3218f, r);
      break;
    }
    case 8: {
      const float a = w / 5, b = (w / 5) / 1.3218f;
      auto rett = [&](float x, float y) {
        INK(3);
        MOVABS(x, y);
        DRWREL(a, 0);
        DRWREL(0, b);
        DRWREL(-a, 0);
        DRWREL(0, -b);
      };
      rett(x0, y1);
      INK(1);
      // The line leaves the far corner of the first box, at (a, b), and ends on the near corner of
      // the second, at (4a, 4b).
      linea(x0 + a, y1 + b, 3 * a, 3 * b);
      rett(x0 + 4 * a, y1 + 4 * b);
      break;
    }
    case 9: {
      const float ax = x0 + w / 5, ay = y1 + h / 5, bx = x0 + 4 * w / 5, by = y1 + 4 * h / 5;
      INK(3);
      cerchi3(ax, ay, r);
      INK(1);
      MOVABS(ax, ay);
      DRWABS(bx, by);
      INK(3);
      cerchi3(bx, by, r);
      INK(1);
      MOVABS(x0 + w / 2, y1 + h / 2);
      DRWABS(x0 + 4 * w / 5, y1 + h / 5);
      // The base runs from the middle to the right edge: first right by w/5, then back over that
      // stroke by w/2.
      DRWREL(w / 5, 0);
      DRWREL(-w / 2, 0);
      break;
    }
    default:
      break;
  }
}

void freccia_su(float x0, float y0, float w, float h) {
  INK(1);
  const float x = x0 + w / 2;
  MOVABS(x, y0);
  DRWABS(x, y0 + h);
  DRWREL(-w / 10, -2 * (w / 10) / 1.3128f);
  DRWREL(2 * w / 10, 0);
  DRWABS(x, y0 + h);
}
void freccia_giu(float x0, float y0, float w, float h) {
  INK(1);
  const float x = x0 + w / 2;
  MOVABS(x, y0 + h);
  DRWABS(x, y0);
  DRWREL(-w / 10, 2 * (w / 10) / 1.3128f);
  DRWREL(2 * w / 10, 0);
  DRWABS(x, y0);
}
// The attachment mark: a base line with a perpendicular and a caret.
void perpendicolare(float x0, float y0, float w, float h, bool stretta) {
  // In the narrow form x0 has been moved right by w/3 for the arrow; taking w/3 off puts the mark
  // back at the panel's left edge, beside the arrow.
  const float x = stretta ? x0 - w / 3 : x0, l = stretta ? 0.6f * w : w;
  const float y = y0 + 0.003f, m = x + l / 2;
  INK(3);
  MOVABS(x, y);
  DRWREL(l, 0);
  MOVABS(m, y);
  DRWREL(0, h);
  INK(4);
  MOVABS(m - l / 8, y);
  DRWABS(m, y + l / 4);
  DRWABS(m + l / 8, y);
}

// The mode and anchor of the next pick, with the stored nodes.
void cursore(int& MODE, float& X, float& Y) {
  MODE = 2;
  const int n = DATAB.NNODI(liv());
  if (n <= 1 || n > MAXNODI) return;
  // From here on a return in mode 2 leaves X and Y at the coordinates of slot n, no longer at the
  // last cursor point.
  COORD(X, Y, n);
  if (kod(n) == 2 || kod(n) == 3) {
    MODO_DIG = 12;
    return;
  }
  if (KOD_DIG == 9 || kod(n - 1) == 9) return;
  if (kod(n - 1) == 7 && ipen(n - 1) != 0) return;
  // Reached with MODO_DIG at 12 only for an attached node, since ICONA has already answered mode 2
  // for the unattached ones.
  if (MODO_DIG == 12) return;
  // An ordinary continuation: with n = 5 the rubber line starts at node 4.
  MODE = 4;
  COORD(X, Y, n - 1);
}

}  // namespace

void CIRCLE(float XC, float YC, float R, float A1, float A2, int N) {
  // No steps means nothing drawn, and no division by zero below.
  if (N <= 0) return;
  const float a1 = A1 * GRADI_RAD, da = (A2 - A1) * GRADI_RAD / float(N);
  MOVABS(XC + R * std::cos(a1), YC + R * std::sin(a1));
  // Every point is computed from a1, not from the one before, so rounding does not build up: 0 to
  // 360 in 10 steps gives chords of 36 degrees that close on the start.
  for (int i = 1; i <= N; ++i) DRWABS(XC + R * std::cos(a1 + da * float(i)), YC + R * std::sin(a1 + da * float(i)));
}

void PATTJ(float X, float Y, float R, bool LINK) {
  INK(3);
  linea(X - 4 * R, Y - 4 * R / 1.3218f, 8 * R, 8 * R / 1.3218f);
  if (LINK) linea(X, Y, -4 * R, 4 * R / 1.3218f);
  INK(1);
  // These two lines run from -2.7R to 1.3R and from -1.3R to 2.7R across, one on each side of the
  // guide line and balanced about (X, Y). The ink is left at 1.
  linea(X - 2.7f * R, Y - 1.3f * R / 1.3128f, 4 * R, 4 * R / 1.3128f);
  linea(X - 1.3f * R, Y - 2.7f * R / 1.3128f, 4 * R, 4 * R / 1.3128f);
}

void PATT2(float X, float Y, float R) { PATTJ(X, Y, R, true); }

namespace {

// The kinds whose next node always starts a new chain.
bool catena_nuova(int k) { return k == 2 || k == 3 || k == 8; }

// The panel's arrow points up: the next node of an ordinary kind starts a new chain.
bool freccia_in_su() {
  return catena_nuova(KOD_DIG) || DATAB.NNODI(liv()) == 1 || MODO_DIG == 12;
}

}  // namespace

void PANNELLO_DIG() {
  // 1. The panel cleared.
  AREA_ICONA(0.0f, 0.066f, 0.77f, 0.142f, 4, 14);
  // 2. A driver being assigned.
  if (TIPO_MOV_DIG > 0) {
    // A driver type takes precedence over the node kind, which is then not shown.
    INK(1);
    simbolo_movente(TIPO_MOV_DIG, 0.002f, 0.773f, 0.061f, 0.125f, 0.007625f);
    INK(7);
    return;
  }
  // 3. The node kind.
  float x0 = 0.002f;
  // The symbol box starts at y1, just above the arrow box, which ends at y0 + h = 0.841.
  const float w = 0.062f, h = 0.068f, r = 0.00775f, y1 = 0.842f, y0 = 0.773f;
  simbolo_nodo(KOD_DIG, x0, y1, w, h, r);
  if (KOD_DIG == 10) return;
  if (KOD_DIG == 9) {
    perpendicolare(x0, y0, w, h, false);
    return;
  }
  // 4. The arrow: up for a new chain, down for a node joined to the last one, moved
  // aside for the attachment mark of a node joined to a link.
  if (!catena_nuova(KOD_DIG) && DATAB.NNODI(liv()) != 1 && FLAG_DIG == 1) x0 += w / 3;
  // When moved aside, x0 is about 0.0227, which leaves the left part of the box to the mark.
  if (freccia_in_su())
    freccia_su(x0, y0, w, h);
  else
    freccia_giu(x0, y0, w, h);
  if (FLAG_DIG == 1) perpendicolare(x0, y0, w, h, true);
}

void ICONA(int& MODE, float& X, float& Y) {
  // 1. The chain and attachment of the next node, settled before the panel shows
  // them: the first node, and the node after a kind-7 node on an element, start a
  // new chain; kind 9 takes no attachment.
  const int n = DATAB.NNODI(liv());
  if (TIPO_MOV_DIG <= 0 && KOD_DIG != 10) {
    if (KOD_DIG == 9) {
      FLAG_DIG = 0;
    } else if (!catena_nuova(KOD_DIG)) {
      if (n == 1) {
        // With no earlier node there is nothing to continue from and no link to attach to.
        MODO_DIG = 12;
        FLAG_DIG = 0;
      } else if (kod(n - 1) == 7 && elem(n - 1) != 0) {
        // Only the chain is broken here; an attachment already asked for stays in FLAG_DIG.
        MODO_DIG = 12;
      }
    }
  }
  // 2.
  PANNELLO_DIG();
  // 3. The mode and anchor of the pick.
  if (TIPO_MOV_DIG > 0) {
    MODE = 1;
    return;
  }
  if (KOD_DIG == 10) return;
  // An attached node goes on to cursore even in a new chain, so that its pick starts from the
  // coordinates of slot n.
  if (KOD_DIG != 9 && freccia_in_su() && FLAG_DIG != 1) {
    MODE = 2;
    return;
  }
  cursore(MODE, X, Y);
}
