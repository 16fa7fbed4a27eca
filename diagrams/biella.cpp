/*
 * Runs an interactive session on one link: the user picks the link, its motion goes to a scratch
 * file, and points picked on the scheme are then analysed against that motion. Session state lives
 * in the global BIELLA, which the drawing, query and plotting routines share. The outer loop opens
 * the files, sets up the screen and chooses a link; the inner loop handles keys until the user
 * leaves or asks for another link. The link-motion file must be written, ended and rewound before
 * a point can be analysed. Each way out passes through the same closing step, which reads BACK.
 */
#include "diagrams/biella.h"

#include <cmath>
#include <string>

#include "app/cursor.h"
#include "app/fileio.h"
#include "app/menu.h"
#include "app/messages.h"
#include "app/scratch.h"
#include "app/scratchnames.h"
#include "app/state.h"
#include "app/valuedlg.h"
#include "diagrams/stepreader.h"
#include "graphics/primitives.h"
#include "graphics/scheme.h"
#include "graphics/symbols.h"
#include "kinematics/unknowns.h"
#include "laws/lawunits.h"
#include "model/accessors.h"
#include "model/datab.h"
#include "model/datac.h"
#include "model/equaut.h"
#include "model/geometry.h"
#include "model/picking.h"
#include "platform/units.h"

