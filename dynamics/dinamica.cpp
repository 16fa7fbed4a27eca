#include "dynamics/dinamica.h"

#include <cmath>
#include <cstring>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/fileio.h"
#include "app/messages.h"
#include "app/ridisegno.h"
#include "app/scratch.h"
#include "app/state.h"
#include "app/textutil.h"
#include "dynamics/delta.h"
#include "dynamics/dinvel.h"
#include "dynamics/dynstate.h"
#include "dynamics/fills.h"
#include "dynamics/jacob.h"
#include "dynamics/keypoll.h"
#include "dynamics/linear.h"
#include "dynamics/paths.h"
#include "dynamics/proiez.h"
#include "dynamics/pseudo.h"
#include "dynamics/records.h"
#include "dynamics/runge.h"
#include "dynamics/variab.h"
#include "gears/gears.h"
#include "graphics/primitives.h"
#include "graphics/scheme.h"
#include "graphics/zoom.h"
#include "kinematics/correction.h"
#include "kinematics/kinstate.h"
#include "kinematics/system.h"
#include "laws/allpos.h"
#include "laws/lawunits.h"
#include "laws/leginp.h"
#include "model/datab.h"
#include "model/datac.h"
#include "platform/format.h"
#include "platform/units.h"

namespace {

using namespace std::string_literals;

constexpr std::string_view TAG = "File:Runge/[S]:dinamica()";

// Working state of the step loop, fixed in size: nothing is allocated per step.
struct Passo {
  DinVec V00, V0, X0, A1, A2, A3, A4, AA, DELTAV1, DELTAV;
  DinIVec VET, VET2, VT, VT2, IVC;
  DinNodeR TX0, TY0;
  DinNodeD AX0, AY0;
  DinCoef VX0, VY0;
  FArray<double, Dim<1, 230>> TELAIO_0, TELD;
  FArray<double, Dim<1, 100>, Dim<1, 100>> RJAC, PSJAC;
  DinVec PESI;
  FArray<float, Dim<1, 300>> XE, YE, XP1, YP1;
};
Passo& passo() {
  static Passo p;
  return p;
}

int nodi() { return DATAB.NNODI(DATAB.LIVELLO); }

void risultati_cambiati() {
  CINEMATICA_OK = false;
  CINETOSTATICA_OK = false;
}

// The time text of the progress display, built in a fixed buffer: it is written
// twice every step.
std::string_view testo_tempo(float t) {
  static char b[400];
  std::memcpy(b, "tempo =", 7);
  const int n = 7 + fio::put_cf(b + 7, double(t), 8, 4);  // "%8.4f"
  b[n] = '\0';
  return std::string_view(b, std::size_t(n) + 1);
}

void scrivi(float x, float y, int16_t colore, std::string_view testo) {
  MOVABS(x, y);
  SYMBOL(1, colore, testo);
}

void quadro_avanzamento() {
  scrivi(0.8f, 0.04f, 1, testo_tempo(TEMPO));
  scrivi(0.15f, 0.95f, 6, "DINAMICA -- CALCOLO SVOLTO IN % "s + '\0');
  const float x[] = {0.295f, 0.39f, 0.49f, 0.59f, 0.69f};
  const char* etichette[] = {"0 %", "25 %", "50 % ", "75 %", "100 %"};
  for (int k = 0; k < 5; ++k) scrivi(x[k], 0.08f, 1, std::string(etichette[k]) + '\0');
  INK(2);
  for (float t : {0.3f, 0.4f, 0.5f, 0.6f, 0.7f}) {
    MOVABS(t, 0.075f);
    DRWABS(t, 0.06f);
  }
  MOVABS(0.3f, 0.06f);
  DRWABS(0.7f, 0.06f);
}

// The trial configuration of a stage: the start of the step moved by DELTAV1.
bool configurazione_di_prova(Passo& p) {
  const int nn = nodi();
  for (int i = 1; i <= nn; ++i) {
    DATAB.XSOL(i) = p.XE(i);
    DATAB.YSOL(i) = p.YE(i);
  }
  DELTA1();
  PROIEZ(p.DELTAV1.data());
  return RICALC();
}

// The interruption prompt of a key pressed between steps: true to go on.
bool prosegui() {
  const std::string t = "    ANALISI DINAMICA INTERROTTA AL TEMPO t = " + fio::fmt_f(TEMPO, 10, 5) +
                        "     [P]--->Proseguo  /  [S]--->Sospendo" + '\0';
  MOVABS(0.15f, 0.9f);
  SYMBOL(1, 6, t);
  char c = 0;
  do c = IICHAR();
  while (c != 'P' && c != 'S');
  MOVABS(0.15f, 0.9f);
  SYMBOL(1, 0, t);
  return c == 'P';
}

// The jammed configuration (that of the last record) drawn, with its time.
void mostra_impuntamento(Passo& p) {
  const int L = DATAB.LIVELLO, nn = nodi();
  for (int i = 1; i <= nn; ++i) {
    p.XP1(i) = DATAB.XM(i, L);
    p.YP1(i) = DATAB.YM(i, L);
    DATAB.XM(i, L) = DATAB.XSOL(i) * 1000.0f;
    DATAB.YM(i, L) = DATAB.YSOL(i) * 1000.0f;
  }
  INK(1);
  AUTOZOM(nn);
  NUMNOD(false);
  for (int i = 1; i <= nn; ++i) {
    DATAB.XM(i, L) = p.XP1(i);
    DATAB.YM(i, L) = p.YP1(i);
  }
  scrivi(0.3f, 0.05f, 1, "IL SISTEMA PERDE CONGRUENZA AL TEMPO:" + fio::fmt_f(TEMPO, 8, 4) + '\0');
  MESSAGGIO("premere un tasto"s + '\0');
}

int integra(float H, float T, int N, float EPS) {
  Passo& p = passo();
  auto& D = DINAM;
  const int NVAR = D.NVAR, nn = nodi();
  const int L = DATAB.LIVELLO;
  const int NEQ = 2 * DATAC.NUMLOOP;
  const double h = H;
  bool stop = false, fail = false;
  int M = 0;
  bool scritto = false;  // a record has been written, at the time t_ultimo
  float t_ultimo = 0.0f;
  DIN_TASTO_AZZERA();
  RUNGE_AZZERA();
  // A vector of variable length met with length 0: its direction is lost. The run
  // ends as a jam on the last record written.
  auto lunghezza_nulla = [&]() {
    for (int i = 1; i <= nn; ++i) {
      DATAB.XSOL(i) = p.XE(i);
      DATAB.YSOL(i) = p.YE(i);
    }
    if (!scritto) return DIN_FALLITO;
    TEMPO = t_ultimo;
    return DIN_IMPUNTATO;
  };
  // 10. Reference closure values.
  TELAIO(p.TELAIO_0.data());
  // 11. Decimals of the time.
  int decimali = 10;
  {
    double v = H;
    for (int k = 1; k <= 10; ++k) {
      v *= 10.0;
      if (v >= 1.0) {
        decimali = k + 1;
        break;
      }
    }
  }
  const float scala = std::pow(10.0f, float(decimali));
  // 12, 13. Progress display; the vector components.
  quadro_avanzamento();
  DELTA1();
  for (;;) {
    // 1, 2. The start of the step.
    for (int i = 1; i <= nn; ++i) {
      p.XE(i) = DATAB.XSOL(i);
      p.YE(i) = DATAB.YSOL(i);
    }
    for (int n = 1; n <= NVAR; ++n) {
      p.V0(n) = p.V00(n) = D.VEL(n);
      if (n <= 40) p.X0(n) = KINAZ.POSIZ(n);
    }
    // 3. Stage 1.
    RUNGE1(p.V0, p.A1, NVAR, stop, fail, 1, p.VET, p.VET2, M, p.TX0, p.TY0, p.AX0, p.AY0, p.VX0, p.VY0);
    if (D.MODULO_NULLO) return lunghezza_nulla();
    if (stop) return DIN_SOSPESO;
    for (int n = 1; n <= NVAR; ++n) {
      p.VT(n) = p.VET(n);
      p.VT2(n) = p.VET2(n);
    }
    // 4. Stage 2, at the middle of the step.
    for (int n = 1; n <= NVAR; ++n) {
      p.DELTAV1(n) = h * (0.5 * p.V00(n) + 0.125 * h * p.A1(n));
      p.V0(n) = p.V00(n) + 0.5 * h * p.A1(n);
      D.DACC(n) = p.A1(n);
    }
    if (!configurazione_di_prova(p)) return DIN_FALLITO;
    RUNGE(p.V0, p.A2, NVAR, stop, fail, 2, p.VET, p.VET2, M);
    if (D.MODULO_NULLO) return lunghezza_nulla();
    if (stop) return DIN_SOSPESO;
    // 5. Stage 3: the positions of stage 2, the velocities of its accelerations
    // (the Nystrom rule places both middle stages with the first acceleration).
    for (int n = 1; n <= NVAR; ++n) {
      p.DELTAV1(n) = h * (0.5 * p.V00(n) + 0.125 * h * p.A1(n));
      p.V0(n) = p.V00(n) + 0.5 * h * p.A2(n);
    }
    if (!configurazione_di_prova(p)) return DIN_FALLITO;
    RUNGE(p.V0, p.A3, NVAR, stop, fail, 3, p.VET, p.VET2, M);
    if (D.MODULO_NULLO) return lunghezza_nulla();
    if (stop) return DIN_SOSPESO;
    // 6. Stage 4, at the end of the step.
    for (int n = 1; n <= NVAR; ++n) {
      p.DELTAV1(n) = h * (p.V00(n) + 0.5 * h * p.A3(n));
      p.V0(n) = p.V00(n) + h * p.A3(n);
    }
    if (!configurazione_di_prova(p)) return DIN_FALLITO;
    RUNGE(p.V0, p.A4, NVAR, stop, fail, 4, p.VET, p.VET2, M);
    if (D.MODULO_NULLO) return lunghezza_nulla();
    if (stop) return DIN_SOSPESO;
    // 7, 8. Back to the start; the mean acceleration.
    for (int i = 1; i <= nn; ++i) {
      DATAB.XSOL(i) = p.XE(i);
      DATAB.YSOL(i) = p.YE(i);
    }
    for (int n = 1; n <= NVAR; ++n) p.AA(n) = (p.A1(n) + 2.0 * (p.A2(n) + p.A3(n)) + p.A4(n)) / 6.0;
    // 9, 10. Node velocities and accelerations at the start of the step (stage 1).
    for (int i = 1; i <= nn; ++i) {
      KINRIS.TAUX(i) = p.TX0(i);
      KINRIS.TAUY(i) = p.TY0(i);
      double gx = p.AX0(i), gy = p.AY0(i);
      for (int j = 1; j <= M; ++j) {
        const int c = p.VT2(j);
        const double a = D.DACC(p.VT(NVAR - M + c));
        gx += p.VX0(i, c) * a;
        gy += p.VY0(i, c) * a;
      }
      KINRIS.GAMMAX(i) = float(gx);
      KINRIS.GAMMAY(i) = float(gy);
    }
    // 11, 12. Reference closure values; the driver positions of the step's start.
    TELAIO(p.TELAIO_0.data());
    for (int n = 1; n <= NVAR && n <= 40; ++n) KINAZ.POSIZ(n) = float(p.X0(n));
    // 13. The records of the state at the start of the step.
    DIN_LEG1(p.DELTAV.data());
    scritto = true;
    t_ultimo = TEMPO;
    risultati_cambiati();
    // 14. Increments of the step: positions by the Nystrom weights, velocities by the
    // mean acceleration.
    for (int n = 1; n <= NVAR; ++n) {
      p.DELTAV(n) = h * D.VEL(n) + h * h / 6.0 * (p.A1(n) + p.A2(n) + p.A3(n));
      D.VEL(n) = D.VEL(n) + h * p.AA(n);
    }
    // 15. Applied to the vectors.
    DELTA1();
    PROIEZ(p.DELTAV.data());
    // 16. One look at the keyboard.
    if (DIN_TASTO() != 0 && !prosegui()) return DIN_SOSPESO;
    // 17. Correction onto the closure equations, at most N passes.
    for (int q = 1;; ++q) {
      TELAIO(p.TELD.data());
      double res = 0.0;
      DRICRES(p.TELAIO_0.data(), p.TELD.data(), res);
      if (res <= EPS) break;
      if (q > N) return DIN_IMPUNTATO;
      JACOB(p.RJAC.data());
      RMFILL(p.PSJAC.data(), NVAR, NEQ, 0.0, DIN_LD, DIN_LD);
      WPSEUDO(p.RJAC.data(), NEQ, p.PSJAC.data(), NVAR, p.PESI.data(), DIN_LD);
      for (int n = 1; n <= NVAR; ++n) {
        double s = 0.0;
        for (int j = 1; j <= NEQ; ++j) s += p.PSJAC(n, j) * p.TELD(j);
        p.DELTAV1(n) = s;
      }
      PROIEZ(p.DELTAV1.data());
    }
    if (D.MODULO_NULLO) return lunghezza_nulla();
    // 18. The nodes of the new configuration.
    if (!RICALC()) return DIN_FALLITO;
    // The velocities follow the corrected positions: the dependent ones are put back
    // on the closure's velocity equations from the independent ones. Left off the
    // equations, they drift a little every step and the rule loses its order.
    // The rank decision made here is the one the next step's first stage takes.
    if (NEQ > 0) {
      DELTA1();
      int r = 0;
      const double* RR = RUNGE_RANGO(NVAR, p.IVC, r);
      for (int i = 1; i <= r; ++i) {
        double v = 0.0;
        for (int j = r + 1; j <= NVAR; ++j) v -= RR[(i - 1) + std::size_t(j - 1) * DIN_LD] * D.VEL(p.IVC(j));
        D.VEL(p.IVC(i)) = v;
      }
    }
    // 19-21. The time, rounded to the decimals of the step, and the progress.
    scrivi(0.8f, 0.04f, 0, testo_tempo(TEMPO));
    TEMPO = std::round((TEMPO + H) * scala) / scala;
    if (TEMPO <= T) {
      scrivi(0.8f, 0.04f, 1, testo_tempo(TEMPO));
      INK(1);
      MOVABS(0.3f, 0.05f);
      DRWABS(0.3f + 0.4f * TEMPO / (LEGINP.TMAX(L) + LEGINP.PASSO(L) / 1000.0f), 0.05f);
    } else {
      scrivi(0.8f, 0.04f, 1, testo_tempo(T));
      INK(1);
      MOVABS(0.3f, 0.05f);
      DRWABS(0.7f, 0.05f);
    }
    // 22. Past the time asked: the end.
    if (TEMPO > T) return DIN_FINE;
  }
}

}  // namespace

