/*
 * Runs the modal dialogs that choose a gear kind, take its radii or rack data, and list its
 * elements with their coefficients. Handlers registered on the controls react while a dialog runs
 * and pass their results through the variables of the unnamed namespace and through DATIINGR, so
 * each entry function must set that state before its run. The entry functions set ANNULLA to 1
 * first and clear it only after an accepted run, so a dialog that cannot be opened counts as
 * cancelled.
 */
#include "gears/dialogs.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

#include "app/messages.h"
#include "gears/gears.h"
#include "platform/dialog.h"
#include "platform/format.h"
#include "platform/runtime.h"
#include "platform/units.h"

using platform::Dialog;

namespace {

constexpr const char* NON_TROVATO = "Error:dialog not found";

// One row for each gear kind. The text shown in the list is also the key by which SEL_TIPO_INGR
// finds the row again, so the six texts must stay distinct.
struct Tipo {
  const char* testo;
  int tipo, elementi;
  const char* bitmap;
  const char* suggerimento;
};
const Tipo TIPI[6] = {
    {"Tra due ruote", 1, 2, "121", "Parametri necessari:\n - Raggi primitivi delle ruote dentate in mm;"},
    {"Cinghia", 2, 2, "119", "Parametri necessari:\n - Raggi delle pulegge in mm;"},
    {"Ruota dentata cremagliera", 3, 2, "117",
     "Parametri necessari:\n - Raggio primitivi della ruote dentata in mm\n   oppure n° e passo (in mm) denti "
     "della\n   ruota;"},
    {"Con ruota oziosa", 4, 2, "115",
     "Parametri necessari:\n - Raggi primitivi delle ruote dentate in mm;\n  (utilizzare questa tipologia nel "
     "caso di\n   ruote interne)."},
    {"Rotismo epicicloidale", 5, 3, "116", "Parametri necessari:\n - Raggi primitivi delle ruote dentate in mm;"},
    {"Tra più ruote", 6, 0, "120",
     "Scrivere l'eq.ne dell'ingranaggio\n nella forma:\n K1W1+K2W2+...+KnWn = 0 (eq. 1)\n Per ogni ruota i con "
     "1=<i=<n inserire\n il relativo parametro Ki con lo stesso\n segno con il quale compare nell'eq.ne 1."},
};

// State of the dialog that runs (modal: one at a time).
int tipo_scelto = 0, elementi_scelti = 0;
std::string etichetta_ruota;   // the wheel's radius label of a rack gear
EstremiIngr estremi_copia;     // the end nodes the element list shows
int riga_corrente = 1;         // the element whose coefficient is being typed
int tipo_lista = 0;

// "Raggio ruota su asta  3  - 2   [mm]": an element by its two end nodes.
std::string etichetta(const char* testa, int n1, int n2) {
  // The number is left-aligned in three characters, so node 7 becomes "7" and two blanks and the
  // labels keep one length.
  auto nodo = [](int n) {
    std::string t = TAGLIA(std::to_string(n));
    t.resize(3, ' ');
    return t.substr(0, 3);
  };
  return std::string(testa) + "  " + nodo(n1) + "-" + " " + nodo(n2) + " " + "[mm]";
}

std::string libero(std::string_view s) {
  std::string t(1, ' ');
  t += s;
  return t;
}

// Gives control 1032 half the client width in a 4 to 3 shape: a client width of 400 makes it 200
// by 150.
void SET_DIMENSION(Dialog& d, int) {
  const int i = d.index_of(1032);
  if (i < 0) return;
  const int w = d.client_rect().w / 2;
  d.move_control(i, platform::Rect{0, 0, w, w * 3 / 4});
}

// Matches the selected text against TIPI. Only a match stores the kind and enables button 1; other
// text leaves the previous choice as it was.
void SEL_TIPO_INGR(Dialog& d, int) {
  const std::string t = d.text(1031);
  for (const Tipo& k : TIPI) {
    if (t != k.testo) continue;
    tipo_scelto = k.tipo;
    elementi_scelti = k.elementi;
    d.set_text(1033, libero(k.suggerimento));
    d.set_text(1032, k.bitmap);
    d.set_enabled(1, true);
    return;
  }
}

// Fills line I of list 1044 from the element tables.
void riga_lista(Dialog& d, int i, bool coefficiente, const char* nome = nullptr) {
  static const char* const EPI[3] = {"SOLE", "PORTA TRENO", "SATELLITE"};
  const char* n = nome ? nome : (tipo_lista == 5 && i <= 3 ? EPI[i - 1] : "RUOTA");
  std::string e(n);
  // Eleven characters hold the longest name, "PORTA TRENO", and keep the columns after it aligned.
  e.resize(11, ' ');
  std::string s = " " + e + fio::fmt_i(i, 2) + "    (" + fio::fmt_i(estremi_copia(i, 1), 3) + "  -" +
                  fio::fmt_i(estremi_copia(i, 2), 3) + ")";
  if (coefficiente) s += "     " + fio::fmt_f(DATIINGR.PARAM(i), 9, 3);
  d.set_item(1044, i, s);
}

// Serves two controls. A new selection in list 1044 loads that element's coefficient into field
// 1047; a change of field 1047 stores the number for the element selected last and rewrites its
// line. Text that is not a number leaves PARAM unchanged and disables button 1.
void LEGGI_PARAM_GEN(Dialog& d, int id) {
  int n = d.get_int(1044);
  // No valid selection falls back to element 1, which keeps the index into PARAM within the filled
  // lines.
  if (n < 1 || n > d.item_count(1044)) n = 1;
  if (id == 1044) {
    riga_corrente = n;
    d.set_text(1046, "INSERIRE PARAMETRO ELEMENTO N°: " + fio::fmt_i(n, 2));
    d.set_text(1047, SCRIVI_NUMERO(DATIINGR.PARAM(n)));
    return;
  }
  double x = 0;
  if (LEGGI_NUMERO(d.text(1047), x)) {
    DATIINGR.PARAM(riga_corrente) = x;
    riga_lista(d, riga_corrente, true, "RUOTA");
    d.set_enabled(1, true);
  } else {
    d.set_enabled(1, false);
  }
}

}  // namespace