namespace {

constexpr std::string_view TAG = "File: Biella / [S]: BiellaP()";

std::string z(std::string_view s) { return std::string(s) + '\0'; }

// The scheme window taken from the present window.
void finestra_schema() {
  // SEEDW gives opposite corners, while the fields hold origin and size: x from 10 to 50 is kept
  // as SX = 10, SW = 40.
  Biella& B = BIELLA;
  float x1, x2, y1, y2;
  SEEDW(x1, x2, y1, y2);
  B.SX = x1;
  B.SW = x2 - x1;
  B.SY = y1;
  B.SH = y2 - y1;
}

// Starting place for the cursor, taken from the fitted window and not the saved one, so that it
// falls in the middle of what is on the screen.
void centro(float& x, float& y) {
  const Biella& B = BIELLA;
  x = B.RX + B.RW / 2;
  y = B.RY + B.RH / 2;
}

struct File {
  int unita;
  const char* nome;
  std::string_view status;
  const char* messaggio;  // the name the message gives the file
};

// Each unit is tested before closing, so this also serves after a partial opening, when the later
// files of the list were never opened.
void chiudi() {
  CLOSINP();
  for (int u : {U_XY, U_SVA, U_SVN, U_MOTO, U_PUNTO, U_BASE})
    if (ISOPEN_U(u)) JCLOSE(u, TAG);
}

// Step 3: the six files, each rewound; a failure is shown and closes what is open.
bool apri() {
  const Biella& B = BIELLA;
  const std::string pb = B.NOMEPB.str(), pbas = B.NOMEPBAS.str();
  // A null name means a name held in a global, looked up in the loop below; the last branch there
  // is reached by U_MOTO alone.
  const File files[] = {{U_XY, nullptr, "OLD", "XY.DAT"},        {U_SVA, nullptr, "OLD", "SOLVA.DAT"},
                        {U_SVN, nullptr, "UNKNOWN", "SOLVAN.DAT"}, {U_MOTO, nullptr, "UNKNOWN", "VA.DAT"},
                        {U_PUNTO, pb.c_str(), "UNKNOWN", "VA.DAT"}, {U_BASE, pbas.c_str(), "UNKNOWN", "VA.DAT"}};
  for (const File& f : files) {
    std::string nome = f.nome != nullptr ? std::string(f.nome)
                       : f.unita == U_XY  ? NOMEXY.str()
                       : f.unita == U_SVA ? NOMESVA.str()
                       : f.unita == U_SVN ? NOMESVN.str()
                                          : NOMEVA.str();
    int ierr = 0;
    JOPEN(f.unita, nome, "SEQUENTIAL ", "UNFORMATTED", f.status, ierr, TAG);
    if (ierr != 0) {
      ERRORE(std::string(" ERRORE NELL\"APERTURA DI \"") + f.messaggio + "\"" + '\0');
      chiudi();
      return false;
    }
    fio::rewind(f.unita);
  }
  return true;
}

std::string testo_menu() {
  const char* righe[] = {"B: Definisce il punto Base",
                         "C: Toglie il punto Base",
                         "D: Cambia la direzione",
                         "I: Inserisce un Nodo",
                         "N: Cambia la biella",
                         " ",
                         "?: Richiesta posizione di un Punto",
                         "K: Distanza tra 2 punti",
                         "A: Angolo tra 3 punti",
                         " ",
                         "P: Plotta il grafico",
                         " ",
                         "H: Help",
                         "Z: Zoom schema cinematico",
                         "T: Traiettorie",
                         "G: Gestore"};
  return TESTO_MENU(righe);
}

// Steps 5-10: the link under the cursor. 1 chosen, 0 Escape, -1 no vector for it.
int scegli_biella() {
  Biella& B = BIELLA;
  const int L = DATAB.LIVELLO;
  for (;;) {
    float x, y;
    centro(x, y);
    char k = 0;
    VCURSR(1, z("INDICA LA BIELLA "), x, y, k);
    if (k == 27) return 0;
    Mondo w;
    SEEDW(w.x1, w.x2, w.y1, w.y2);
    int f = 0, manca = 1;
    CEAP1(x, y, f, manca, w);
    // Node 1 is refused along with a failed pick: a link is named by its end node, and the code
    // below looks at node f - 1.
    if (manca != 0 || f < 2) {
      ERRORE(z(" ASTA NON RICONOSCIUTA "));
      continue;
    }
    if (DATAB.KOD(f, L) == 8) continue;
    // For code 9 the link is taken from the ELEM entry of the preceding node, so the result has to
    // be checked again before use.
    if (DATAB.KOD(f, L) == 9) f = DATAB.ELEM(f - 1, L);
    if (!NODO_VALIDO(f) || f < 2) continue;
    B.F = f;
    B.B = IFIRST(f);
    B.TETA0 = DATAN2G(double(DATAB.YM(B.F, L)) - double(DATAB.YM(B.B, L)),
                      double(DATAB.XM(B.F, L)) - double(DATAB.XM(B.B, L)));
    // Brings the angle into 0 to 2 pi: a link pointing straight down gives -1.571, which becomes
    // 4.712.
    if (B.TETA0 < 0) B.TETA0 += double(6.2831855f);
    // Vectors join the heads of coincident chains, so both ends are reduced to their heads before
    // the search, and either orientation of the vector matches.
    const int mb = MINORE(B.B), mf = MINORE(B.F);
    B.V = 0;
    for (int v = 1; v <= DATAC.NUMVET && B.V == 0; ++v) {
      const int a = DATAC.MATEST(1, v), b = DATAC.MATEST(2, v);
      if ((a == mb && b == mf) || (a == mf && b == mb)) B.V = v;
    }
    if (B.V == 0) return -1;
    const int d = DATAC.INDDIP(B.V);
    // A dependent vector hands over to the one it depends on: if vector 7 has INDDIP = 4, V
    // becomes 4, provided KODE(7) is not 7 and NVINP(1, 4) is positive.
    if (d > 0 && DATAC.KODE(B.V) != 7 && DATAC.NVINP(1, d) > 0) B.V = d;
    return 1;
  }
}

// Steps 17-22: the point as a new node of the link.
void inserisci() {
  const Biella& B = BIELLA;
  const int L = DATAB.LIVELLO;
  // The caller must have checked that fewer than 300 nodes exist, as the new one is written
  // straight after the last.
  const int n = DATAB.NNODI(L) + 1;
  DATAB.NNODI(L) = n;
  DATAB.XM(n, L) = B.PX;
  DATAB.YM(n, L) = B.PY;
  DATAB.KOD(n, L) = KOD_NODO;
  DATAB.ELEM(n, L) = B.F;
  DATAB.PUMEC(n, L) = 0;
  DATAB.PUUG(n, L) = 0;
  DATAB.IPEN(n, L) = 0;
  // The results were computed without this node, so they stop being valid even if the insertion is
  // undone below.
  CINEMATICA_OK = false;
  bool ok = true;
  EQUAUT(ok);
  if (!ok) {
    DATAB.KOD(n, L) = 0;
    DATAB.NNODI(L) = n - 1;
    // EQUAUT runs again on the restored node count, so that what it derives matches the mechanism
    // without the rejected node.
    EQUAUT(ok);
  }
}

// Steps 23-28.
void analizza(float x, float y) {
  Biella& B = BIELLA;
  const int L = DATAB.LIVELLO;
  // The order matters: the point is stored, the scheme window is put in force for the marks and
  // trajectory, and the analysis fills the point file before the diagrams read it.
  B.PX = x;
  B.PY = y;
  schema_biella();
  const float r = DIM_SIMBOLO / 1.5f;
  INK(1);
  CERCHI(x, y, r, 0, 6.2831855f, 10);
  INK(7);
  DASHA((DATAB.XM(B.B, L) + DATAB.XM(B.F, L)) / 2, (DATAB.YM(B.B, L) + DATAB.YM(B.F, L)) / 2);
  ANALISI_PUNTO(x, y);
  DIAGRAMMI_BIELLA();
  fio::rewind(U_PUNTO);
  B.ANALIZZATO = true;
}

// Key B: the current point's file and extremes become the base point's.
void punto_base() {
  Biella& B = BIELLA;
  fio::rewind(U_BASE);
  fio::rewind(U_PUNTO);
  // One record of the point file, nine reals; the copy stops at the first read that does not
  // return 0.
  float r[9];
  while (fio::read_record_into(U_PUNTO, r, sizeof r) == 0) fio::write_record(U_BASE, r, sizeof r);
  fio::endfile(U_BASE);
  fio::rewind(U_BASE);
  fio::rewind(U_PUNTO);
  B.BX = B.PX;
  B.BY = B.PY;
  // The extremes go with the records, since the next analysis replaces EST.
  B.ESTB = B.EST;
  B.BASE = true;
}

// Key Z: the scheme again, its new window, the base point's mark and the point again.
void zoom() {
  Biella& B = BIELLA;
  const int L = DATAB.LIVELLO;
  schema_biella();
  NUMNOD(true);
  if (!B.ANALIZZATO) return;
  finestra_schema();
  if (B.BASE) {
    // Called again because finestra_schema has just changed the saved window, and the base point's
    // mark must be drawn in the new one.
    schema_biella();
    INK(1);
    CERCHI(B.BX, B.BY, DIM_SIMBOLO / 2, 0, 6.2831855f, 10);
    INK(7);
    DASHA((DATAB.XM(B.B, L) + DATAB.XM(B.F, L)) / 2, (DATAB.YM(B.B, L) + DATAB.YM(B.F, L)) / 2);
  }
  analizza(B.PX, B.PY);
}

}  // namespace

