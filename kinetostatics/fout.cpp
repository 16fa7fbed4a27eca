// The selection of command K: picks of links, nodes and gears on the scheme and the
// menus of the components.
#include "kinetostatics/fout.h"

#include <string>

#include "app/cursor.h"
#include "app/menu.h"
#include "app/messages.h"
#include "app/picks.h"
#include "diagrams/incoazion.h"
#include "forces/marks.h"
#include "forces/masse.h"
#include "forces/showbar.h"
#include "gears/draw.h"
#include "gears/trovavaringr.h"
#include "graphics/flags.h"
#include "graphics/primitives.h"
#include "graphics/scheme.h"
#include "kinetostatics/azionamenti.h"
#include "kinetostatics/diagfiles.h"
#include "kinetostatics/grafforze.h"
#include "kinetostatics/incognite.h"
#include "model/accessors.h"
#include "model/datab.h"
#include "model/picking.h"

namespace {

constexpr char ESC = 27;

std::string z(const char* s) { return std::string(s) + '\0'; }

int kod(int n) { return DATAB.KOD(n, DATAB.LIVELLO); }

Mondo mondo() {
  Mondo w;
  SEEDW(w.x1, w.x2, w.y1, w.y2);
  return w;
}

const char* M1 =
    "REAZIONI VINCOLARI \n\n A : Componenti Assolute\n R : Componenti Relative all'Asta\n P : Componenti Polari ";
const char* M2 = "MOVENTE LINEARE: AZIONE MOTRICE \n \n A : Componenti Assolute \n R : Componenti Relative all'Asta";
const char* M3 =
    "Reazioni Vincolari Nodo: \n\n A : Componenti Assolute \n R : Componenti Relative all'Asta \n P : Componenti Polari ";
const char* M4 = "CREMAGLIERA: \n \n A : Componenti Assolute \n R : Componenti Relative all'Asta";

// One upper-case key of a menu among the accepted ones (Escape always accepted).
char scelta(const char* menu, const char* tasti) {
  for (;;) {
    char k = 0;
    COMANDO(z(menu), k);
    if (k == ESC) return k;
    for (const char* p = tasti; *p; ++p)
      if (k == *p) return k;
  }
}

// FOUT calls this a second time on the same link to take its axes away again, so calls must stay
// paired on the paths that leave no axes. Link 0 is the frame and gets none.
void assi(int asta) {
  if (asta != 0) SHOWAXIS(asta, 1, 9, 1.2f, 0.5f);
}

// The frame mark at the lower-left corner of the world window (X1, Y1) of height H.
void marca_telaio(float X1, float Y1, float H) { SHOWFRAME(X1 + H / 10, Y1 + H / 10, 0, H / 2, H / 20, 1, 9, false); }

// The link of the slide of a carriage or slider node, 0 when its slide is the frame's.
int asta_pattino(int nodo) {
  // The slide is found through two consecutively numbered nodes: if PUMEC gives 12, the link
  // looked up is the one joining 12 and 13.
  int a = DATAB.PUMEC(nodo, DATAB.LIVELLO), b = a + 1, k = 0;
  GETASTA(a, b, k);
  return k;
}

}  // namespace

// NUM and KIND are written only when something is found, so a caller can detect a miss by the
// false result or by its own starting values. Nodes with code 7, 8 or 9 fall through to the link
// search instead of ending the pick.
bool FIND_NODO_ASTA(float X, float Y, int& NUM, int& KIND) {
  const Mondo W = mondo();
  // 1. A node wins, unless it is a slide point or a guide node.
  int n = 0, nf = 1;
  GUSE(X, Y, n, nf, W);
  if (nf == 0 && n != 0 && kod(n) != 7 && kod(n) != 8 && kod(n) != 9) {
    NUM = n;
    KIND = 1;
    return true;
  }
  // 2-3. The link whose creating node ends the segment under the point.
  int s = 0;
  CEAP1(X, Y, s, nf, W);
  if (nf != 0 || s == 0 || kod(s) == 8) return false;
  // CEAP1 yields a node, not a link; the link is the one whose NP entry is that node. When no link
  // was created by it, the pick counts as a miss.
  for (int i = 1; i <= MASSE.NELEM(DATAB.LIVELLO) && i <= CIN_MAXELEM; ++i) {
    if (MASSE.NP(i) == s) {
      NUM = i;
      KIND = 0;
      return true;
    }
  }
  return false;
}

