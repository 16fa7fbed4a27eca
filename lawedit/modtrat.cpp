/*
 * Edits a segmented law in a loop of drawing, prompting and rebuilding. LEGINP keeps the segment
 * ends as running totals in TEFG and HF, while the commands work on the single durations and lifts
 * in DTEG and H. MOD_TRAT therefore splits the totals before each command, and ricostruisci adds
 * them up again afterwards and derives the cycle, end time and step. A law that was of another
 * kind first passes through converti, which gives it segments to edit.
 */
#include "lawedit/modtrat.h"

#include <cctype>
#include <string>

#include "app/fileio.h"
#include "app/menu.h"
#include "app/messages.h"
#include "app/ridisegno.h"
#include "app/scratch.h"
#include "app/textutil.h"
#include "app/valuedlg.h"
#include "graphics/primitives.h"
#include "graphics/scheme.h"
#include "lawedit/datgen.h"
#include "lawedit/disple0.h"
#include "lawedit/dispin.h"
#include "lawedit/inptratt.h"
#include "lawedit/isrotante.h"
#include "lawedit/lawscratch.h"
#include "lawedit/lawservices.h"
#include "lawedit/passpunto.h"
#include "lawedit/raccacc.h"
#include "lawedit/resetdal.h"
#include "lawedit/saveonfile.h"
#include "laws/leginp.h"
#include "laws/shapes.h"
#include "model/datab.h"
#include "platform/format.h"
#include "platform/ftext.h"