// Inner blanks go too, not just those at the ends: " 1 2" becomes "12" followed by two blanks.
std::string TAGLIA(const std::string& TESTO) {
  std::string s;
  for (char c : TESTO)
    if (c != ' ') s += c;
  s.resize(TESTO.size(), ' ');
  return s;
}

// Reads up to the first null character and ignores blanks and tabs around the number. X is
// unchanged when the text is blank or is no number, but an overflowing number has already been
// stored when false is returned, so callers must test the result before using X.
bool LEGGI_NUMERO(const std::string& TESTO, double& X) {
  std::string t = TESTO.substr(0, TESTO.find('\0'));
  std::size_t a = t.find_first_not_of(" \t");
  if (a == std::string::npos) return false;
  std::size_t b = t.find_last_not_of(" \t");
  std::string s;
  if (!fio::real_text(t.substr(a, b - a + 1), s)) return false;
  X = std::strtod(s.c_str(), nullptr);
  return std::isfinite(X);
}

std::string SCRIVI_NUMERO(double X) {
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, X);
  std::string s(buf, r.ptr);
  // Keeps a real looking like a real: 12 is written " 12.0", while 0.5 and 1e+30 stay as they are.
  // The letter n in the test leaves inf and nan without a decimal part.
  if (s.find_first_of(".en") == std::string::npos) s += ".0";
  return " " + s;
}

void DLG_INGR(int& TIPO, int& NELEM, int& ANNULLA) {
  ANNULLA = 1;
  Dialog d;
  if (!d.init(110)) {
    platform::console_write(NON_TROVATO);
    return;
  }
  // These variables outlive the dialog, so the choice of an earlier run has to be cleared.
  tipo_scelto = elementi_scelti = 0;
  d.set_enabled(1, false);
  d.set_text(1033, " ");
  d.set_text(1051, "         - Seleziona un tipo - ");
  for (const Tipo& k : TIPI) d.set_item(1031, 0, k.testo);
  d.on_change(1031, SEL_TIPO_INGR);
  d.on_create(SET_DIMENSION);
  // TIPO and NELEM are written only here; after a cancel the caller keeps its own values.
  if (d.run() == 1 && tipo_scelto != 0) {
    TIPO = tipo_scelto;
    NELEM = elementi_scelti;
    ANNULLA = 0;
  }
}

