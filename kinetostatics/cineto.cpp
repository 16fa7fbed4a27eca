#include "kinetostatics/cineto.h"

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>

#include "app/fileio.h"
#include "app/keys.h"
#include "app/ridisegno.h"
#include "app/textutil.h"
#include "app/messages.h"
#include "app/scratch.h"
#include "app/scratchnames.h"
#include "app/state.h"
#include "forces/calfor.h"
#include "forces/datiforze.h"
#include "forces/deltaang.h"
#include "forces/masse.h"
#include "gears/gears.h"
#include "graphics/primitives.h"
#include "graphics/scheme.h"
#include "graphics/zoom.h"
#include "kinematics/kinstate.h"
#include "kinematics/speed.h"
#include "kinetostatics/azionamenti.h"
#include "kinetostatics/dinamica.h"
#include "kinetostatics/incognite.h"
#include "kinetostatics/ingr.h"
#include "kinetostatics/msis.h"
#include "kinetostatics/risolvi.h"
#include "kinetostatics/sistema.h"
#include "kinetostatics/stsol.h"
#include "laws/allpos.h"
#include "laws/lawunits.h"
#include "laws/leginp.h"
#include "model/accessors.h"
#include "model/datab.h"
#include "model/datac.h"
#include "model/estrem.h"
#include "platform/format.h"
#include "platform/units.h"

using namespace std::string_literals;

