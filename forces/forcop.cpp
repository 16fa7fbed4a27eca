/*
 * Sorts action kinds into classes with two switches and four bit masks, so that code handling an
 * entry can tell which of its fields are node, link or table numbers. The lookups depend on
 * nothing but the kind; DECNUMFORZE alone changes shared data, taking back the newest entry of the
 * current level.
 */
#include "forces/forcop.h"

#include <cstdint>

#include "forces/datiforze.h"
#include "model/datab.h"

namespace {

// Membership of a kind in a set given as a bit mask over 0..31.
bool in(int t, uint32_t mask) { return t >= 0 && t <= 31 && ((mask >> t) & 1u) != 0; }

// Bit t stands for kind t, so bits({1, 3}) gives 2 + 8 = 10; a kind must stay within 0..31.
constexpr uint32_t bits(std::initializer_list<int> k) {
  uint32_t m = 0;
  for (int t : k) m |= 1u << t;
  return m;
}

constexpr uint32_t ELASTICHE = bits({5, 10, 23, 24, 27, 28});
// Holds the kinds GETFORCOP puts in classes 1 and 2, as COPPIE holds classes 3 and 4; a new kind
// has to enter both places.
constexpr uint32_t FORZE = bits({1, 2, 3, 8, 9, 12, 14, 16, 17, 18, 19, 20, 21, 22});
constexpr uint32_t COPPIE = bits({4, 5, 6, 7, 10, 11, 13, 15, 23, 24, 25, 26, 27, 28});
constexpr uint32_t PRECARICO = bits({2, 5, 8, 10, 17, 18, 21, 23, 24, 27});

}  // namespace

int GETFORCOP(int TYPE) {
  switch (TYPE) {
    case 1: case 12: case 14: case 16: case 20:
      return 1;
    case 2: case 3: case 8: case 9: case 17: case 18: case 19: case 21: case 22:
      return 2;
    case 4: case 7: case 13: case 15: case 26:
      return 3;
    case 5: case 6: case 10: case 11: case 23: case 24: case 25: case 27: case 28:
      return 4;
    default:
      return 0;
  }
}

int NUMERO_TABELLE(int TYPE) {
  switch (TYPE) {
    case 8: case 9: case 10: case 11: case 12: case 13: case 15: case 20: case 21:
    case 22: case 26: case 27: case 28:
      return 1;
    case 14: case 17: case 18: case 19: case 23: case 24: case 25:
      return 2;
    default:
      return 0;
  }
}

bool ISCOPPIAELASTICA(int TYPE) { return in(TYPE, ELASTICHE); }
bool TIPO_FORZA(int TYPE) { return in(TYPE, FORZE); }
bool TIPO_COPPIA(int TYPE) { return in(TYPE, COPPIE); }
bool ESISTE_PREALL(int TYPE) { return in(TYPE, PRECARICO); }

void DECNUMFORZE() {
  const int L = DATAB.LIVELLO;
  if (L < 1 || L > 4) return;
  const int t = DATIFORZE.TOTFORZE(L);
  if (t < 1 || t > MAX_FORZE) return;
  // With 3 entries, row 3 is zeroed and the total becomes 2. NUM_TAB and the tables the entry
  // refers to stay as they are.
  for (int k = 1; k <= 6; ++k) {
    DATIFORZE.MFORZE(t, k, L) = 0;
    DATIFORZE.MFORZE1(t, k, L) = 0.0f;
  }
  DATIFORZE.ANG(t, L) = 0.0f;
  DATIFORZE.TOTFORZE(L) = t - 1;
}