namespace {

constexpr int UNITA = 15;
constexpr std::string_view TAG = "File: Mod_Trat / [S]: MOd_trat()";

// Working copies shared by the helpers below, refilled from LEGINP before each command.
Tratti30 DTEG, H;

std::string z(std::string s) { return s + '\0'; }

// Copies the whole record of segment a onto segment b.
void copia_tratto(int I, int L, int a, int b) {
  // The single values must move with the record, because ricostruisci works from them; the totals
  // copied below are overwritten there.
  DTEG(b) = DTEG(a);
  H(b) = H(a);
  LEGINP.TEFG(b, I, L) = LEGINP.TEFG(a, I, L);
  LEGINP.HF(b, I, L) = LEGINP.HF(a, I, L);
  LEGINP.ISOTTPT(b, I, L) = LEGINP.ISOTTPT(a, I, L);
  LEGINP.TYPELEG(b, I, L) = LEGINP.TYPELEG(a, I, L);
  for (int k = 1; k <= 2; ++k) {
    LEGINP.VI_VF(k, b, I, L) = LEGINP.VI_VF(k, a, I, L);
    LEGINP.AI_AF(k, b, I, L) = LEGINP.AI_AF(k, a, I, L);
  }
  for (int k = 1; k <= 10; ++k) LEGINP.DAL(k, b, I, L) = LEGINP.DAL(k, a, I, L);
}

// The segment number, 1..MAX; false when cancelled.
bool chiedi_tratto(std::string_view testo, int max, int& k) {
  for (;;) {
    MENU_STRING = fio::fmt_a(testo, 33) + fio::fmt_i(max, 3) + fio::fmt_a("]", 3) + std::string(1, '\0');
    int n = 1;
    bool annullato = false;
    const std::string domanda = MENU_STRING.str() + '\0';
    ASKINT(0, 0, domanda, "", n, 0, annullato);
    if (annullato) return false;
    // Any other number asks again with 1 proposed; k is written only on success.
    if (n >= 1 && n <= max) {
      k = n;
      return true;
    }
  }
}

// Needs NTRAT already updated and at least 1. Durations 0.5, 1, 0.5 with lifts 10, 0, -10 give
// TEFG 0.5, 1.5, 2 and HF 10, 10, 0, so TCICLO is 2; the step becomes 0.5 / 200 = 0.0025.
void ricostruisci(int I, int L) {
  const int n = LEGINP.NTRAT(I, L);
  LEGINP.TEFG(1, I, L) = DTEG(1);
  LEGINP.HF(1, I, L) = H(1);
  for (int k = 2; k <= n; ++k) {
    LEGINP.TEFG(k, I, L) = LEGINP.TEFG(k - 1, I, L) + DTEG(k);
    LEGINP.HF(k, I, L) = LEGINP.HF(k - 1, I, L) + H(k);
  }
  LEGINP.TCICLO(I, L) = LEGINP.TEFG(n, I, L);
  const int nc = LEGINP.NCICLI(I, L);
  LEGINP.TFINE(I, L) = LEGINP.TINIZ(I, L) + (nc > 0 ? float(nc) : 1.0f) * LEGINP.TCICLO(I, L);
  LEGINP.TMAX(L) = LEGINP.TFINE(I, L);
  // A synchronisation time beyond the new cycle goes back to 0, not to the cycle's end.
  if (LEGINP.TSIN(I, L) > LEGINP.TCICLO(I, L)) LEGINP.TSIN(I, L) = 0;
  // The shortest segment gets 200 steps; a duration that is not positive (from a
  // file) never makes the step unusable.
  float dmin = 0;
  for (int k = 1; k <= n; ++k)
    if (DTEG(k) > 0 && (dmin == 0 || DTEG(k) < dmin)) dmin = DTEG(k);
  // With no positive duration the step keeps its old value.
  if (dmin > 0) LEGINP.PASSO(L) = dmin / 200.0f;
}

// KIND is the kind the law had before, since ISOTTP is already 1 here. Kind 2 becomes one segment
// without lift, kind 3 one or two segments; for other kinds the stored segments are used as they
// are.
void converti(int I, int L, int KIND) {
  float* d1 = &LEGINP.DAL(1, 1, I, L);
  if (KIND == 2) {
    LEGINP.NTRAT(I, L) = 1;
    LEGINP.TEFG(1, I, L) = LEGINP.TCICLO(I, L);
    LEGINP.HF(1, I, L) = 0;
    LEGINP.ISOTTPT(1, I, L) = 1;
    SETDAL_STANDARD(d1);
  } else if (KIND == 3) {
    float S = LEGINP.DAL(1, 4, I, L);
    // HF takes radians for a rotary driver, so the value is converted before it becomes a lift.
    if (ISROTANTE(I)) S = RAD(S);
    // GETVA_E_VIENI answers true only for kinds 3 and 4, so kind 3 is put back just for the call.
    LEGINP.ISOTTP(I, L) = 3;
    const bool va_e_vieni = GETVA_E_VIENI(I);
    LEGINP.ISOTTP(I, L) = 1;
    LEGINP.ISOTTPT(1, I, L) = 1;
    SETDAL_STANDARD(d1);
    const float T = LEGINP.TCICLO(I, L);
    if (va_e_vieni) {
      // Out in the first half and back in the second: T = 2 and S = 50 give TEFG 1, 2 and HF 50,
      // 0.
      LEGINP.NTRAT(I, L) = 2;
      LEGINP.ISOTTPT(2, I, L) = 1;
      SETDAL_STANDARD(&LEGINP.DAL(1, 2, I, L));
      LEGINP.TEFG(1, I, L) = 0.5f * T;
      LEGINP.HF(1, I, L) = S;
      LEGINP.TEFG(2, I, L) = T;
      LEGINP.HF(2, I, L) = 0;
    } else {
      LEGINP.NTRAT(I, L) = 1;
      LEGINP.TEFG(1, I, L) = T;
      LEGINP.HF(1, I, L) = S;
    }
  }
}

// Tabulation of one cycle into the work file and its diagram; false when the work
// file could not be opened.
bool disegna(int I, int L) {
  const std::string nome = NOME_LEGGE_DAT();
  int ierr = 0;
  JOPEN(UNITA, nome, "SEQUENTIAL", "UNFORMATTED", "UNKNOWN", ierr, TAG);
  if (ierr != 0) {
    ERRORE(z("Mod_trat(): errore non posso aprire il file " + nome));
    return false;
  }
  float smax = 0, vmax = 0, amax = 0;
  // Fills the work file and the three full scales, which DISPLE0 then needs.
  LEG_GEN(I, UNITA, smax, vmax, amax);
  DISPLE0(0, LEGINP.TCICLO(I, L), smax, vmax, amax, I, UNITA);
  JCLOSE(UNITA, TAG);
  return true;
}

}  // namespace

