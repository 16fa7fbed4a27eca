#include "laws/allpos.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "app/fileio.h"
#include "app/messages.h"
#include "app/scratch.h"
#include "app/scratchnames.h"
#include "app/state.h"
#include "lawedit/lawservices.h"
#include "laws/lawrecord.h"
#include "laws/leginp.h"
#include "laws/shapes.h"
#include "kinematics/kinstate.h"
#include "model/datab.h"

namespace {

constexpr float PI = 3.1415927f;
constexpr const char* TAG_ALLPOS = "File: AZLIB2 / [S]: Allpos()";
constexpr const char* TAG_LEGFIL = "File: AZLIB2 / [S]: LegFil()";

// U opened on the law file NAME at its first record; a failure is told with its
// reason, of the read when the file is a law's own value file, to be READ. A file to
// be written is told at every failure, not once a run as FILE_NON_SCRITTO tells the
// scratch files: the command stops on it.
bool open_law(int u, const std::string& name, const char* tag, bool read = false) {
  int ierr = 0;
  JOPEN(u, name, "SEQUENTIAL", "UNFORMATTED", "UNKNOWN", ierr, tag);
  if (ierr != 0) {
    const std::string testo = "Impossibile aprire il file " + name;
    if (read) FILE_NON_LETTO(name, testo);
    else ERRORE(testo + "\n" + TESTO_NON_SCRITTO(name));
    return false;
  }
  fio::rewind(u);
  return true;
}

// The records written to a law file (the cycle file, a base cycle's work file), kept
// while every write went through: what reading the file back would give.
struct Kept {
  std::vector<LawRecord>* recs = nullptr;
  bool ok = true;
};

int write_cycle(int U, float t, float s, float v, float a, Kept* kept) {
  const int ios = write_law_record(U, t, s, v, a);
  if (kept && kept->recs) {
    if (ios == 0)
      kept->recs->push_back({t, s, v, a});
    else
      kept->ok = false;
  }
  return ios;
}

// Copies the base cycle on u to U entered at phase ts (the records before ts go to
// the end of the cycle, displaced by the cycle's net displacement D).
void shift_by_sync(int u, int U, float ts, float tciclo, float passo, float D, Kept* kept) {
  LawRecord r, prev;
  TEMPO = 0.0f;
  if (read_law_record(u, prev) != 0) return;
  fio::rewind(u);
  float Ts = 0.0f, Ss = 0.0f, Vs = 0.0f, As = 0.0f;
  // First pass: from ts to the end of the cycle.
  while (read_law_record(u, r) == 0) {
    if (r.t < ts) {
      prev = r;
      continue;
    }
    if (r.t < ts + passo) {  // the record that enters the cycle
      Ts = ts;
      if (r.t <= passo / 100.0f || r.t == prev.t) {
        Ss = r.s;
        Vs = r.v;
        As = r.a;
      } else {
        const float f = (r.t - ts) / (r.t - prev.t);
        law_back_towards(r, prev, f, Ss, Vs, As);
        write_cycle(U, 0.0f, 0.0f, Vs, As, kept);
      }
    }
    write_cycle(U, r.t - Ts, r.s - Ss, r.v, r.a, kept);
    TEMPO = r.t - Ts;
  }
  // Second pass: the part of the cycle before ts.
  if (TEMPO < tciclo) {
    fio::rewind(u);
    while (read_law_record(u, r) == 0) {
      if (r.t >= ts) {
        write_cycle(U, tciclo, D, Vs, As, kept);
        break;
      }
      write_cycle(U, r.t - Ts + tciclo, r.s - Ss + D, r.v, r.a, kept);
    }
  }
}

// Resamples the value file of a law of type 2 on the analysis grid into u.
// Returns false when the file is empty or cannot be opened.
bool resample_file(int u, int i, float& D, Kept* kept) {
  const int L = DATAB.LIVELLO;
  const float passo = LEGINP.PASSO(L);
  const int u2 = GETUNIT();
  if (u2 == 0) return false;
  const std::string name = LEGINP.FILEIN(i, L).str();
  if (!open_law(u2, name, TAG_LEGFIL, true)) return false;
  TEMPO = 0.0f;
  LawRecord a, b;
  if (read_law_record(u2, a) != 0) {
    ERRORE("Errore in LegFil(),  File  vuoto ");
    JCLOSE(u2, TAG_LEGFIL);
    return false;
  }
  write_cycle(u, 0.0f, a.s, a.v, a.a, kept);
  LawRecord last = a;
  while (read_law_record(u2, b) == 0) {
    last = b;
    if (b.t - a.t < 1.0e-6f) continue;  // too close to the last kept record
    const float dt = b.t - a.t;
    const float ks = (b.s - a.s) / dt, kv = (b.v - a.v) / dt, ka = (b.a - a.a) / dt;
    do {
      TEMPO = TEMPO + passo;
      if (TEMPO <= b.t)
        write_cycle(u, TEMPO, a.s + ks * (TEMPO - a.t), a.v + kv * (TEMPO - a.t), a.a + ka * (TEMPO - a.t),
                    kept);
    } while (TEMPO <= b.t);
    a = b;
    TEMPO = TEMPO - passo;
  }
  write_cycle(u, LEGINP.TCICLO(i, L), last.s, last.v, last.a, kept);
  D = last.s;
  JCLOSE(u2, TAG_LEGFIL);
  return true;
}

}  // namespace

