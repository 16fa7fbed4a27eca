#include "forces/modf.h"

#include <algorithm>
#include <string>

#include "app/fileio.h"
#include "app/fileprompt.h"
#include "app/menu.h"
#include "app/messages.h"
#include "app/picks.h"
#include "app/textutil.h"
#include "app/valuedlg.h"
#include "files/directories.h"
#include "forces/cancella.h"
#include "forces/datiforze.h"
#include "forces/deltaang.h"
#include "forces/describe.h"
#include "forces/evaluators.h"
#include "forces/forcop.h"
#include "forces/modtab.h"
#include "forces/tabfile.h"
#include "forces/tabmodes.h"
#include "forces/valore.h"
#include "model/datab.h"
#include "model/geometry.h"
#include "platform/format.h"

namespace {

constexpr char ESC = 27;
constexpr int LAVORO = MAX_TAB + 1;

int livello() { return DATAB.LIVELLO; }
float& reale(int i, int k) { return DATIFORZE.MFORZE1(i, k, livello()); }

// One real asked with its present value; a cancel keeps it.
void chiedi(std::string_view prompt, std::string_view unita, float& campo) {
  float v = campo;
  bool annullato = false;
  ASKREAL(0.0f, 0.0f, prompt, unita, v, 0, 0, annullato);
  if (!annullato) campo = v;
}

void massa(int i) {
  float v = reale(i, 1);
  bool annullato = false;
  ASKREAL(0.0f, 0.0f, "Massa concentrata ", "[kg]", v, 0, 0, annullato);
  if (!annullato && v > 0.0f) reale(i, 1) = v;
}

void non_modificabile() { ERRORE(" Elemento non modificabile"); }

// The free length or the undeformed angle, with the present one in the prompt.
void precarico(int i) {
  const int L = livello();
  if (TIPO_FORZA(DATIFORZE.MFORZE(i, 1, L))) {
    const float d = GETDISTANCE(DATIFORZE.MFORZE(i, 2, L), DATIFORZE.MFORZE(i, 3, L), false) / 1000.0f;
    char t[20];
    STROPTIMIZE(fmt_valore(d, 12, 4), t);
    chiedi("PREALLUNGAMENTO [Dn : " + std::string(t, std::size_t(BLEN(std::string_view(t, 20)))) + "]", "m",
           reale(i, 2));
  } else {
    float a = 0.0f;
    INIT_DELTA_ANG(i, a);
    const std::string t = " Angolo iniziale [gradi] =" + fio::fmt_f(a, 11, 6);
    chiedi("Coppia elastica: " + t.substr(0, std::size_t(BLEN(t))) + "\nANGOLO INDEFORMATA ?", "[gradi]", reale(i, 2));
  }
}

// The motor's data must leave a slip law: at least one pole, a nominal speed below
// the synchronous one and a nominal torque; a value that breaks it is refused.
void motore(int i) {
  const int L = livello();
  const char* errore =
      " Dati del motore non validi:\n poli >= 1, velocita' nominale < 6000/poli,\n coppia nominale diversa da 0";
  int p = DATIFORZE.MFORZE(i, 3, L);
  bool annullato = false;
  ASKINT(0.0f, 0.0f, "numero di poli?", "", p, 0, annullato);
  if (!annullato) {
    if (p >= 1 && reale(i, 2) < float(6000 / p))
      DATIFORZE.MFORZE(i, 3, L) = p;
    else
      ERRORE(errore);
  }
  float v = reale(i, 1);
  ASKREAL(0.0f, 0.0f, "coppia nominale?", "[N*m]", v, 0, 0, annullato);
  if (!annullato) {
    if (v != 0.0f)
      reale(i, 1) = v;
    else
      ERRORE(errore);
  }
  v = reale(i, 2);
  ASKREAL(0.0f, 0.0f, "velocita' nominale?", "[giri/MIN]", v, 0, 0, annullato);
  if (!annullato) {
    const int pp = DATIFORZE.MFORZE(i, 3, L);
    if (pp < 1 || v < float(6000 / pp))
      reale(i, 2) = v;
    else
      ERRORE(errore);
  }
  chiedi("rapporto di trasmissione?", "", reale(i, 3));
}

// The table of entry I read again from a file. False when the file dialog was
// cancelled: the editor ends. The file goes into the work record first, and replaces
// the table only once it is read and its two modes are given.
bool ricarica(int i) {
  const int L = livello();
  const int kind = DATIFORZE.MFORZE(i, 1, L), t = DATIFORZE.MFORZE(i, 4, L);
  if (t < 1 || t > MAX_TAB) return true;
  // 1. The title by the kind.
  std::string titolo;
  switch (kind) {
    case 8: titolo = "FORZA  ELASTICA DA FILE: "; break;
    case 9: titolo = "FORZA  VISCOSA DA FILE : "; break;
    case 12: titolo = "FORZA INERZIALE DA FILE: "; break;
    case 10: titolo = "COPPIA  ELASTICA DA FILE:"; break;
    case 11: titolo = "COPPIA  VISCOSA DA FILE :"; break;
    case 13: titolo = "COPPIA INERZIALE DA FILE:"; break;
    default: titolo = "COPPIA DIPEN. DAL TEMPO :"; break;
  }
  const bool nodi = TIPO_FORZA(kind);
  // 2. The table's name, without folder and extension, proposed.
  FText<30> nome = DATIFORZE.TABELLA(t, L).NOME;
  const std::string stored = nome.str();
  char dir[128], base[128], est[32];
  STNAMFQN(stored, dir, base, est);
  FText<20> chnome = std::string_view(base, 128).substr(0, std::string_view(base, 128).find('\0'));
  // 3. The file, which must exist.
  FText<128> percorso;
  bool scelto = false;
  ASK_FILEQN(0.0f, 0.0f, titolo + (nodi ? "\nNOME DEL FILE UTENTE" : "\n NOME DEL FILE UTENTE "), chnome, percorso,
             GET_DIR_ARCH(), ".tab", scelto, "File (*.tab)", true);
  if (!scelto) return false;
  // 4-5.
  const std::string nfile = chnome.str() + ".tab";
  if (!LEXIST(percorso)) {
    if (nodi)
      ERRORE("FILE " + nfile + "NON ESISTE:\nTabella Modificata non generabile..");
    else
      ERRORE("FILE   " + nfile + "NON ESISTENTE:\nTabella Modificata non generabile..");
    return true;
  }
  // 6. Read into the work record; a file that defines no table changes nothing.
  bool ok = false;
  DEFINISCI(percorso.str(), nfile, LAVORO, ok);
  if (!ok) return true;
  // 7. The two modes; Escape leaves the table as it was.
  int interp = 0, fuori = 0;
  MODALITA_CALCOLO_TABELLA(interp, fuori);
  if (interp == 0 || fuori == 0) return true;
  RecTabella& w = DATIFORZE.TABELLA(LAVORO, L);
  w.MODO_INTERP = int16_t(interp);
  w.MODO_FUORI = int16_t(fuori);
  w.IN_USO = true;
  DATIFORZE.TABELLA(t, L) = w;
  return true;
}

// The questions of a modification of entry I. False when the editor ends.
bool modifica(int i) {
  const int L = livello();
  switch (DATIFORZE.MFORZE(i, 1, L)) {
    case 1:
      chiedi("forza costante: COMP. ORIZZ.", "[N]", reale(i, 3));
      chiedi("forza costante: COMP.VERTICALE", "[N]", reale(i, 4));
      break;
    case 2:
      chiedi("forza elastica: COSTANTE ELASTICA ", " [N/m] ", reale(i, 1));
      precarico(i);
      break;
    case 3:
      chiedi("forza viscosa: COSTANTE VISCOSA ?", " ", reale(i, 1));
      break;
    case 8: case 10:
      if (!ricarica(i)) return false;
      precarico(i);
      break;
    case 9: case 12: case 11: case 13: case 15:
      if (!ricarica(i)) return false;
      break;
    case 14: case 19: case 25: case 26: case 28:
      non_modificabile();
      break;
    case 16: case 20: case 22:
      massa(i);
      break;
    case 21:
      massa(i);
      precarico(i);
      break;
    case 17: case 18: case 23: case 24: case 27:
      non_modificabile();
      precarico(i);
      break;
    case 4:
      chiedi("coppia costante: COPPIA ? ", "[N*m]", reale(i, 3));
      break;
    case 5:
      chiedi("coppia elastica: COSTANTE ELASTICA ?", " ", reale(i, 1));
      precarico(i);
      break;
    case 6:
      chiedi("Coppia viscosa: COSTANTE VISCOSA ?", " ", reale(i, 1));
      break;
    case 7:
      motore(i);
      break;
    default:
      break;
  }
  return true;
}

// The actions of one family at the picked node or link, in the order of their
// numbers. False when the editor ends.
bool offri(bool forze, int scelto) {
  const int L = livello();
  int i = 1;
  while (i <= std::clamp(DATIFORZE.TOTFORZE(L), 0, MAX_FORZE)) {
    const int kind = DATIFORZE.MFORZE(i, 1, L);
    const bool famiglia = forze ? TIPO_FORZA(kind) : TIPO_COPPIA(kind);
    // The motor's third field is its number of poles, not a link.
    const bool qui = DATIFORZE.MFORZE(i, 2, L) == scelto || (kind != 7 && DATIFORZE.MFORZE(i, 3, L) == scelto);
    if (!famiglia || !qui) {
      ++i;
      continue;
    }
    char risposta = ' ';
    TABEL(i, risposta);
    switch (risposta) {
      case 'M':
        if (!modifica(i)) return false;
        break;
      case 'C':
        // The action after it has moved into its number.
        CANCELLA_FORZA_O_COPPIA(i);
        continue;
      case 'D':
        DATIFORZE.MFORZE(i, 6, L) = 0;
        break;
      case 'A':
        DATIFORZE.MFORZE(i, 6, L) = 1;
        break;
      case 'G':
        return false;
      default:
        break;
    }
    ++i;
  }
  return true;
}

}  // namespace

