/*
 * Runs the interactive command that shows diagrams of items picked on the scheme. OUTPUT1 nests
 * three loops: the outer one opens the result files, the middle one draws the scheme band, and the
 * inner one serves keys until a pick, a zoom or a new analysis ends it. SCELTA_V then identifies
 * the item and SERIE_V builds and shows its diagram. The world window, the zoom request, the pick
 * mode and the icon places are shared through VSTATO, so the window must be saved there before
 * anything is drawn from it.
 */
#include "diagrams/output1.h"

#include <string>

#include "app/cursor.h"
#include "app/fileio.h"
#include "app/menu.h"
#include "app/ridisegno.h"
#include "app/messages.h"
#include "app/scratch.h"
#include "app/state.h"
#include "diagrams/rifrel.h"
#include "diagrams/stepreader.h"
#include "graphics/flags.h"
#include "graphics/primitives.h"
#include "graphics/scheme.h"
#include "graphics/symbols.h"
#include "kinematics/speed.h"
#include "kinematics/unknowns.h"
#include "lawedit/analysisstep.h"
#include "laws/cooinp.h"
#include "laws/lawunits.h"
#include "laws/leginp.h"
#include "model/datab.h"
#include "platform/units.h"

namespace {

constexpr std::string_view TAG = "File: Output / [S]: Output1()";
constexpr std::string_view TAG_RIANALISI = "File: Output/[S]:Output1()";

// One text serves both the menu and the help box, so the two cannot differ.
std::string testo_comandi() {
  const char* righe[] = {"A: Rif. Assoluto (Elimina Rif. Rel.) ",
                         "R: Definisce Riferimento Relativo ",
                         "F: Disegna/Grafica movimento  Rel./Abs [On/Off]",
                         "X: Modifica il passo di analisi",
                         "Y: Modifica il numero dei passi di analisi",
                         " ",
                         "H: Help",
                         "Z: Zoom ",
                         "G: Gestore"};
  return TESTO_MENU(righe);
}

// Turns the two limits on each axis into an origin and an extent, the form RWINDO takes.
void salva_finestra() {
  float x1, x2, y1, y2;
  SEEDW(x1, x2, y1, y2);
  VSTATO.WX0 = x1;
  VSTATO.WDX = x2 - x1;
  VSTATO.WY0 = y1;
  VSTATO.WDY = y2 - y1;
}

void finestra_piena() {
  SWINDO(0, 1, 0, 1);
  // RWINDO gets copies, so the saved window in VSTATO stays as it was.
  float x0 = VSTATO.WX0, dx = VSTATO.WDX, y0 = VSTATO.WY0, dy = VSTATO.WDY;
  RWINDO(x0, dx, y0, dy);
}

// 3. The scheme in the top band (zoomed first when asked); 4. the law icons: a hexagon
// of the symbol size around each driver's marker, placed there anew unless PIAZZA is
// false (a redraw: where they were placed last).
void banda_schema(bool zoom, bool piazza = true) {
  SWINDO(0, 1, 0.6f, 0.4f);
  float x0 = VSTATO.WX0, dx = VSTATO.WDX, y0 = VSTATO.WY0, dy = VSTATO.WDY;
  RWINDO(x0, dx, y0, dy);
  NUMNOD(zoom);
  const int L = DATAB.LIVELLO;
  // XC and YC have 40 places, so NINP(L) must not exceed 40.
  for (int i = 1; i <= LEGINP.NINP(L); ++i) {
    if (piazza) COOINP(i, VSTATO.XC(i), VSTATO.YC(i), DIM_SIMBOLO);
    CERCHI(VSTATO.XC(i), VSTATO.YC(i), DIM_SIMBOLO, 0.0f, 6.2831855f, 6);
  }
}

bool apri(int U, const FText<15>& nome, std::string_view status) {
  int ierr = 0;
  JOPEN(U, nome.view(), "SEQUENTIAL ", "UNFORMATTED ", status, ierr, TAG);
  if (ierr != 0) return false;
  fio::rewind(U);
  return true;
}

}  // namespace

// The first two files must already exist, while the last two may be created. A failure returns at
// once with the earlier files still open; OUTPUT1 then leaves the closing to PERCORSO_ERRORE_V.
bool APRI_RISULTATI_V() {
  if (!apri(U_XY, NOMEXY, "OLD")) {
    ERRORE_APERTURA(NOMEXY.str());
    return false;
  }
  if (!apri(U_SVA, NOMESVA, "OLD")) {
    ERRORE_APERTURA(NOMESVA.str());
    return false;
  }
  if (!apri(U_SVN, NOMESVN, "UNKNOWN")) {
    ERRORE_APERTURA(NOMESVN.str());
    return false;
  }
  OPENINP();
  if (!apri(U_SVG, NOMESVG, "UNKNOWN")) {
    ERRORE_APERTURA(NOMESVG.str());
    return false;
  }
  return true;
}

void CHIUDI_RISULTATI_V(std::string_view T) {
  JCLOSE(U_XY, T);
  CLOSINP();
  JCLOSE(U_SVA, T);
  JCLOSE(U_SVN, T);
  JCLOSE(U_SVG, T);
}

void PERCORSO_ERRORE_V() {
  PAPER(0);
  // These two units are not among those of APRI_RISULTATI_V and may be closed at this point, hence
  // the test.
  if (ISOPEN_U(U_VA)) JCLOSE(U_VA, TAG);
  if (ISOPEN_U(U_TMP)) JCLOSE(U_TMP, TAG);
  CHIUDI_RISULTATI_V(TAG);
  // With the scratch files gone the results are no longer there: the next result
  // command must run the analysis again.
  CANCELLA_SCRATCH();
  CINEMATICA_OK = false;
  CINETOSTATICA_OK = false;
  finestra_piena();
}

