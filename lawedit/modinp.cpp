#include "lawedit/modinp.h"

#include <filesystem>
#include <string>

#include "app/fileio.h"
#include "app/menu.h"
#include "app/messages.h"
#include "app/ridisegno.h"
#include "app/scratch.h"
#include "app/state.h"
#include "cams/prof.h"
#include "diagrams/datiscelta.h"
#include "files/archlist.h"
#include "graphics/flags.h"
#include "graphics/primitives.h"
#include "graphics/scheme.h"
#include "lawedit/analysisstep.h"
#include "lawedit/disple.h"
#include "lawedit/isrotante.h"
#include "lawedit/lawservices.h"
#include "lawedit/mainle1.h"
#include "lawedit/modtrat.h"
#include "lawedit/posleg.h"
#include "lawedit/swapfile.h"
#include "laws/allpos.h"
#include "laws/defleg.h"
#include "laws/ldmfile.h"
#include "laws/leginp.h"
#include "model/accessors.h"
#include "model/datab.h"
#include "outputs/viewer.h"
#include "platform/ftext.h"

namespace {

constexpr std::string_view TAG = "File: Legge / [S]: Modinp()";

const char* const RIGHE_HELP[] = {
    "TASTI ABILITATI POSIZIONANDO IL CURSORE",
    "IN CORRISPONDENZA DI UNA LEGGE DI MOTO:",
    "L: Modifica la legge di moto",
    "M: Modifica la legge di tipo \"ciclo generico\"",
    "C: COPIA LA LEGGE DI MOTO",
    "N: NUOVA VISUALIZZAZIONE/MODIFICA ",
    "V: VISUALIZZA UNA LEGGE DI MOTO",
    "P: PROFILA LA CAMMA  ",
    "R: Legge da file una L.d.M. di tipo generico",
    "W: Salva su file una L.d.M. di tipo generico",
    "E: Elenca i files  *.ldm",
    "S: Scala la L.d.M. di tipo letta da file",
    " ",
    "ALTRI TASTI ABILITATI:",
    "Z: Zoom",
    "H: Help e Altri Comandi ammessi",
    "G: Gestore",
};
const char* const RIGHE_MENU[] = {"Z: Zoom", "H: Help e Altri Comandi ammessi", "G: Gestore"};

struct Finestra {
  float x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  void salva() { SEEDW(x1, x2, y1, y2); }
  void rimetti() const { VWINDO(x1, x2 - x1, y1, y2 - y1); }
};

std::string z(std::string_view s) { return std::string(s) + '\0'; }

// End time of driver i's law: its cycles, or one cycle when they repeat without end.
float fine_legge(int i, int L) {
  const int n = LEGINP.NCICLI(i, L);
  return LEGINP.TINIZ(i, L) + float(n > 0 ? n : 1) * LEGINP.TCICLO(i, L);
}

// Views V and N of driver i's law over its own time.
void vista(int i, int L, char key) {
  // The view leaves the analysis time and the law's end as they were, so the next
  // analysis is not cut to the viewed law.
  const float tmax = LEGINP.TMAX(L), tfine = LEGINP.TFINE(i, L);
  LEGINP.TFINE(i, L) = fine_legge(i, L);
  LEGINP.TMAX(L) = LEGINP.TFINE(i, L);
  ALLPOS(false, i);
  const int u = UNITINP.NUNIT(i);
  if (key == 'V') {
    float t1 = LEGINP.TMAX(L);
    DISPLE(0, t1, UNITINP.SPOMAX(i), UNITINP.VELMAX(i), UNITINP.ACCMAX(i), i, u);
  } else {
    FText<20> nome;
    SETSWAPFILE(i, nome.span());
    WRITEANDCALL_PROGRAM(u, nome.str(), 1);
  }
  JCLOSE(u, TAG);
  LEGINP.TMAX(L) = tmax;
  LEGINP.TFINE(i, L) = tfine;
}

// Key P: a cam from driver i's law. Returns false when the command is to end.
bool camma(int i, int L, std::string_view title, bool& servita) {
  servita = false;
  if (LEGINP.TCICLO(i, L) < 1.0e-5f) return true;
  LEGINP.TFINE(i, L) = fine_legge(i, L);
  const float tmax = LEGINP.TMAX(L);
  LEGINP.TMAX(L) = LEGINP.TFINE(i, L);
  int r = 0;
  INPUTPASSOANALISI(r);
  if (r == 1) {
    LEGINP.TMAX(L) = tmax;
    return true;
  }
  INPUTNUMPASSIANALISI(r);
  if (r == 1) {
    LEGINP.TMAX(L) = tmax;
    return true;
  }
  servita = true;
  CINEMATICA_OK = false;
  ALLPOS(false, i);
  // The law is the subject of the cam, as of a result diagram.
  DATISCELTA.FLAGREL = DATISCELTA.FLAGPATT = DATISCELTA.FLAGASTA = LOGICO(false);
  DATISCELTA.FLAGLEGGE = LOGICO(true);
  DATISCELTA.NMOV = i;
  int n1 = 0, n2 = 0;
  GETNODI_LEGGE(i, n1, n2);
  int esito = 1;
  PROF(ISROTANTE(i), n1, n2, LEGINP.TFINE(i, L), UNITINP.NUNIT(i), esito);
  SETTITOLO(z(title));
  JCLOSE(UNITINP.NUNIT(i), TAG);
  return esito == 1;
}

// Base-cycle editing of driver i; true when it drew over the scheme.
bool ciclo_base(int i) {
  const int u = GETUNIT();
  int ierr = 0;
  JOPEN(u, NOMETMP.str(), "SEQUENTIAL", "UNFORMATTED", "UNKNOWN", ierr, TAG);
  bool ridisegna = false;
  MAINLE1(i, u, ridisegna);
  JCLOSE(u, TAG);
  return ridisegna;
}

void fine_comando(int L) {
  const int n = LEGINP.NINP(L);
  PASSOMOD(L) = LEGINP.TCICLO(1, L);
  for (int i = 1; i <= n; ++i) {
    LEGINP.TFINE(i, L) = fine_legge(i, L);
    if (i == 1 || LEGINP.TFINE(i, L) > LEGINP.TMAX(L)) LEGINP.TMAX(L) = LEGINP.TFINE(i, L);
    if (LEGINP.TCICLO(i, L) > 0 && LEGINP.TCICLO(i, L) < PASSOMOD(L)) PASSOMOD(L) = LEGINP.TCICLO(i, L);
    const int u = UNITINP.NUNIT(i);
    if (u >= 1 && ISOPEN_U(u)) JCLOSE(u, TAG);
    const std::string f = UNITINP.NOMEFILE(i).str();
    if (!f.empty() && !CINEMATICA_OK) CANCELLA_FILE_SCRATCH(f);
  }
  PASSOMOD(L) = PASSOMOD(L) / 200.0f;
  if (LEGINP.PASSO(L) > PASSOMOD(L)) LEGINP.PASSO(L) = PASSOMOD(L);
  SETPASSO_PATCH();
  for (int i = 1; i <= n; ++i) {
    if (LEGINP.TCICLO(i, L) < 1.0e-6f) LEGINP.TCICLO(i, L) = LEGINP.PASSO(L);
    if (LEGINP.NCICLI(i, L) < 0) LEGINP.TFINE(i, L) = LEGINP.TMAX(L);
  }
}

}  // namespace