namespace {

// WCICLOBASEVCOST; KEPT (if given) gets the records written, or its ok cleared.
int base_cycle_vcost(int I, int U, float& SMAX, float& VMAX, float& AMAX, Kept* kept) {
  const int L = DATAB.LIVELLO;
  const float passo = LEGINP.PASSO(L), tc = LEGINP.TCICLO(I, L);
  // 1. Stroke and velocity; a negative stroke runs backwards.
  SMAX = VMAX = AMAX = 0.0f;
  float C = LEGINP.DAL(1, 4, I, L), V = LEGINP.DAL(3, 4, I, L);
  if (C < 0.0f) {
    C = std::fabs(C);
    V = -std::fabs(V);
  }
  int ios = 0;
  auto put = [&](float t, float s, float v) {
    if (ios == 0) ios = write_cycle(U, t, s, v, 0.0f, kept);
  };
  if (passo <= 0.0f) return 1;
  if (C < 1.0e-6f) {
    // 2. No stroke: the driver stays.
    for (int k = 0; float(k) * passo < tc; ++k) put(float(k) * passo, 0.0f, 0.0f);
    put(tc, 0.0f, 0.0f);
  } else {
    // 3. Out and back, or straight on.
    const bool back = GETVA_E_VIENI(I);
    const float H = V * tc / 2.0f;
    SMAX = back ? std::fabs(H) : V * tc;
    VMAX = std::fabs(V);
    // 4. Samples on the grid.
    float v = V, t = 0.0f;
    int k = 0;
    for (;; ++k) {
      t = float(k) * passo;
      if (!(t < tc)) break;
      float s;
      if (back && t >= (tc + passo) / 2.0f) {
        v = -V;
        s = H - V * (t - tc / 2.0f);
      } else {
        v = V;
        s = V * t;
      }
      put(t, s, v);
    }
    // 5. Closing record when the grid meets the cycle end.
    if (!(t > tc + passo / 1000.0f)) {
      const float sf = back ? 0.0f : (LEGINP.ITIPO(I, L) == 2 ? C : C * PI / 180.0f);
      put(tc, sf, v);
      if (!back) SMAX = std::fabs(2.0f * H);
    }
  }
  // 6. A failed write.
  if (ios != 0) {
    ERRORE("ERRORE NELLA SCRITTURA DEL FILE in AzMan2()");
    JCLOSE(U, "File: AZLIB2 / [S]: Azman2()");
  }
  return ios;
}

}  // namespace

