/*
 * Collects the measurements of the current guide into shared tables, shows them in a dialog and
 * exports them on request. Control starts in GUIDA_INFO, which has RIEMPI_INFO_GUIDA fill
 * INFO_GUIDA and the two row tables before the dialog runs. The export buttons lead through
 * STAMPA_INFO, which settles the path, to SCRIVI_INFO_GUIDA. That writer measures nothing itself:
 * it formats what the last fill left, so a fill for the same GUIDA_CORR and level must come first.
 */
#include "guides/info.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "app/fileio.h"
#include "app/fileprompt.h"
#include "app/messages.h"
#include "model/datab.h"
#include "platform/dialog.h"
#include "platform/format.h"
#include "platform/ui.h"
#include "platform/units.h"

namespace {

constexpr int UNITA = 27;
constexpr const char* TAG = "File:Libwr2/[S]:writc21()";
// The degree sign as the exported files hold it (Latin-1), and as the dialog shows it.
constexpr const char* GRADO_FILE = "\xB0";
constexpr const char* GRADO = "°";

// Radians to degrees: 1.5707964 gives 90.
float gradi(float a) { return a * 180.0f / 3.1415927f; }

std::string f(float v, int w, int d) { return fio::fmt_f(double(v), w, d); }

// Works on bytes, as GRADO may take more than one: on a match the index skips the rest of the sign
// and the loop's own step passes its last byte.
std::string sostituisci_grado(const std::string& s) {
  const std::string_view g(GRADO);
  std::string r;
  r.reserve(s.size());
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (std::string_view(s).substr(i, g.size()) == g) {
      r += GRADO_FILE;
      i += g.size() - 1;
    } else {
      r += s[i];
    }
  }
  return r;
}

// Cuts as well as pads: a string longer than n loses its tail.
std::string riempito(std::string s, std::size_t n) {
  s.resize(n, ' ');
  return s;
}

// The listed segments: from the origin up to the upper end (a ring once round), then
// for an open guide down from the origin's lower neighbour.
template <class F>
void per_ogni_tratto(REC_GUIDA* G, F fn) {
  REC_TRATTO* O = G->TRATTO_ORIG;
  if (O == nullptr) return;
  // The stop is tested after the visit and before the step, so a ring's origin is listed once. An
  // open guide with 1, 2, 3 above and -1, -2 below its reference point is listed as 1, 2, 3, -1,
  // -2 when the origin is 1.
  for (REC_TRATTO* T = O; T != nullptr; T = T->SUP) {
    fn(T);
    if (T->SUP == O || (G->CHIUSA == 1 && T->SUP && T->SUP->INDICE == O->INDICE)) break;
  }
  if (G->CHIUSA == 1) return;
  for (REC_TRATTO* T = O->INF; T != nullptr && T != O; T = T->INF) fn(T);
}

}  // namespace

std::string RIEMPI_INFO_GUIDA() {
  REC_GUIDA* G = GUIDA_CORR;
  // Cleared before the null test, so that without a guide no row of an earlier fill still counts
  // as held.
  RIGHE_INFO = 0;
  if (G == nullptr) return "";
  InfoGuida& I = INFO_GUIDA;
  I.X_RIF = G->X_RIF;
  I.Y_RIF = G->Y_RIF;
  // S_MIN is signed: a guide running from -30 to 120 has length 150.
  I.LUNGHEZZA = G->S_MAX - G->S_MIN;
  I.S_MAX = G->S_MAX;
  I.S_MIN = G->S_MIN;
  I.TAN_RIF = gradi(G->TAN_RIF);
  I.TIPO = G->CHIUSA == 1 ? "CHIUSA" : "APERTA";
  const std::string lf = "\n";
  std::string s = " GUIDA N° " + fio::fmt_i(G->NUMERO, 3) + lf + " N° nodo di riferimento :" +
                  fio::fmt_i(G->NODO_RIF, 3) + lf + " Guida di tipo :" + std::string(I.TIPO.view()) + lf +
                  " Lunghezza totale [mm] :" + f(I.LUNGHEZZA, 11, 3) + lf + " Lunghezza positiva [mm] :" +
                  f(I.S_MAX, 11, 3) + lf + " Lunghezza negativa [mm]:" + f(I.S_MIN, 11, 3) + lf +
                  " Pos. nodo di riferimento [x,y]:" + f(I.X_RIF, 11, 3) + "   --" + f(I.Y_RIF, 11, 3) + lf +
                  " Inclinazione tangente iniziale [°]:" + f(I.TAN_RIF, 11, 3) + lf;
  per_ogni_tratto(G, [&](REC_TRATTO* T) {
    if (T->TIPO != TIPO_ARCO && T->TIPO != TIPO_RETTA) return;
    if (RIGHE_INFO >= MAX_RIGHE_INFO) return;  // the table is full: no line past it
    // The order must match the column titles in SCRIVI_INFO_GUIDA: eight values for a line, five
    // more for an arc, with VERSO under the curvature title.
    std::vector<float> v = {T->S1, T->S2, std::fabs(T->S2 - T->S1), gradi(T->TAN1), T->X1, T->Y1, T->X2, T->Y2};
    if (T->TIPO == TIPO_ARCO) {
      for (float x : {gradi(T->AMPIEZZA), T->RAGGIO, T->VERSO, T->XC, T->YC}) v.push_back(x);
    }
    const std::string nome = fio::fmt_a(T->TIPO == TIPO_ARCO ? "ARCO" : "RETTA", 5);
    std::string riga = fio::fmt_i(T->INDICE, 3) + "  " + nome;
    std::string virgole = fio::fmt_i(T->INDICE, 3) + "," + nome + ",";
    // An arc's comma row takes 10 characters for index and name and 13 x 11 for the values, 153
    // together, within the 155 that the export gives it; one more column would not fit.
    for (float x : v) {
      riga += f(x, 10, 2);
      virgole += f(x, 10, 3) + ",";
    }
    ++RIGHE_INFO;
    riga.resize(256, ' ');
    STRINGAINFO(RIGHE_INFO).assign(std::string_view(riga));
    STRINGAINFOXLS(RIGHE_INFO).assign(std::string_view(virgole));
  });
  return s;
}