void OUTPUT1(std::string_view CAPTION) {
  // 1. Caption, command text, saved window, clear screen, unknown numbers.
  SETTITOLO(CAPTION);
  const std::string comandi = testo_comandi();
  salva_finestra();
  VSTATO.ZOOM = false;
  VSTATO.ASSOLUTO = false;
  NEWPAG();
  SKVETT();
  VSTATO.ANG0 = VSTATO.ANGPREC = VSTATO.S0 = 0;
  VSTATO.GIRI = 0;
  // A change of the frame's size shows the scheme band and its frame mark anew.
  RidisegnoComando ridisegno([] {
    banda_schema(false, false);
    SHOWRIFREL(1);
  });

  for (;;) {
    // 2. Result files, opened and rewound for every series.
    if (!APRI_RISULTATI_V()) {
      PERCORSO_ERRORE_V();
      return;
    }
    // 3.-4. Scheme in the top band, with the law icons.
    for (;;) {
      const bool zoom = VSTATO.ZOOM;
      banda_schema(zoom);
      if (zoom) {
        // The request is served once. The window is saved again so that later redraws keep the
        // zoomed view.
        VSTATO.ZOOM = false;
        salva_finestra();
      }
      bool ridisegna = false;
      bool serie = false;
      int kind = SCELTA_NESSUNA, nodo = 0;
      bool riapri = false;
      // 5. Frame mark; 6. menu point.
      bool segna = true;
      while (!ridisegna && !serie && !riapri) {
        if (segna) SHOWRIFREL(1);
        segna = true;
        MENUCOM("Comandi Visualizza", comandi);
        // The cursor starts at the centre of the window: origin 10 and extent 4 give 12.
        float x = VSTATO.WX0 + VSTATO.WDX / 2, y = VSTATO.WY0 + VSTATO.WDY / 2;
        char c = 0;
        VCURSR(1, "V > INDICA NODO/ASTA/LEGGE", x, y, c);
        // A pick interrupted by a redraw is dropped and asked for again.
        while (GET_RIDIS()) {
          RIDISEGNA();
          VCURSR(1, "V > INDICA NODO/ASTA/LEGGE", x, y, c);
        }
        MENUCOM_OFF();
        // Where char is signed, code 129 is stored as -127 and would never match the test below
        // without this cast.
        int key = static_cast<unsigned char>(c);
        // 7. The key.
        bool pick = false;
        // The right button picks in absolute mode; any key without a meaning of its own picks with
        // ASSOLUTO false.
        if (key == 129) {
          VSTATO.ASSOLUTO = true;
          pick = true;
        } else if (key == 'G' || key == 27) {
          CHIUDI_RISULTATI_V(TAG);
          finestra_piena();
          return;
        } else if (key == 'F') {
          SHOWRIFREL(0);
          SWITCHDISFLAG();
        } else if (key == 'A') {
          SHOWRIFREL(0);
          RESETVARRIFREL();
        } else if (key == 'R') {
          SHOWRIFREL(0);
          CHOSE_RIFERIMENTO();
        } else if (key == 'H') {
          MESSAG_HELP("- Comandi Visualizza -", "Tasti Abilitati:\n" + comandi);
          segna = false;
        } else if (key == 'X' || key == 'Y') {
          int st = 1;
          if (key == 'X')
            INPUTPASSOANALISI(st);
          else
            INPUTNUMPASSIANALISI(st);
          // The input was given up: the results are still valid and the files open, so only the
          // menu is shown again.
          if (st == 1) {
            segna = false;
            continue;
          }
          // The flag falls before the analysis starts and rises again only after a run that was
          // not declined and returned 0.
          CINEMATICA_OK = false;
          CHIUDI_RISULTATI_V(TAG_RIANALISI);
          int result = -1;
          bool declined = false, esc = true;
          float toll = LEGINP.NR_TOLL;
          int maxit = LEGINP.NR_MAXIT;
          SPEED(result, toll, maxit, declined, esc);
          if (!declined && result == 0) CINEMATICA_OK = true;
          // The files were closed for the analysis, so they are opened again whatever its outcome.
          riapri = true;
        } else if (key == 'Z') {
          VSTATO.ZOOM = true;
          ridisegna = true;
        } else {
          VSTATO.ASSOLUTO = false;
          pick = true;
        }
        if (pick) {
          kind = SCELTA_V(x, y, key, nodo);
          // A refused pick goes back to the menu with the scheme untouched.
          if (kind == SCELTA_NESSUNA) {
            segna = false;
            continue;
          }
          serie = true;
        }
      }
      // break reaches the outer loop, which opens the files again; continue only redraws the band,
      // with the files still open.
      if (riapri) break;  // back to step 2
      if (ridisegna) continue;
      // The series and the diagram.
      bool leave = false;
      const int st = SERIE_V(kind, nodo, CAPTION, leave);
      // The error path has already closed the files and restored the window, so nothing is left to
      // do here.
      if (st == SERIE_ERRORE) return;
      if (st == SERIE_GUIDA_NULLA) {
        finestra_piena();
        return;
      }
      if (leave) {
        finestra_piena();
        return;
      }
      // The saved window comes back before the next round draws the scheme.
      VWINDO(VSTATO.WX0, VSTATO.WDX, VSTATO.WY0, VSTATO.WDY);
      break;  // back to step 2
    }
  }
}