int WCICLOBASEVCOST(int I, int U, float& SMAX, float& VMAX, float& AMAX) {
  return base_cycle_vcost(I, U, SMAX, VMAX, AMAX, nullptr);
}

namespace {

// LEGFIL; KEPT (if given) gets the records of the cycle file, or its ok cleared.
bool legfil(int U, int I, float& D, Kept* kept) {
  const int L = DATAB.LIVELLO;
  // 1. Work file.
  TEMPO = 0.0f;
  D = 0.0f;
  const int u = GETUNIT();
  if (u == 0) return false;
  if (!open_law(u, NOMELEG.str(), TAG_LEGFIL)) return false;
  fio::endfile(u);  // the previous tabulation's cycle is not ours
  // 2. Base cycle of the law.
  bool ok = true;
  float smax = 0, vmax = 0, amax = 0;
  const int type = LEGINP.ISOTTP(I, L);
  // The base cycle's records as written to the work file (laws of types 2 and 3): what
  // reading the file back gives, unless a write failed.
  static std::vector<LawRecord> base_recs;
  base_recs.clear();
  Kept base{type == 2 || type == 3 ? &base_recs : nullptr};
  if (type == 1 || type == 4) {
    ok = LEG_GEN(I, u, smax, vmax, amax) == 0;
    const int n = LEGINP.NTRAT(I, L);
    if (n >= 1 && type == 1 && std::fabs(LEGINP.HF(n, I, L)) > 0.001f) D = LEGINP.HF(n, I, L);
  } else if (type == 3) {
    ok = base_cycle_vcost(I, u, smax, vmax, amax, &base) == 0;
    if (!ok) return false;  // the work file is closed there
  } else if (type == 2) {
    // 3. Value file resampled on the grid.
    ok = resample_file(u, I, D, &base);
  }
  // 4..6. Phase shift into the cycle file.
  if (fio::rewind(u) != 0) base.ok = false;
  fio::rewind(U);
  if (ok) {
    const float ts = LEGINP.TSIN(I, L);
    if (ts > 0.001f) {
      shift_by_sync(u, U, ts, LEGINP.TCICLO(I, L), LEGINP.PASSO(L), D, kept);
    } else {
      if (base.ok && base.recs) {
        for (const LawRecord& r : *base.recs) write_cycle(U, r.t, r.s, r.v, r.a, kept);
      } else {
        LawRecord r;
        while (read_law_record(u, r) == 0) write_cycle(U, r.t, r.s, r.v, r.a, kept);
      }
    }
  }
  // The records reach the file here.
  if (fio::rewind(U) != 0 && kept) kept->ok = false;
  JCLOSE(u, TAG_LEGFIL);
  return ok;
}

}  // namespace

bool LEGFIL(int U, int I, float& D) { return legfil(U, I, D, nullptr); }

