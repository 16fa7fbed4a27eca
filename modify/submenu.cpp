/*
 * Runs a modal dialog that edits three lists of values together with a tolerance and an iteration
 * number. SUB_MENU copies the caller's arrays into file-level working groups, connects the
 * callbacks and writes the edited values back only after OK. The UPDATE callbacks react to
 * selections and reset buttons, the INSERT callbacks to typing; for the lists, both pass through
 * shared templates that a table of control ids adapts to each list. An entry must be selected
 * before typing in its edit box has an effect.
 */
#include "modify/submenu.h"

#include <string>

#include "app/valuedlg.h"
#include "platform/dialog.h"
#include "platform/format.h"
#include "platform/ui.h"

using platform::Dialog;

namespace {
constexpr int OK_ID = platform::IDOK;
}

namespace {

// One list of the dialog: initial and edited values, initial and shown texts.
template <int N>
struct Gruppo {
  // NUM keeps the starting values for the resets; VIRTUALE takes the edits and is what OK writes
  // back.
  FArray<double, Dim<1, N>> NUM, VIRTUALE;
  FArray<std::string, Dim<1, N>> STR, TEMP_STR;
  // Counts from 1; 0 means that nothing is selected yet, and the callbacks then leave the values
  // alone.
  int selezione = 0;
  int moventi = 0;  // driver entries before the gear entries
};

// The dialog that runs (modal: one at a time).
Gruppo<204> ASTE;
Gruppo<40> MOV, MOV_ANG;
float toll_in = 0.0f, toll = 0.0f;
int iter_in = 0, iter = 0;

// Reads in single precision and leaves v unchanged when the text is not a number.
bool leggi_reale(const std::string& t, double& v) {
  float f = 0.0f;
  if (!LEGGI_REALE(t, f)) return false;
  v = f;
  return true;
}

// The ids of one list's controls.
struct Ids {
  int lista, edit, reset, reset_all, etichetta, errore;
  const char* mov;
  const char* ingr;
};
// moventi stays 0 for the links, so their label is taken from ingr, not from mov.
constexpr Ids ID_ASTE{1000, 1006, 1001, 1008, 1021, 1007, "ASTA N° : ", "ASTA N° : "};
constexpr Ids ID_MOV{1010, 1011, 1012, 1013, 1022, 1014, "MOV.  N°: ", "INGR. N°: "};
constexpr Ids ID_ANG{1016, 1017, 1018, 1019, 1023, 1020, "Mov.Ang. N°:", "Ingr.    N°:"};

template <int N>
void aggiorna(Dialog& d, int ID, Gruppo<N>& g, const Ids& ids, void (*insert)(Dialog&, int)) {
  d.set_enabled(ids.edit, true);
  // The entry selected before this event; the resets work on it, while a list event replaces it
  // below.
  const int s = g.selezione;
  if (ID == ids.lista) {
    g.selezione = d.get_int(ids.lista);
    const int k = g.selezione;
    if (k < 1 || k > N) return;
    std::string t = d.item(ids.lista, k).substr(0, 9);
    // Blanks the place where inserisci puts its asterisk, so an edited item starting "*    12" can
    // still be read as number 12.
    if (!t.empty()) t[0] = ' ';
    int n = 0;
    LEGGI_INTERO(t, n);
    d.set_text(ids.etichetta, std::string(k <= g.moventi ? ids.mov : ids.ingr) + fio::list_int(n));
    d.set_text(ids.edit, fio::list_real(float(g.VIRTUALE(k))));
    d.on_change(ids.edit, insert);
  } else if (ID == ids.reset) {
    if (s < 1 || s > N) return;
    d.set_text(ids.edit, fio::list_real(float(g.NUM(s))));
    // Besides the value, a reset must free the list and OK, which invalid text may have locked,
    // and take the mark off the item.
    g.VIRTUALE(s) = g.NUM(s);
    d.set_enabled(ids.lista, true);
    d.set_enabled(platform::IDOK, true);
    d.set_text(ids.errore, "");
    g.TEMP_STR(s) = g.STR(s);
    d.set_item(ids.lista, s, g.STR(s));
  } else if (ID == ids.reset_all) {
    d.set_enabled(ids.lista, true);
    if (s >= 1 && s <= N) d.set_text(ids.edit, fio::list_real(float(g.NUM(s))));
    g.VIRTUALE = g.NUM;
    d.set_enabled(platform::IDOK, true);
    d.set_text(ids.errore, "");
    for (int k = 1; k <= d.item_count(ids.lista); ++k) d.set_item(ids.lista, k, g.STR(k));
    g.TEMP_STR = g.STR;
  }
}

// Checks the text at each change. Invalid text locks the list and OK, so the user has to correct
// or reset the entry first, and VIRTUALE keeps the last valid value.
template <int N>
void inserisci(Dialog& d, Gruppo<N>& g, const Ids& ids, bool positivo, const char* errore) {
  const int s = g.selezione;
  if (s < 1 || s > N) return;
  double v = 0.0;
  if (leggi_reale(d.text(ids.edit), v) && (!positivo || v > 0.0)) {
    d.set_text(ids.errore, "");
    d.set_enabled(platform::IDOK, true);
    d.set_enabled(ids.lista, true);
    g.VIRTUALE(s) = v;
  } else {
    d.set_text(ids.errore, errore);
    d.set_enabled(ids.lista, false);
    d.set_enabled(platform::IDOK, false);
  }
  // The mark, then the initial text left-adjusted.
  const std::string& iniziale = g.STR(s);
  // An all-blank text has no first character to cut from, so it leaves just the mark. Otherwise "
  // 12" becomes "*    12".
  const std::size_t primo = iniziale.find_first_not_of(' ');
  std::string t = "*    " + (primo == std::string::npos ? std::string() : iniziale.substr(primo));
  if (t.size() > 256) t.resize(256);
  g.TEMP_STR(s) = t;
  d.set_item(ids.lista, s, t);
}

}  // namespace

