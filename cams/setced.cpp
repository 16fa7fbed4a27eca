/*
 * Runs two dialogs over the shared follower store: the follower's shape and rotation, and the
 * contact materials. The radio buttons give a kind from 1 to 4, which selects labels, limits and
 * stored values. Follower edits reach the store on Profila or Conferma after every field has
 * passed; the save and load paths borrow DEFCED for conversions and put it back. In the materials
 * dialog a list choice changes the store at once, so leaving without OK restores what was
 * remembered.
 */
#include "cams/setced.h"

#include <cmath>
#include <cstdlib>

#include "app/frame.h"
#include "app/messages.h"
#include "app/ridisegno.h"
#include "cams/defced.h"
#include "cams/disegnaced.h"
#include "cams/filgeo.h"
#include "platform/format.h"
#include "platform/units.h"

using platform::Dialog;

namespace {

// Identifiers count per dialog: 1326 is the comment here and the pressure limit in dialog 168.
constexpr int ID_COMMENTO = 1326, ID_GRUPPO = 1315, ID_PUNTERIA = 1316, ID_BILANCIERE = 1317,
              ID_ROTELLA = 1287, ID_PIATTELLO = 1288, ID_ORARIO = 1320, ID_ANTIORARIO = 1321,
              ID_TEMPO = 1351, ID_ROTAZ = 1272, ID_SALVA = 1327, ID_CARICA = 1328,
              ID_MATERIALI = 1322, ID_PROFILA = 1334;
// Index i ties together label, edit, value and limit code of one input.
constexpr int LABELS[5] = {1303, 1304, 1305, 1306, 1307};
constexpr int EDITS[5] = {1266, 1289, 1290, 1291, 1292};
// Dialog 168: width, E_CAM, E_CED, M_CAM, M_CED, pressure limit.
constexpr int MAT_EDITS[6] = {1324, 1299, 1298, 1302, 1300, 1326};
constexpr int ID_LISTA = 1350;
constexpr std::string_view NON_CORRETTI = "I dati immessi non sono corretti";

// The follower kind whose sketch is shown behind dialog 167.
int schizzo = 0;

// Kinds 1 and 2 translate, 3 and 4 rock; odd ones have a roller, even ones a flat face. An
// incomplete choice gives 0.
int kind_of(const Dialog& D) {
  const bool bil = D.get_logical(ID_BILANCIERE), pun = D.get_logical(ID_PUNTERIA);
  const bool rot = D.get_logical(ID_ROTELLA), pia = D.get_logical(ID_PIATTELLO);
  if (pun && rot) return 1;
  if (pun && pia) return 2;
  if (bil && rot) return 3;
  if (bil && pia) return 4;
  return 0;
}

// One real of a control's text, read free-format: its first item.
bool numero(const std::string& text, float& v) {
  // Cuts at the terminator, skips leading blanks and stops at a blank, comma or slash: "  12.5, 3"
  // gives 12.5.
  std::string t = text.substr(0, text.find('\0'));
  const auto a = t.find_first_not_of(' ');
  if (a == std::string::npos) return false;
  t = t.substr(a);
  t = t.substr(0, t.find_first_of(" ,/"));
  std::string c;
  if (!fio::real_text(t, c)) return false;
  v = std::strtof(c.c_str(), nullptr);
  return true;
}

// The family follows from the driver, so its two buttons are set and then disabled: the user sees
// it but cannot change it.
void famiglia(Dialog& D, bool rot) {
  D.set_logical(rot ? ID_BILANCIERE : ID_PUNTERIA, true);
  D.set_logical(rot ? ID_PUNTERIA : ID_BILANCIERE, false);
  D.set_text(ID_GRUPPO, rot ? "CEDENTE A BILANCIERE" : "CEDENTE A PUNTERIA");
  D.set_enabled(ID_PUNTERIA, false);
  D.set_enabled(ID_BILANCIERE, false);
}

void senso(Dialog& D, bool orario) {
  D.set_logical(ID_ORARIO, false);
  D.set_logical(ID_ANTIORARIO, false);
  D.set_logical(orario ? ID_ORARIO : ID_ANTIORARIO, true);
}

// Kind 0 leaves both buttons off, which kind_of reads back as 0.
void tipo(Dialog& D, int kind) {
  D.set_logical(ID_ROTELLA, false);
  D.set_logical(ID_PIATTELLO, false);
  if (kind == 1 || kind == 3) D.set_logical(ID_ROTELLA, true);
  if (kind == 2 || kind == 4) D.set_logical(ID_PIATTELLO, true);
}

// Labels, inputs, comment, actuation time and cam rotation of the kind.
void mostra(Dialog& D, int kind, const std::string& commento, const float* val, int n,
            const FText<50>* lab) {
  // Clears all five rows first, or a kind with fewer inputs would keep texts of the one shown
  // before.
  for (int i = 0; i < 5; ++i) {
    D.set_text(LABELS[i], "");
    D.set_text(EDITS[i], "");
  }
  D.set_enabled(EDITS[3], false);
  D.set_enabled(EDITS[4], false);
  // Kept for the redraw handler in SET_CEDENTE, which must repeat the sketch of the kind on
  // screen, not of the stored one.
  schizzo = kind;
  DISEGNACED(kind, GET_TIPO_MOVENTE());
  D.set_text(ID_COMMENTO, commento);
  // Rows four and five are enabled only as n requires: with n = 4 the fourth opens and the fifth
  // stays disabled. Below 3 nothing is filled, and GET_INPUT_CEDENTE reads nothing by the same
  // test.
  if (n >= 3) {
    for (int i = 0; i < n; ++i) {
      if (i >= 3) D.set_enabled(EDITS[i], true);
      D.set_text(LABELS[i], lab[i].str());
      D.set_text(EDITS[i], fio::fmt_f(val[i], 15, 4));
    }
  }
  float ta = 0;
  GET_TA(ta);
  D.set_text(ID_TEMPO, "Tempo di azionamento [s]:" + fio::fmt_f(ta, 9, 3));
  // The rotation goes back to 360.0 at each display, so a typed value does not survive a change of
  // kind or a load.
  D.set_text(ID_ROTAZ, fio::fmt_f(360.0, 5, 1));
}

std::string commento_store() {
  char c[257];
  GET_COMMENT(c);
  std::string s(c, 257);
  return s.substr(0, s.find('\0'));
}

// Values and labels are asked for by kind and not by the stored kind, so a kind not yet confirmed
// can be shown.
void mostra_store(Dialog& D, int kind) {
  std::array<float, 5> v{};
  std::array<FText<50>, 5> l;
  int n = 0, m = 0;
  GET_INPUTDATI_CEDENTE(kind, n, v);
  GET_INPUTSTRING_CEDENTE(kind, m, l);
  mostra(D, kind, commento_store(), v.data(), n, l.data());
}

// Materials remembered when dialog 168 opens, put back unless it ends with OK.
struct Ricordo {
  float ecam, eced, mcam, mced, p;
};

}  // namespace