int ALLPOS(bool ALL, int I0) {
  const int L = DATAB.LIVELLO;
  // 1. Results invalid; half a step.
  CINEMATICA_OK = false;
  SETPASSO_PATCH();
  const float passo = LEGINP.PASSO(L), h = passo / 2.0f, tmax = LEGINP.TMAX(L);
  const int ninp = LEGINP.NINP(L);
  // 2. Drivers and the common start time.
  const int first = ALL ? 1 : I0, last = ALL ? ninp : I0;
  if (first < 1 || last > 40 || first > last) return 0;
  float t0 = LEGINP.TINIZ(first, L);
  for (int i = first; i <= last; ++i) t0 = std::min(t0, LEGINP.TINIZ(i, L));
  // 3. Cycle file.
  const std::string cycle = SCRATCH_NAME(SCR_FCB);
  CANCELLA_FILE_SCRATCH(cycle);
  const int U = ninp + 11;
  int held = 0;
  // 4. Drivers in order.
  for (int i = first; i <= last; ++i) {
    const float tiniz = LEGINP.TINIZ(i, L), tfine = LEGINP.TFINE(i, L), tc = LEGINP.TCICLO(i, L);
    // 4.1, 4.2 Cycle file and the driver's law file.
    if (!open_law(U, cycle, TAG_ALLPOS)) {
      ++held;
      continue;
    }
    fio::endfile(U);
    NOMEINP(i);
    const std::string name = UNITINP.NOMEFILE(i).trimmed();
    const int NU = UNITINP.NUNIT(i);
    if (ISOPEN_U(NU)) JCLOSE(NU, TAG_ALLPOS);
    // A law file of an earlier run is written over in place: the file system keeps
    // its blocks, and the file ends after this run's last record.
    if (!open_law(NU, name, TAG_ALLPOS)) {
      JCLOSE(U, TAG_ALLPOS);
      ++held;
      continue;
    }
    fio::endfile(NU);
    // 4.3 Maxima.
    UNITINP.SPOMAX(i) = UNITINP.VELMAX(i) = UNITINP.ACCMAX(i) = 0.0f;
    // 4.4 Base cycle.
    float D = 0.0f;
    // The cycle is read once: the step loop runs through it in memory, from its start
    // again at its end (or at a record that cannot be read), as it would on the file.
    // The records written to the file are what reading it gives, unless a write failed.
    static std::vector<LawRecord> cyc;
    cyc.clear();
    Kept kept{&cyc};
    bool ok = legfil(U, i, D, &kept);
    if (!kept.ok) cyc.clear();
    // A cycle without records, or without a duration to repeat over, gives the step
    // loop nothing to advance on: the driver is held at its starting position.
    LawRecord probe;
    if (ok && (kept.ok ? cyc.empty() : read_law_record(U, probe) != 0)) ok = false;
    fio::rewind(U);
    if (ok && !(tc > 0.0f) && tfine - h > tiniz + tc) ok = false;
    if (!ok) {
      ++held;
      char msg[96];
      std::snprintf(msg, sizeof msg, "Impossibile tabulare la legge di moto dell'azionamento %d", i);
      ERRORE(msg);
      cyc.clear();
    }
    if (ok && !kept.ok) {
      LawRecord r;
      while (read_law_record(U, r) == 0) cyc.push_back(r);
    }
    std::size_t next = 0;
    // 4.5 Start of the step loop. The time and the maxima are carried in locals (no
    // call of the loop reads them) and stored when it ends.
    float T = t0;
    int n = 0;
    // The cycle count's time and displacement, taken anew when the count moves on.
    float ntc = float(n) * tc, nD = float(n) * D;
    const bool displaced = std::fabs(D) > 0.001f;
    bool first_rec = true;
    int k = 0;  // steps taken
    float tr = t0;
    // The last record read and the one read before it: when the last lies past the
    // step's time the two bracket it.
    LawRecord prev{t0, 0.0f, 0.0f, 0.0f}, before = prev;
    float s = 0.0f, v = 0.0f, a = 0.0f, p = 0.0f;
    int wios = 0;
    float smax = UNITINP.SPOMAX(i), vmax = UNITINP.VELMAX(i), amax = UNITINP.ACCMAX(i);
    const int type = LEGINP.ISOTTP(i, L);
    const int nt = LEGINP.NTRAT(i, L);
    // 4.6 One record per step.
    for (;;) {
      const bool holding = T > tfine + h;  // past the end: end values only
      if (!ok) {
        s = v = a = 0.0f;
      } else if (!holding) {
        if (T < tiniz) {
          s = v = a = 0.0f;
          tr = T;
        } else {
          bool found = false;
          // A base cycle sampled more coarsely than the step (a segment the step does not
          // divide) can hold one record for two steps: a step that still lies before the
          // last record read takes its values between that record and the one before.
          // The test is made on the step's place on the grid, not on the running time:
          // summed in single precision that drifts from the grid by some hundredths of a
          // step over thousands of steps, and on a cycle sampled on the grid itself the
          // step goes on to the next record, as it always has.
          const double grid = double(t0) + double(k) * double(passo);
          if (!first_rec && double(prev.t) - grid >= double(passo) / 100.0 && prev.t > T) {
            law_back_between(prev, before, T, s, v, a);
            found = true;
          }
          while (!found && tfine - h > tr && tfine - h > T) {
            if (next == cyc.size()) {
              next = 0;
              ++n;
              ntc = float(n) * tc;
              nD = float(n) * D;
              continue;
            }
            const LawRecord r = cyc[next++];
            tr = r.t + tiniz + ntc;
            if (first_rec) {
              first_rec = false;
              s = r.s;
              v = r.v;
              a = r.a;
              prev = before = {tr, r.s, r.v, r.a};
              found = true;
              break;
            }
            const LawRecord below = before;
            before = prev;
            if (tr < T) {
              prev = {tr, r.s, r.v, r.a};
              continue;
            }
            // A record at the step's own place on the grid is the step's value; any other
            // record just past the step's time is interpolated to it like the rest.
            const bool al_passo = std::fabs(double(tr) - grid) < double(passo) / 100.0;
            if ((tr - T < passo / 100.0f && al_passo) || std::fabs(tr - prev.t) < 1.0e-7f) {
              s = r.s;
              v = r.v;
              a = r.a;
            } else if (prev.t > T && std::fabs(double(tr) - grid - double(passo)) >= double(passo) / 100.0) {
              // The record before this one, read by the step before, lies just past the
              // step's running time (the time drifts below the grid): the step lies
              // between that record and the one before it. Taken from this record and
              // the one before, the weight would pass 1, and across a jump of the law
              // (this record less than a step after that one) the value would lie on
              // neither side of it. On a cycle sampled on the grid itself (this record
              // at the next step's place) the step goes on from this record, as it
              // always has: there the weight passes 1 by no more than the drift, a
              // hundredth of a step.
              law_back_between(prev, below, T, s, v, a);
            } else {
              const float f = (tr - T) / (tr - prev.t);
              law_back_towards(r, prev, f, s, v, a);
            }
            prev = {tr, r.s, r.v, r.a};
            found = true;
            break;
          }
          if (!found) {
            // The law has reached its end.
            if (std::fabs(T - tfine) < h) T = tfine;
            if (type == 1 && nt >= 1) {
              s = LEGINP.HF(nt, i, L);
              v = LEGINP.ISOTTPT(nt, i, L) == 15 ? 0.0f : LEGINP.VI_VF(2, nt, i, L);
              a = LEGINP.AI_AF(2, nt, i, L);
            } else if (type == 2) {
              s = prev.s;
              v = a = 0.0f;
            } else if (type == 3 || type == 4) {
              const float c = LEGINP.DAL(1, 4, i, L);
              s = GETVA_E_VIENI(i) ? 0.0f : (LEGINP.ITIPO(i, L) == 2 ? c : c * PI / 180.0f);
              v = a = 0.0f;
            }
          }
        }
        p = displaced ? s + nD : s;
      }
      if (!ok) p = 0.0f;
      if (wios == 0) wios = write_law_record(NU, T, p, v, a);
      smax = std::max(smax, std::fabs(p));
      vmax = std::max(vmax, std::fabs(v));
      amax = std::max(amax, std::fabs(a));
      T = T + passo;
      ++k;
      if (T <= tfine + h) continue;
      if (T <= tmax + h) continue;
      break;
    }
    TEMPO = T;
    UNITINP.SPOMAX(i) = smax;
    UNITINP.VELMAX(i) = vmax;
    UNITINP.ACCMAX(i) = amax;
    if (wios != 0 && ok) {
      ++held;
      ERRORE("ERRORE NELLA SCRITTURA DEL FILE " + name);
    }
    // 4.7 The law file stays open at its first record.
    fio::rewind(NU);
    JCLOSE(U, TAG_ALLPOS);
  }
  // 5. End.
  CANCELLA_FILE_SCRATCH(cycle);
  TEMPO = t0;
  return held;
}

void NOMEINP(int I) {
  UNITINP.NOMEFILE(I) = LAW_FILE_PREFIX(I) + PID.str();
  UNITINP.NUNIT(I) = 10 + I;
}