void SUB_MENU(const FArray<std::string, Dim<1, 204>>& STR_A, FArray<double, Dim<1, 204>>& LUNG_A, int NA,
              const FArray<std::string, Dim<1, 40>>& STR_L, FArray<double, Dim<1, 40>>& LUNG_L, int NL,
              const FArray<std::string, Dim<1, 40>>& STR_R, FArray<double, Dim<1, 40>>& ANG_R, int NR, float& TOLL,
              int& MAXIT, int NG, int NC, int NINP) {
  Dialog d;
  if (!d.init(183)) platform::ui().console_line("Error:dialog not found");
  // The groups outlive the call, so values and selections of an earlier run are cleared first.
  ASTE = {};
  MOV = {};
  MOV_ANG = {};
  ASTE.NUM = ASTE.VIRTUALE = LUNG_A;
  ASTE.STR = STR_A;
  // Closes the gap between drivers and gear entries, which start at NINP+1 in the caller's arrays.
  // With n = 2 and NINP = 5, the caller's entry 6 becomes item 3 here.
  auto copia = [NINP](Gruppo<40>& g, const FArray<std::string, Dim<1, 40>>& s, const FArray<double, Dim<1, 40>>& v,
                      int n, int ng) {
    g.moventi = n;
    for (int k = 1; k <= n; ++k) g.NUM(k) = v(k), g.STR(k) = s(k);
    for (int k = 1; k <= ng && n + k <= 40 && NINP + k <= 40; ++k) g.NUM(n + k) = v(NINP + k), g.STR(n + k) = s(NINP + k);
    g.VIRTUALE = g.NUM;
    g.TEMP_STR = g.STR;
  };
  copia(MOV, STR_L, LUNG_L, NL, NC);
  copia(MOV_ANG, STR_R, ANG_R, NR, NG);
  ASTE.TEMP_STR = ASTE.STR;
  toll_in = toll = TOLL;
  iter_in = iter = MAXIT;
  // The edit boxes stay off until a selection or reset turns them on through aggiorna.
  for (int id : {1006, 1011, 1017}) d.set_enabled(id, false);
  d.set_item_count(1000, NA);
  d.set_item_count(1010, NL + NC);
  d.set_item_count(1016, NR + NG);
  d.set_text(1024, fio::list_real(TOLL));
  d.set_text(1025, fio::list_int(MAXIT));
  for (int k = 1; k <= NA; ++k) d.set_item(1000, k, ASTE.STR(k));
  for (int k = 1; k <= NL + NC && k <= 40; ++k) d.set_item(1010, k, MOV.STR(k));
  for (int k = 1; k <= NR + NG && k <= 40; ++k) d.set_item(1016, k, MOV_ANG.STR(k));
  d.on_change(1000, UPDATE_VALUE_ASTA);
  for (int id : {1001, 1008, 1027, 1028}) d.on_click(id, UPDATE_VALUE_ASTA);
  for (int id : {1006, 1024, 1025}) d.on_change(id, INSERT_VALUE_ASTA);
  d.on_change(1010, UPDATE_VALUE_MOV);
  for (int id : {1012, 1013}) d.on_click(id, UPDATE_VALUE_MOV);
  d.on_change(1011, INSERT_VALUE_MOV);
  d.on_change(1016, UPDATE_VALUE_MOV_ANG);
  for (int id : {1018, 1019}) d.on_click(id, UPDATE_VALUE_MOV_ANG);
  d.on_change(1017, INSERT_VALUE_MOV_ANG);
  if (d.run() == platform::IDOK) {
    LUNG_A = ASTE.VIRTUALE;
    for (int k = 1; k <= NL; ++k) LUNG_L(k) = MOV.VIRTUALE(k);
    // Undoes the packing done by copia, so the index pairs must match: with NL = 2 and NINP = 5,
    // item 3 returns to entry 6. Slots between NL and NINP are not written.
    for (int k = 1; k <= NC && NL + k <= 40 && NINP + k <= 40; ++k) LUNG_L(NINP + k) = MOV.VIRTUALE(NL + k);
    for (int k = 1; k <= NR; ++k) ANG_R(k) = MOV_ANG.VIRTUALE(k);
    for (int k = 1; k <= NG && NR + k <= 40 && NINP + k <= 40; ++k) ANG_R(NINP + k) = MOV_ANG.VIRTUALE(NR + k);
    TOLL = toll;
    MAXIT = iter;
  }
  d.release();
}

