/*
 * Runs the modal dialog that defines one guide segment and hands the result to the record builder.
 * DLG_SPLINE sets up SD and PAR_TRATTO, then opens a fresh dialog until the sizes are accepted or
 * the user leaves. The creation callback (ACTIVATE or ACTIVATE_MOD) adds the pages, fills the
 * fields and attaches the change handlers last; from then on each edit goes through leggi_campo
 * into PAR_TRATTO. After OK the sizes in SD are checked, ARCO_CIRC or RETTA works from PAR_TRATTO,
 * and GUIDA_INPUT_DLG makes the records. SD, PG and PAR_TRATTO are shared state, so two dialogs
 * cannot run at once.
 */
#include "guides/segdlg.h"

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/messages.h"
#include "digitize/getpn.h"
#include "graphics/scheme.h"
#include "guides/builder.h"
#include "guides/geometry.h"
#include "platform/dialog.h"
#include "platform/format.h"
#include "platform/ui.h"

namespace {

// State of the dialog between its callbacks.
struct StatoDialogo {
  // modo, lato and tipo are the MODE, END and KIND arguments of DLG_SPLINE, kept here because the
  // callbacks receive just the dialog and a control id.
  int modo = 1, lato = 1, tipo = 0;
  float xo = 0, yo = 0;                       // origin picked for a new guide
  float raggio = 0, ampiezza = 0, lunghezza = 0;  // entered in this run
  bool solo_retta = false;  // after a line's size was refused only a line is built
};
StatoDialogo SD;

constexpr int TAB = 1031;
const int CAMPI_ARCO[] = {1038, 1051, 1042, 1043, 1044};
const int CAMPI_RETTA[] = {1082, 1083, 1084, 1085};

// Drops the leading blanks of the formatted number so that the field starts with its first digit
// or sign; a text of blanks alone comes back unchanged.
std::string numero(float v) {
  std::string s = fio::list_real(v);
  const auto a = s.find_first_not_of(' ');
  return a == std::string::npos ? s : s.substr(a);
}

float radianti(float gradi) {
  float a = gradi * 3.1415927f / 180.0f;
  return KPIG(a);
}

// GRADI_GUIDA converts in place; the parameter is a copy, so the caller's radians are left alone.
float in_gradi(float a) {
  GRADI_GUIDA(a);
  return a;
}

// The controls of page template PAGINA placed in the tab's area, hidden; the index of
// the first one comes back (-1 when it cannot be loaded).
int crea_pagina(platform::Dialog& D, int PAGINA) {
  platform::DialogTemplate t;
  if (!platform::load_dialog_template(PAGINA, t)) return -1;
  const int it = D.index_of(TAB);
  const platform::Rect tab = it >= 0 ? D.control(it).rect : platform::Rect{};
  const platform::BaseUnits b = D.base_units();
  const int x0 = tab.x + 4, y0 = tab.y + 22;
  int primo = -1;
  for (const platform::ControlTemplate& ct : t.controls) {
    platform::Control c;
    c.kind = ct.kind;
    c.id = ct.id;
    c.styles = ct.styles;
    c.text = ct.text;
    c.enabled = !platform::has_style(ct.styles, "DISABLED");
    c.visible = false;
    // Template positions are in dialog units and the tab's rectangle in pixels, so each one is
    // converted before the offset of the tab's area is added.
    c.rect = {x0 + platform::dlu_to_px_x(ct.x, b), y0 + platform::dlu_to_px_y(ct.y, b),
              platform::dlu_to_px_x(ct.cx, b), platform::dlu_to_px_y(ct.cy, b)};
    const int i = D.add_control(c);
    if (primo < 0) primo = i;
  }
  return primo;
}

// Which page each added control belongs to: 4 arc, 5 line.
struct Pagine {
  // Half-open index ranges, da included and a excluded. The default -1, -1 is an empty range, so a
  // page that was not created matches no control.
  int arco_da = -1, arco_a = -1, retta_da = -1, retta_a = -1;
};
Pagine PG;

void mostra_pagina(platform::Dialog& D, int tipo) {
  for (int i = 0; i < D.count(); ++i) {
    const bool arco = i >= PG.arco_da && i < PG.arco_a;
    const bool retta = i >= PG.retta_da && i < PG.retta_a;
    // Controls outside both ranges belong to the dialog itself and keep their visibility.
    if (!arco && !retta) continue;
    D.control(i).visible = (arco && tipo == TIPO_ARCO) || (retta && tipo == TIPO_RETTA);
    D.touch(i);
  }
}

// Page of the selected tab.
int pagina_scelta(const platform::Dialog& D) {
  // A changed segment has a single tab, whose position says nothing about the kind, so the kind
  // comes from the caller.
  if (SD.modo == 2) return SD.tipo;
  return D.get_int(TAB) == 2 ? TIPO_RETTA : TIPO_ARCO;
}

void crea_pagine(platform::Dialog& D, bool arco, bool retta) {
  // Indices from an earlier run refer to a dialog that no longer exists, so they are dropped
  // before pages are added to this one.
  PG = Pagine{};
  if (arco) {
    PG.arco_da = crea_pagina(D, 103);
    PG.arco_a = D.count();
  }
  if (retta) {
    PG.retta_da = crea_pagina(D, 186);
    PG.retta_a = D.count();
    // The line page's labels (one shares its number with a sense button of the arc
    // page, so they are set by position).
    const char* etichette[] = {"COORD. X DEL PUNTO", "COORD. Y DEL PUNTO", "INCLINAZIONE [°]", "LUNGHEZZA [mm]"};
    const int ids[] = {1089, 1090, 1091, 1092};
    for (int i = PG.retta_da; i >= 0 && i < PG.retta_a; ++i)
      for (int k = 0; k < 4; ++k)
        if (D.control(i).id == ids[k]) D.set_text_at(i, etichette[k]);
  }
  if (D.index_of(TAB) >= 0) {
    D.set_item_count(TAB, 0);
    if (arco) D.set_item(TAB, 0, "CERCHIO");
    if (retta) D.set_item(TAB, 0, "RETTA");
    D.set_int(TAB, 1);
    D.on_change(TAB, [](platform::Dialog& d, int) { mostra_pagina(d, pagina_scelta(d)); });
  }
  mostra_pagina(D, arco ? TIPO_ARCO : TIPO_RETTA);
}

void etichette_arco(platform::Dialog& D, bool cambio) {
  D.set_text(1067, cambio ? "COORD. X DEL PUNTO INIZIALE" : "POS. X DEL PUNTO INIZIALE 'O'");
  D.set_text(1068, cambio ? "COORD. Y DEL PUNTO INIZIALE" : "POS. Y DEL PUNTO INIZIALE 'O'");
  D.set_text(1048, cambio ? "ANGOLO ARCO [°]" : "AMPIEZZA ANGOLO ARCO [°]");
  D.set_text(1069, cambio ? "ANGOLO INIZIALE [°]" : "INCLINAZIONE NORMALE USCENTE NEL PUNTO O [°]");
}

// Called at the end of both creation callbacks: the initial texts are written before these
// handlers are attached, so what the parameters need from them must be set separately.
void aggancia(platform::Dialog& D) {
  for (int id : {1038, 1051, 1042, 1043, 1044}) D.on_change(id, SUB_PARAMETRI_CIRC);
  for (int id : {1092, 1093}) D.on_click(id, SUB_PARAMETRI_CIRC);
  for (int id : CAMPI_RETTA) D.on_change(id, SUB_PARAMETRI_RETTA);
}

// The page's field group enabled or disabled: the start point and angle while the
// angle is radial (new guide, origin segment), else the size of an open guide.
void gruppo(platform::Dialog& D, bool arco, bool on) {
  const bool chiusa = GUIDA_CORR && GUIDA_CORR->CHIUSA != 0;
  if (PAR_TRATTO.ANGOLO_RADIALE) {
    const std::vector<int> ids = arco ? std::vector<int>{1038, 1051, 1044} : std::vector<int>{1082, 1083, 1084};
    for (int id : ids) D.set_enabled(id, on);
  } else if (!chiusa) {
    const std::vector<int> ids = arco ? std::vector<int>{1042, 1043} : std::vector<int>{1085};
    for (int id : ids) D.set_enabled(id, on);
  }
}

void leggi_campo(platform::Dialog& D, int id, bool arco) {
  float v = 0;
  const int messaggio = arco ? 1061 : 1096;
  if (!LEGGI_NUMERO(D.text(id), v)) {
    // OK stays disabled while the field does not read. The whole group is disabled first and the
    // faulty field enabled again afterwards; in the opposite order the user could be locked out of
    // the field to be corrected.
    D.set_enabled(platform::IDOK, false);
    gruppo(D, arco, false);
    D.set_text(messaggio, "INPUT ERROR : DIGITARE UN NUMERO");
    D.set_enabled(id, true);
    return;
  }
  auto& P = PAR_TRATTO;
  switch (id) {
    case 1038: P.XI_ARCO = v; break;
    case 1051: P.YI_ARCO = v; break;
    // Sizes go both to PAR_TRATTO, for the geometry, and to SD, which DLG_SPLINE tests after OK. A
    // size never typed for a new segment stays 0 in SD and is refused there.
    case 1042: P.R_ARCO = v, SD.raggio = v; break;
    case 1043: P.AMP_ARCO = radianti(v), SD.ampiezza = P.AMP_ARCO; break;
    case 1044: P.FI_ARCO = radianti(v); break;
    case 1082: P.XI_RETTA = v; break;
    case 1083: P.YI_RETTA = v; break;
    case 1084: P.ANG_RETTA = radianti(v); break;
    case 1085: P.LUN_RETTA = v, SD.lunghezza = v; break;
    default: break;
  }
  D.set_enabled(platform::IDOK, true);
  gruppo(D, arco, true);
  D.set_text(messaggio, "");
}

}  // namespace

