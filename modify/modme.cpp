/*
 * Runs an interactive loop that reads a point and a key, carries out one command and lets its Dopo
 * result decide whether to prompt, redraw, re-enter the guide menu or end. MODME prepares the
 * entry copies and esegui maps the key to a handler, while MODSTATO carries the cursor point, the
 * node and the pending flags between them. A driver change only sets DA_VERIFICARE; the check
 * itself runs when a re-assembly, a node move or the exit needs it. A failed check leads to
 * ABBANDONO_MOD, which can put the entry state back.
 */
#include "modify/modme.h"

#include <string>

#include "app/cursor.h"
#include "app/menu.h"
#include "app/messages.h"
#include "app/ridisegno.h"
#include "app/state.h"
#include "diagrams/rifrel.h"
#include "digitize/addinp.h"
#include "digitize/amplia.h"
#include "digitize/digstate.h"
#include "erase/purge.h"
#include "files/image.h"
#include "gears/gearfile.h"
#include "gears/gears.h"
#include "graphics/bitmaps.h"
#include "graphics/picking.h"
#include "graphics/primitives.h"
#include "graphics/scheme.h"
#include "laws/leginp.h"
#include "model/datab.h"
#include "model/picking.h"
#include "model/verifica.h"
#include "modify/modstate.h"
#include "modify/reassembly.h"
#include "modify/undo.h"

namespace {

// The NUL is a real character of the result and counts in its size, unlike the terminator that
// c_str() supplies.
std::string con_nul(std::string s) { return s + '\0'; }

// The parentheses matter: braces would build a two-character string from the codes 33 and '_'
// instead of 33 underscores.
const std::string SEPARATORE(33, '_');

// VERIFICA, keeping the analysis step that U gave back, as the undo gives back the
// mechanism with its analysis settings.
void verifica(bool& ok) {
  StatoModifica& S = MODSTATO;
  VERIFICA(ok);
  if (!ok) return;
  // This must follow VERIFICA, which sets a step of its own. The saved step belongs to one level,
  // so it is not applied on another. The mark is cleared after a pass but survives a failure, so
  // the next attempt can still put the step back.
  if (S.PASSO_LIVELLO == DATAB.LIVELLO) LEGINP.PASSO(DATAB.LIVELLO) = S.PASSO_RESO;
  S.PASSO_LIVELLO = 0;
}

// The link under the cursor re-assembled alone.
Dopo una_asta() {
  StatoModifica& S = MODSTATO;
  Mondo w;
  SEEDW(w.x1, w.x2, w.y1, w.y2);
  int n = 0, fuori = 1;
  GUSE(S.XC, S.YC, n, fuori, w);
  int i = 0, j = 0;
  float lung = 0;
  // A fuori of 0 means that GUSE matched a node, and a node does not single out one link.
  if (fuori == 0) {
    ERRORE("ASTA NON IDENTIFICATA");
    return Dopo::Menu;
  }
  ASTA(S.XC, S.YC, i, j, lung);
  if (i == 0) {
    ERRORE("ASTA NON IDENTIFICATA");
    return Dopo::Menu;
  }
  const int L = DATAB.LIVELLO;
  INK(1);
  MOVEA(DATAB.XM(j, L), DATAB.YM(j, L));
  DRAWA(DATAB.XM(i, L), DATAB.YM(i, L));
  S.CMD = 'Q';
  return RIMONTAGGIO(j, i, 0.0f, 0.0f);
}

// Keys 0 to 3: a driver removed or assigned at the cursor point.
Dopo movente(char c) {
  StatoModifica& S = MODSTATO;
  // modo goes in as 1 to remove a driver and 0 to assign one. If it comes back as -1, the flags
  // below must stay untouched. Key '2' sets TIPO_MOV_DIG to 2, while key '0' leaves it as it was.
  int modo = c == '0' ? 1 : 0;
  if (c != '0') TIPO_MOV_DIG = c - '0';
  ADDINP(S.XC, S.YC, modo, true);
  if (modo == -1) return Dopo::Menu;
  S.CAMBIATO = true;
  S.DA_VERIFICARE = true;
  // New drivers: the step comes from their cycles.
  S.PASSO_LIVELLO = 0;
  return modo == 1 ? Dopo::Menu : Dopo::Testa;
}

// The undo copy is taken before the nodes go, so that U can bring them back. The verification runs
// at once instead of being left pending.
Dopo purge() {
  SALVUNDO(false);
  PURGENODI();
  bool ok = false;
  verifica(ok);
  if (ok) {
    MODSTATO.DA_VERIFICARE = false;
    return Dopo::Testa;
  }
  return ABBANDONO_MOD() ? Dopo::Fine : Dopo::Testa;
}

// G: the changes kept, unless the verification fails and the user abandons.
Dopo esci() {
  StatoModifica& S = MODSTATO;
  S.NODO = 0;
  S.NODO2 = 0;
  // The check comes before WRITCO, so a mechanism that fails it is not written to the work copy.
  // If the user answers C, the loop resumes with the flag still set.
  if (S.DA_VERIFICARE) {
    bool ok = false;
    verifica(ok);
    if (!ok) return ABBANDONO_MOD() ? Dopo::Fine : Dopo::Testa;
    S.DA_VERIFICARE = false;
  }
  SALVUNDO(false);
  if (S.CAMBIATO) CINEMATICA_OK = false;
  WRITCO();
  return Dopo::Fine;
}

// Letters are matched in upper case only. A key without a case returns Menu, which prompts again
// without a redraw.
Dopo esegui(char c) {
  StatoModifica& S = MODSTATO;
  switch (c) {
    case 'P':
      return purge();
    case 'U':
      RIPUNDO();
      // The vector model no longer matches the nodes given back.
      S.DA_VERIFICARE = true;
      S.PASSO_LIVELLO = DATAB.LIVELLO;
      // Read after RIPUNDO, so this is the step that came back with the undo copy and not the one
      // it replaced.
      S.PASSO_RESO = LEGINP.PASSO(DATAB.LIVELLO);
      return Dopo::Testa;
    case '#':
      // The gears of the level go to their copy file, read back if the user stops;
      // a copy that cannot be written does not start the extension.
      NINGROLD = NINGR;
      if (SALVA_INGR2()) AMPLIA();
      SALVUNDO(true);
      S.CAMBIATO = true;
      return Dopo::Testa;
    case 'L':
      return MOD_CMD_L();
    case 'X':
      return MOD_CMD_X();
    case 'D':
      return MOD_CMD_D();
    case 'J':
      return MOD_CMD_J(false);
    case 'R':
      return MOD_CMD_R();
    case 'H':
      MESSAG_HELP(con_nul("- Comandi modulo Modifica -"), HELP_MODIFICA());
      return Dopo::Menu;
    case 'K':
      return MOD_CMD_K();
    case '?':
      return MOD_CMD_POS();
    case 'G':
      return esci();
    case 'Q':
      return RIMONTAGGIO(0, 0, 0.0f, 0.0f);
    case ' ':
      return una_asta();
    case 'C':
      return MOD_CMD_C();
    case 'A':
      return MOD_CMD_A();
    case 'B':
      return MOD_CMD_B();
    case 'N':
      return MOD_CMD_N();
    case 'Z':
      NUMNOD(true);
      SHOWRIFABS(2);
      ASSI();
      return Dopo::Menu;
    case '0':
    case '1':
    case '2':
    case '3':
      return movente(c);
    default:
      return Dopo::Menu;
  }
}

}  // namespace