namespace {

constexpr int U_XY = 100, U_SVA = 101, U_SVN = 102;
constexpr const char* TAG_APRI = "File Cineto / [S]:cin_apertura()";
constexpr const char* TAG_CHIUDI = "File:Cineto/ [S]: cin_chius";

// Record buffers, sized for the largest records: nothing is allocated per step.
float BUF_XY[2 + 2 * 300];
float BUF_SVN[1 + 4 * 300];
float BUF_SVA[1 + 2 * 230];
float BUF_INP[4];

int nodi() {
  const int n = DATAB.NNODI(DATAB.LIVELLO);
  return n > 300 ? 300 : n;
}

// A text at a viewport point in a colour; T ends with its NUL.
void scritta(float x, float y, int colore, std::string_view t) {
  MOVABS(x, y);
  SYMBOL(1, int16_t(colore), t);
}

void linea(float x1, float y1, float x2, float y2) {
  MOVABS(x1, y1);
  DRWABS(x2, y2);
}

// The progress panel without its progress line, in its colours or all in colour 0.
void pannello(bool cancella) {
  using namespace std::string_view_literals;
  scritta(0.13f, 0.95f, cancella ? 0 : 6, "CINETOSTATICA -- CALCOLO SVOLTO IN % \0"sv);
  const int c = cancella ? 0 : 1;
  scritta(0.295f, 0.08f, c, "0 %\0"sv);
  scritta(0.39f, 0.08f, c, "25 %\0"sv);
  scritta(0.49f, 0.08f, c, "50 % \0"sv);
  scritta(0.59f, 0.08f, c, "75 %\0"sv);
  scritta(0.69f, 0.08f, c, "100 %\0"sv);
  INK(int16_t(cancella ? 0 : 2));
  for (int i = 0; i <= 4; ++i) linea(0.3f + 0.1f * float(i), 0.075f, 0.3f + 0.1f * float(i), 0.06f);
  linea(0.3f, 0.06f, 0.7f, 0.06f);
  if (cancella) {
    INK(0);
    linea(0.3f, 0.05f, 0.7f, 0.05f);
  }
}

// "tempo=" and TEMPO in F8.4.
void tempo(int colore) {
  char t[24];
  std::memcpy(t, "tempo=", 6);
  const int n = 6 + fio::put_f(t + 6, TEMPO, 8, 4);
  t[n] = '\0';
  scritta(0.8f, 0.04f, colore, std::string_view(t, std::size_t(n) + 1));
}

// The run held by a key: P goes on (true), S stops (false).
bool sospeso() {
  char t[128];
  std::snprintf(t, sizeof t, "%-45.45s", "ANALISI CINETOSTATICA INTERROTTA AL TEMPO t =");
  int n = 45 + fio::put_f(t + 45, TEMPO, 10, 5);
  std::snprintf(t + n, sizeof t - std::size_t(n), "%40s", " [P]--->Proseguo  /  [S]--->Sospendo");
  n += 40;
  t[n] = '\0';
  const std::string_view testo(t, std::size_t(n) + 1);
  scritta(0.15f, 0.9f, 6, testo);
  char c = 0;
  do c = IICHAR(); while (c != 'P' && c != 'S');
  scritta(0.15f, 0.9f, 0, testo);
  return c == 'P';
}

void messaggio_lettura(const std::string& file) {
  scritta(0.7f, 0.05f, 7, "Errore lettura file " + file + '\0');
}

// Reads one step's records. 1 read, 0 end of the stored steps, -1 after a read error.
int leggi_passo() {
  const int L = DATAB.LIVELLO;
  const int nn = nodi();
  std::size_t got = 0;
  int ios = fio::read_record_into(U_XY, BUF_XY, (2 + 2 * std::size_t(nn)) * 4, &got);
  if (ios == fio::IOS_EOF) return 0;
  if (ios != 0 || got < (2 + 2 * std::size_t(nn)) * 4) {
    messaggio_lettura(NOMEXY.str());
    return -1;
  }
  TEMPO = BUF_XY[1];
  for (int i = 1; i <= nn; ++i) {
    DATAB.XSOL(i) = BUF_XY[2 * i];
    DATAB.YSOL(i) = BUF_XY[2 * i + 1];
  }
  ios = fio::read_record_into(U_SVN, BUF_SVN, (1 + 4 * std::size_t(nn)) * 4, &got);
  if (ios == fio::IOS_EOF) return 0;
  if (ios != 0 || got < (1 + 4 * std::size_t(nn)) * 4) {
    messaggio_lettura(NOMESVN.str());
    return -1;
  }
  TEMPO = BUF_SVN[0];
  for (int i = 1; i <= nn; ++i) {
    KINRIS.TAUX(i) = BUF_SVN[4 * i - 3];
    KINRIS.TAUY(i) = BUF_SVN[4 * i - 2];
    KINRIS.GAMMAX(i) = BUF_SVN[4 * i - 1];
    KINRIS.GAMMAY(i) = BUF_SVN[4 * i];
  }
  // The unknowns' record read whole: loops, gears and the sliders on guides.
  ios = fio::read_record_into(U_SVA, BUF_SVA, sizeof BUF_SVA, &got);
  if (ios == fio::IOS_EOF) return 0;
  if (ios != 0 || got < 4) {
    messaggio_lettura(NOMESVA.str());
    return -1;
  }
  TEMPO = BUF_SVA[0];
  std::size_t nk = (got / 4 - 1) / 2;
  if (nk > 230) nk = 230;
  for (std::size_t k = 1; k <= nk; ++k) {
    KINRIS.SOLVEL(int(k)) = BUF_SVA[2 * k - 1];
    KINRIS.SOLACC(int(k)) = BUF_SVA[2 * k];
  }
  for (int d = 1; d <= LEGINP.NINP(L) && d <= 40; ++d) {
    ios = fio::read_record_into(UNITINP.NUNIT(d), BUF_INP, sizeof BUF_INP, &got);
    if (ios == fio::IOS_EOF) return 0;
    if (ios != 0 || got < sizeof BUF_INP) {
      messaggio_lettura(UNITINP.NOMEFILE(d).str());
      return -1;
    }
    TEMPO = BUF_INP[0];
    KINAZ.POSIZ(d) = BUF_INP[1];
    KINAZ.VELOC(d) = BUF_INP[2];
    KINAZ.ACC(d) = BUF_INP[3];
  }
  return 1;
}

void chiudi_tutto() {
  CLOSINP();
  for (int u : {U_SOL1, U_SOL, U_FORZE, U_XY, U_SVN, U_SVA}) JCLOSE(u, TAG_CHIUDI);
}

}  // namespace

