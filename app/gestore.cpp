#include "app/gestore.h"

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>
#include <string_view>

#include "app/comandod.h"
#include "app/fileio.h"
#include "app/keys.h"
#include "app/menu.h"
#include "app/messages.h"
#include "app/scratch.h"
#include "app/scratchnames.h"
#include "app/shell.h"
#include "app/state.h"
#include "app/ui_standins.h"
#include "diagrams/angolo.h"
#include "diagrams/output1.h"
#include "diagrams/output2.h"
#include "diagrams/plot0d.h"
#include "diagrams/rifrel.h"
#include "dynamics/dinamica.h"
#include "files/archivio.h"
#include "files/asksalva.h"
#include "files/vrlwrite.h"
#include "forces/barycentre.h"
#include "forces/datiforze.h"
#include "forces/inerz.h"
#include "forces/inerzia.h"
#include "forces/intrf.h"
#include "forces/masse.h"
#include "gears/gearfile.h"
#include "gears/gears.h"
#include "graphics/bitmaps.h"
#include "graphics/flags.h"
#include "graphics/primitives.h"
#include "graphics/scheme.h"
#include "graphics/simula.h"
#include "graphics/zoom.h"
#include "guides/guide.h"
#include "guides/guidefile.h"
#include "kinematics/paramnr.h"
#include "kinematics/speed.h"
#include "kinetostatics/cineto.h"
#include "kinetostatics/fout.h"
#include "kinetostatics/ricerca.h"
#include "kinetostatics/tabelle.h"
#include "lawedit/modinp.h"
#include "lawedit/plot3d.h"
#include "laws/leginp.h"
#include "model/datab.h"
#include "model/datac.h"
#include "modify/modme.h"
#include "outputs/output.h"
#include "outputs/dxf/dxf.h"
#include "platform/os.h"
#include "platform/runtime.h"

namespace {

using namespace std::string_literals;

const char* const RIGHE_GESTORE[] = {
    "A: Archivio Dei Meccanismi",
    "S: Simula il movimento",
    "O: Output (stampa/plotta lo schema cin.)",
    "M: Modifica il Meccanismo",
    " ",
    "B: Modifica i default dell'analisi cinematica",
    "X: Modifica il passo d'analisi (obsoleto -> 'B')",
    "Y: Modifica il numero dei passi d'analisi (obsoleto)",
    "D: Digitalizza Nuovo Meccanismo",
    " ",
    "L: Assegna/Modifica le Leggi di Moto",
    "F: Fasatura Leggi di Moto",
    " ",
    "V: Diagrammi Spostamento, Velocita', Accelerazione",
    "T: Disegno Delle Traiettorie",
    "U: Angolo di Trasmissione",
    "R: Moti Relativi",
    " ",
    "C: Esegue l'analisi Cinetostatica",
    "K: Visualizza i risultati della Cinetostatica",
    "P: Masse, Baricentri, Momenti d'Inerzia",
    "Q: Introduce Forze e Coppie",
    " ",
    "@: Esce temporaneante al S.O.",
    "Z: Zoom",
    "E: End (fine lavoro)",
};
const char* const RIGHE_RIDOTTO[] = {
    "A: Archivio dei Meccanismi", "D: Digitalizza Nuovo Meccanismo", " ", "@: Esce temporaneante al S.O.",
    "E: End (fine lavoro)",
};

template <std::size_t N>
std::string unite(const char* const (&righe)[N]) {
  std::string t;
  for (std::size_t i = 0; i < N; ++i) {
    if (i > 0) t += '\n';
    t += righe[i];
  }
  return t + '\0';
}

// The menu texts up to their NUL.
std::string testo(const FText<1000>& m) {
  std::string_view v = m.view();
  return std::string(v.substr(0, v.find('\0')));
}

std::string con_nul(std::string_view s) { return std::string(s) + '\0'; }

bool tra(char c, std::string_view set) { return set.find(c) != std::string_view::npos; }

void help(const FText<1000>& menu) {
  MESSAG_HELP(con_nul("- Comandi Modulo Gestore -"), " Tasti Abilitati:\n" + testo(menu) + '\0');
}

void backup() { SALVA_FILE_VRL(NOME_BACKUP); }

// The level's links, and its default masses while the user has not given any. Every
// command that moves nodes (the modification, the position a simulation takes, a new
// digitizing) comes back here before the next command: the centres are held by the
// rule of a read, so that the analysis sees the centres a save and reload give.
void dati_masse() {
  const int L = DATAB.LIVELLO;
  CIN_RICERCA();
  if (!MASSE.INERZIA(L)) {
    DEF_IN();
    INITBAR();
    DATIFORZE.TOTFORZE(L) = 0;
  }
  TIENI_BARICENTRI();
}

// The automatic kinematic analysis before a result command. False when the command
// is dropped (no positions file, or an analysis that gave no valid results); the key
// may become B (stopped with Escape) or M (drivers wrongly assigned).
bool analisi_automatica(char& c) {
  // A model that failed to build is not analysed: the analysis would run on a partial
  // model. The user gets the model's message instead.
  if (!MODELLO_OK) {
    ERRORE("File Sistema articolato non completo..\n\nPremi un Tasto..");
    CINEMATICA_OK = false;
    return false;
  }
  CANCELLA_SCRATCH();
  int risultato = SPEED_OK;
  bool interrotto = false;
  bool escape = true;
  SPEED(risultato, LEGINP.NR_TOLL, LEGINP.NR_MAXIT, interrotto, escape);
  if (!LEXIST(NOMEXY.str())) {
    CINEMATICA_OK = false;
    return false;
  }
  if (interrotto) {
    c = 'B';
    CINEMATICA_OK = false;
  } else if (risultato == SPEED_AZIONAMENTI) {
    c = 'M';
    CINEMATICA_OK = false;
  } else if (risultato == SPEED_ABBANDONATA) {
    // Abandoned after its own message: what was written is no valid result.
    CINEMATICA_OK = false;
    return false;
  } else {
    CINEMATICA_OK = true;
  }
  return true;
}

// A program named by its path, or found in a folder of PATH, that may be run.
bool programma_trovato(const std::string& nome) {
  namespace fs = std::filesystem;
  auto eseguibile = [](const fs::path& p) {
    std::error_code ec;
    return fs::is_regular_file(p, ec) && ::access(p.c_str(), X_OK) == 0;
  };
  if (nome.find('/') != std::string::npos) return eseguibile(nome);
  std::string path;
  if (!platform::os::get_env("PATH", path)) return false;
  std::size_t a = 0;
  while (a <= path.size()) {
    std::size_t b = path.find(':', a);
    if (b == std::string::npos) b = path.size();
    std::string dir = path.substr(a, b - a);
    if (eseguibile(fs::path(dir.empty() ? "." : dir) / nome)) return true;
    a = b + 1;
  }
  return false;
}

// The temporary shell: the user's terminal emulator with the user's shell, started
// with an argument list and waited for.
void shell_temporanea() {
  MESSAGGIO(
      "Uscita temporanea al sistema operativo \n\nPer tornare a pc-VARLO digitare EXIT al prompt del dos\n  \n"
      "                     ... battere un tasto"s +
      '\0');
  platform::console_write(" ");
  platform::console_write("    Uscita temporanea al sistema operativo ");
  platform::console_write(" Per tornare a pc-VARLO digitare EXIT <return>");
  std::string terminale, shell;
  if (!platform::os::get_env("TERMINAL", terminale) || terminale.empty()) terminale = "x-terminal-emulator";
  if (!platform::os::get_env("SHELL", shell) || shell.empty()) shell = "/bin/sh";
  if (programma_trovato(terminale))
    EXEC(std::vector<std::string>{terminale, "-e", shell});
  else
    ERRORE("Nessun emulatore di terminale trovato (" + terminale +
           ").\nImpostare la variabile TERMINAL con il nome del proprio terminale.");
  PULISCI(0);
  AUTOZOM(DATAB.NNODI(DATAB.LIVELLO));
}

}  // namespace