namespace {

void READ_PARAM_INGR(Dialog& d, int id) {
  auto& S = DATIINGR.SCELTA_INGR;
  if (id == 1037 || id == 1038) {
    double x = 0;
    const int altro = id == 1037 ? 1038 : 1037;
    // Zero is refused like unreadable text, because no radius, tooth count or pitch may be zero.
    // The other field is locked until this one is right.
    if (!LEGGI_NUMERO(d.text(id), x) || x == 0.0) {
      d.set_text(1040, libero("INSERIRE UN VALORE NUMERICO"));
      d.set_enabled(altro, false);
    } else {
      d.set_text(1040, "");
      // With a rack wheel given by its radius (S = 1) the second field has no meaning and stays
      // locked.
      if (!(altro == 1038 && S == 1)) d.set_enabled(altro, true);
    }
    return;
  }
  // 1043 selects tooth count and pitch, 1042 the radius alone. The choice goes straight into
  // SCELTA_INGR, which controlla reads later.
  if (id == 1043) {
    S = 2;
    d.set_enabled(1035, true);
    d.set_enabled(1038, true);
    d.set_text(1034, "Numero di denti Z");
    d.set_text(1035, "Passo denti [mm]");
  } else if (id == 1042) {
    S = 1;
    d.set_enabled(1035, false);
    d.set_enabled(1038, false);
    d.set_text(1034, etichetta_ruota);
    d.set_text(1038, "0.0");
  }
}

// The message of the first check the typed values fail, or empty.
std::string controlla(int TIPO, double P1, double P2) {
  const int S = DATIINGR.SCELTA_INGR;
  if (P1 == 0.0) return TIPO == 3 ? "INSERIRE IL PRIMO PARAMETRO" : "INSERIRE IL PARAMETRO RUOTA 1";
  if (P2 == 0.0) {
    if (TIPO == 5) return "INSERIRE IL RAGGIO DEL SATELLITE";
    if (TIPO != 3) return "INSERIRE IL PARAMETRO RUOTA 2";
    if (S == 2) return "INSERIRE IL PASSO [mm]";
    // A rack with S = 1 passes with P2 = 0, as its radius is the only value asked for.
    if (S != 1) return "SCEGLIERE UNA MODALITA' ";
  }
  // Reached with both values typed but no form chosen for the rack wheel.
  if (TIPO == 3 && S == 0) return "SCEGLIERE UNA MODALITA' ";
  return "";
}

}  // namespace