const char* CIN_CONTROLLO() {
  const auto& I = INCOGNITE;
  const int L = DATAB.LIVELLO;
  const int nn = nodi();
  static char testo[160];
  if (!I.LIMITE.trimmed().empty()) {
    std::snprintf(testo, sizeof testo, "%s", I.LIMITE.trimmed().c_str());
    return testo;
  }
  if (DATAB.NNODI(L) > 300) return "Troppi nodi (massimo 300)";
  if (I.NINC > CIN_MAXINC) return "Troppe incognite cinetostatiche (massimo 230)";
  for (int n = 1; n <= nn; ++n) {
    if (DATAB.PUUG(n, L) != 0) continue;
    const int p = DATAB.PUMEC(n, L);
    const bool guida = p >= 1 && p <= nn && DATAB.KOD(p, L) == 11;
    const bool scorre = ISCARRELLO(n) || ISPATTINO(n) || I.AZLIN(n, 1) == 1;
    if (!scorre || guida) continue;
    if (p == 0 && !(ISCARRELLO(n) || ISPATTINO(n))) {
      std::snprintf(testo, sizeof testo, "Il movente lineare del nodo %d non ha una direzione di scorrimento", n);
      return testo;
    }
    if (p != 0 && (p < 1 || p + 1 > nn)) {
      std::snprintf(testo, sizeof testo, "La direzione di scorrimento del nodo %d non e' definita", n);
      return testo;
    }
  }
  for (int k = 1; k <= MASSE.NELEM(L); ++k)
    if (NVETT(MINORE(MASSE.NP(k)), MINORE(MASSE.NP2(k))) == 0) {
      std::snprintf(testo, sizeof testo, "L'asta %d non ha un vettore nel modello cinematico", k);
      return testo;
    }
  return "";
}

bool CIN_APERTURA() {
  NOMEXY = SCRATCH_NAME(SCR_XY);
  NOMESVA = SCRATCH_NAME(SCR_SVA);
  NOMESVN = SCRATCH_NAME(SCR_SVN);
  struct File {
    int u;
    std::string nome;
    const char* form;
    const char* status;
  };
  const File files[] = {{U_XY, NOMEXY.str(), "UNFORMATTED", "OLD"},
                        {U_SVA, NOMESVA.str(), "UNFORMATTED", "OLD"},
                        {U_SVN, NOMESVN.str(), "UNFORMATTED", "OLD"},
                        {U_SOL1, "sol1.dat", "FORMATTED", "UNKNOWN"},
                        {U_SOL, "sol.dat", "FORMATTED", "UNKNOWN"},
                        {U_FORZE, "forze.dat", "FORMATTED", "UNKNOWN"}};
  for (const File& f : files) {
    // The results are written from their start: one that cannot be stops the run.
    if (std::strcmp(f.status, "UNKNOWN") == 0) {
      if (JOPEN_DA_CAPO(f.u, f.nome, f.form, TAG_APRI)) continue;
      chiudi_tutto();
      return false;
    }
    int ierr = 0;
    JOPEN(f.u, f.nome, "SEQUENTIAL", f.form, f.status, ierr, TAG_APRI);
    if (ierr != 0) {
      ERRORE("ERRORE NELL\"APERTURA DI \"" + f.nome + "\"" + '\0');
      chiudi_tutto();
      return false;
    }
  }
  OPENINP();
  return true;
}

int CIN_PASSO(bool& DEBUG) {
  auto& I = INCOGNITE;
  const int nn = nodi();
  for (int i = 1; i <= nn; ++i) {
    DATAB.XSOL(i) /= 1000.0f;
    DATAB.YSOL(i) /= 1000.0f;
    KINRIS.TAUX(i) /= 1000.0f;
    KINRIS.TAUY(i) /= 1000.0f;
    KINRIS.GAMMAX(i) /= 1000.0f;
    KINRIS.GAMMAY(i) /= 1000.0f;
  }
  CALFOR(U_FORZE);
  CIN_INGR_RIGHE();
  // The dump of the first step: a dump that cannot be written stops the run.
  if (DEBUG && !APRI_EQUA()) return CIN_SCRITTURA;
  CIN_SISTEMA(DEBUG);
  CIN2_SISTEMA(DEBUG);
  if (DEBUG) {
    if (!SCRIVI_TJAC()) return CIN_SCRITTURA;
    DEBUG = false;
  }
  if (I.NEQ != I.NINC) return CIN_RIGHE_ERRATE;
  int ier = 0;
  CIN_RISOLVI(KINSYS.JAC.data(), KIN_MAXEQ, I.NINC, 1, KINSYS.ITEMP.data(), 1.0e-30f, ier);
  if (I.NINC == 0) ier = 0;  // nothing to solve: the step is its time alone
  if (ier != 0) return ier;
  if (!ST_SOL()) return CIN_SCRITTURA;
  return 0;
}