bool DIN_VERIFICA() {
  auto& C = DATAC;
  const int L = DATAB.LIVELLO;
  if (!MODELLO_OK) {
    ERRORE("MODELLO VETTORIALE NON VALIDO: ANALISI NON ESEGUITA"s + '\0');
    return false;
  }
  if (NINGR(L) > 0) {
    ERRORE("ANALISI DINAMICA NON ESEGUIBILE:\nGLI INGRANAGGI NON SONO AMMESSI"s + '\0');
    return false;
  }
  for (int j = 1; j <= C.NUMVET; ++j) {
    const int k = C.KODE(j);
    if (k == 10 || ((k == 4 || k == 5 || k == 8) && C.INDDIP(j) <= 0)) {
      ERRORE("ANALISI DINAMICA NON ESEGUIBILE:\nI PATTINI SU GUIDA NON SONO AMMESSI"s + '\0');
      return false;
    }
  }
  // A vector of variable length that starts with length 0 has no direction.
  for (int j = 1; j <= C.NUMVET; ++j) {
    const int k = C.KODE(j), a = std::abs(C.MATEST(1, j)), b = std::abs(C.MATEST(2, j));
    if (k != 3 && k != 5 && k != 8 && k != 9) continue;
    if (a < 1 || a > MAXNODI || b < 1 || b > MAXNODI) continue;
    if (DATAB.XM(a, L) == DATAB.XM(b, L) && DATAB.YM(a, L) == DATAB.YM(b, L)) {
      ERRORE("ANALISI DINAMICA NON ESEGUIBILE:\nUN VETTORE DI LUNGHEZZA VARIABILE HA LUNGHEZZA NULLA"s + '\0');
      return false;
    }
  }
  // The variables counted as the run will number them.
  DINAM.MVAR.fill(0);
  int nvar = 0;
  VARIAB(nvar);
  if (nvar > DIN_MAXVAR || C.NUMLOOP > DIN_MAXLOOP || nvar - 2 * C.NUMLOOP > DIN_MAXVAR - 1) {
    ERRORE("ANALISI DINAMICA NON ESEGUIBILE:\nPIU' DI 100 VARIABILI, 99 GRADI DI LIBERTA' O 50 LOOP"s + '\0');
    return false;
  }
  return true;
}