// Gears are tested first, so a gear wins over a node or link under the same point, and a miss
// simply prompts again. Callers must look at KEY before NUM and KIND. MODE changes the prompt
// alone: a gear can come back in mode 2 too, which is why the callers using that mode discard KIND
// 3.
void PUNT_H_DUE(int& NUM, int& KIND, char& KEY, int MODE) {
  const char* prompt = MODE == 1 ? "Puntare Asta/Nodo/Ingranaggio"
                                 : (MODE == 2 ? "Puntare un'Asta o il Nodo" : "Puntare Asta/nodo/Ingranaggio");
  for (;;) {
    float x = 0, y = 0;
    VCURSR_B(1, z(prompt), x, y, KEY);
    if (KEY == ESC || KEY == 'Z') return;
    int g = 0;
    bool trovato = false;
    PINGR(x, y, g, trovato);
    if (trovato && g != 0) {
      NUM = g;
      KIND = 3;
      return;
    }
    if (FIND_NODO_ASTA(x, y, NUM, KIND)) return;
  }
}

// NODE is both input and output: it moves to the last node of its chain at the first node or link
// picked, even if that pick is then refused. On Escape the unknowns are not set, so the caller
// must test ESC_OUT first.
void RVINC(int& NODE, int& LINK, int& IX, int& IY, int& IM, bool& ESC_OUT) {
  const Incognite& I = INCOGNITE;
  ESC_OUT = false;
  for (;;) {
    // 1. Gears, misses and Z pick again.
    int num = 0, kind = -1;
    char k = 0;
    PUNT_H_DUE(num, kind, k, 2);
    // 2.
    if (k == ESC) {
      ESC_OUT = true;
      return;
    }
    if (k == 'Z' || kind == 3 || kind < 0) continue;
    // 3.
    NODE = ILAST(NODE);
    if (kind == 1) {
      // 4. The node itself: the frame's reaction when it is grounded.
      if (ISTERRA(NODE) && ILAST(num) == NODE && NODE >= 1 && NODE <= 300) {
        // Comparing ILAST(num) with NODE accepts a pick on any node of the same chain. Link 0
        // stands for the frame, and its unknowns come from SIS_TR instead of SIS_I.
        LINK = 0;
        IX = I.SIS_TR(NODE, 1);
        IY = I.SIS_TR(NODE, 2);
        IM = I.SIS_TR(NODE, 3);
        return;
      }
      continue;
    }
    // 5. A link meeting the node.
    LINK = num;
    if (LINK == 0) ERRORE(z("Asta nulla in rvinc()"));
    if (NODE >= 1 && NODE <= 300 && LINK >= 1 && LINK <= CIN_MAXELEM) {
      // SIS_I is read only for a link listed at this node; any other link sounds the bell and the
      // pick is repeated.
      for (int j = 1; j <= I.NEL(NODE) && j <= CIN_MAXNEL; ++j) {
        if (I.ELEMENTI(NODE, j) == LINK) {
          IX = I.SIS_I(LINK, NODE, 1);
          IY = I.SIS_I(LINK, NODE, 2);
          IM = I.SIS_I(LINK, NODE, 3);
          return;
        }
      }
    }
    BELL();
  }
}