void INIT_MENU_GESTORE() {
  MENU_GESTORE = unite(RIGHE_GESTORE);
  MENU_GESTORE_RIDOTTO = unite(RIGHE_RIDOTTO);
}

// The close request with 1 as its first parameter: the frame passes it on without its
// question and the run-time ends the program.
void SENDEXIT() { platform::close_frame(1); }

bool FINE_LAVORO(bool ESISTE) {
  bool salvato = false;
  if (ESISTE) {
    bool avanti = false;
    ASK_SALVA(con_nul("COMANDO DI FINE LAVORO"), avanti, &salvato);
    if (!avanti) return false;
  }
  CLOSFILE();
  JDONE();
  CANCELLA_SCRATCH();
  SCRATCH_LASCIATO(SCRATCH_NAME(SCR_CLOS));
  FINITT();
  if (salvato) {
    platform::console_write("");
    platform::console_write("meccanismo corrente salvato in -ULTIMO-.VRL");
    platform::console_write("");
  }
  RELEASEALLBITMAP();
  SENDEXIT();
  return true;
}

void GESTORE() {
  bool esiste = false;
  bool testa = true;
  for (;;) {
    // The close request ends the process in the window run-time; without one the
    // loop ends here.
    if (platform::exit_requested()) return;
    const int L = DATAB.LIVELLO;

    // Head: the full redraw.
    if (testa) {
      NUMNOD(false);
      MARCA();
      esiste = DATAB.NNODI(L) >= 2;
      if (esiste) dati_masse();
    }
    testa = false;

    // Menu point.
    SETTITOLO(con_nul("G > Modulo Principale (Gestore)"));
    MENUCOM(con_nul("Comandi Gestore"), esiste ? MENU_GESTORE.view() : MENU_GESTORE_RIDOTTO.view());
    ENABLEMENUBITMAP();
    ENABLEMENUSCALEBITMAP();
    ENABLEMENUCOLORS();
    char c = ' ';
    PROMPT(" G > ", c);
    DISABLEMENUBITMAP();
    DISABLEMENUSCALEBITMAP();
    DISABLEMENUCOLORS();
    MENUCOM_OFF();
    bool scalata = false;
    SCALEBITMAP(scalata);
    if (scalata) {
      testa = true;
      continue;
    }
    if (SERVI_DXF()) continue;  // the DXF export asked from the menu bar
    RIDISEGNA();

    if (!esiste && (!tra(c, "ACDEH") || c == 'H')) {
      help(MENU_GESTORE_RIDOTTO);
      continue;
    }
    if (!CINEMATICA_OK) {
      RESETVARRIFREL();
      CINETOSTATICA_OK = false;
    }
    if (esiste && !CINEMATICA_OK && tra(c, "TVRUS")) {
      if (!analisi_automatica(c)) continue;
    }
    if (esiste && !CINETOSTATICA_OK && c == 'K') CINETO();

    switch (c) {
      case 'A':
        SETTITOLO(con_nul("A > Archivio dei Meccanismi"));
        ARCHIVIO();
        esiste = DATAB.NNODI(DATAB.LIVELLO) >= 2;
        if (esiste) dati_masse();
        break;
      case 'B':
      case 'X':
      case 'Y': {
        int risposta = 1;
        PARAMETRI_NR(LEGINP.NR_MAXIT, LEGINP.NR_TOLL, risposta);
        if (risposta != 1) CINEMATICA_OK = false;
        break;
      }
      case 'C':
        CINETO();
        testa = true;
        break;
      case 'D':
        if (COMANDO_D(esiste)) {
          esiste = DATAB.NNODI(DATAB.LIVELLO) >= 2;
          testa = true;
        }
        break;
      case 'E':
        FINE_LAVORO(esiste);
        break;
      case 'F':
        SETTITOLO(con_nul("F > Fasatura Leggi di Moto"));
        PLOT3D();
        testa = true;
        break;
      case 'H':
        help(MENU_GESTORE);
        break;
      case 'K':
        SETTITOLO(con_nul("K > Cinetostatica"));
        if (CINETOSTATICA_OK) {
          // The set-up tables again: the viewer finds the unknowns through them.
          if (CIN_TABELLE()) FOUT1();
        } else
          MESSAGGIO("DEVI ESEGUIRE L'ANALISI CINETOSTATICA.\n \n  PREMI UN TASTO.."s + '\0');
        testa = true;
        break;
      case 'L': {
        // A step changed inside the law editor does not outlast the command.
        const float passo = LEGINP.PASSO(L);
        MODINP("L > Leggi di Moto"s + '\0');
        // An analysis run inside the command (key C of a law's cam window) used the
        // command's step: its results do not stand for the step put back.
        if (LEGINP.PASSO(L) != passo) CINEMATICA_OK = false;
        LEGINP.PASSO(L) = passo;
        if (!CINEMATICA_OK) backup();
        break;
      }
      case 'M':
        SETTITOLO(con_nul("M > Modifica dei Meccanismi"));
        MODME();
        if (!CINEMATICA_OK) backup();
        testa = true;
        break;
      case 'N': {
        char c2 = ' ';
        COMANDO("Comando non valido.  Premi un tasto"s + '\0', c2);
        if (c2 != 'O') break;
        DINAMICA();
        testa = true;
        break;
      }
      case 'O':
        SETTITOLO(con_nul("O > Output dei Risultati"));
        OUTPUT();
        break;
      case 'P':
        SETTITOLO(con_nul("P > Masse e Momenti d'Inerzia"));
        INERZ1();
        // The level's masses are now the user's.
        MASSE.INERZIA(L) = true;
        if (!CINETOSTATICA_OK) backup();
        testa = true;
        break;
      case 'Q':
        SETTITOLO(con_nul("Q > Definizione Forze e Coppie"));
        INTRF();
        // The level's actions and masses are now the user's.
        MASSE.INERZIA(L) = true;
        if (!CINETOSTATICA_OK) backup();
        testa = true;
        break;
      case 'S':
        SETTITOLO(con_nul("S > Simula il Movimento"));
        SIMULA();
        testa = true;
        break;
      case 'V':
        OUTPUT1("V > Visualizza i Diagrammi di Spostamento/Velocita'/Accelerazione"s + '\0');
        testa = true;
        break;
      case 'R':
        OUTPUT2(con_nul("R > Moti Relativi"));
        testa = true;
        break;
      case 'T':
        SETTITOLO(con_nul("T > Visualizza le Traiettorie"));
        PLOT0D();
        testa = true;
        break;
      case 'U':
        SETTITOLO(con_nul("U > Angolo di Trasmissione"));
        ANGOLO();
        testa = true;
        break;
      case 'Z':
        NUMNOD(true);
        MARCA();
        break;
      case '@':
        shell_temporanea();
        testa = true;
        break;
      default:
        break;
    }
  }
}