bool DIN_PREPARA() {
  auto& D = DINAM;
  Passo& p = passo();
  const int L = DATAB.LIVELLO, nn = nodi();
  // 2. Tables cleared.
  D.MPATH.fill(0);
  D.MVAR.fill(0);
  D.VXNOD.fill(0.0);
  D.VYNOD.fill(0.0);
  D.DACC.fill(0.0);
  D.VEL.fill(0.0);
  D.MODULO_NULLO = false;
  p.XE.fill(0.0f);
  p.YE.fill(0.0f);
  p.TELAIO_0.fill(0.0);
  p.TELD.fill(0.0);
  p.X0.fill(0.0);
  p.V0.fill(0.0);
  p.AX0.fill(0.0);
  p.AY0.fill(0.0);
  // The mechanism has no sliders on guides: no guide rows in the closure values.
  KINSYS.NUMPG = 0;
  KINSYS.NEQUAZPG.fill(0);
  // 3, 4. Nodes in metres, time 0.
  for (int i = 1; i <= nn; ++i) {
    DATAB.XSOL(i) = DATAB.XM(i, L) / 1000.0f;
    DATAB.YSOL(i) = DATAB.YM(i, L) / 1000.0f;
  }
  TEMPO = 0.0f;
  // 6-8. Variables, work vectors, vector paths.
  VARIAB(D.NVAR);
  for (int k = 1; k <= D.NVAR; ++k) {
    p.VET(k) = k;
    p.VET2(k) = 0;
  }
  KINAZ.POSIZ.fill(0.0f);
  p.DELTAV.fill(0.0);
  try {
    DPATH();
  } catch (const DinStop&) {
    return false;
  }
  return true;
}