// Kinds 3, 4 and 13 show a moment only and leave no marks, so they end in the default case.
void SEGNI_SCHEMA(int TIPO, int ASTA) {
  float x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  SEEDW(x1, x2, y1, y2);
  switch (TIPO) {
    case 2: case 6: case 8: case 9: case 12:
      assi(ASTA);
      break;
    case 1: case 5: case 7:
      DISEGNA_ASTA(ASTA, 12);
      marca_telaio(x1, y1, y2 - y1);
      break;
    case 10: case 11:
      marca_telaio(x1, y1, y2 - y1);
      break;
    default:
      break;
  }
}

void FOUT(int& TIPOCOMP) {
  Grafforze& G = GRAFFORZE;
  const Incognite& I = INCOGNITE;
  // The world window of the mechanism, and the choice built in locals: Escape leaves
  // the previous diagram state as it was.
  float wx1 = 0, wx2 = 0, wy1 = 0, wy2 = 0;
  SEEDW(wx1, wx2, wy1, wy2);
  bool zoom = false;
  float h = 0;
  auto marcatore = [&] { marca_telaio(wx1, wy1, h); };
  // tipo stays 0 until a choice is complete, which keeps the loop running. Its values: 1 and 2
  // linear driver force, 3 and 4 absolute and relative driver torque, 5 and 6 reaction at a driven
  // node, 7 and 8 joint reaction, 9 polar reaction, 10 frame reaction, 11 and 12 rack force, 13
  // gear torque. In the pairs other than 3 and 4, the first is absolute and the second
  // link-relative.
  int tipo = 0, nodo = G.NODO_GRAF, asta = G.ASTA_GRAF, ingr = G.INGR_GRAF, comp = TIPOCOMP;
  int ix = 0, iy = 0, im = 0;
  for (bool ridisegna = true; tipo == 0;) {
    // 1.
    if (ridisegna) {
      float xr = wx2 - wx1, yr = wy2 - wy1;
      RWINDO(wx1, xr, wy1, yr);
      NUMNOD(zoom);
      if (zoom) zoom = false;
      // The window is read back after drawing because the one in force may differ from the one
      // requested; marcatore captures these variables by reference, so the frame mark follows each
      // zoom.
      SEEDW(wx1, wx2, wy1, wy2);
      h = wy2 - wy1;
      ridisegna = false;
    }
    // 2.
    int num = 0, kind = -1;
    char k = 0;
    PUNT_H_DUE(num, kind, k, 1);
    if (k == ESC) return;
    if (k == 'Z') {
      zoom = true;
      ridisegna = true;
      continue;
    }
    if (kind == 0) {
      // 3. A rotary driver's torque.
      asta = num;
      comp = 1;
      int asta2 = 0;
      const bool ass = I.AZROT(num, 1) != 0;
      bool rel = false;
      for (int j = 2; j <= I.NCOL_AZROT && j <= 20; ++j) rel = rel || I.AZROT(num, j) != 0;
      // A link without a rotary driver counts as a miss. One with both sorts of driver needs the
      // question below, and a relative driver also needs its second link, since a link may have
      // several.
      if (!ass && !rel) continue;
      bool relativo = rel && !ass;
      if (ass && rel) {
        for (;;) {
          char c = 0;
          COMANDO(z(" R : movente relativo\n A : movente assoluto"), c);
          if (c == 'R' || c == 'A') {
            relativo = c == 'R';
            break;
          }
        }
      }
      if (relativo) {
        char c = 0;
        PUNT_E(asta2, c, 2);
        if (c == ESC) return;
      }
      int trovato = 0;
      GETINCO_ROTANTI(asta, asta2, relativo ? 1 : 0, ix, iy, im, trovato);
      if (trovato == 0) continue;
      tipo = relativo ? 4 : 3;
    } else if (kind == 1) {
      // 4. A node.
      nodo = num;
      if (MOVLIN_SU_NODO(nodo)) {
        int sc = -1;
        ALIN(nodo, asta, ix, iy, im, sc);
        if (sc < 0) return;
        assi(asta);
        // sc 1 selects the reaction and the other non-negative values the driver's force. A
        // reaction on the frame has no link to refer components to, so it is absolute without a
        // menu.
        if (sc == 1 && asta == 0) {
          comp = 1;
          tipo = 10;
          marcatore();
        } else if (sc == 1) {
          const char c = scelta(M1, "ARP");
          if (c == ESC) {
            assi(asta);
            return;
          }
          if (c == 'A') {
            comp = 1;
            tipo = 5;
            assi(asta);
            DISEGNA_ASTA(asta, 12);
            marcatore();
          } else if (c == 'R') {
            comp = 2;
            tipo = 6;
          } else {
            tipo = 9;
          }
        } else {
          const char c = scelta(M2, "AR");
          if (c == ESC) {
            assi(asta);
            return;
          }
          if (c == 'A') {
            comp = 1;
            tipo = 1;
            assi(asta);
            DISEGNA_ASTA(asta, 12);
            marcatore();
          } else {
            comp = 2;
            // The relative components refer to the slide's link, so it replaces the link given by
            // ALIN and is the one recorded in ASTA_GRAF.
            asta = asta_pattino(nodo);
            assi(asta);
            tipo = 2;
          }
        }
      } else {
        bool esc = false;
        RVINC(nodo, asta, ix, iy, im, esc);
        if (esc) return;
        if (asta == 0) {
          comp = 1;
          tipo = 10;
          marcatore();
        } else {
          assi(asta);
          const char c = scelta(M3, "ARP");
          if (c == ESC) {
            assi(asta);
            return;
          }
          if (c == 'A') {
            comp = 1;
            tipo = 7;
            assi(asta);
            DISEGNA_ASTA(asta, 12);
            marcatore();
          } else if (c == 'R') {
            comp = 2;
            tipo = 8;
          } else {
            tipo = 9;
          }
        }
      }
    } else if (kind == 3) {
      // 5. A gear, then the rack's node or the wheel's link.
      const int g = num;
      // The gear stays chosen while the second pick is repeated, until TROVAVARINGR finds unknowns
      // for the pair. A node gives the two force unknowns of a rack, a link the single moment
      // unknown of a wheel. Escape here leaves FOUT altogether and does not go back to the choice
      // of the gear.
      for (;;) {
        int n2 = 0, k2 = -1;
        char c = 0;
        PUNT_H_DUE(n2, k2, c, 2);
        if (c == ESC) return;
        if (c == 'Z' || k2 == 3 || k2 < 0) continue;
        int c1 = 0, c2 = 0, r = 0;
        bool trovato = false;
        TROVAVARINGR(g, n2, k2 == 1 ? 1 : 0, c1, c2, r, trovato);
        if (!trovato) continue;
        ingr = g;
        if (k2 == 1) {
          nodo = n2;
          ix = c1;
          iy = c2;
          im = 0;
          const char m = scelta(M4, "AR");
          if (m == ESC) return;
          if (m == 'A') {
            comp = 1;
            tipo = 11;
            marcatore();
          } else {
            comp = 2;
            asta = asta_pattino(nodo);
            assi(asta);
            tipo = 12;
          }
        } else {
          asta = n2;
          ix = iy = 0;
          im = r;
          tipo = 13;
        }
        break;
      }
    }
  }
  // 6. The choice recorded, the files built, the diagram drawn.
  G.NODO_GRAF = nodo;
  G.ASTA_GRAF = asta;
  G.INGR_GRAF = ingr;
  TIPOCOMP = comp;
  // The kind must be set before GRAF_DIS, which picks the curves by it. If the files cannot be
  // built it goes back to 0, so a later redraw or saved table finds no diagram, while the node,
  // link, gear and TIPOCOMP keep the new choice.
  SETTIPOGRAF(tipo);
  if (LEGGIIFILES(ix, iy, im)) {
    GRAF_DIS(false);
  } else {
    SETTIPOGRAF(0);
  }
  // The diagram uses a world window of its own; the mechanism's is put back so that later picks on
  // the scheme land correctly.
  SETWGLOB(wx1, wx2 - wx1, wy1, wy2 - wy1);
}
