#include "files/archivio.h"

#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "app/fileio.h"
#include "app/fileprompt.h"
#include "app/keys.h"
#include "app/menu.h"
#include "app/messages.h"
#include "app/scratch.h"
#include "app/textutil.h"
#include "app/ui_standins.h"
#include "app/valuedlg.h"
#include "files/archlist.h"
#include "files/directories.h"
#include "files/image.h"
#include "files/missing.h"
#include "files/snapshot.h"
#include "files/transfer.h"
#include "files/vrlread.h"
#include "files/vrlwrite.h"
#include "graphics/flags.h"
#include "graphics/primitives.h"
#include "graphics/scheme.h"
#include "platform/os.h"
#include "platform/runtime.h"
#include "platform/units.h"

const char* const MENU_ARCHIVIO =
    "R: Read  -> legge un Meccanismo (*.VRL) dall'Archivio\n"
    "W: Write -> salva un Meccanismo (*.VRL) in Archivio\n"
    " \n"
    "D: legge un Meccanismo (*.MM) dall'Archivio\n"
    "M: Salva un Meccanismo (*.MM) in Archivio\n"
    " \n"
    "I: Importa un Meccanismo in formato ASCII\n"
    "T: Esporta un Meccanismo in formato ASCII\n"
    " \n"
    "E: Elenco dei Meccanismi in Archivio\n"
    "S: Stampa l'elenco dei Meccanismi in Archivio\n"
    "C: Cancella un Meccanismo dall'archivio\n"
    " \n"
    "H: Help\n"
    "Z: Zoom\n"
    "G: Gestore";

const char* const MENU_ARCHIVIO_RIDOTTO =
    "R: Read  -> legge un Meccanismo (*.VRL) dall'Archivio\n"
    "D: legge un Meccanismo (*.MM) dall'Archivio\n"
    "I: Importa un Meccanismo in formato ASCII\n"
    " \n"
    "E: Elenco dei Meccanismi in Archivio\n"
    "S: Stampa l'elenco dei Meccanismi in Archivio\n"
    "C: Cancella un Meccanismo dall'archivio\n"
    " \n"
    "H: Help\n"
    "Z: Zoom\n"
    "G: Gestore";

namespace {

namespace fs = std::filesystem;

// The first 15 characters of the mechanism's name and a NUL, as the file requests'
// default name.
FText<80> nome_breve() {
  FText<80> n(NOME_MECCANISMO.view().substr(0, 15));
  n(16) = '\0';
  return n;
}

// The older form's name for a bare name chosen in the archive: lower case, ".m".
std::string percorso_m(const FText<80>& nome) {
  FText<256> q;
  STNAMFCH(nome.str(), GET_DIR_ARCH(), ".m", 102, q.span());
  return q.str();
}

bool presente() {
  const int L = DATAB.LIVELLO;
  return L >= 1 && L <= 4 && DATAB.NNODI(L) >= 2;
}

void ridisegna() {
  NUMNOD(false);
  MARCA();
}

// Key D: reads a binary archive file, or its older form. True when one was read.
bool leggi_binario() {
  FText<80> nome = nome_breve();
  FText<256> path;
  bool scelto = false;
  ASK_FILEQN(0, 0, "Legge dall'archivio (Formato MM)", nome.span(), path.span(), GET_DIR_ARCH(), ".mm", scelto,
             "File (*.MM)", true);
  if (!scelto) return false;
  const std::string alt = percorso_m(nome);
  // The mechanism held, back in place when the law blocks are refused.
  static const std::unique_ptr<CopiaMeccanismo> prima = std::make_unique<CopiaMeccanismo>();
  SALVA_COPIA(*prima);
  int u = 0;
  bool letto = false;
  if (LEXIST(path.view())) {
    letto = READC2(path.str(), true, u) == 0;
  } else if (!alt.empty() && LEXIST(alt)) {
    letto = LEGGOOLD(alt, true, u) == 0;
  } else {
    ERRORE("MECCANISMO NON ESISTENTE");
    return false;
  }
  if (!letto) return false;
  // What the image does not hold starts anew (inertia flags among them).
  AZZERA_DATI_ASSENTI();
  if (READ_LDM(u) != 0) {
    RIPRISTINA_COPIA(*prima);
    return false;
  }
  return true;
}

// Key C: deletes exactly the chosen file, after the question.
void cancella() {
  FText<80> nome = nome_breve();
  FText<256> path;
  bool scelto = false;
  ASK_FILEQN(0, 0, "Elimina il Meccanismo", nome.span(), path.span(), GET_DIR_ARCH(), ".vrl", scelto,
             "File (*.vrl)", true);
  if (!scelto) return;
  std::string file = path.str();
  if (!LEXIST(file)) {
    file = percorso_m(nome);
    if (file.empty() || !LEXIST(file)) {
      ERRORE(" file non esistente");
      return;
    }
  }
  char a = 'N';
  ASKOK(0, 0, " cancello il sist art. :" + std::string(nome.view().substr(0, 15)) + " ?", a);
  if (a != 'Y') return;
  std::error_code ec;
  if (!fs::remove(fio::host_path(file), ec)) ERRORE(" file non esistente");
}

}  // namespace