void CIN_SOLUZIONE() {
  ++CIN_IMPOSTAZIONE;  // the assembly finds its rows anew for this run's tables
  const float tmax = LEGINP.TMAX(DATAB.LIVELLO);
  pannello(false);
  INIT_ALL_DELTA_ANG();
  bool debug = true;
  int passi = 0;
  // The step's time and the progress line are shown at the first step and then once
  // every 20 ms at most: the screen shows no more, and drawing them at every step
  // would take a good part of the step.
  using clock = std::chrono::steady_clock;
  clock::time_point mostrato{};
  for (;;) {
    const int r = leggi_passo();
    if (r < 0) return;
    if (r == 0) break;
    const auto ora = clock::now();
    const bool mostra = passi == 0 || ora - mostrato >= std::chrono::milliseconds(20);
    if (mostra) {
      mostrato = ora;
      tempo(1);
      INK(1);
      linea(0.3f, 0.05f, 0.3f + 0.4f * (tmax > 0 ? TEMPO / tmax : 1.0f), 0.05f);
    }
    const int ier = CIN_PASSO(debug);
    if (mostra) tempo(0);
    if (ier == CIN_SCRITTURA) return;
    if (ier == CIN_RIGHE_ERRATE) {
      char t[160];
      std::snprintf(t, sizeof t, "Il sistema cinetostatico ha %d equazioni per %d incognite:\n"
                    "il meccanismo non e' staticamente determinato.", INCOGNITE.NEQ, INCOGNITE.NINC);
      ERRORE(std::string(t) + '\0');
      return;
    }
    if (ier != 0) {
      char t[120];
      std::snprintf(t, sizeof t, "Sistema cinetostatico singolare al tempo t = %10.5f\nAnalisi interrotta.", double(TEMPO));
      ERRORE(std::string(t) + '\0');
      return;
    }
    ++passi;
    if (CIN_DOPO_PASSO) CIN_DOPO_PASSO(passi);
    // A key waiting in the mailbox holds the run. The mailbox is looked at directly:
    // the key check of the command loop pauses 10 ms, which would bound the run to
    // a hundred steps a second.
    if (PEEK.TASTO_PENDENTE && IICHAR1() != 0 && !sospeso()) {
      pannello(true);
      return;
    }
  }
  CINETOSTATICA_OK = true;
  pannello(true);
}

void CINETO() {
  CINETOSTATICA_OK = false;
  ANMODE();
  CIN_INCOGNITE();
  CIN_AZIONAMENTI();
  if (!CIN_MSIS()) return;
  if (!CINEMATICA_OK) {
    if (!MODELLO_OK) {
      ERRORE("File Sistema articolato non completo..\n\nPremi un Tasto.."s + '\0');
      return;
    }
    int risultato = SPEED_ABBANDONATA;
    bool interrotto = false, escape = true;
    SPEED(risultato, LEGINP.NR_TOLL, LEGINP.NR_MAXIT, interrotto, escape);
    if (interrotto || risultato != SPEED_OK || !LEXIST(NOMEXY.str())) return;
    CINEMATICA_OK = true;
  }
  // The set-up is checked before anything is opened: a mechanism outside the tables
  // or without the data its rows need is refused.
  CIN_INGR();
  if (const char* t = CIN_CONTROLLO(); t[0] != '\0') {
    ERRORE("Analisi cinetostatica non eseguibile:\n"s + t + '\0');
    return;
  }
  if (DINAMICA_OK) CINETO_DINAMICA();
  NEWPAG();
  AUTOZOM(DATAB.NNODI(DATAB.LIVELLO));
  NUMNOD(false);
  // The analysis: its boxes follow no change of the frame's size.
  const CalcoloInCorso analisi;
  if (!CIN_APERTURA()) return;
  CIN_SOLUZIONE();
  chiudi_tutto();
}
