// Pieces shared by the node and the link diagram viewers: the diagram box, the time
// labels and ticks with the principal driver's positions, the zoom and the choice of
// the principal driver; and the time-range dialogs of every diagram over time.
#include <algorithm>
#include <cmath>
#include <string>

#include "app/cursor.h"
#include "app/messages.h"
#include "app/scratch.h"
#include "app/scratchnames.h"
#include "app/state.h"
#include "app/textutil.h"
#include "app/valuedlg.h"
#include "diagrams/interp.h"
#include "diagrams/plot1d.h"
#include "files/mechname.h"
#include "files/vrlfields.h"
#include "graphics/curves.h"
#include "graphics/primitives.h"
#include "kinematics/kinstate.h"
#include "lawedit/lawservices.h"
#include "lawedit/posleg.h"
#include "laws/allpos.h"
#include "laws/lawunits.h"
#include "laws/leginp.h"
#include "model/datab.h"
#include "platform/format.h"
#include "platform/units.h"

namespace {

// A number text with its blanks removed, as the labels are drawn.
std::string compatto(const std::string& s) {
  std::string t;
  for (char c : s)
    if (c != ' ') t += c;
  return t;
}

// A time as the range's boxes show it.
std::string tempo(float t) { return compatto(fio::fmt_f(t, 12, 3)); }

}  // namespace

int passo_lista() {
  int n = 5;
  bool annullato = false;
  ASKINT(0, 0, " stampo un dato ogni quanti ", "", n, 0, annullato);
  return std::abs(n) < 2 ? 1 : std::abs(n);
}

void titolo_lista(int U) {
  std::string tl = VRL_TESTO(TITOLO_LAVORO.view());
  tl.resize(60, ' ');
  fio::write_line(U, fio::fmt_a(" TITOLO LAVORO: ", 16) + tl);
}

bool MOVENTE_VALIDO() {
  const int L = DATAB.LIVELLO;
  return GRAFVIEW.MOVENTE >= 1 && GRAFVIEW.MOVENTE <= LEGINP.NINP(L);
}

int MOVENTE_INIZIALE() {
  const int L = DATAB.LIVELLO;
  return (LEGINP.NINP(L) == 1 && LEGINP.ITIPO(1, L) == 1 && LEGINP.ISOTTP(1, L) == 3) ? 1 : 0;
}

void BOX_DIAGRAMMA(float YMIN, float YMAX) {
  SWINDO(0.01f, 0.98f, 0.005f, 0.5f);
  DWINDO(GRAFVIEW.TMIN, GRAFVIEW.TMAX, YMIN, YMAX);
}

bool movente_al_tempo(int U, int MOVENTE, float T, float& POS) {
  const int L = DATAB.LIVELLO;
  float rec[4] = {};
  while (fio::read_record_into(U, rec, sizeof rec) == 0) {
    if (std::fabs(rec[0] - T) < LEGINP.PASSO(L) / 2) {
      POS = LEGINP.ITIPO(MOVENTE, L) != 2 ? DEG(rec[1]) : rec[1];
      return true;
    }
  }
  return false;
}

void ASSE_TEMPO(CurveVista& C) {
  const Grafview& G = GRAFVIEW;
  C.TMIN = G.TMIN;
  C.TMAX = G.TMAX;
  C.POSIZIONI.assign(9, std::string());
  if (MOVENTE_VALIDO()) {
    OPENINP();
    const int u = UNITINP.NUNIT(G.MOVENTE);
    fio::rewind(u);
    for (int k = 0; k <= 8; ++k) {
      const float t = G.TMIN + float(k) * 0.125f * (G.TMAX - G.TMIN);
      float pos = 0;
      if (!movente_al_tempo(u, G.MOVENTE, t, pos)) break;
      C.POSIZIONI[std::size_t(k)] = compatto(std::string(1, ' ') + fio::fmt_f(pos, 7, 2));
    }
    CLOSINP();
  }
  SETPASSO_PATCH();
  C.PASSO = PASSO_LETTERE();
}

