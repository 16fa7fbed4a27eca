/*
 * Turns the solved unknowns in "sol1.dat" into the small text files, statistics and full scales
 * that a force diagram needs. LEGGIIFILES drives the work by TIPOGRAF: LEGFILE cuts out the
 * absolute series, LEGFILE1 turns them into the axes of a link, FILEPOLARI combines two series
 * into a modulus or an angle, and VALORI2 reads the results back for their statistics. The stages
 * pass data through files on disk, so each must close its units before the next one opens them,
 * and their order matters. Scales, time range and series type gather in GRAFFORZE.
 */
#include "kinetostatics/diagfiles.h"

#include <cmath>
#include <cstring>
#include <string>

#include "app/fileio.h"
#include "app/messages.h"
#include "app/scratch.h"
#include "diagrams/stepreader.h"
#include "graphics/primitives.h"
#include "kinematics/kinstate.h"
#include "kinetostatics/grafforze.h"
#include "kinetostatics/incognite.h"
#include "model/accessors.h"
#include "model/datab.h"
#include "model/geometry.h"
#include "model/picking.h"
#include "platform/format.h"
#include "platform/units.h"

namespace {

constexpr const char* TAG_LEG = "File: Grafcin/[S]: legfile()";
constexpr const char* TAG_LEG1 = "File: Grafcin/[S]: legfile1()";
constexpr const char* TAG_POL = "File:Grafcin/[S]:FilePolari()";
constexpr const char* TAG_VAL = "File:Grafcin/[S]: ()";
constexpr int U_CX = 40, U_CY = 41, U_MOM = 42, U_SOL = 43, U_RX = 70, U_RY = 71, U_POS = 2;

// The positions record: jam marker, time, then x and y of every node.
float BUF_XY[2 + 2 * 300];

// A file the diagrams write (STATO "UNKNOWN") is written from its start: one that cannot
// be is told, as one that cannot be opened is.
bool apri(int U, const char* NOME, const char* STATO, const char* TAG) {
  if (std::strcmp(STATO, "UNKNOWN") == 0) return JOPEN_DA_CAPO(U, NOME, "FORMATTED", TAG);
  int ierr = 0;
  JOPEN(U, NOME, "SEQUENTIAL", "FORMATTED", STATO, ierr, TAG);
  if (ierr == 0) return true;
  ERRORE_APERTURA(NOME);
  return false;
}

// A message text ended by its NUL.
std::string nul(const char* t) {
  std::string s(t);
  s.push_back('\0');
  return s;
}

int scrivi(int U, float T, float V) {
  fio::ListLine l;
  l << T << V;
  return fio::write_line(U, l.str());
}

// One free-form number of sol1.dat; false at the end of the file or on a bad line.
bool leggi1(int U, float& V) {
  fio::ListRead r(U);
  r >> V;
  return r.end() == 0;
}

void serie(int IX, int IY, int IM) {
  // 1 is a moment alone, 2 a force without moment, 3 both: unknowns 4 and 5 with IM 0 give 2.
  // LEGGIIFILES reads "mom.dat" for its statistics only when this is not 2, apart from the moment
  // kinds, which read it regardless.
  GRAFFORZE.TIPOSERIE = (IX == 0 && IY == 0) ? 1 : (IM == 0 ? 2 : 3);
}

void chiudi(std::initializer_list<int> units, const char* TAG) {
  for (int u : units)
    if (ISOPEN_U(u)) JCLOSE(u, TAG);
}

// Column Q is 1 for x, 2 for y, 3 for the modulus and 4 for the moment. As VALORI2 swaps by
// magnitude, row 1 may hold a negative number: a series from -50 to 20 stores -50 there and 20 in
// row 2.
void stat(const char* NOME, int Q) {
  float vmin = 0, vmax = 0, vmean = 0, vrms = 0;
  VALORI2(NOME, vmin, vmax, vmean, vrms);
  GRAFFORZE.STATGRAF(1, Q) = vmax;
  GRAFFORZE.STATGRAF(2, Q) = vmin;
  GRAFFORZE.STATGRAF(3, Q) = vmean;
  GRAFFORZE.STATGRAF(4, Q) = vrms;
}

}  // namespace