// Number and node come from GUIDA_CORR, the measurements from INFO_GUIDA. With no current guide,
// number and node are written as 0 and no rows follow the titles.
bool SCRIVI_INFO_GUIDA(int ID, const std::string& PATH) {
  REC_GUIDA* G = GUIDA_CORR;
  const InfoGuida& I = INFO_GUIDA;
  int ierr = 0;
  JOPEN(UNITA, PATH, "SEQUENTIAL", "FORMATTED", "UNKNOWN", ierr, TAG);
  if (ierr != 0) {
    ERRORE("ERRORE NELL'APERTURA DEL FILE " + PATH);
    return false;
  }
  // The end mark goes where the unit stands, so the rewind must come first; otherwise old lines
  // could stay in front of the new ones.
  fio::rewind(UNITA);
  fio::endfile(UNITA);  // an existing file is replaced
  const int numero = G ? G->NUMERO : 0, nodo = G ? G->NODO_RIF : 0;
  const std::string tipo(I.TIPO.view());
  std::vector<std::string> righe;
  // In both forms the column titles are converted before they are padded, so that 199 counts
  // exported bytes; converting afterwards would shorten the line if the sign takes more than one
  // byte.
  if (ID == 1097) {
    righe = {" GUIDA N°" + fio::fmt_i(numero, 3) + ";",
             " GUIDA DI TIPO:" + tipo + ";",
             " N° nodo di riferimento :" + fio::fmt_i(nodo, 3) + ";",
             " Lunghezza totale [mm] :" + f(I.LUNGHEZZA, 11, 3) + ";",
             " Lunghezza positiva [mm] :" + f(I.S_MAX, 11, 3) + ";",
             " Lunghezza negativa [mm]:" + f(I.S_MIN, 11, 3) + ";",
             " Pos.nodo di riferimento [x,y]:" + f(I.X_RIF, 11, 3) + " --" + f(I.Y_RIF, 11, 3) + ";",
             " Inclinazione tangente iniziale [°]:" + f(I.TAN_RIF, 11, 3) + ";",
             "  ",
             " CARATTERISTICHE TRATTI DELLA GUIDA:",
             riempito(sostituisci_grado(" TRATTO TIPO   LINI[mm]   LFIN[mm]    L[mm]  TANINI[°]     XINI     YINI"
                                        "     XFIN      YFIN    " + std::string(" ARCO[°] RAGGIO[mm] CURVATURA XCENTRO ") +
                                        "YCENTRO"), 199)};
  } else {
    // IDs other than 1097 take this form. The position label reads [x-y] because a comma inside it
    // would open another column.
    righe = {" GUIDA N°," + fio::fmt_i(numero, 3),
             " GUIDA DI TIPO:," + tipo,
             " N° nodo di riferimento :," + fio::fmt_i(nodo, 3),
             " Lunghezza totale [mm] :," + f(I.LUNGHEZZA, 11, 3),
             " Lunghezza positiva [mm] :," + f(I.S_MAX, 11, 3),
             " Lunghezza negativa [mm]:," + f(I.S_MIN, 11, 3),
             " Pos.nodo di riferimento [x-y]:," + f(I.X_RIF, 11, 3) + ",--," + f(I.Y_RIF, 11, 3),
             " Inclinazione tangente iniziale [°]:," + f(I.TAN_RIF, 11, 3),
             "  ",
             " CARATTERISTICHE TRATTI DELLA GUIDA:,",
             riempito(sostituisci_grado(" TRATTO, TIPO,   LINI[mm],   LFIN[mm],    L[mm],  TANINI[°], XINI , YINI , "
                                        "XFIN  , YFIN , ARCO[°]," + std::string("RAGGIO[mm],  CURVATURA, XCENTRO,") +
                                        "YCENTRO,"), 199)};
  }
  // Covers the signs in the lines above the titles; the titles, already converted, pass through
  // unchanged.
  for (std::string& r : righe) r = sostituisci_grado(r);
  const int n = G && G->NUMERO >= 1 && G->NUMERO <= MAX_GUIDE ? NUM_CURVE(G->NUMERO, DATAB.LIVELLO) : 0;
  // Two limits: the guide's segment count on the current level and the rows held. With 1200
  // segments and 1000 rows, 1000 are written.
  for (int i = 1; i <= n && i <= RIGHE_INFO; ++i) {
    if (ID == 1097) {
      righe.push_back("  " + std::string(STRINGAINFO(i).view()));
    } else {
      std::string t = STRINGAINFOXLS(i).trimmed();
      if (t.size() > 200) t.resize(200);
      righe.push_back("  " + fio::fmt_a(t, 155));
    }
  }
  // A failed write is remembered rather than returned at once, so the unit is still flushed and
  // closed and the user gets one message.
  bool ok = true;
  for (const std::string& r : righe)
    if (fio::write_line(UNITA, r) != 0) ok = false;
  if (fio::flush(UNITA) != 0) ok = false;
  ierr = 0;
  // Buffered output can fail as late as the close, so its error counts as a failed write too.
  JCLOSEERR(UNITA, ierr, TAG);
  if (ierr != 0) ok = false;
  if (!ok) ERRORE("ERRORE NELLA SCRITTURA DEL FILE " + PATH);
  return ok;
}