void UPDATE_VALUE_ASTA(Dialog& d, int ID) {
  // The resets of tolerance and iteration number belong to no list, so they are handled here and
  // return before aggiorna.
  if (ID == 1027) {
    for (int id : {OK_ID, 1028, 1025}) d.set_enabled(id, true);
    d.set_text(1026, "");
    d.set_text(1024, fio::list_real(toll_in));
    toll = toll_in;
    return;
  }
  if (ID == 1028) {
    for (int id : {OK_ID, 1027, 1024}) d.set_enabled(id, true);
    d.set_text(1026, "");
    d.set_text(1025, fio::list_int(iter_in));
    iter = iter_in;
    return;
  }
  aggiorna(d, ID, ASTE, ID_ASTE, INSERT_VALUE_ASTA);
}

void INSERT_VALUE_ASTA(Dialog& d, int ID) {
  if (ID == 1006) {
    inserisci(d, ASTE, ID_ASTE, true, "IMMETTERE UN NUMERO>0");
  } else if (ID == 1024) {
    float t = 0.0f;
    if (!LEGGI_REALE(d.text(1024), t)) {
      d.set_text(1026, "IMMETTERE UN NUMERO");
      // Locks OK and the other parameter's controls, while the reset 1027 stays usable as a way
      // out; toll keeps its last valid value.
      for (int id : {OK_ID, 1025, 1028}) d.set_enabled(id, false);
    } else {
      toll = t;
      for (int id : {1025, 1028, OK_ID}) d.set_enabled(id, true);
      d.set_text(1026, "");
    }
  } else if (ID == 1025) {
    int n = 0;
    if (!LEGGI_INTERO(d.text(1025), n)) {
      d.set_text(1026, "IMMETTERE UN NUMERO INTERO");
      for (int id : {OK_ID, 1024, 1027}) d.set_enabled(id, false);
    } else {
      iter = n;
      for (int id : {1024, 1027, OK_ID}) d.set_enabled(id, true);
      d.set_text(1026, "");
    }
  }
}

void UPDATE_VALUE_MOV(Dialog& d, int ID) { aggiorna(d, ID, MOV, ID_MOV, INSERT_VALUE_MOV); }
// Unlike link lengths, driver and gear values may be zero or negative, hence false.
void INSERT_VALUE_MOV(Dialog& d, int) { inserisci(d, MOV, ID_MOV, false, "IMMETTERE UN NUMERO"); }
void UPDATE_VALUE_MOV_ANG(Dialog& d, int ID) { aggiorna(d, ID, MOV_ANG, ID_ANG, INSERT_VALUE_MOV_ANG); }
void INSERT_VALUE_MOV_ANG(Dialog& d, int) { inserisci(d, MOV_ANG, ID_ANG, false, "IMMETTERE UN NUMERO"); }