void ASK_PARAM_INGR(int TIPO, double& P1, double& P2, bool MODIFICA, const EstremiIngr& E, int& ANNULLA) {
  ANNULLA = 1;
  auto& S = DATIINGR.SCELTA_INGR;
  // A new gear starts from zero values and no form, even if the dialog is then cancelled.
  if (!MODIFICA) {
    S = 0;
    P1 = P2 = 0.0;
  }
  Dialog d;
  if (!d.init(113)) {
    platform::console_write(NON_TROVATO);
    return;
  }
  d.set_text(1037, SCRIVI_NUMERO(P1));
  d.set_text(1038, SCRIVI_NUMERO(P2));
  const std::string l1 = etichetta("Raggio ruota su asta", E(1, 1), E(1, 2));
  const std::string l2 = etichetta("Raggio ruota su asta", E(2, 1), E(2, 2));
  if (TIPO == 1 || TIPO == 2 || TIPO == 4) {
    d.set_text(1041, TIPO == 1 ? "DUE RUOTE DENTATE" : TIPO == 2 ? "TRASMISSIONE A CINGHIA" : "DUE RUOTE + RUOTA OZIOSA");
    d.set_text(1034, l1);
    d.set_text(1035, l2);
    d.set_enabled(1042, false);
    d.set_enabled(1043, false);
  } else if (TIPO == 5) {
    d.set_text(1041, "ROTISMO EPICICLOIDALE");
    d.set_text(1034, etichetta("Raggio del sole su asta", E(1, 1), E(1, 2)));
    // Row 3 is the satellite; row 2, the carrier, has no radius and is passed over.
    d.set_text(1035, etichetta("Raggio ruota su asta", E(3, 1), E(3, 2)));
    d.set_enabled(1042, false);
    d.set_enabled(1043, false);
  } else if (TIPO == 3) {
    d.set_text(1041, "RUOTA DENTATA-CREMAGLIERA");
    etichetta_ruota = l1;
    if (!MODIFICA) {
      d.set_logical(1042, true);
      S = 1;
      d.set_text(1035, "");
      d.set_enabled(1038, false);
      d.set_text(1034, l1);
    } else {
      d.set_logical(S == 2 ? 1043 : 1042, true);
      // An existing rack gear keeps its form: the other button is disabled here, and the click
      // handlers are registered for new gears only.
      d.set_enabled(S == 2 ? 1042 : 1043, false);
      if (S == 2) {
        d.set_text(1034, "Numero di denti Z");
        d.set_text(1035, "Passo denti [mm]");
      } else {
        d.set_text(1034, l1);
        d.set_text(1035, "");
        d.set_enabled(1038, false);
      }
    }
  }
  d.on_change(1037, READ_PARAM_INGR);
  d.on_change(1038, READ_PARAM_INGR);
  if (!MODIFICA) {
    d.on_click(1042, READ_PARAM_INGR);
    d.on_click(1043, READ_PARAM_INGR);
  }
  for (;;) {
    if (d.run() != 1) return;
    double a = 0, b = 0;
    // Unreadable text counts as 0, so controlla reports it as a missing value and the same dialog
    // runs again.
    if (!LEGGI_NUMERO(d.text(1037), a)) a = 0;
    if (!LEGGI_NUMERO(d.text(1038), b)) b = 0;
    const std::string m = controlla(TIPO, a, b);
    if (m.empty()) {
      P1 = a;
      P2 = b;
      ANNULLA = 0;
      return;
    }
    d.set_text(1040, libero(m));
  }
}

void VISUALIZZA_INGR(bool MODO, int TIPO, int& ANNULLA, const EstremiIngr& E, int N) {
  ANNULLA = 1;
  // The handlers receive only the dialog and a control id, so riga_lista needs this copy to
  // rebuild a line during the run.
  estremi_copia = E;
  tipo_lista = TIPO;
  riga_corrente = 1;
  Dialog d;
  if (!d.init(114)) {
    platform::console_write(NON_TROVATO);
    return;
  }
  d.set_text(2, DATIINGR.MODIFICA_INGR ? "ESCI" : "RIPETI SELEZIONE");
  // EstremiIngr has 30 rows; a larger or negative N is brought into 0..30.
  const int n = N < 0 ? 0 : N > 30 ? 30 : N;
  if (!MODO) {
    d.set_enabled(1045, false);
    d.set_enabled(1046, false);
    d.set_enabled(1047, false);
  } else {
    d.on_change(1044, LEGGI_PARAM_GEN);
    d.on_change(1047, LEGGI_PARAM_GEN);
    // A new gear must not inherit the coefficients of the previous one; when modifying, the stored
    // values are shown for editing.
    if (!DATIINGR.MODIFICA_INGR)
      for (int i = 1; i <= 30; ++i) DATIINGR.PARAM(i) = 0.0;
  }
  for (int i = 1; i <= n; ++i) riga_lista(d, i, MODO);
  for (;;) {
    if (d.run() != 1) return;
    bool zero = false;
    // One zero coefficient among the n elements is enough to show the error and run the dialog
    // again.
    if (MODO)
      for (int i = 1; i <= n; ++i) zero = zero || DATIINGR.PARAM(i) == 0.0;
    if (!zero) break;
    ERRORE("INSERIRE PARAMETRI <> 0");
  }
  ANNULLA = 0;
}