bool SALVA_FILE(std::string_view PERCORSO, int FORMA) {
  std::string path(PERCORSO.substr(0, PERCORSO.find('\0')));
  while (!path.empty() && path.back() == ' ') path.pop_back();
  if (FORMA != 0) return SALVA_FILE_VRL(path);
  int u = 0;
  if (WRITC2(path, true, u) != 0) return false;
  return WRITE_LDM(u);
}

bool WRITE_FILE_ARCHIVIO(int FORMA) {
  // 1. Dialog settings by form.
  const bool testo = FORMA != 0;
  const char* titolo = testo ? "Salva nell'archivio" : "Salva nell'archivio (formato MM)";
  const char* tipo = testo ? "Varlo files (*.Vrl)" : "File (*.mm)";
  const char* est = testo ? ".vrl" : ".mm";
  FText<80> nome;
  FText<256> path;
  for (;;) {
    // 2-3. The name, offered from the mechanism's.
    nome = NOME_MECCANISMO.view();
    nome(51) = '\0';
    bool scelto = false;
    ASK_FILEQN(0, 0, titolo, nome.span(), path.span(), GET_DIR_ARCH(), est, scelto, tipo, false);
    if (!scelto) return false;
    // 4. At most 50 characters.
    if (nome.str().size() <= 50) break;
    ERRORE("Inserire un nome di massimo 50 caratteri");
  }
  // 5. The current file and the caption.
  NOMECORRENTE = path.str();
  SETTITOLO("A > Archivio dei Meccanismi");
  // 6. The job title, offered as it is held (up to its NUL; one never set is blank).
  ASKSTR(0, 0, " TITOLO LAVORO : ", TITOLO_LAVORO.span(), 60);
  // 7-8. The name, and the file.
  NOME_MECCANISMO = nome.str().substr(0, 49) + '\0';
  return SALVA_FILE(path.str(), FORMA);
}

bool ARCH_WRITE_VRL() { return WRITE_FILE_ARCHIVIO(1); }

bool ARCH_WRITE_MM() { return WRITE_FILE_ARCHIVIO(0); }

void ARCHIVIO() {
  // 1-3. The mechanism of the start, whole, and its validity flags.
  static const std::unique_ptr<CopiaMeccanismo> iniziale = std::make_unique<CopiaMeccanismo>();
  const bool all_inizio = presente();
  const bool cin_ok = CINEMATICA_OK, cst_ok = CINETOSTATICA_OK, din_ok = DINAMICA_OK;
  if (all_inizio) {
    WRITCO();
    SALVA_COPIA(*iniziale);
  }
  const std::string menu = all_inizio ? MENU_ARCHIVIO : MENU_ARCHIVIO_RIDOTTO;
  // Set once a key has read a mechanism; a read that reads nothing leaves it as it was.
  bool letto = false;

  for (;;) {
    MENUCOM("Comandi Archivio", menu + '\0');
    char c = ' ';
    PROMPT(" A >  ", c);
    MENUCOM_OFF();
    switch (c) {
      case 'R': {
        bool load = false;
        ARCH_READ_SELTRO(load, true);
        if (load) {
          letto = true;
          ridisegna();
        }
        break;
      }
      case 'W':
        if (all_inizio) WRITE_FILE_ARCHIVIO(1);
        break;
      case 'D':
        if (leggi_binario()) {
          letto = true;
          ridisegna();
        }
        break;
      case 'M':
        if (all_inizio) WRITE_FILE_ARCHIVIO(0);
        break;
      case 'I': {
        NEWPAG();
        bool l = false;
        TRASF_READ(l);
        if (l) letto = true;
        NUMNOD(false);
        CINEMATICA_OK = false;
        break;
      }
      case 'T':
        if (all_inizio || letto) TRASF_WRITE();
        break;
      case 'E': {
        char e = ' ';
        COMANDO("R: Elenco Rapido\nE: Elenco Esteso", e);
        if (e == 'R')
          ELENCA_FIL("Elenco dei Meccanismi *.Vrl presenti in Archivio\n\n", GET_DIR_ARCH(), ".vrl");
        else if (e == 'E')
          ARCH_LISTB(true);
        break;
      }
      case 'S':
        ARCH_LISTB(false);
        break;
      case 'C':
        cancella();
        break;
      case 'H':
        MESSAG_HELP("- Comandi Archivio -", "Tasti Abilitati:\n" + menu);
        break;
      case 'Z':
        if (all_inizio) {
          NUMNOD(true);
          MARCA();
        }
        break;
      case 'G': {
        // 1. The mechanism read stays, or the one of the start comes back whole.
        if (letto && all_inizio) {
          char a = 'Y';
          MESSAGGIOYN("IL MECCANISMO LETTO DIVENTA IL CORRENTE ?", a);
          if (a == 'N') {
            RIPRISTINA_COPIA(*iniziale);
            CINEMATICA_OK = cin_ok;
            CINETOSTATICA_OK = cst_ok;
            DINAMICA_OK = din_ok;
            ridisegna();
            return;
          }
        }
        // 2. A new work copy of the mechanism read, which has no results of any kind yet.
        if (letto) {
          WRITCO();
          CINEMATICA_OK = false;
          CINETOSTATICA_OK = false;
          DINAMICA_OK = false;
        }
        return;
      }
      default:
        break;
    }
  }
}