// Asks until a path is accepted or the user cancels; refusing to overwrite leads back to the file
// prompt.
void STAMPA_INFO(platform::Dialog&, int ID) {
  if (ID != 1097 && ID != 1098) return;
  FText<256> nome = ID == 1097 ? "Info guida" : "Info guida Excel";
  FText<4096> percorso;
  for (;;) {
    bool ok = false;
    ASK_FILEQN(0, 0, "STAMPA INFO (Formato txt)", nome.span(), percorso.span(), "", ".txt", ok, "File (*.txt)",
               false);
    if (!ok) return;
    std::string p(percorso.view());
    // Cuts at the first NUL. Without one, find gives npos and the minimum picks the full size.
    p = p.substr(0, std::min(p.find('\0'), p.size()));
    while (!p.empty() && p.back() == ' ') p.pop_back();
    // The real existence test: the program's LEXIST2 never reports a file.
    if (LEXIST(p)) {
      // Preset to no: an answer other than Y or S leaves the existing file alone.
      char r = 'N';
      ASKOK(0, 0, "File gia` esistente, continuo ", r);
      if (r != 'Y' && r != 'S') continue;
    }
    // The result can be dropped, since the writer has already shown its own message on failure.
    SCRIVI_INFO_GUIDA(ID, p);
    return;
  }
}

void GUIDA_INFO() {
  if (GUIDA_CORR == nullptr) return;
  platform::Dialog D;
  if (!D.init(133)) {
    platform::ui().console_line("Error:dialog not found");
    return;
  }
  // Must precede run: the creation callback and both export buttons read the tables filled here.
  // The callback holds the text by reference, which is valid because it lives until run has
  // returned.
  const std::string sommario = RIEMPI_INFO_GUIDA();
  D.on_create([&](platform::Dialog& d, int) {
    d.set_text(1096, sommario);
    const int n = GUIDA_CORR && GUIDA_CORR->NUMERO >= 1 && GUIDA_CORR->NUMERO <= MAX_GUIDE
                      ? NUM_CURVE(GUIDA_CORR->NUMERO, DATAB.LIVELLO)
                      : 0;
    // Same double limit as in the export, so the list has no entry beyond the rows held.
    d.set_item_count(1095, std::min(n, RIGHE_INFO));
    for (int i = 1; i <= n && i <= RIGHE_INFO; ++i) d.set_item(1095, i, STRINGAINFO(i).trimmed());
  });
  D.on_click(1097, STAMPA_INFO);
  D.on_click(1098, STAMPA_INFO);
  D.run();
  TRATTO_VIC = nullptr;
}