bool LEGGI_NUMERO(std::string_view TEXT, float& V) {
  // Leading blanks are skipped, then the text is cut at the first comma, blank, slash, tab or NUL:
  // " 12,5" reads as 12. V is written only on success, so a caller's value survives a bad text.
  std::size_t a = TEXT.find_first_not_of(' ');
  if (a == std::string_view::npos) return false;
  std::string_view t = TEXT.substr(a);
  t = t.substr(0, std::min(t.find_first_of(", /\t\0", 0, 5), t.size()));
  if (t.empty()) return false;
  std::string s(t);
  // A D exponent is accepted as well as E: "1.5D2" becomes "1.5e2" and reads as 150.
  for (char& c : s)
    if (c == 'd' || c == 'D') c = 'e';
  char* fine = nullptr;
  const double d = std::strtod(s.c_str(), &fine);
  // Refuses a text with no number, one with characters left over such as "12x", and infinities or
  // NaN.
  if (fine == s.c_str() || *fine != '\0' || !std::isfinite(d)) return false;
  V = float(d);
  return true;
}

void AZZERA() {
  auto& P = PAR_TRATTO;
  // The assignment below replaces the whole structure, so the flag is saved and put back; it
  // belongs to the dialog's state, not to the segment's measures.
  const bool radiale = P.ANGOLO_RADIALE;
  P = ParTratto{};
  P.VERSO_ARCO = 1;
  P.ANGOLO_RADIALE = radiale;
}