// The caller must have set ISOTTP to 1 already and passes the former kind in KIND; with KIND 1
// nothing is converted.
void MOD_TRAT(int I, int KIND) {
  const int L = DATAB.LIVELLO;
  if (LEGINP.ISOTTP(I, L) != 1) {
    ERRORE(z("Legge NON modificabile con questa opzione"));
    return;
  }
  converti(I, L, KIND);
  // The diagram leaves its own world window; the scheme is redrawn at the end in the
  // screen and world windows it was drawn in when the editor started.
  float sx = 0, sw = 0, sy = 0, sh = 0, wx1 = 0, wx2 = 0, wy1 = 0, wy2 = 0;
  SEESW(sx, sw, sy, sh);
  SEEDW(wx1, wx2, wy1, wy2);
  static const std::string menu =
      "(I)nserisci, (M)odifica, (E)limina tratto, (D)ati ciclo, (R)accorda, (A)cc. imposte, (P)assaggio per un "
      "punto, (S)pecifiche leggi,(O)ut file (F=fine modifica),  t>" +
      std::string(1, '\0');
  // A change of the frame's size shows the law's diagram anew, once one is drawn.
  bool diagramma = false;
  RidisegnoComando ridisegno([&] {
    if (diagramma)
      RIDISEGNA_DIAGRAMMA_LEGGE();
    else
      ridisegno.esterno();
  });
  for (;;) {
    // disegna stands on the left so that it runs on every pass; one diagram drawn keeps the flag
    // true even if a later drawing fails.
    diagramma = disegna(I, L) || diagramma;
    for (;;) {
      char c = ' ';
      PROMPT(menu, c);
      c = char(std::toupper(static_cast<unsigned char>(c)));
      // Leaves on F or ESC (27). Earlier commands are already in LEGINP, so leaving undoes
      // nothing.
      if (c == 'F' || c == 27) {
        SWINDO(sx, sw, sy, sh);
        VWINDO(wx1, wx2 - wx1, wy1, wy2 - wy1);
        NUMNOD(false);
        return;
      }
      if (std::string_view("IMEDRAPSO").find(c) == std::string_view::npos) continue;
      const int n = LEGINP.NTRAT(I, L);
      // 30 is the size of DTEG and H.
      if (c == 'I' && n == 30) {
        ERRORE(z("Troppi tratti. Nuovo tratto NON inseribile "));
        continue;
      }
      // Without segments ricostruisci would have no last element to take the cycle from.
      if (c == 'E' && n == 1) {
        ERRORE(z("C'e' un unico tratto: NON eliminabile "));
        continue;
      }
      // The inverse of ricostruisci: TEFG 0.5, 1.5, 2 gives durations 0.5, 1, 0.5.
      DTEG(1) = LEGINP.TEFG(1, I, L);
      H(1) = LEGINP.HF(1, I, L);
      for (int k = 2; k <= n; ++k) {
        DTEG(k) = LEGINP.TEFG(k, I, L) - LEGINP.TEFG(k - 1, I, L);
        H(k) = LEGINP.HF(k, I, L) - LEGINP.HF(k - 1, I, L);
      }
      int k = 0;
      if (c == 'I') {
        if (!chiedi_tratto("tratto da inserire [MAX= ", n + 1, k)) continue;
        // Runs from the top down so that no record is overwritten before it has moved: with n = 3
        // and k = 2, 3 goes to 4, then 2 to 3. Answering n + 1 moves nothing and appends.
        for (int j = n; j >= k; --j) copia_tratto(I, L, j, j + 1);
        LEGINP.NTRAT(I, L) = n + 1;
        DTEG(k) = H(k) = 0;
        for (int m = 1; m <= 2; ++m) LEGINP.VI_VF(m, k, I, L) = LEGINP.AI_AF(m, k, I, L) = 0;
        LEGINP.TYPELEG(k, I, L) = 0;
        LEGINP.ISOTTPT(k, I, L) = 0;
        INP_TRATT(I, k, DTEG, H);
        // Still 0 means that the dialog set no shape; the new segment stays, with shape 1 and its
        // standard parameters.
        if (LEGINP.ISOTTPT(k, I, L) == 0) {
          LEGINP.ISOTTPT(k, I, L) = 1;
          SETDAL_STANDARD(&LEGINP.DAL(1, k, I, L));
        }
      } else if (c == 'M') {
        if (!chiedi_tratto("tratto da modificare [MAX= ", n, k)) continue;
        INP_TRATT(I, k, DTEG, H);
      } else if (c == 'E') {
        if (!chiedi_tratto("tratto da eliminare [MAX= ", n, k)) continue;
        // Runs upwards, closing the gap from below; deleting the last segment copies nothing.
        for (int j = k + 1; j <= n; ++j) copia_tratto(I, L, j, j - 1);
        LEGINP.NTRAT(I, L) = n - 1;
      } else if (c == 'D') {
        int a = 0;
        DAT_GEN(I, a);
      } else if (c == 'R' || c == 'A') {
        RACC_ACC(I, c);
      } else if (c == 'P') {
        PASS_PUNTO(I);
      } else if (c == 'S') {
        // DISPIN puts the description in MENU_STRING; the question only shows it, and the answer
        // is not used.
        DISPIN(I);
        char r = ' ';
        SUBASKYN(MENU_STRING.view(), r);
      } else if (c == 'O') {
        FText<256> nome;
        int a = 1;
        SAVEONFILE(nome.span(), a);
        if (a != 0) continue;
        ESPORTA_LEGGE(I, nome.view());
      }
      // Reached after each command that was carried out; the break then leads to a new drawing,
      // while a continue above only prompts again.
      ricostruisci(I, L);
      break;
    }
  }
}