// Clicking roller or flat face reloads that kind from the store; edits not confirmed are replaced.
void SET_INPUT_CEDENTE(Dialog& D, int) { mostra_store(D, kind_of(D)); }

void SET_INPUT_CEDENTE_INI(Dialog& D) {
  famiglia(D, GET_TIPO_MOVENTE());
  senso(D, IS_ORARIA());
  // The buttons must be set before the next call, since kind_of reads the kind from them.
  tipo(D, GET_TIPO_CEDENTE());
  SET_INPUT_CEDENTE(D, 0);
}

void GETNUMBER(Dialog& D, int ID, int COD, float& V, int& ERR) {
  // A value beyond a 4-byte real (1e39) is no number the follower files can hold.
  if (!numero(D.text(ID), V) || !std::isfinite(V)) {
    ERR = fio::IOS_BAD_VALUE;
    return;
  }
  // COD 1 refuses zero with ERR 1; 0 and -1 take any finite number; another code gives ERR 2. V is
  // already written when one of these refuses it.
  if (COD == 1 && V == 0) ERR = 1;
  else if (COD == 0 || COD == -1 || COD == 1) ERR = 0;
  else ERR = 2;
}

void GET_INPUT_CEDENTE(Dialog& D, int& KIND, std::array<float, 5>& VAL, bool& ORARIO, float& ROT,
                       std::string& COMMENTO, int& ERR) {
  // Comment, direction and kind are filled before any number is checked, so they can be used even
  // when ERR comes back non-zero.
  ERR = 0;
  const std::string c = D.text(ID_COMMENTO);
  COMMENTO = c.substr(0, c.find('\0'));
  ORARIO = D.get_logical(ID_ORARIO);
  KIND = kind_of(D);
  int n = 0;
  std::array<int, 5> cod{};
  GET_INPUTLIMITI_CEDENTE(KIND, n, cod);
  if (n >= 3) {
    for (int i = 0; i < n; ++i) {
      GETNUMBER(D, EDITS[i], cod[i], VAL[i], ERR);
      // Refused where it is typed when the follower file could not hold it.
      if (ERR == 0 && !CAMPO_CEDENTE_OK(VAL[i])) ERR = 2;
      // Stops at the first bad field; the values after it and ROT keep what the caller put there.
      if (ERR != 0) return;
    }
  }
  GETNUMBER(D, ID_ROTAZ, 1, ROT, ERR);
}