void INIZIALIZZA() {
  const REC_TRATTO* S = TRATTO_CORR;
  if (S == nullptr) return;
  auto& P = PAR_TRATTO;
  if (S->TIPO == TIPO_ARCO) {
    P.XC_ARCO = S->XC;
    P.YC_ARCO = S->YC;
    P.R_ARCO = S->RAGGIO;
    P.XI_ARCO = S->X1;
    P.YI_ARCO = S->Y1;
    P.XF_ARCO = S->X2;
    P.YF_ARCO = S->Y2;
    // An arc below the reference point is built from its upper end, so its starting angle is FI2;
    // with INDICE 2 it is FI1.
    P.FI_ARCO = S->INDICE < 1 ? S->FI2 : S->FI1;
    P.AMP_ARCO = S->AMPIEZZA;
    P.VERSO_ARCO = int(S->VERSO);
  } else if (S->TIPO == TIPO_RETTA) {
    P.XI_RETTA = S->X1;
    P.YI_RETTA = S->Y1;
    P.XF_RETTA = S->X2;
    P.YF_RETTA = S->Y2;
    P.ANG_RETTA = S->TAN1;
    // The length is the difference of the end abscissas, which are negative below the reference
    // point: S1 = -250 and S2 = -100 give 150.
    P.LUN_RETTA = std::fabs(S->S2 - S->S1);
  }
}