void MODF(char& CMD) {
  static const char* const menu[] = {" Modifica Forze/Coppie >", "", " TASTI ABILITATI:", " ",
                                     "   F : modifica/cancella/sospendi forze",
                                     "   C : modifica/cancella/sospendi coppie", " ", "   T : cambia tabella", " ",
                                     "   Q : fine", " ", "   G : gestore", " ", " "};
  CMD = 'H';
  for (;;) {
    // 1. The menu; its key is served by the tests that follow.
    if (CMD == 'H') MENU(0.0f, 1.0f, TESTO_MENU(menu), CMD, 0, 7, 5, 10);
    // 2.
    if (CMD == 'T') MODIFICA_TABELLA();
    // 3-4. The actions at a node or at a link; the pick leaves its key in CMD.
    if (CMD == 'F' || CMD == 'C') {
      const bool forze = CMD == 'F';
      int scelto = 0;
      if (forze)
        PUNT_N(scelto, CMD, 3);
      else
        PUNT_E(scelto, CMD, 3);
      if (CMD == ESC) return;
      if (!offri(forze, scelto)) return;
    }
    // 5.
    if (CMD == 'E' || CMD == 'Q' || CMD == 'G') return;
    // 6.
    PROMPT("Modifica Forze/Coppie >", CMD);
  }
}