bool DIN_APRI() {
  struct F {
    int unit;
    std::string nome;
    const char* forma;
  };
  // The trace of the actions is written from its start: one that cannot be stops the run.
  if (!JOPEN_DA_CAPO(U_DIN_FORZE, "forze.dat", "FORMATTED", TAG)) return false;
  const F files[] = {{U_DIN_XY, NOMEXY.str(), "UNFORMATTED"},
                     {U_DIN_SVA, NOMESVA.str(), "UNFORMATTED"},
                     {U_DIN_SVN, NOMESVN.str(), "UNFORMATTED"}};
  for (const F& f : files) {
    int ierr = 0;
    JOPEN(f.unit, f.nome, "SEQUENTIAL", f.forma, "UNKNOWN", ierr, TAG);
    if (ierr != 0) {
      MESSAGGIO("ERRORE ! FILE NON UTILIZZABILE\n   Premi un tasto.... "s + '\0');
      return false;
    }
  }
  for (int u : {U_DIN_XY, U_DIN_SVA, U_DIN_SVN}) fio::rewind(u);
  OPENINP1();
  return true;
}

void DIN_CHIUDI() {
  for (int u : {U_DIN_FORZE, U_DIN_XY, U_DIN_SVA, U_DIN_SVN})
    if (ISOPEN_U(u)) JCLOSE(u, TAG);
  CLOSINP();
}