// Serves both a new guide and an added segment. For an added one the start is the free end of the
// picked segment, the upper for lato 1 and the lower otherwise, and its tangent gives the angle.
void ACTIVATE(platform::Dialog& D, int) {
  auto& P = PAR_TRATTO;
  float x = SD.xo, y = SD.yo, angolo_arco = 0, angolo_retta = 0;
  const REC_TRATTO* T = TRATTO_CORR;
  const bool aggiunta = SD.modo == 0 && T != nullptr;
  const bool chiusa = aggiunta && GUIDA_CORR && GUIDA_CORR->CHIUSA != 0;
  if (aggiunta) {
    // The joint fixes the start point and angle, so an input error must switch the size fields and
    // not these; gruppo chooses between them by this flag.
    P.ANGOLO_RADIALE = false;
    x = SD.lato == 1 ? T->X2 : T->X1;
    y = SD.lato == 1 ? T->Y2 : T->Y1;
    const float t = SD.lato == 1 ? T->TAN2 : T->TAN1;
    angolo_retta = in_gradi(t);
    // The arc page shows the radial angle, a quarter turn from the tangent: a tangent of 90
    // degrees with VERSO 1 gives 0.
    float a = t - T->VERSO * PIG_MEZZI;
    angolo_arco = in_gradi(KPIG(a));
  }
  crea_pagine(D, true, true);
  if (SD.solo_retta) {
    // The line page comes back in front, the one that will be built.
    D.set_int(TAB, 2);
    mostra_pagina(D, TIPO_RETTA);
  }
  // Arc page.
  D.set_text(1038, numero(x));
  D.set_text(1051, numero(y));
  D.set_text(1044, numero(angolo_arco));
  for (int id : {1038, 1051, 1044}) D.set_enabled(id, !aggiunta);
  for (int id : {1042, 1043}) D.set_enabled(id, !chiusa);
  // The added arc proposes the sense of an adjoining arc; next to a line, or for a new guide, the
  // positive sense is proposed.
  const bool negativa = aggiunta && T->TIPO == TIPO_ARCO && int(T->VERSO) == -1;
  D.set_logical(1093, negativa);
  D.set_logical(1092, !negativa);
  // The sense handlers run on a click, so the proposed sense is stored here for a user who accepts
  // it as it stands.
  if (aggiunta) P.VERSO_ARCO = negativa ? -1 : 1;
  D.set_enabled(1092, !chiusa);
  D.set_enabled(1093, !chiusa);
  // The start point is read back from the field, so the parameters match the figures shown even if
  // the user never edits them.
  LEGGI_NUMERO(D.text(1038), P.XI_ARCO);
  LEGGI_NUMERO(D.text(1051), P.YI_ARCO);
  etichette_arco(D, false);
  // Line page.
  D.set_text(1082, numero(x));
  D.set_text(1083, numero(y));
  D.set_text(1084, numero(angolo_retta));
  for (int id : {1082, 1083, 1084}) D.set_enabled(id, !aggiunta);
  D.set_enabled(1085, !chiusa);
  LEGGI_NUMERO(D.text(1082), P.XI_RETTA);
  LEGGI_NUMERO(D.text(1083), P.YI_RETTA);
  float g = 0;
  if (LEGGI_NUMERO(D.text(1084), g)) P.ANG_RETTA = radianti(g);
  aggancia(D);
}

// Shows the present values of TRATTO_CORR. PAR_TRATTO already holds them from INIZIALIZZA, so a
// field left alone keeps the segment's own measure.
void ACTIVATE_MOD(platform::Dialog& D, int) {
  const REC_TRATTO* T = TRATTO_CORR;
  const REC_GUIDA* G = GUIDA_CORR;
  if (T == nullptr || G == nullptr) return;
  auto& P = PAR_TRATTO;
  const bool arco = T->TIPO == TIPO_ARCO;
  const bool origine = T == G->TRATTO_ORIG;
  const bool chiusa = G->CHIUSA != 0;
  // 1.-3. Start point, angle and size shown.
  const float x = T->INDICE > 0 ? T->X1 : T->X2, y = T->INDICE > 0 ? T->Y1 : T->Y2;
  float angolo;
  // Just the origin segment can have its point and angle changed; elsewhere they follow from the
  // neighbour, and the fields below are enabled accordingly.
  P.ANGOLO_RADIALE = origine;
  if (origine)
    angolo = arco ? G->TAN_RIF - T->VERSO * 1.5707964f : G->TAN_RIF;
  else
    angolo = arco ? (T->INDICE > 0 ? T->TAN1 : T->TAN2) - T->VERSO * PIG_MEZZI : T->TAN1;
  // For an arc this is the radial angle: on the origin segment a TAN_RIF of 0 with VERSO -1 gives
  // 90 degrees.
  angolo = in_gradi(KPIG(angolo));
  crea_pagine(D, arco, !arco);
  if (arco) {
    D.set_text(1038, numero(x));
    D.set_text(1051, numero(y));
    D.set_text(1044, numero(angolo));
    D.set_text(1042, numero(T->RAGGIO));
    D.set_text(1043, numero(in_gradi(T->AMPIEZZA)));
    // SD is seeded with the present sizes; DLG_SPLINE has just zeroed them, and without this an OK
    // with no edit would be refused as a null size.
    SD.raggio = T->RAGGIO;
    SD.ampiezza = T->AMPIEZZA;
    for (int id : {1038, 1051, 1044}) D.set_enabled(id, origine);
    for (int id : {1042, 1043}) D.set_enabled(id, !chiusa);
    const bool positiva = int(T->VERSO) == 1;
    D.set_logical(1092, positiva);
    D.set_logical(1093, !positiva);
    D.set_enabled(1092, !chiusa);
    D.set_enabled(1093, !chiusa);
    etichette_arco(D, true);
  } else {
    D.set_text(1082, numero(x));
    D.set_text(1083, numero(y));
    D.set_text(1084, numero(angolo));
    D.set_text(1085, numero(std::fabs(T->S2 - T->S1)));
    SD.lunghezza = std::fabs(T->S2 - T->S1);
    for (int id : {1082, 1083, 1084}) D.set_enabled(id, origine);
    D.set_enabled(1085, !chiusa);
  }
  aggancia(D);
}