namespace {

// The first and the last time at the ends of the axis.
void etichette_tempo(const CurveVista& C) {
  const std::string a = compatto(std::string(1, ' ') + fio::fmt_g(C.TMIN, 7, 2));
  MOVEA(C.TMIN, C.YLAB);
  MOVREL(0.002f, 0.0f);
  SYMBOL(12, 7, a + '\0');
  const std::string b = compatto(std::string(1, ' ') + fio::fmt_g(C.TMAX, 7, 2));
  MOVEA(C.TMAX - (float(b.size()) + 0.5f) * (C.TMAX - C.TMIN) / 102.0f, C.YLAB);
  SYMBOL(12, 7, b + '\0');
}

// Nine ticks on the zero line, the principal driver's position over each.
void tacche_tempo(const CurveVista& C) {
  const float c = (C.TMAX - C.TMIN) / 102.0f;
  for (int k = 0; k <= 8; ++k) {
    const float t = C.TMIN + float(k) * 0.125f * (C.TMAX - C.TMIN);
    INK(6);
    MOVEA(t, 0.025f);
    DRAWR(0.0f, -0.05f);
    if (std::size_t(k) >= C.POSIZIONI.size() || C.POSIZIONI[std::size_t(k)].empty()) continue;
    const std::string& s = C.POSIZIONI[std::size_t(k)];
    const float n = float(s.size());
    float x = t - n * c / 2;
    if (k == 0) x = t + c / 2;
    if (k == 8) x = t - (n + 0.5f) * c;
    MOVEA(x, 0.03f);
    SYMBOL(10, 5, s + '\0');
  }
}

}  // namespace

void TRACCIA_CURVE(const CurveVista& C) {
  SWINDO(0.01f, 0.98f, 0.005f, 0.5f);
  DWINDO(C.TMIN, C.TMAX, C.YMIN, 1.0f);
  INK(5);
  RIQUADRO();
  INK(6);
  MOVEA(C.TMIN, 0);
  DRAWA(C.TMAX, 0);
  etichette_tempo(C);
  tacche_tempo(C);
  if (!C.LETTE) return;
  int passo = C.PASSO;
  bool primo = true;
  float y[3] = {0, 0, 0};
  for (const auto& p : C.PUNTI) {
    for (int i = 0; i < C.N; ++i) y[i] = p[std::size_t(i) + 1];
    PTRAC0(p[0], y, C.N, primo, passo, C.LETTERE, false);
  }
  PTRAC0(0, y, C.N, primo, passo, C.LETTERE, true);
  INK(7);
}

int PASSO_LETTERE() {
  const int L = DATAB.LIVELLO;
  const float p = LEGINP.PASSO(L);
  if (!(p > 0)) return 1;
  const int k = static_cast<int>(GRAFVIEW.TMAX / (4.0f * p));
  return k < 1 ? 1 : k;
}

bool CHIEDI_INTERVALLO(float T0, float TEND, float& TMIN, float& TMAX) {
  // Results of a single instant (a jam at the first step) or of none hold no range.
  if (!(TEND > T0)) {
    MESSAGGIO("I risultati non coprono un intervallo di tempo: \nsono validi fino a t = " + tempo(TEND) +
              " s" + '\0');
    return false;
  }
  // Each dialog offers a value it takes: the range as it stands where it lies within
  // the results, else their whole range. A refused answer is said and asked again;
  // only an accepted one is stored.
  float t = TMIN >= T0 && TMIN < TEND ? TMIN : T0;
  bool annullato = false;
  for (;;) {
    ASKREAL(0, 0, " TEMPO  MINIMO", "sec", t, 0, 0, annullato);
    if (annullato) return false;
    if (t >= T0 && t < TEND) break;
    ERRORE("Il tempo minimo deve essere almeno il primo dei risultati \ne minore dell'ultimo -> [" + tempo(T0) +
           " s, " + tempo(TEND) + " s]");
  }
  TMIN = t;
  // A maximum that the new minimum passed gives way to the end of the results, so
  // that a cancel below leaves a range that can be drawn.
  if (!(TMAX > TMIN && TMAX <= TEND)) TMAX = TEND;
  t = TMAX;
  for (;;) {
    ASKREAL(0, 0, " TEMPO MASSIMO ", "sec", t, 0, 0, annullato);
    if (annullato) return false;
    if (t > TMIN && t <= TEND) break;
    ERRORE("Il tempo massimo deve essere maggiore del minimo \ne al piu' l'ultimo dei risultati -> [" + tempo(TMIN) +
           " s, " + tempo(TEND) + " s]");
  }
  TMAX = t;
  return true;
}

