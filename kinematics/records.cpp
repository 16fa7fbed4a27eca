#include "kinematics/records.h"

#include <cstdint>
#include <cstring>

#include "guides/guide.h"
#include "kinematics/kinstate.h"
#include "model/datab.h"
#include "platform/units.h"

namespace {

// The records of one step are laid out in one buffer of 4-byte items and written
// each in one piece: the longest, a node record of 1 + 4 x 300 items.
float* buffer() {
  static float item[2 + 4 * 300];
  return item;
}

int nodi() { return DATAB.NNODI(DATAB.LIVELLO); }

}  // namespace

int KIN_WRITE_XY(int U, bool MARKER, float SCALE) {
  float* b = buffer();
  const int32_t m = MARKER ? -1 : 0;
  std::memcpy(b, &m, 4);
  b[1] = TEMPO;
  const int n = nodi();
  for (int i = 1; i <= n; ++i) {
    b[2 * i] = SCALE * DATAB.XSOL(i);
    b[2 * i + 1] = SCALE * DATAB.YSOL(i);
  }
  return fio::write_record(U, b, 4 * std::size_t(2 + 2 * n));
}

int KIN_WRITE_SVA(int U, int PAIRS) {
  float* b = buffer();
  b[0] = TEMPO;
  for (int j = 1; j <= PAIRS; ++j) {
    b[2 * j - 1] = KINRIS.SOLVEL(j);
    b[2 * j] = KINRIS.SOLACC(j);
  }
  return fio::write_record(U, b, 4 * std::size_t(1 + 2 * PAIRS));
}

int KIN_WRITE_SVN(int U, float SCALE) {
  auto& R = KINRIS;
  float* b = buffer();
  const int n = nodi();
  b[0] = TEMPO;
  for (int i = 1; i <= n; ++i) {
    b[4 * i - 3] = SCALE * R.TAUX(i);
    b[4 * i - 2] = SCALE * R.TAUY(i);
    b[4 * i - 1] = SCALE * R.GAMMAX(i);
    b[4 * i] = SCALE * R.GAMMAY(i);
  }
  return fio::write_record(U, b, 4 * std::size_t(1 + 4 * n));
}

int KIN_WRITE_SVG(int U) {
  float* b = buffer();
  const int n = nodi();
  b[0] = TEMPO;
  for (int i = 1; i <= n; ++i) {
    b[3 * i - 2] = KINRIS.SNODO(i);
    b[3 * i - 1] = GEOGUIDA.TANG(1, i);
    b[3 * i] = GEOGUIDA.TANG(2, i);
  }
  return fio::write_record(U, b, 4 * std::size_t(1 + 3 * n));
}