int DIN_INTEGRA(float H, float T, int N, float EPS) {
  try {
    return integra(H, T, N, EPS);
  } catch (const DinStop&) {
    return DIN_FALLITO;
  }
}

void DINAMICA() {
  const int L = DATAB.LIVELLO;
  // 1. No dynamic results until this run ends.
  DINAMICA_OK = false;
  if (!DIN_VERIFICA()) return;
  bool abbandonato = true;
  if (DIN_PREPARA()) {
    // 9. The start dialog; a changed step or time no longer matches stored results.
    const float passo0 = LEGINP.PASSO(L), tmax0 = LEGINP.TMAX(L);
    float h = 0.0f, t = 0.0f, eps = 3.0e-5f;
    int n = 30;
    DIN_VEL(DINAM.NVAR, h, t, n, eps, abbandonato);
    if (LEGINP.PASSO(L) != passo0 || LEGINP.TMAX(L) != tmax0) risultati_cambiati();
    // 5, 6. The files, opened only for a run that goes ahead.
    if (!abbandonato && DIN_APRI()) {
      int esito = 0;
      {
        // The integration: its boxes follow no change of the frame's size.
        const CalcoloInCorso analisi;
        esito = DIN_INTEGRA(h, t, n, eps);
      }
      if (esito == DIN_FINE) {
        DINAMICA_OK = true;
        IMPUNTATO = false;
      } else if (esito == DIN_IMPUNTATO) {
        IMPUNTATO = true;
        TFINE_RIS = TEMPO;
        DINAMICA_OK = true;
        mostra_impuntamento(passo());
      } else {
        DINAMICA_OK = false;
        risultati_cambiati();
      }
    }
    DIN_CHIUDI();
  } else {
    // An inconsistent vector model: nothing of the run stands.
    risultati_cambiati();
  }
  // End of every run: valid results are shown by the result commands.
  if (!abbandonato && DINAMICA_OK) {
    CINEMATICA_OK = true;
    CINETOSTATICA_OK = false;
  }
  ERASE();
  AUTOZOM(DATAB.NNODI(L));
  NUMNOD(false);
}