bool LEGGIIFILES(int IX, int IY, int IM) {
  Grafforze& G = GRAFFORZE;
  // 1.
  AZZERAVARIABILIFORZE();
  const int t = G.TIPOGRAF;
  if (t < 1 || t > 13) return true;
  // Runs for every kind, the relative ones too: it alone sets FONDOSCALA_MOD, which stays valid
  // afterwards because turning the axes does not change a modulus. LEGFILE1 then replaces the
  // component and moment scales and writes "mom.dat" again.
  bool ok = LEGFILE(IX, IY, IM, G.FONDOSCALA_XY, G.FONDOSCALA_M);
  if (!ok) return false;
  switch (t) {
    case 1: case 5: case 7: case 10: case 11:  // 2. absolute
      if (!FILEPOLARI("comx.dat", "comy.dat", "modul.dat", true)) return false;
      stat("comx.dat", 1);
      stat("comy.dat", 2);
      stat("modul.dat", 3);
      if (G.TIPOSERIE != 2) stat("mom.dat", 4);
      break;
    case 2: case 6: case 8: case 12:  // 3. relative
      ok = LEGFILE1(IX, IY, IM, G.FONDOSCALA_XY, G.FONDOSCALA_M, G.NODO_GRAF, G.ASTA_GRAF);
      if (!ok) return false;
      if (!FILEPOLARI("relx.dat", "rely.dat", "modul.dat", true)) return false;
      stat("relx.dat", 1);
      stat("rely.dat", 2);
      stat("modul.dat", 3);
      if (G.TIPOSERIE != 2) stat("mom.dat", 4);
      break;
    case 3: case 4: case 13:  // 4. moment
      stat("mom.dat", 4);
      break;
    case 9:  // 5. polar
      ok = LEGFILE1(IX, IY, IM, G.FONDOSCALA_XY, G.FONDOSCALA_M, G.NODO_GRAF, G.ASTA_GRAF);
      if (!ok) return false;
      // The polar kind needs three results from the two pairs: the modulus and angle of the
      // absolute pair and the angle of the relative one. The modulus of the relative pair would be
      // the same, so it is not written.
      if (!FILEPOLARI("comx.dat", "comy.dat", "modul.dat", true) ||
          !FILEPOLARI("comx.dat", "comy.dat", "anoma.dat", false) ||
          !FILEPOLARI("relx.dat", "rely.dat", "anomr.dat", false))
        return false;
      stat("modul.dat", 3);
      break;
  }
  // 6.
  CALCOLA_FONDOSCALA();
  return true;
}

