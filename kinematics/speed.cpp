#include "kinematics/speed.h"

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "app/fileio.h"
#include "app/menu.h"
#include "app/messages.h"
#include "app/ridisegno.h"
#include "app/scratch.h"
#include "app/shell.h"
#include "app/state.h"
#include "app/textutil.h"
#include "gears/gears.h"
#include "graphics/primitives.h"
#include "guides/guide.h"
#include "kinematics/correction.h"
#include "kinematics/driverstep.h"
#include "kinematics/guideslide.h"
#include "kinematics/jacobian.h"
#include "kinematics/jamreport.h"
#include "kinematics/kinstate.h"
#include "kinematics/nodemotion.h"
#include "kinematics/predict.h"
#include "kinematics/records.h"
#include "kinematics/solver.h"
#include "kinematics/succession.h"
#include "kinematics/system.h"
#include "kinematics/unknowns.h"
#include "kinematics/velacc.h"
#include "lawedit/extrastep.h"
#include "laws/allpos.h"
#include "laws/lawunits.h"
#include "laws/leginp.h"
#include "model/datab.h"
#include "model/datac.h"
#include "model/geometry.h"
#include "platform/units.h"

namespace {

constexpr int U_XY = 3, U_SVA = 9, U_SVN = 10, U_SVG = 113;
constexpr std::string_view TAG = "File: Speed / [S]: Speed()";

// Progress display, in screen fractions: the title, the scale from 0 to 100 per
// cent, and a bar that grows with the analysed time.
void progress_title() {
  MOVABS(0.15f, 0.95f);
  SYMBOL(1, 6, "VARLO -- CALCOLO SVOLTO IN % ");
}

// The bar is drawn one piece per step, from where the last step left it: the same
// picture as a whole line every step, at a fraction of the cost. A piece that would
// end on the pixel where the bar already ends is left for a later step.
float progress_drawn = 0.0f;
bool progress_started = false;

void progress_scale() {
  progress_drawn = 0.0f;
  progress_started = false;
  const float x[] = {0.3f, 0.4f, 0.5f, 0.6f, 0.7f};
  const char* labels[] = {"0 %", "25 %", "50 % ", "75 %", "100 %"};
  for (int k = 0; k < 5; ++k) {
    MOVABS(x[k], 0.08f);
    SYMBOL(1, 1, labels[k]);
  }
  INK(2);
  for (float xk : x) {
    MOVABS(xk, 0.08f);
    DRWABS(xk, 0.06f);
  }
  MOVABS(0.3f, 0.06f);
  DRWABS(0.7f, 0.06f);
}

void progress_bar(float fraction) {
  const float w = float(GFXSTATO.W);
  if (progress_started && int((0.3f + 0.4f * fraction) * w) == int((0.3f + 0.4f * progress_drawn) * w)) return;
  progress_started = true;
  INK(1);
  MOVABS(0.3f + 0.4f * progress_drawn, 0.05f);
  DRWABS(0.3f + 0.4f * fraction, 0.05f);
  progress_drawn = fraction;
}

void menu_off() { MENU_OFF(); }

// Read-back buffer of the records of one step.
struct Records {
  std::vector<std::byte> in;
};
Records& records() {
  static Records r;
  return r;
}

int write_xy(bool marker) { return KIN_WRITE_XY(U_XY, marker); }

void write_others(int pairs) {
  KIN_WRITE_SVA(U_SVA, pairs);
  KIN_WRITE_SVN(U_SVN);
  KIN_WRITE_SVG(U_SVG);
}

// Reads back the record under the position of each of the three files; false when the
// positions record cannot be read.
bool read_back(int N) {
  auto& in = records().in;
  const int L = DATAB.LIVELLO;
  if (fio::read_record(U_XY, in) != 0) return false;
  {
    fio::RecordIn r(in);
    int32_t marker = 0;
    float t = 0;
    if (!r.get(marker) || !r.get(t)) return false;
    for (int i = 1; i <= DATAB.NNODI(L); ++i) {
      r.get(DATAB.XSOL(i));
      r.get(DATAB.YSOL(i));
    }
  }
  if (fio::read_record(U_SVA, in) == 0) {
    fio::RecordIn r(in);
    float t = 0;
    r.get(t);
    for (int j = 1; j <= N && r.left() >= 8; ++j) {
      r.get(KINRIS.SOLVEL(j));
      r.get(KINRIS.SOLACC(j));
    }
  }
  if (fio::read_record(U_SVN, in) == 0) {
    fio::RecordIn r(in);
    float t = 0;
    r.get(t);
    for (int i = 1; i <= DATAB.NNODI(L) && r.left() >= 16; ++i) {
      r.get(KINRIS.TAUX(i));
      r.get(KINRIS.TAUY(i));
      r.get(KINRIS.GAMMAX(i));
      r.get(KINRIS.GAMMAY(i));
    }
  }
  return true;
}

void close_others() {
  CLOSINP();
  JCLOSE(U_SVA, TAG);
  JCLOSE(U_SVN, TAG);
  JCLOSE(U_SVG, TAG);
}

// Every open result file and law file closed, every scratch file of the run deleted.
void file_error_exit() {
  for (int u : {U_XY, U_SVA, U_SVN, U_SVG})
    if (ISOPEN_U(u)) JCLOSE(u, TAG);
  CLOSINP();
  CANCELLA_SCRATCH();
}

// Positions file through JCLOSEERR, then the law files and the other three. False
// after a failed close (the file-error exit has then been taken).
bool close_all() {
  int ierr = 0;
  JCLOSEERR(U_XY, ierr, TAG);
  if (ierr != 0) {
    ERRORE("ERR. CHIUSURA FILE XY.DAT (SPEED)");
    file_error_exit();
    return false;
  }
  close_others();
  return true;
}

bool open_results() {
  struct F {
    int unit;
    const FText<15>* name;
    const char* msg;
  };
  const F files[] = {{U_XY, &NOMEXY, "ERR. APERTURA FILE XY.DAT (SPEED)"},
                     {U_SVA, &NOMESVA, "ERR. APERTURA FILE SOLVA.DAT (SPEED)"},
                     {U_SVN, &NOMESVN, "ERR. APERTURA FILE SOLVA.DAT (SPEED)"},
                     {U_SVG, &NOMESVG, "ERR. APERTURA FILE XY.DAT (SPEED)"}};
  for (const F& f : files) {
    int ierr = 0;
    JOPEN(f.unit, f.name->str(), "SEQUENTIAL ", "UNFORMATTED ", "UNKNOWN", ierr, TAG);
    if (ierr != 0) {
      ERRORE(std::string(f.msg) + "\n" + TESTO_NON_SCRITTO(f.name->str()));
      file_error_exit();
      return false;
    }
    fio::rewind(f.unit);
  }
  return true;
}

bool escape_pressed(std::chrono::steady_clock::time_point& last) {
  using clock = std::chrono::steady_clock;
  const auto now = clock::now();
  // The mailbox check pauses; once every tenth of a second keeps Escape prompt
  // without slowing the run down.
  if (last != clock::time_point{} && now - last < std::chrono::milliseconds(100)) return false;
  last = now;
  return IICHAR1() == char(27);
}

}  // namespace