std::string HELP_MODIFICA() {
  const std::string righe[] = {
      "X : Modifica Tramite DX, DY",
      "C : Modifica Tramite Cursore",
      "D : Modifica DL & Rich. Lung. Asta",
      "R : Modifica con Coordinate Polari",
      "\" \":    \"    Lungh. Asta, Posiz. Movente",
      SEPARATORE,
      "0 : Toglie il movente",
      "1 : Assegna movente Rotante Assoluto",
      "2 : Assegna movente Lineare",
      "3 : Assegna movente Rotante Relativo",
      SEPARATORE,
      "A : Richiesta Angolo tra 3 Punti",
      "B :     \"     Angolo tra 2 Aste",
      "? :     \"     Posiz. di una Asta",
      "K :     \"     Distanza tra 2 Punti",
      "N : Nuova Origine e Scala",
      SEPARATORE,
      "J : Menù di gestione delle guide",
      SEPARATORE,
      "Q : Modifica Lungh. e Posiz. Moventi",
      "L : Cambia Livello",
      "# : Modifica Tipologica del S.A.",
      "P : Purge Nodi -> Elimina nodi ridondanti",
      "U : Undo (annulla ultima modifica)",
      "Z : Zoom",
      "G : Torna al Gestore",
  };
  std::string t;
  for (const std::string& r : righe) t += r + '\n';
  // The last newline is overwritten, so the text ends in a NUL with no empty line before it:
  // "A\nB\n" becomes "A\nB\0". The table must keep at least one entry for back() to be valid.
  t.back() = '\0';
  return t;
}

std::string MENU_MODIFICA() {
  const char* righe[] = {
      "Q : Modifica Lungh. e Posiz. Moventi",
      "L : Cambia Livello",
      "# : Modifica Tipologica del S.A.",
      "P : Purge Nodi -> Elimina nodi ridondanti ",
      "U : Undo (annulla ultima modifica)",
      " ",
      "H : Help e altri Comandi",
      "Z : Zoom",
      "G : Torna al Gestore",
  };
  std::string t;
  for (const char* r : righe) t += std::string(r) + '\n';
  t.back() = '\0';
  return t;
}

std::string TASTI_GUIDE() {
  const char* righe[] = {
      "A: Aggiungi un tratto alla guida", "M: Modifica guida", "R: Raccorda guida",
      "C: Cancella un tratto di guida",   "I: Info geometria della guida", " ",
      "H: help ",
  };
  std::string t;
  for (const char* r : righe) t += std::string(r) + '\n';
  t.back() = '\0';
  return t;
}