bool LEGFILE(int IX, int IY, int IM, float& FSXY, float& FSM) {
  Grafforze& G = GRAFFORZE;
  // 1. The solution must exist: a missing one is reported, never created empty.
  if (!apri(U_SOL, "sol1.dat", "OLD", TAG_LEG)) return false;
  if (!apri(U_CX, "comx.dat", "UNKNOWN", TAG_LEG) || !apri(U_CY, "comy.dat", "UNKNOWN", TAG_LEG) ||
      !apri(U_MOM, "mom.dat", "UNKNOWN", TAG_LEG)) {
    chiudi({U_CX, U_CY, U_MOM, U_SOL}, TAG_LEG);
    return false;
  }
  FSXY = 0;
  FSM = 0;
  float fsmod = 0;
  fio::rewind(U_SOL);
  // Each step in the file is a time followed by NINC values in the order of the unknowns, so NINC
  // must still be that of the run that wrote it; another count would take values for times.
  const int ninc = INCOGNITE.NINC;
  // 2-4. Step by step; a short file ends at the last whole value.
  for (bool fine = false; !fine;) {
    if (!leggi1(U_SOL, TEMPO)) break;
    G.TMAX_GRAF = TEMPO;
    G.TMIN_GRAF = 0;
    float s = 0;
    for (int i = 1; i <= ninc; ++i) {
      float v = 0;
      if (!leggi1(U_SOL, v)) {
        fine = true;
        break;
      }
      if (i == IX) {
        scrivi(U_CX, TEMPO, v);
        FSXY = std::max(FSXY, std::fabs(v));
        // The square of x starts the sum and that of y is added to it, which relies on IX coming
        // before IY. Components 3 and 4 give 25, hence a modulus scale of 5 and a component scale
        // of 4. An absent unknown, 0, never matches because i starts at 1.
        s = v * v;
      }
      if (i == IY) {
        scrivi(U_CY, TEMPO, v);
        FSXY = std::max(FSXY, std::fabs(v));
        s += v * v;
      }
      if (i == IM) {
        scrivi(U_MOM, TEMPO, v);
        FSM = std::max(FSM, std::fabs(v));
      }
    }
    // A step cut short does not count for the modulus, since its y may be absent; the components
    // already read from it stay in their files.
    if (!fine) fsmod = std::max(fsmod, s);
  }
  // 5.
  G.FONDOSCALA_MOD = std::sqrt(fsmod);
  serie(IX, IY, IM);
  chiudi({U_CX, U_CY, U_MOM, U_SOL}, TAG_LEG);
  return true;
}

