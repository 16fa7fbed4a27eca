#include "kinetostatics/risolvi.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <limits>
#include <utility>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "kinematics/solver.h"

// Why the replay gives MRG2L's bits. MRG2L eliminates a system of more than 12 equations
// skipping exact zeros: it updates an element only when both operands are nonzero, and
// exchanges rows only in the columns where one of them holds a nonzero. The replay
// updates every entry of the kept fill, whatever its value, and exchanges rows and
// columns whole. On finite values the two agree in every bit as long as no coefficient
// is a negative zero: x - f*y is x when f*y is a zero and x is not, and +0 when x is +0;
// elimination never makes a -0 out of +0 and nonzero operands (an exact cancellation
// gives +0), and exchanging two +0 changes nothing. The one -0 it can make, a quotient
// of the pivot row underflowing, stands in an eliminated row and both take the same
// division. The right-hand side is taken as MRG2L takes it, every row of every step,
// and in the back substitution a zero product adds nothing to a sum that starts at +0.

namespace {

// Systems up to this size MRG2L eliminates whole, zeros included: they go to it.
constexpr int kIntera = 12;
// Eliminations kept at once: a run whose pivots change back and forth finds a pivot
// sequence met before without building its elimination again.
constexpr std::size_t kRegistri = 16;

constexpr std::uint64_t kSegno = std::uint64_t(1) << 63;

[[maybe_unused]] std::uint64_t bit(double x) {
  std::uint64_t u;
  std::memcpy(&u, &x, sizeof u);
  return u;
}

// The elimination's numbers are kept in slots, each written once: first the pattern's
// entries, row by row and in each row column by column, then a +0 (where the fill
// starts), then what every operation makes, in their order. An entry is the slot of the
// number it holds at the time.

// One elimination step as kept. The step's pivot column below the pivot starts at
// `colonna` of its table (their rows in colonna_r) and ends where the next step's starts.
struct Passo {
  int kp;  // the pivot
  int colonna;
};

// What the elimination does, step after step, each operation into the next slot: with
// f >= 0, entry e less the product of pivot row entry f (divided by the pivot) and pivot
// column entry w; with f < 0, pivot row entry e divided by the pivot w (a zero stays as
// it is). A step's pivot row entries, each before the updates that take it, and its
// updates.
struct Aggiorna {
  int e, f, w;
};

// Back substitution: an entry right of the diagonal and the column it stands in, from 0.
struct Voce {
  int k, m;
};

// The write-back: an entry and its offset in A.
struct Uscita {
  int k, off;
};

// A value compared with the pivots of the steps over which it stands (a stretch): the two
// places of the table of minima covering those steps.
struct Tratto {
  int v, a, b;
};

// A value and the step (from 0) where it is met before the pivot row by row.
struct Prima {
  int v, j;
};

// The values the pivots are checked against are those the pattern's entries and the
// updates make (a quotient of a pivot row is not one). A value is compared with the
// pivots of its stretch, and strictly with those of the steps where it is met before
// the pivot row by row.
struct Registro {
  int n = 0, lda = 0;
  int nin = 0;   // entries of the pattern
  int nval = 0;  // slots
  std::vector<int> itemp;     // the pivot record MRG2L gave
  std::vector<int> schema;    // the pattern's offsets in A, column by column
  std::vector<int> ingresso;  // pattern entry: its offset in A
  std::vector<int> righe;     // the pattern entries of row r from righe[r] to righe[r + 1]
  std::vector<Uscita> uscita;  // every entry after the elimination
  std::vector<Passo> passi;   // step j at j - 1; one more closes the lists
  std::vector<int> colonna, colonna_r;
  // The right-hand side is kept with the rows in the order the interchanges leave
  // them: position i holds row destra[i] of A (from 0); the solution's unknown i is
  // the one at position soluzione[i].
  std::vector<int> destra, soluzione;
  std::vector<Aggiorna> operazioni;
  std::vector<int> u_da;   // back substitution: row r's entries from u_da[r - 1]
  std::vector<Voce> voci;  // to u_da[r]
  std::vector<Tratto> tratti;
  std::vector<Prima> prime;
};

struct Lavoro {
  std::vector<double> valori, b, minimi;
};

thread_local std::array<Registro, kRegistri> REGISTRI;
thread_local std::array<long, kRegistri> USO{};  // when each was last used
thread_local long OROLOGIO = 0;
thread_local int ULTIMO = -1;  // the one used last
thread_local int FALLITI = 0;  // calls in a row the kept eliminations missed
thread_local int SALTA = 0;    // calls still to go to MRG2L alone
thread_local int ULTIMO_N = 0;  // the size of the last call
thread_local Lavoro LAVORO;
thread_local CinRisolviConti CONTI;

// The pattern's values put back in A (a step that does not replay).
void rimetti(const Registro& R, const double* val, double* A) {
  for (int k = 0; k < R.nin; ++k) A[R.ingresso[std::size_t(k)]] = val[k];
}

// Whether the block's n x n entries (n at least 4) are all +0, every bit of them zero.
// Each column is taken eight entries at a time, then four, its last four ORed once more.
bool tutto_zero(const double* A, std::size_t ld, int n) {
#if defined(__SSE2__)
  __m128i u = _mm_setzero_si128(), w = _mm_setzero_si128();
  auto due = [](__m128i& z, const double* x) { z = _mm_or_si128(z, _mm_loadu_si128(reinterpret_cast<const __m128i*>(x))); };
  auto quattro = [&](const double* x) {
    due(u, x);
    due(w, x + 2);
  };
#else
  std::uint64_t u0 = 0, u1 = 0, u2 = 0, u3 = 0;
  auto quattro = [&](const double* x) {
    u0 |= bit(x[0]);
    u1 |= bit(x[1]);
    u2 |= bit(x[2]);
    u3 |= bit(x[3]);
  };
#endif
  for (int c = 0; c < n; ++c) {
    const double* col = A + std::size_t(c) * ld;
    int r = 0;
    for (; r + 8 <= n; r += 8) {
      quattro(col + r);
      quattro(col + r + 4);
    }
    if (r + 4 <= n) quattro(col + r);
    quattro(col + n - 4);
  }
#if defined(__SSE2__)
  u = _mm_or_si128(u, w);
  return _mm_movemask_epi8(_mm_cmpeq_epi8(u, _mm_setzero_si128())) == 0xFFFF;
#else
  return ((u0 | u1) | (u2 | u3)) == 0;
#endif
}

// Whether one of X's N values (N at least 2) is -0: the zeros' bits ORed, whose sign is
// then -0's.
bool un_meno_zero(const double* x, int n) {
#if defined(__SSE2__)
  const __m128d zero = _mm_setzero_pd();
  __m128d z = zero;
  auto due = [&](const double* p) {
    const __m128d a = _mm_loadu_pd(p);
    z = _mm_or_pd(z, _mm_and_pd(_mm_cmpeq_pd(a, zero), a));
  };
  for (int k = 0; k + 2 <= n; k += 2) due(x + k);
  due(x + n - 2);
  return _mm_movemask_pd(z) != 0;
#else
  std::uint64_t z = 0;
  for (int k = 0; k < n; ++k) z |= x[k] == 0.0 ? bit(x[k]) : 0;
  return (z & kSegno) != 0;
#endif
}

// The sum of the magnitudes of X's N values, in pairs.
double somma_assoluta(const double* x, int n) {
  int k = 0;
  double s = 0.0;
#if defined(__SSE2__)
  const __m128d segno = _mm_set1_pd(-0.0);
  __m128d z = _mm_setzero_pd();
  for (; k + 2 <= n; k += 2) z = _mm_add_pd(z, _mm_andnot_pd(segno, _mm_loadu_pd(x + k)));
  s = _mm_cvtsd_f64(_mm_add_sd(z, _mm_unpackhi_pd(z, z)));
#endif
  for (; k < n; ++k) s += std::fabs(x[k]);
  return s;
}

// MRG2L's tolerance: EPS times the largest absolute row sum of the pattern's values
// VAL, each row summed in the order of its columns as MRG2L sums it.
double tolleranza(const Registro& R, const double* val, float EPS) {
  const int* righe = R.righe.data();
  double g = 0.0;
  for (int r = 0; r < R.n; ++r) {
    double s = 0.0;
    for (int k = righe[r]; k < righe[r + 1]; ++k) s += std::fabs(val[k]);
    if (s > g) g = s;
  }
  return double(float(double(EPS) * g));
}

// The kept elimination on A. False, with A as it came, when the step is not one it can
// take as MRG2L would. The pivots are checked once the elimination is done: a step
// that fails throws its work away. The work arrays never overlap one another nor A
// (__restrict lets the compiler keep their values in registers across the stores).
bool ripeti(const Registro& R, Lavoro& L, double* __restrict A, float EPS, int* ITEMP, int& IER) {
  constexpr double kMax = std::numeric_limits<double>::max();
  const int N = R.n;
  const std::size_t ld = std::size_t(R.lda);
  double* __restrict val = L.valori.data();
  double* __restrict b = L.b.data();
  auto no = [&] {
    rimetti(R, val, A);
    return false;
  };

  // 1. The pattern's values gathered row by row, zeros left in their places: then the
  //    whole block must be +0, or a nonzero stands outside the pattern. The sum of all
  //    their magnitudes, finite and at most half the largest double, bounds every row
  //    sum as MRG2L computes it (the roundings of even 230 x 230 terms move a sum by
  //    less than a part in 10^10), so that the tolerance itself is needed only for a
  //    pivot near it; a larger or NaN sum sends the system to MRG2L.
  const int* ingresso = R.ingresso.data();
  for (int k = 0; k < R.nin; ++k) {
    double& a = A[ingresso[k]];
    val[k] = a;
    a = 0.0;
  }
  const double totale = somma_assoluta(val, R.nin);
  if (!tutto_zero(A, ld, N) || un_meno_zero(val, R.nin) || !(totale <= kMax / 2)) return no();

  val[R.nin] = 0.0;
  double* B = A + std::size_t(N) * ld;
  const int* destra = R.destra.data();
  for (int r = 0; r < N; ++r) b[r] = B[destra[r]];
  bool b_meno_zero = un_meno_zero(b, N);

  // 2. Elimination with the kept pivots, then the right-hand side taken through the
  //    steps: a step leaves its pivot and the pivot column below it as the later steps
  //    find them, and the rows below the pivot at its step are those at the later
  //    positions.
  const Passo* ps = R.passi.data();
  const int* colonna = R.colonna.data();
  const int* colonna_r = R.colonna_r.data();
  double* nuovo = val + R.nin + 1;
  for (const Aggiorna& u : R.operazioni) {
    const double a = val[u.e];
    if (u.f < 0)
      *nuovo++ = a != 0.0 ? a / val[u.w] : a;  // a zero stays as it is, as in MRG2L
    else
      *nuovo++ = a - val[u.f] * val[u.w];
  }
  for (int j = 1; j <= N - 1; ++j) {
    const Passo& st = ps[j - 1];
    // In every row below the pivot, as MRG2L takes it: in a row where the pivot
    // column holds a zero, x - f*(+0) is x unless x is -0 and f has its sign set, when
    // it is +0, as x + 0 is. Once those rows hold no -0, none comes back: x - y is -0
    // only when x is.
    b[j - 1] = b[j - 1] / val[st.kp];
    const double f = b[j - 1];
    if (b_meno_zero && std::signbit(f)) {
      for (int r = j; r < N; ++r) b[r] += 0.0;
      b_meno_zero = false;
    }
    for (int m = st.colonna; m < ps[j].colonna; ++m) b[colonna_r[m]] -= f * val[colonna[m]];
  }
  const double PN = val[ps[N - 1].kp];

  // 3. Back substitution over each row's entries in the order of their columns.
  b[N - 1] = b[N - 1] / PN;
  const Voce* voci = R.voci.data();
  for (int r = N - 1; r >= 1; --r) {
    double sum = 0.0;
    for (int i = R.u_da[std::size_t(r - 1)]; i < R.u_da[std::size_t(r)]; ++i) sum += val[voci[i].k] * b[voci[i].m];
    b[r - 1] -= sum;
  }

  // 4. The pivots: none zero, each the largest magnitude still to eliminate at its step
  //    and, among equals, the first met row by row. The status counts the first pivot
  //    not above the tolerance. Every value the elimination made is so compared with a
  //    finite pivot or is one: none is infinite or NaN, nor is a quotient of a pivot row
  //    (at most 1 in magnitude). A value that is not finite sends the system to MRG2L,
  //    which takes such a system its own way; so does a solution that is not.
  double* __restrict D = L.minimi.data();
  double minimo = std::numeric_limits<double>::infinity();
  double infinita = 0.0;
  for (int j = 0; j < N; ++j) {
    const double d = std::fabs(val[ps[j].kp]);
    D[j] = d;
    infinita += d - d;
    if (d < minimo) minimo = d;
  }
  for (int r = 0; r < N; ++r) infinita += b[r] - b[r];
  if (infinita != 0.0 || !(minimo > 0.0)) return no();
  int ier = 0;
  if (minimo <= double(float(double(EPS) * (totale * (1.0 + 1.0e-9))))) {
    const double TOL = tolleranza(R, val, EPS);
    if (minimo <= TOL)
      for (ier = 1; D[ier - 1] > TOL;) ++ier;
  }
  // Minima of the pivot magnitudes over 2^l steps from each step, level l at l x N.
  for (int l = 1; (1 << l) <= N - 1; ++l) {
    const double* __restrict m0 = D + std::size_t(l - 1) * std::size_t(N);
    double* __restrict m1 = D + std::size_t(l) * std::size_t(N);
    const int h = 1 << (l - 1);
    for (int i = 0; i + (1 << l) <= N - 1; ++i) m1[i] = std::min(m0[i], m0[i + h]);
  }
  for (const Tratto& t : R.tratti)
    if (!(std::fabs(val[t.v]) <= std::min(D[t.a], D[t.b]))) return no();
  for (const Prima& t : R.prime)
    if (!(std::fabs(val[t.v]) < D[t.j])) return no();

  // 5. Everything written back, the solution with the column interchanges undone.
  for (const Uscita& u : R.uscita) A[u.off] = val[u.k];
  const int* soluzione = R.soluzione.data();
  for (int r = 0; r < N; ++r) B[r] = b[soluzione[r]];
  std::memcpy(ITEMP, R.itemp.data(), sizeof(int) * 2 * std::size_t(N));
  IER = ier;
  return true;
}

// The work space for eliminations of R's size.
void prepara(Lavoro& L, const Registro& R) {
  const std::size_t n = std::size_t(R.n);
  auto cresci = [](std::vector<double>& x, std::size_t m) {
    if (x.size() < m) x.resize(m);
  };
  cresci(L.valori, std::size_t(R.nval));
  cresci(L.b, n);
  int livelli = 1;
  while ((1 << livelli) <= R.n - 1) ++livelli;
  cresci(L.minimi, std::size_t(livelli) * n);
}

// The offsets of the nonzero coefficients of system T, column by column.
void schema(const double* T, int N, int LDA, std::vector<int>& out) {
  out.clear();
  for (int c = 0; c < N; ++c)
    for (int r = 0; r < N; ++r) {
      const int off = c * LDA + r;
      if (T[off] != 0.0) out.push_back(off);
    }
}

// The elimination MRG2L took on a system of pattern `schema` (offsets column by column,
// size N, leading dimension LDA) with the pivots it recorded in ITEMP, kept in R. False
// when the pivots do not fit the pattern.
bool registra(Registro& R, const std::vector<int>& schema, int N, int LDA, const int* ITEMP) {
  R.n = N;
  R.lda = LDA;
  const std::size_t n = std::size_t(N);
  R.itemp.assign(ITEMP, ITEMP + 2 * n);
  // The entry standing at row r, column c (from 1), -1 where none can be nonzero; rows
  // and columns exchanged as the elimination exchanges them.
  thread_local std::vector<int> dove, val_di, da_passo, posto;
  dove.assign(n * n, -1);
  auto at = [&](int r, int c) -> int& { return dove[std::size_t(c - 1) * n + std::size_t(r - 1)]; };
  // Each entry's present value (-1 a fill not yet made, whose zero needs no check), the
  // first step it stands at and its slot.
  val_di.clear();
  da_passo.clear();
  posto.clear();

  R.schema = schema;
  R.ingresso = schema;
  std::stable_sort(R.ingresso.begin(), R.ingresso.end(), [LDA](int x, int y) { return x % LDA < y % LDA; });
  R.righe.assign(n + 1, 0);
  for (int off : R.ingresso) {
    const int r = off % LDA, c = off / LDA;
    at(r + 1, c + 1) = int(val_di.size());
    ++R.righe[std::size_t(r) + 1];
    val_di.push_back(int(val_di.size()));
    da_passo.push_back(1);
    posto.push_back(int(posto.size()));
  }
  for (std::size_t r = 0; r < n; ++r) R.righe[r + 1] += R.righe[r];
  R.nin = int(schema.size());

  R.passi.clear();
  R.colonna.clear();
  R.colonna_r.clear();
  R.operazioni.clear();
  int slot = R.nin + 1;  // the next operation's
  R.tratti.clear();
  R.prime.clear();
  thread_local std::vector<int> tratti;  // value, first and last step
  tratti.clear();
  // The entry's present value stands up to step `fino`.
  auto chiudi = [&](int e, int fino) {
    if (val_di[std::size_t(e)] >= 0 && da_passo[std::size_t(e)] <= fino)
      tratti.insert(tratti.end(), {val_di[std::size_t(e)], da_passo[std::size_t(e)], fino});
  };
  auto passo = [&](int kp) { R.passi.push_back({kp, int(R.colonna.size())}); };
  thread_local std::vector<int> righe;
  R.destra.resize(n);  // the row at each position as the interchanges go
  for (int r = 0; r < N; ++r) R.destra[std::size_t(r)] = r;
  for (int j = 1; j <= N - 1; ++j) {
    const int p = ITEMP[j - 1], q = ITEMP[N + j - 1];
    if (p < j || p > N || q < j || q > N || at(p, q) < 0) return false;
    std::swap(R.destra[std::size_t(j - 1)], R.destra[std::size_t(p - 1)]);
    const int kp = at(p, q);
    passo(posto[std::size_t(kp)]);
    // The values met before the pivot, row by row, at the step's start.
    for (int r = j; r <= p; ++r)
      for (int c = j; c <= (r < p ? N : q - 1); ++c) {
        const int e = at(r, c);
        if (e >= 0 && val_di[std::size_t(e)] >= 0) R.prime.push_back({val_di[std::size_t(e)], j - 1});
      }
    for (int c = 1; c <= N; ++c) std::swap(at(j, c), at(p, c));
    for (int r = 1; r <= N; ++r) std::swap(at(r, j), at(r, q));
    righe.clear();
    for (int r = j + 1; r <= N; ++r) {
      if (at(r, j) < 0) continue;
      R.colonna.push_back(posto[std::size_t(at(r, j))]);
      R.colonna_r.push_back(R.destra[std::size_t(r - 1)]);  // for now its row
      righe.push_back(r);
    }
    for (int c = j + 1; c <= N; ++c) {
      if (at(j, c) < 0) continue;
      const int f = at(j, c);
      R.operazioni.push_back({posto[std::size_t(f)], -1, posto[std::size_t(kp)]});
      posto[std::size_t(f)] = slot++;
      for (int r : righe) {
        int& e = at(r, c);
        const int w = at(r, j);
        if (e < 0) {  // fill
          e = int(val_di.size());
          val_di.push_back(-1);
          da_passo.push_back(j + 1);
          posto.push_back(R.nin);
        }
        chiudi(e, j);
        R.operazioni.push_back({posto[std::size_t(e)], posto[std::size_t(f)], posto[std::size_t(w)]});
        val_di[std::size_t(e)] = posto[std::size_t(e)] = slot++;
        da_passo[std::size_t(e)] = j + 1;
      }
    }
    // The pivot row and column leave the entries still to eliminate.
    chiudi(kp, j - 1);
    for (int c = j + 1; c <= N; ++c)
      if (at(j, c) >= 0) chiudi(at(j, c), j);
    for (int r : righe) chiudi(at(r, j), j);
  }
  if (at(N, N) < 0) return false;
  chiudi(at(N, N), N - 1);
  passo(posto[std::size_t(at(N, N))]);
  passo(-1);
  R.nval = slot;
  // The rows below the pivots at their final positions, and the unknowns.
  thread_local std::vector<int> dove_riga;
  dove_riga.resize(n);
  for (int r = 0; r < N; ++r) dove_riga[std::size_t(R.destra[std::size_t(r)])] = r;
  for (int& r : R.colonna_r) r = dove_riga[std::size_t(r)];
  R.soluzione.resize(n);
  for (int r = 0; r < N; ++r) R.soluzione[std::size_t(r)] = r;
  for (int j = N - 1; j >= 1; --j) {
    const int q = ITEMP[N + j - 1];
    if (q > j) std::swap(R.soluzione[std::size_t(j - 1)], R.soluzione[std::size_t(q - 1)]);
  }

  // Each stretch as the two runs of 2^l steps of the table of minima that cover it.
  for (std::size_t t = 0; t < tratti.size(); t += 3) {
    const int da = tratti[t + 1], fino = tratti[t + 2];
    int l = 0;
    while ((2 << l) <= fino - da + 1) ++l;
    R.tratti.push_back({tratti[t], l * N + da - 1, l * N + fino - (1 << l)});
  }

  R.uscita.clear();
  R.u_da.clear();
  R.voci.clear();
  for (int c = 1; c <= N; ++c)
    for (int r = 1; r <= N; ++r)
      if (at(r, c) >= 0) R.uscita.push_back({posto[std::size_t(at(r, c))], (c - 1) * LDA + (r - 1)});
  for (int r = 1; r <= N; ++r) {
    R.u_da.push_back(int(R.voci.size()));
    for (int m = r + 1; m <= N; ++m)
      if (at(r, m) >= 0) R.voci.push_back({posto[std::size_t(at(r, m))], m - 1});
  }
  return true;
}

}  // namespace