// The sense buttons store the sense and touch no field; the numeric fields go through leggi_campo,
// and an id outside the list is ignored.
void SUB_PARAMETRI_CIRC(platform::Dialog& D, int ID) {
  if (ID == 1092) {
    PAR_TRATTO.VERSO_ARCO = 1;
    return;
  }
  if (ID == 1093) {
    PAR_TRATTO.VERSO_ARCO = -1;
    return;
  }
  for (int id : CAMPI_ARCO)
    if (id == ID) leggi_campo(D, ID, true);
}

void SUB_PARAMETRI_RETTA(platform::Dialog& D, int ID) {
  for (int id : CAMPI_RETTA)
    if (id == ID) leggi_campo(D, ID, false);
}

void DLG_SPLINE(int END, int KIND, int MODE, int& RESULT) {
  // Set first, so that every early return below reads as abandoned; 0 is stored only after the
  // records are built.
  RESULT = 1;
  // 1. A fresh run.
  SD.raggio = SD.ampiezza = SD.lunghezza = 0;
  SD.modo = MODE;
  SD.lato = END;
  SD.tipo = KIND;
  // The default for a new guide; the creation callback corrects it for an added segment or one
  // away from the origin.
  PAR_TRATTO.ANGOLO_RADIALE = true;
  // 2. The origin of a new guide.
  if (MODE == 1) {
    bool icona = false;
    float x = 0, y = 0;
    GETPN(1, std::string(" INDIVIDUARE L'ORIGINE DELLA GUIDA") + '\0', icona, x, y);
    if (icona || TASTO_GETPN == 27) return;
    SD.xo = x;
    SD.yo = y;
  }
  // 3. A changed segment starts from its own values.
  if (MODE == 2) INIZIALIZZA();
  SD.solo_retta = false;
  bool& solo_retta = SD.solo_retta;
  // A refused size leads to another run with a new dialog, while SD and PAR_TRATTO carry over.
  // Cancel, a missing template or a refusal by the builder ends the loop with RESULT 1.
  for (;;) {
    // 4.-6. The dialog, made anew at every run.
    platform::Dialog D;
    if (!D.init(102)) {
      platform::ui().console_line("Error:dialog not found");
      return;
    }
    D.on_create(MODE == 2 ? ACTIVATE_MOD : ACTIVATE);
    const int esito = D.run();
    if (esito != platform::IDOK) return;
    const int tipo = solo_retta ? TIPO_RETTA : pagina_scelta(D);
    // 8.-9. The sizes entered; zero, and (a mended fault) negative, values refused.
    if (tipo == TIPO_ARCO) {
      // Written as a negated comparison so that a NaN is refused along with zero and negative
      // values.
      if (!(SD.raggio > 0.0f) || !(SD.ampiezza > 0.0f)) {
        ERRORE("Parametri non validi (raggio e/o angolo nulli)");
        continue;
      }
      // Works out the end point, centre and length in PAR_TRATTO from the start, angle, radius,
      // span and sense, so it must come before the records are built.
      ARCO_CIRC(1);
    } else {
      if (!(SD.lunghezza > 0.0f)) {
        ERRORE("Parametri non validi (lunghezza nulla)");
        solo_retta = true;
        continue;
      }
      RETTA();
    }
    // 10. The records.
    if (!GUIDA_INPUT_DLG(0, tipo, END, MODE, false)) return;
    NUMNOD(false);
    RESULT = 0;
    return;
  }
}