bool LEGFILE1(int IX, int IY, int IM, float& FSXY, float& FSM, int NODE, int& LINK) {
  Grafforze& G = GRAFFORZE;
  const int L = DATAB.LIVELLO;
  // 1. Every open checked.
  const int units[] = {U_RX, U_RY, U_MOM, U_SOL, U_POS};
  // Every exit after the units are chosen passes here, so TIPOSERIE is set and the open units are
  // closed even when an open fails halfway.
  auto fine = [&] {
    serie(IX, IY, IM);
    for (int u : units)
      if (ISOPEN_U(u)) JCLOSE(u, TAG_LEG1);
  };
  if (!apri(U_SOL, "sol1.dat", "OLD", TAG_LEG1) || !apri(U_RX, "relx.dat", "UNKNOWN", TAG_LEG1) ||
      !apri(U_RY, "rely.dat", "UNKNOWN", TAG_LEG1) || !apri(U_MOM, "mom.dat", "UNKNOWN", TAG_LEG1)) {
    fine();
    return false;
  }
  int ierr = 0;
  JOPEN(U_POS, NOMEXY.view(), "SEQUENTIAL", "UNFORMATTED", "OLD", ierr, TAG_LEG1);
  if (ierr != 0) {
    ERRORE_APERTURA(NOMEXY.str());
    fine();
    return false;
  }
  FSXY = 0;
  FSM = 0;
  fio::rewind(U_SOL);
  const int ninc = INCOGNITE.NINC;
  int nn = DATAB.NNODI(L);
  if (nn > 300) nn = 300;
  double c = 1, s = 0;
  // Taken before GETASTA can fill LINK, so the loop keeps the fixed direction for the whole file
  // even once LINK is no longer 0.
  const bool mobile = LINK != 0;
  if (!mobile) {
    // 3. The fixed direction of the slide the node runs on.
    float x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    SEEDW(x1, x2, y1, y2);
    const Mondo W{x1, x2, y1, y2};
    int seg = 0, nf = 1;
    CEAP2(DATAB.XM(NODE, L), DATAB.YM(NODE, L), seg, nf, W);
    if (nf != 0) {
      fine();
      return true;
    }
    if (DATAB.PUMEC(NODE, L) == 0) {
      ERRORE(nul("Debug -> il nodo non e' un carrello o un pattino"));
      fine();
      return true;
    }
    // Without a linear driver the slide runs from the node PUMEC to the one after it. With one,
    // the driver's two nodes are used, ordered so that b is PUMEC: for PUMEC 7, the pair 7, 3
    // becomes 3, 7, while 3, 7 is left alone. The order fixes the sign of the components.
    int a = DATAB.PUMEC(NODE, L), b = a + 1;
    int d = 0;
    MOVENTELINEARESUPATTINO(NODE, d);
    if (d >= 1) {
      GETNODI_LEGGE(d, a, b);
      if (b != DATAB.PUMEC(NODE, L)) {
        a = b;
        b = DATAB.PUMEC(NODE, L);
      }
    }
    int aa = a, bb = b;
    GETASTA(aa, bb, LINK);
    const double th = GETANG_NODI(a, b, true);
    c = std::cos(th);
    s = std::sin(th);
  } else {
    fio::rewind(U_POS);
  }
  // 2-4. Step by step.
  for (bool stop = false; !stop;) {
    if (!leggi1(U_SOL, TEMPO)) break;
    G.TMAX_GRAF = TEMPO;
    G.TMIN_GRAF = 0;
    if (mobile) {
      // One positions record is read for each solution time, so the two files advance together and
      // the shorter one ends the series. XSOL and YSOL are overwritten and keep the last step
      // read.
      if (fio::read_record_into(U_POS, BUF_XY, (2 + 2 * std::size_t(nn)) * sizeof(float)) != 0) break;
      for (int i = 1; i <= nn; ++i) {
        DATAB.XSOL(i) = BUF_XY[2 * i];
        DATAB.YSOL(i) = BUF_XY[2 * i + 1];
      }
      const double th = GETANG(LINK, true);
      c = std::cos(th);
      s = std::sin(th);
    }
    float rx = 0, ry = 0;
    for (int i = 1; i <= ninc; ++i) {
      float v = 0;
      if (!leggi1(U_SOL, v)) {
        stop = true;
        break;
      }
      if (i == IX) {
        // The rotation is built in two halves as the unknowns go by, so IX must precede IY; the
        // pair is written at IY. With the link at 90 degrees, x 3 and y 4 give 4 along it and -3
        // across.
        rx = float(v * c);
        ry = float(-v * s);
        if (!mobile) FSXY = std::max({FSXY, std::fabs(rx), std::fabs(ry)});
      }
      if (i == IY) {
        rx = float(rx + v * s);
        ry = float(ry + v * c);
        FSXY = std::max({FSXY, std::fabs(rx), std::fabs(ry)});
        if (scrivi(U_RX, TEMPO, rx) != 0 || scrivi(U_RY, TEMPO, ry) != 0) {
          ERRORE(nul("ERRORE SCRITTURA REL_.DAT"));
          stop = true;
          break;
        }
      }
      if (i == IM) {
        scrivi(U_MOM, TEMPO, v);
        FSM = std::max(FSM, std::fabs(v));
      }
    }
  }
  // 5.
  fine();
  return true;
}