bool ABBANDONO_MOD() {
  for (;;) {
    char c = ' ';
    COMANDO(con_nul(DOMANDA_ABBANDONO), c);
    if (c == 'C') return false;
    // Keys other than C and G, Escape included, repeat the question.
    if (c != 'G') continue;
    // The work copy, then everything else it does not hold, as at entry.
    READCO();
    if (MODSTATO.ENTRATA) RIPRISTINA_COPIA(*MODSTATO.ENTRATA);
    // The verifications since entry rebuilt the vector model, which marks the results
    // stale; the results themselves are those of the mechanism put back.
    CINEMATICA_OK = MODSTATO.CINEMATICA_ENTRATA;
    NUMNOD(false);
    return true;
  }
}

// Menu doubles as the go-ahead: callers carry on when they get it and return other values at once.
// After a failure answered with C the flag stays set, so the next command that needs a verified
// mechanism runs the check again.
Dopo VERIFICA_PENDENTE() {
  if (!MODSTATO.DA_VERIFICARE) return Dopo::Menu;
  bool ok = false;
  verifica(ok);
  if (!ok) return ABBANDONO_MOD() ? Dopo::Fine : Dopo::Testa;
  MODSTATO.DA_VERIFICARE = false;
  return Dopo::Menu;
}

// The node numbers may be 0: key Q passes (0, 0), a picked link passes its two ends with no
// displacement, and a node move passes (0, N) with its displacement.
Dopo RIMONTAGGIO(int N1, int N2, float DX, float DY) {
  StatoModifica& S = MODSTATO;
  S.CMD = 'Q';
  if (Dopo d = VERIFICA_PENDENTE(); d != Dopo::Menu) return d;
  MODMNW(S.CAMBIATO, N1, N2, DX, DY, S.TORNA_GUIDE);
  SHOWRIFABS(2);
  ASSI();
  // The sub-menu is re-entered with no node or found guide left over from before. MODME answers
  // this result by calling MOD_CMD_J(true).
  if (S.TORNA_GUIDE) {
    S.CMD = 'J';
    S.NODO = 0;
    S.NODO2 = 0;
    S.GUIDA_TROVATA = false;
    return Dopo::Guide;
  }
  return Dopo::Menu;
}

void MODME() {
  StatoModifica& S = MODSTATO;
  // 1.-2. The work copy, the whole mechanism in memory, the undo copy with guides.
  WRITCO();
  // Later commands call SALVUNDO again, so the entry state needs a copy of its own that lasts
  // until the loop ends.
  S.ENTRATA = std::make_unique<CopiaMeccanismo>();
  SALVA_COPIA(*S.ENTRATA);
  S.CINEMATICA_ENTRATA = CINEMATICA_OK;
  SALVUNDO(true);
  // 3.
  S.CAMBIATO = false;
  S.DA_VERIFICARE = false;
  S.PASSO_LIVELLO = 0;
  S.TORNA_GUIDE = false;
  S.INDICE_GUIDA = 0;
  S.GUIDA = nullptr;
  S.GUIDA_TROVATA = false;
  S.NODO = S.NODO2 = 0;
  const std::string menu = MENU_MODIFICA();
  // A change of the frame's size shows the command's head anew.
  RidisegnoComando ridisegno([] {
    NUMNOD(false);
    SHOWRIFABS(2);
    ASSI();
  });

  bool testa = true;
  for (;;) {
    if (testa) {
      NUMNOD(false);
      SHOWRIFABS(2);
      ASSI();
    }
    testa = false;
    MENUCOM(con_nul("Comandi Modifica"), menu);
    ENABLEMENUSCALEBITMAP();
    float x = S.XC, y = S.YC;
    int nodo = 0;
    char c = ' ';
    DAMMINODO(2, con_nul(" M >  "), x, y, nodo, c, 1);
    DISABLEMENUSCALEBITMAP();
    MENUCOM_OFF();
    bool scalata = false;
    SCALEBITMAP(scalata);
    // After a rescale the point and key just read are discarded, and the loop goes straight to a
    // redraw.
    if (scalata) {
      testa = true;
      continue;
    }
    // Plain char may be signed, in which case codes 128 and 129 would be negative and would not
    // match the tests below.
    const unsigned char u = static_cast<unsigned char>(c);
    if (u == 128) c = 'C';
    if (u == 129) c = ' ';
    // Escape is dropped before the state is written, so the previous cursor point and node are
    // kept.
    if (c == 27) continue;
    S.XC = x;
    S.YC = y;
    S.NODO = nodo;
    S.CMD = c;
    Dopo d = esegui(c);
    while (d == Dopo::Guide) d = MOD_CMD_J(true);
    if (d == Dopo::Fine) break;
    testa = d == Dopo::Testa;
  }
  S.ENTRATA.reset();
  S.TORNA_GUIDE = false;
}