bool ZOOM_GRAFICI(float YMIN, float YMAX, int NFS) {
  Grafview& G = GRAFVIEW;
  BOX_DIAGRAMMA(YMIN, YMAX);
  float t1 = (G.TMIN + G.TMAX) / 2, y1 = (YMIN + YMAX) / 2;
  char k = 0;
  VCURSR(1, " PRIMO PUNTO   ", t1, y1, k);
  if (k == 27) return false;
  float t2 = t1, y2 = y1;
  VCURSR(5, " SECONDO PUNTO   ", t2, y2, k);
  if (k == 27) return false;
  if (std::fabs(t2 - t1) <= 0.01f || std::fabs(y2 - y1) <= 0.001f) return false;
  G.TMIN = std::min(t1, t2);
  G.TMAX = std::max(t1, t2);
  const float f = std::max(std::fabs(y1), std::fabs(y2));
  for (int i = 1; i <= NFS; ++i) G.FS(i) *= f;
  return true;
}

void SCEGLI_MOVENTE() {
  Grafview& G = GRAFVIEW;
  SWINDO(0, 1, 0.6f, 0.4f);
  DWINDO(G.SX1, G.SX2, G.SY1, G.SY2);
  int m = 0;
  char k = 0;
  POSLEG("INDICA IL MOVENTE PRINCIPALE >", m, k);
  G.MOVENTE = m;
  SEEDW(G.SX1, G.SX2, G.SY1, G.SY2);
  G.TMIN = G.T0;
  G.TMAX = TFINE_RIS;
}

std::string RIGA_MOVENTE() {
  const int L = DATAB.LIVELLO;
  const int m = GRAFVIEW.MOVENTE;
  const bool lineare = LEGINP.ITIPO(m, L) == 2;
  const float pos = lineare ? KINAZ.POSIZ(m) : DEG(KINAZ.POSIZ(m));
  return fio::fmt_a("SPOST. MOV. = ", 15) + fio::fmt_g(pos, 12, 3) +
         (lineare ? fio::fmt_a(" [mm]    ", 13) : std::string(" [gradi] ").substr(0, 8)) + "\n";
}

bool ISTANTE_CURSORE(float YMIN, float Y0, float& T) {
  const Grafview& G = GRAFVIEW;
  BOX_DIAGRAMMA(YMIN, 1.0f);
  T = (G.TMIN + G.TMAX) / 2;
  float y = Y0;
  SWINDO(0.01f, 0.98f, 0, 1);
  char k = 0;
  VCURSR(1, "INDICA LA POSIZIONE ( [ESC] termina | [T] assegna il tempo ) ", T, y, k);
  SWINDO(0, 1, 0, 1);
  if (k == 27) return false;
  if (k == 'T') {
    bool annullato = false;
    ASKREAL(0, 0, " TEMPO", "sec", T, 0, 0, annullato);
  }
  return true;
}

bool VALORI_ISTANTE(float T, float* V, int N, bool& MOV) {
  const Grafview& G = GRAFVIEW;
  fio::rewind(U_DIAGRAMMA);
  MOV = MOVENTE_VALIDO();
  if (MOV) {
    OPENINP();
    fio::rewind(UNITINP.NUNIT(G.MOVENTE));
  }
  TEMPO = T;
  bool ok = false;
  INTERPOLAT2(U_DIAGRAMMA, TEMPO, V, N, ok);
  if (ok && MOV) {
    float tm = TEMPO, d[3] = {};
    INTERPOLAT2(UNITINP.NUNIT(G.MOVENTE), tm, d, 3, ok);
    if (ok) {
      KINAZ.POSIZ(G.MOVENTE) = d[0];
      KINAZ.VELOC(G.MOVENTE) = d[1];
      KINAZ.ACC(G.MOVENTE) = d[2];
    }
  }
  if (MOV) CLOSINP();
  fio::rewind(U_DIAGRAMMA);
  return ok;
}

void MARCA_ISTANTE(float T, float YMIN, float YMAX) {
  BOX_DIAGRAMMA(YMIN, YMAX);
  XORMODE();
  INK(7);
  MOVEA(T, YMIN + 0.01f * (YMAX - YMIN));
  DRAWA(T, YMAX - 0.01f * (YMAX - YMIN));
  SETMODE();
  SWINDO(0, 1, 0, 1);
}

std::string NOME_CURVE() { return SCRATCH_NAME(SCR_CURVE); }