void SET_CEDENTE_OK(Dialog& D, int ID) {
  int kind = 0, err = 0;
  std::array<float, 5> v{};
  bool orario = false;
  float rot = 0;
  std::string comm;
  GET_INPUT_CEDENTE(D, kind, v, orario, rot, comm, err);
  if (err != 0) {
    ERRORE(NON_CORRETTI);
    return;
  }
  // Nothing is stored before this point, so a refused dialog leaves the store as it was and stays
  // open.
  SET_COMMENT(comm);
  SET_TIPO_CEDENTE(kind);
  SET_INPUTDATI_CEDENTE(kind, v);
  SET_VERSO_ROTAZ(orario);
  SET_ANGROT(rot);
  // The button's own identifier is the result, which SET_CEDENTE turns into its answer.
  D.end(ID == ID_PROFILA ? ID_PROFILA : 1);
}

void SAVE_LOAD_CEDENTE(Dialog& D, int ID) {
  int kind = 0, err = 0;
  std::array<float, 5> v{};
  bool orario = false;
  float rot = 0;
  std::string comm;
  // Runs for both buttons: saving needs the whole input, loading just whether it was valid.
  GET_INPUT_CEDENTE(D, kind, v, orario, rot, comm, err);
  if (ID == ID_SALVA) {
    if (err != 0) {
      ERRORE("Impossibile Salvare.  Dati non corretti");
      return;
    }
    // The tuple of the dialog's follower, the store left as it was.
    const Defced saved = DEFCED;
    // GET_OLD_COMMON works out the tuple from the store, so the dialog's values pass through it
    // and the copy goes back right after.
    SET_INPUTDATI_CEDENTE(kind, v);
    SET_VERSO_ROTAZ(orario);
    float R, T, AT, E, ANG, VERSO, rf;
    GET_OLD_COMMON(kind, R, T, AT, E, ANG, VERSO);
    DEFCED = saved;
    GET_RAGGIOFRESA(rf);
    bool ok = false;
    SAVE_FILE_CEDENTE(ok, GET_TIPO_MOVENTE(), comm, kind, R, T, AT, E, ANG, VERSO, rf);
    return;
  }
  bool ok = false;
  // Goes in as 1 or 0 for valid or invalid input; after the call k is used as the loaded
  // follower's kind.
  int k = err == 0 ? 1 : 0;
  float R = 0, T = 0, AT = 0, E = 0, ANG = 0, VERSO = 0, rf = 0;
  std::string fcomm;
  LOAD_FILE_CEDENTE(ok, GET_TIPO_MOVENTE(), fcomm, k, R, T, AT, E, ANG, VERSO, rf);
  if (!ok) return;
  // Set before the copy is taken, so putting DEFCED back does not undo it.
  SET_RAGGIOFRESA(rf);
  // Shown, not stored: the store's kind and geometry stay until the dialog is confirmed.
  const Defced saved = DEFCED;
  // The file's tuple is stored for a moment so that the getters can turn it into the inputs and
  // labels of the dialog.
  SET_NEW_COMMON(k, R, T, AT, E, ANG, VERSO);
  std::array<float, 5> fv{};
  std::array<FText<50>, 5> l;
  int n = 0, m = 0;
  GET_INPUTDATI_CEDENTE(k, n, fv);
  GET_INPUTSTRING_CEDENTE(k, m, l);
  DEFCED = saved;
  famiglia(D, GET_TIPO_MOVENTE());
  senso(D, VERSO == 1.0f);
  tipo(D, k);
  std::string c = fcomm.substr(0, fcomm.find('\0'));
  while (!c.empty() && c.back() == ' ') c.pop_back();
  mostra(D, k, c, fv.data(), n, l.data());
}

// Places the dialog at the top right, 5 units from the edge: a client width of 1000 and a dialog
// of 300 give x = 695.
void MOVE(Dialog& D, int) {
  int32_t l = 0, t = 0, r = 0, b = 0;
  GETMAINFRAMECLIENTAREA(l, t, r, b);
  platform::Rect w = D.window_rect();
  w.x = (r - l) - w.w - 5;
  w.y = 0;
  D.move_window(w);
}