void MODINP(std::string_view TITLE) {
  const int L = DATAB.LIVELLO;
  const std::string help = TESTO_MENU(RIGHE_HELP);
  const std::string menu = TESTO_MENU(RIGHE_MENU);
  SETTITOLO(z(TITLE));
  Finestra w;
  w.salva();
  bool cambiata = false;
  bool primo = true;
  bool marca = true;  // the name under the scheme, as the command found it
  // A change of the frame's size shows the scheme in the command's window with the law
  // icons; the mechanism's name stays under it until the loop head draws the scheme.
  RidisegnoComando ridisegno([&] {
    w.rimetti();
    NUMNOD(false);
    if (marca) MARCA();
    Posleg icone;
    ICONE_LEGGI(icone);
  });
  for (;;) {
    // Loop head: the scheme again, in the command's window.
    if (!primo) {
      w.rimetti();
      NUMNOD(false);
      marca = false;
    }
    primo = false;
    bool testa = false;
    while (!testa) {
      MENUCOM(z("Comandi Legge"), menu);
      int i = 0;
      char k = ' ';
      POSLEG(z("LEGGE DI MOTO DA modificare (H=Help)>"), i, k);
      MENUCOM_OFF();
      bool fine = false;
      if (k == 'G' || k == 27) {
        fine = true;
      } else if (k == 'H') {
        MESSAG_HELP(z("- Comandi modulo Legge -"), help);
      } else if (k == 'E') {
        ELENCA_FIL(z("File *.ldm presenti su disco\n\n"), " ", ".ldm");
      } else if (k == 'Z') {
        NUMNOD(true);
        w.salva();
        testa = true;
      } else if (i == 0) {
        // Keys that need a law do nothing off the icons.
      } else if (k == 'W') {
        OPEN_WRITEFILELDM(i);
      } else if (k == 'R') {
        OPEN_READFILELDM(i);
        CINEMATICA_OK = false;
        cambiata = true;
        fine = true;
      } else if (k == 'S') {
        SCALA_LEGGE(i);
        CINEMATICA_OK = false;
        cambiata = true;
      } else if (k == 'C') {
        int j = 0;
        char k2 = ' ';
        POSLEG(z("LEGGE DI MOTO SU CUI COPIARE >"), j, k2);
        if (j > 0 && j != i) {
          DUPLEG(i, j);
          CINEMATICA_OK = false;
          cambiata = true;
        }
      } else if (k == 'M') {
        MOD_TRAT(i, LEGINP.ISOTTP(i, L));
        CINEMATICA_OK = false;
        cambiata = true;
        testa = true;
      } else if (k == 'V' || k == 'N') {
        vista(i, L, k);
        testa = true;
      } else if (k == 'P') {
        bool servita = false;
        const bool resta = camma(i, L, TITLE, servita);
        if (servita) {
          w.rimetti();
          NUMNOD(false);
          if (resta)
            testa = true;
          else
            fine = true;
        }
      } else {
        const bool ridisegna = ciclo_base(i);
        cambiata = true;
        if (ridisegna) testa = true;
      }
      if (fine) {
        if (cambiata) fine_comando(L);
        w.rimetti();
        NUMNOD(false);
        w.rimetti();
        return;
      }
    }
  }
}