bool FILEPOLARI(std::string_view FX, std::string_view FY, std::string_view FOUT, bool MODULUS) {
  auto blank = [](std::string_view n) { return n.find_first_not_of(' ') == std::string_view::npos; };
  int ierr = 0;
  const int u1 = GETUNIT();
  if (u1 == 0 || blank(FX)) return true;
  JOPEN(u1, FX, "SEQUENTIAL", "FORMATTED", "UNKNOWN", ierr, TAG_POL);
  if (ierr != 0) return true;
  const int u2 = GETUNIT();
  if (u2 != 0 && !blank(FY)) JOPEN(u2, FY, "SEQUENTIAL", "FORMATTED", "UNKNOWN", ierr, TAG_POL);
  if (u2 == 0 || blank(FY) || ierr != 0) {
    JCLOSE(u1, TAG_POL);
    return true;
  }
  const int u3 = GETUNIT();
  const bool scritto = u3 != 0 && JOPEN_DA_CAPO(u3, FOUT, "FORMATTED", TAG_POL);
  if (!scritto) {
    JCLOSE(u2, TAG_POL);
    JCLOSE(u1, TAG_POL);
    // Having no free unit left is not reported and counts as true, like an input that cannot be
    // opened; only a failed opening of FOUT gives false.
    return u3 == 0;
  }
  fio::rewind(u1);
  fio::rewind(u2);
  // Lines are paired by position, not by comparing times, so both inputs must come from the same
  // steps. The time written is that of FY, and the shorter file ends the output.
  for (;;) {
    float t1 = 0, x = 0, t2 = 0, y = 0;
    fio::ListRead r1(u1);
    r1 >> t1 >> x;
    if (r1.end() != 0) break;
    fio::ListRead r2(u2);
    r2 >> t2 >> y;
    if (r2.end() != 0) break;
    float m = 0, a = 0;
    FROMXYTOPOL(x, y, m, a, true);
    scrivi(u3, t2, MODULUS ? m : a);
  }
  JCLOSE(u3, TAG_POL);
  JCLOSE(u2, TAG_POL);
  JCLOSE(u1, TAG_POL);
  return true;
}

void VALORI(std::string_view NAME, float& VMIN, float& VMAX, float& VMEAN, float& VRMS, int NCOL, int ICOL,
            bool SWAP) {
  // 1.
  VMIN = VMAX = VMEAN = VRMS = 0;
  if (NCOL < 1 || NCOL > 10 || ICOL < 1 || ICOL > 10) return;
  // 2.
  int u = 0;
  // Units 5 and 6 are passed over because Fortran custom gives them to standard input and output.
  for (int k = 1; k <= 100 && u == 0; ++k)
    if (k != 5 && k != 6 && !ISOPEN_U(k)) u = k;
  if (u == 0 || NAME.find_first_not_of(' ') == std::string_view::npos) return;
  int ierr = 0;
  JOPEN(u, NAME, "SEQUENTIAL", "FORMATTED", "UNKNOWN", ierr, TAG_VAL);
  if (ierr != 0) return;
  // 3. Sums in single precision, as the statistics are stored.
  int n = 0;
  float vv[10] = {};
  for (;;) {
    fio::ListRead r(u);
    for (int k = 0; k < NCOL; ++k) r >> vv[k];
    if (r.end() != 0) break;
    const float x = vv[ICOL - 1];
    ++n;
    if (n == 1) {
      VMIN = VMAX = x;
    } else {
      VMAX = std::max(VMAX, x);
      VMIN = std::min(VMIN, x);
    }
    VMEAN += x;
    VRMS += x * x;
  }
  // 4.
  if (n > 0) {
    VMEAN /= float(n);
    VRMS = std::sqrt(VRMS / float(n));
  }
  // The swap comes after the mean and rms, which it does not touch. Values 3 and -4 give mean -0.5
  // and rms about 3.54, then VMAX -4 and VMIN 3.
  if (SWAP && std::fabs(VMIN) > std::fabs(VMAX)) std::swap(VMIN, VMAX);
  JCLOSE(u, TAG_VAL);
}

void VALORI2(std::string_view NAME, float& VMIN, float& VMAX, float& VMEAN, float& VRMS) {
  VALORI(NAME, VMIN, VMAX, VMEAN, VRMS, 2, 2, true);
}

void FROMXYTOPOL(float X, float Y, float& MOD, float& ANG, bool DEG) {
  MOD = std::sqrt(X * X + Y * Y);
  // The origin has no direction, so it is given angle 0 without calling ATAN3. X 0 and Y -5 give
  // modulus 5 and, with DEG, about -90.
  ANG = (X == 0 && Y == 0) ? 0.0f : ATAN3(Y, X, 0.0f);
  if (DEG) ANG *= 57.295776f;
}