void SET_INPUT_MATERIALI(Dialog& D) {
  float v[6];
  GET_LARGHEZZA_CONTATTO(v[0]);
  GET_MATERIALI_CEDCAM(v[1], v[2], v[3], v[4]);
  GET_PRESSLIMITE(v[5]);
  // The order of v must match MAT_EDITS and the pointer list in GET_INPUT_MATERIALI.
  for (int i = 0; i < 6; ++i) D.set_text(MAT_EDITS[i], fio::fmt_f(v[i], 15, 3));
}

void SET_COMBO(Dialog& D, int) {
  const int k = D.get_int(ID_LISTA);
  // A choice outside the list keeps the current pair, whose defaults are then loaded again.
  if (k >= 1 && k <= DEFCED.NUM_BUTT) DEFCED.DEFAULT_BUTT = k;
  SET_MATERIALI_DEFAULT();
  SET_INPUT_MATERIALI(D);
}

void GET_INPUT_MATERIALI(Dialog& D, float& W, float& ECAM, float& ECED, float& MCAM, float& MCED,
                         float& PLIM, int& ERR) {
  float* out[6] = {&W, &ECAM, &ECED, &MCAM, &MCED, &PLIM};
  ERR = 0;
  for (int i = 0; i < 6; ++i) {
    // Code 1 refuses zero in all six fields; ERR 3 is left for values that are numbers but no
    // valid material.
    GETNUMBER(D, MAT_EDITS[i], 1, *out[i], ERR);
    if (ERR != 0) return;
  }
  // A modulus must be positive and a Poisson number above 1 (a ratio below 1).
  if (ECAM <= 0 || ECED <= 0 || MCAM <= 1 || MCED <= 1) ERR = 3;
}

void SET_MATERIALI_OK(Dialog& D, int) {
  float w, ec, ed, mc, md, p;
  int err = 0;
  GET_INPUT_MATERIALI(D, w, ec, ed, mc, md, p, err);
  if (err != 0) {
    ERRORE(NON_CORRETTI);
    return;
  }
  SET_LARGHEZZA_CONTATTO(w);
  SET_MATERIALI_CEDCAM(ec, ed, mc, md);
  SET_PRESSLIMITE(p);
  D.end(1);
}

void SET_MATERIALI(Dialog&, int) {
  // Taken before the dialog opens, because SET_COMBO changes the store while it runs.
  Ricordo r{};
  GET_MATERIALI_CEDCAM(r.ecam, r.eced, r.mcam, r.mced);
  GET_PRESSLIMITE(r.p);
  Dialog d;
  if (!d.init(168)) return;
  for (int i = 1; i <= DEFCED.NUM_BUTT; ++i) {
    char n[81];
    GET_BUTT_NAME(i, n);
    const std::string s(n, 81);
    d.set_item(ID_LISTA, 0, s.substr(0, s.find('\0')));
  }
  SET_INPUT_MATERIALI(d);
  d.on_change(ID_LISTA, SET_COMBO);
  d.on_click(1, SET_MATERIALI_OK);
  // The result 1 comes from SET_MATERIALI_OK, which has already stored the checked values.
  if (d.run() != 1) {
    SET_MATERIALI_CEDCAM(r.ecam, r.eced, r.mcam, r.mced);
    SET_PRESSLIMITE(r.p);
  }
  d.release();
}

void SET_CEDENTE(int& RISPOSTA) {
  RISPOSTA = 0;
  Dialog d;
  if (!d.init(167)) return;
  // A change of the frame's size shows the sketch of the kind the dialog shows.
  RidisegnoComando ridisegno([] { DISEGNACED(schizzo, GET_TIPO_MOVENTE()); });
  SET_INPUT_CEDENTE_INI(d);
  d.on_click(ID_ROTELLA, SET_INPUT_CEDENTE);
  d.on_click(ID_PIATTELLO, SET_INPUT_CEDENTE);
  d.on_click(ID_SALVA, SAVE_LOAD_CEDENTE);
  d.on_click(ID_CARICA, SAVE_LOAD_CEDENTE);
  d.on_click(ID_MATERIALI, SET_MATERIALI);
  d.on_click(ID_PROFILA, SET_CEDENTE_OK);
  d.on_click(1, SET_CEDENTE_OK);
  d.on_create(MOVE);
  const int r = d.run();
  // Profila gives 1, Conferma 2, any other way of closing 0, as does a dialog that fails to load.
  RISPOSTA = r == ID_PROFILA ? 1 : r == 1 ? 2 : 0;
  d.release();
}