void CIN_RISOLVI(double* A, int LDA, int N, int NRHS, int* ITEMP, float EPS, int& IER) {
  if (N != ULTIMO_N) {  // another system: its own chances
    ULTIMO_N = N;
    FALLITI = SALTA = 0;
  }
  if (NRHS != 1 || N <= kIntera || N > LDA || SALTA > 0) {
    if (SALTA > 0) --SALTA;
    ++CONTI.diretti;
    return MRG2L(A, LDA, N, NRHS, ITEMP, EPS, IER);
  }
  auto adatto = [&](const Registro& R) { return R.n == N && R.lda == LDA; };
  // The elimination of this size used last.
  int tentato = ULTIMO >= 0 && adatto(REGISTRI[std::size_t(ULTIMO)]) ? ULTIMO : -1;
  if (tentato < 0)
    for (std::size_t i = 0; i < kRegistri; ++i)
      if (adatto(REGISTRI[i]) && (tentato < 0 || USO[i] > USO[std::size_t(tentato)])) tentato = int(i);
  if (tentato >= 0) {
    if (ripeti(REGISTRI[std::size_t(tentato)], LAVORO, A, EPS, ITEMP, IER)) {
      USO[std::size_t(tentato)] = ++OROLOGIO;
      ULTIMO = tentato;
      ++CONTI.ripetuti;
      FALLITI = 0;
      return;
    }
    // A system whose pivots change from one step to the next (near ties among its
    // magnitudes) would pay for a replay and a new elimination at every step: after
    // three misses in a row, the next steps go to MRG2L alone, more of them at each miss.
    ++FALLITI;
    if (FALLITI >= 3) SALTA = 1 << std::min(FALLITI - 2, 6);
  }

  // MRG2L on a copy of the system as assembled is the step's answer; then the
  // elimination of its pivots is looked for among those kept, or kept anew when replayed
  // on the copy it gives every bit MRG2L gave.
  ++CONTI.registrati;
  const std::size_t ld = std::size_t(LDA), n = std::size_t(N);
  thread_local std::vector<double> T;
  thread_local std::vector<int> pattern, unione, it;
  if (T.size() < (n + 1) * ld) T.resize((n + 1) * ld);
  for (std::size_t c = 0; c <= n; ++c) std::memcpy(&T[c * ld], A + c * ld, sizeof(double) * n);
  MRG2L(A, LDA, N, 1, ITEMP, EPS, IER);
  if (IER < 0) return;
  schema(T.data(), N, LDA, pattern);
  for (std::size_t i = 0; i < kRegistri; ++i) {
    const Registro& R = REGISTRI[i];
    if (adatto(R) && std::includes(R.schema.begin(), R.schema.end(), pattern.begin(), pattern.end()) &&
        std::memcmp(R.itemp.data(), ITEMP, sizeof(int) * 2 * n) == 0) {
      USO[i] = ++OROLOGIO;
      ULTIMO = int(i);
      return;
    }
  }
  // Coefficients that are zero on some steps and not on others (an arm of the size of
  // a rounding): the pattern kept is the one of the elimination tried, with the new
  // nonzeros.
  if (tentato >= 0) {
    const std::vector<int>& p0 = REGISTRI[std::size_t(tentato)].schema;
    unione.clear();
    std::set_union(p0.begin(), p0.end(), pattern.begin(), pattern.end(), std::back_inserter(unione));
    pattern.swap(unione);
  }
  // The new elimination takes the place of the one used least lately.
  const std::size_t slot = std::size_t(std::min_element(USO.begin(), USO.end()) - USO.begin());
  Registro& R = REGISTRI[slot];
  USO[slot] = ++OROLOGIO;
  ULTIMO = int(slot);
  bool uguale = registra(R, pattern, N, LDA, ITEMP);
  if (uguale) {
    prepara(LAVORO, R);
    it.resize(2 * n);
    int ier = 0;
    uguale = ripeti(R, LAVORO, T.data(), EPS, it.data(), ier) && ier == IER &&
             std::memcmp(it.data(), ITEMP, sizeof(int) * 2 * n) == 0;
    for (std::size_t c = 0; c <= n && uguale; ++c) uguale = std::memcmp(&T[c * ld], A + c * ld, sizeof(double) * n) == 0;
  }
  if (!uguale) {  // not usable
    R.n = 0;
    USO[slot] = 0;
    ULTIMO = -1;
  }
}

CinRisolviConti CIN_RISOLVI_CONTI() { return CONTI; }