// The R fields are reloaded from the S fields at each call because RWINDO widens what it is given
// to the viewport's shape; passing the saved window itself would let the widening build up.
void schema_biella() {
  Biella& B = BIELLA;
  SWINDO(0, 1, 0.35f, 0.65f);
  B.RX = B.SX;
  B.RW = B.SW;
  B.RY = B.SY;
  B.RH = B.SH;
  RWINDO(B.RX, B.RW, B.RY, B.RH);
}

void BIELLAP(bool& BACK) {
  Biella& B = BIELLA;
  // 1-2.
  B.NOMEPB = SCRATCH_NAME(SCR_PBIE);
  B.NOMEPBAS = SCRATCH_NAME(SCR_PBAS);
  const std::string menu = testo_menu();
  finestra_schema();
  B.ESTB = Estremi{};
  B.TQ = 0;
  SKVETT();
  // 29. Leaving.
  auto esci = [&] {
    chiudi();
    SWINDO(0, 1, 0, 1);
    // Copies again, so that fitting to the full screen leaves the saved scheme window alone.
    float a = B.SX, b = B.SW, c = B.SY, d = B.SH;
    RWINDO(a, b, c, d);
    // The scheme is redrawn just for a return to the trajectories; BACK must therefore have its
    // final value before this runs.
    if (!BACK) NUMNOD(false);
  };
  for (;;) {
    // 3-4. A file that cannot be opened ends the command, back to the trajectories.
    BACK = false;
    if (!apri()) return esci();
    OPENINP();
    NEWPAG();
    INK(3);
    SWINDO(0, 0.5f, 0, 0.345f);
    RIQUADROS();
    SWINDO(0.5f, 0.5f, 0, 0.345f);
    RIQUADROS();
    schema_biella();
    NUMNOD(false);
    B.DIRG = 0;
    B.DIRR = 0;
    B.BASE = false;
    // 5-10.
    const int scelta = scegli_biella();
    BACK = false;
    if (scelta == 0) return esci();
    if (scelta < 0) {
      chiudi();
      // No vector matches the link: the files are closed and the outer loop opens them afresh and
      // asks for another link.
      continue;
    }
    // 11. A read failure of the results ends the command.
    fio::rewind(U_XY);
    if (!MOTO_BIELLA()) return esci();
    // The motion file is ended and rewound here, ready to be read from its first step by the point
    // analyses.
    fio::endfile(U_MOTO);
    fio::rewind(U_MOTO);
    B.ANALIZZATO = false;
    B.DIRR = 0;
    // 12. The command loop.
    bool nuova = false;
    while (!nuova) {
      schema_biella();
      MENUCOM(z("Comandi Biella"), menu);
      float x, y;
      centro(x, y);
      char k = 0;
      VCURSR(1, z("INDICA IL PUNTO "), x, y, k);
      MENUCOM_OFF();
      switch (k) {
        case 'G':
        case 'T':
          BACK = k == 'G';
          return esci();
        case 'N':
          // The files are closed because the outer loop reopens all six for the new link.
          chiudi();
          nuova = true;
          break;
        case 'P':
          PBIELLAP(U_PUNTO, U_BASE, B.B, B.F, B.PX, B.PY, B.BX, B.BY, B.BASE, B.EST.RMIN, B.EST.RMAX, B.EST.S,
                   B.EST.V, B.EST.A, B.DIRG);
          break;
        case 'B':
          if (B.ANALIZZATO) punto_base();
          break;
        case 'C':
          B.BASE = false;
          break;
        case 'D': {
          // Edited in a copy, so that cancelling the question leaves the direction as it was.
          float g = B.DIRG;
          bool annullato = false;
          ASKREAL(0, 0, " DIREZIONE SU CUI PROIETTARE  ", "gradi", g, 0, 0, annullato);
          if (annullato) break;
          B.DIRG = g;
          B.DIRR = double(g) / 180 * 3.1415927;
          if (B.ANALIZZATO) {
            // The base point's S, V and A were projected on the old direction and no longer
            // compare; the flag is cleared before the diagrams are drawn again.
            B.BASE = false;
            analizza(B.PX, B.PY);
          }
          break;
        }
        case 'I':
          if (!B.ANALIZZATO) break;
          if (DATAB.NNODI(DATAB.LIVELLO) >= 300) {
            ERRORE(z("ERRORE -> TROPPI NODI "));
            break;
          }
          // Set before leaving so that the closing step skips the redraw and control goes to the
          // main loop, the results being no longer valid.
          BACK = true;
          inserisci();
          return esci();
        case 'Z':
          zoom();
          break;
        case 'K':
          DISTANZA_BIELLA();
          break;
        case 'A':
          ANGOLO_BIELLA();
          break;
        case '?':
          RICHIESTA_BIELLA();
          break;
        case 'H':
          MESSAG_HELP(z("- Comandi Modulo Biella -"), " Tasti Abilitati:\n" + menu);
          break;
        default:
          // Any other key takes the cursor's position as a new point to analyse.
          analizza(x, y);
          break;
      }
    }
  }
}