void SPEED(int& RESULT, float& TOLL, int& MAXIT, bool& INTERROTTO, bool& ESCAPE_OK) {
  auto& S = KINSYS;
  auto& V = KINVET;
  const int L = DATAB.LIVELLO;
  const float TMAX = LEGINP.TMAX(L);
  const float PASSO = LEGINP.PASSO(L);

  // A model that failed to build, or too large a system, is not analysed.
  if (!MODELLO_OK || 2 * DATAC.NUMLOOP + NINGR(L) > KIN_MAXEQ || DATAC.NUMVET > MAXVET) {
    ERRORE("MODELLO VETTORIALE NON VALIDO: ANALISI NON ESEGUITA");
    RESULT = SPEED_ABBANDONATA;
    INTERROTTO = false;
    return;
  }

  // 1. Very many steps: ask first.
  char risposta = 'Y';
  DISPLAYEXTRASTEP(TMAX, PASSO, risposta);
  if (risposta == 'N') {
    INTERROTTO = true;
    return;
  }

  // The analysis runs from here on: its boxes (a failed step, a jam and its report)
  // follow no change of the frame's size; the wait after it does.
  const CalcoloInCorso analisi;

  // 2. The run's work tables.
  KINAZ.DELTAQ.fill(0.0f);
  KINAZ.POSIZ.fill(0.0f);
  KINAZ.POSOLD1.fill(0.0);
  V.DELTAM.fill(0.0f);
  V.MATINC.fill(0.0);
  S.TEL0.fill(0.0);
  KINRIS.SNODO.fill(0.0f);
  S.JAC.fill(0.0);
  S.ITEMP.fill(0);
  S.NEQUAZPG.fill(0);
  S.NVETT2PG.fill(0);
  S.NUMPG = 0;

  // 3.-4. Sliders on guides and the system size.
  if (NUM_GUIDA(L) > 0) PATTINGUIDA();
  const int N = KIN_NEQ();
  if (N > KIN_MAXEQ) {
    ERRORE("MODELLO VETTORIALE NON VALIDO: ANALISI NON ESEGUITA");
    RESULT = SPEED_ABBANDONATA;
    INTERROTTO = false;
    return;
  }
  RESULT = SPEED_OK;

  // 5.-7. Progress title, the drivers' tables, the result files.
  progress_title();
  ALLPOS(true, 0);
  if (!open_results()) return;

  // 8.-10. Reference geometry and the run state.
  KIN_PREPARA();
  // The node succession's walk of the run, dropped whichever way the run ends.
  SUCC_PLAN_BEGIN();
  struct PlanEnd {
    ~PlanEnd() { SUCC_PLAN_END(); }
  } plan_end;
  progress_scale();
  bool first = true;
  int failures = 0;
  bool marker = false;
  INTERROTTO = false;
  bool armed = true;
  std::chrono::steady_clock::time_point last_poll{};

  // An abandoned analysis (the node succession does not follow the model) leaves no
  // results behind.
  auto abandon = [&]() {
    file_error_exit();
    RESULT = SPEED_ABBANDONATA;
  };
  // A gear whose element no vector of the model moves has no row: not analysed.
  if (!INGR_RIGHE_VALIDE()) return abandon();

  for (;;) {
    STEEP1(first);
    if (ESCAPE_OK && escape_pressed(last_poll)) {
      if (close_all()) INTERROTTO = true;
      return;
    }
    progress_bar(TMAX > 0.0f ? TEMPO / TMAX : 1.0f);

    int iter = 0;
    const int st = KIN_NEWTON(TOLL, MAXIT, armed, iter);
    if (st == NR_AZIONAMENTI) {
      ERRORE(FText<50>("ERRORE ASSEGNAZIONE AZIONAMENTI\nPASSO IN MODIFICA ").view());
      if (close_all()) RESULT = SPEED_AZIONAMENTI;
      return;
    }

    if (st == NR_CONVERGE) {
      if (failures == 1) failures = 0;
      if (!RICALC()) return abandon();
      if (write_xy(false) != 0) {
        ERRORE("ERR. SCRITTURA FILE XY.DAT (SPEED)");
        file_error_exit();
        return;
      }
      int ier = 0;
      VELOX(ier);
      if (!TAUGAM()) return abandon();
      write_others(DATAC.NUMVET);
      NEWPOS();
      TEMPO += PASSO;
      if (TEMPO > TMAX + 0.5f * PASSO) {
        TFINE_RIS = TMAX;
        IMPUNTATO = false;
        close_all();
        return;
      }
      continue;
    }

    // A failed step: try once to get past a dead point, jam on the second.
    ++failures;
    bool jam = false;
    if (failures == 1) {
      ERRORE("Il sistema si e` impuntato oppure e` in\n un punto morto ._.__.___.__._.");
      bool ok = true;
      for (int twice = 0; twice < 2 && ok; ++twice)
        for (int u : {U_XY, U_SVA, U_SVN})
          if (fio::backspace(u) > 0) ok = false;
      if (ok) ok = read_back(N);
      if (!ok) {
        failures = 2;
      } else {
        for (int j = 1; j <= DATAC.NUMVET; ++j) {
          const int a = DATAC.MATEST(1, j), b = std::abs(DATAC.MATEST(2, j));
          V.DELTAX(j) = double(DATAB.XSOL(b)) - double(DATAB.XSOL(a));
          V.DELTAY(j) = double(DATAB.YSOL(b)) - double(DATAB.YSOL(a));
          V.MODULO(j) = std::sqrt(V.DELTAX(j) * V.DELTAX(j) + V.DELTAY(j) * V.DELTAY(j));
          V.ANGLE(j) = DATAN3(V.DELTAY(j), V.DELTAX(j), V.ANGLE(j));
        }
        NEWPOS();
        for (int j = 1; j <= DATAC.NUMVET; ++j) V.ANGLE(j) = DATAN3(V.DELTAY(j), V.DELTAX(j), V.ANGLE(j));
        TEMPO += PASSO;
        if (TEMPO <= TMAX) continue;
        TFINE_RIS = TMAX;
        IMPUNTATO = false;
      }
    }
    if (failures >= 2) {
      marker = true;
      menu_off();
      ERRORE("***** Il sistema si e` impuntato ***** ");
      TEMPO += PASSO;
      IMPUNTATO = true;
      TFINE_RIS = TEMPO - PASSO;
      jam = true;
    }
    (void)jam;

    // Final record of a run that ended after a failed step.
    if (write_xy(marker) != 0) {
      ERRORE("ERR. SCRITTURA FILE XY.DAT (SPEED)");
      file_error_exit();
      return;
    }
    int ier = 0;
    VELOX(ier);
    if (!TAUGAM()) return abandon();
    write_others(N);
    menu_off();
    VISINP();
    close_all();
    return;
  }
}
