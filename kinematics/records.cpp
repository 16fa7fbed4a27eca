/*
 * Writes the results of the current step as binary records of 4-byte items: positions, rates of
 * the unknowns, node motions and guide data. Each KIN_WRITE function works out the record length,
 * packs its arguments and hands a matching layout function to write_record_filled. The length and
 * the item indices of that layout function must change together, or items would fall outside the
 * record or leave gaps in it.
 */
#include "kinematics/records.h"

#include <cstdint>
#include <cstring>

#include "guides/guide.h"
#include "kinematics/kinstate.h"
#include "model/datab.h"
#include "platform/units.h"

namespace {

int nodi() { return DATAB.NNODI(DATAB.LIVELLO); }

// The records of one step are laid out item by item straight into the unit's record
// buffer, where they may stand unaligned.
void put(unsigned char* d, int k, float v) { std::memcpy(d + 4 * k, &v, 4); }

// n counts nodes, except in lay_sva, where it counts velocity and acceleration pairs.
struct Args {
  bool marker;
  float scale;
  int n;
};

void lay_xy(void* ctx, unsigned char* d) {
  const Args& a = *static_cast<const Args*>(ctx);
  // The first item is an integer flag, not a float: -1 for a marked record, 0 otherwise.
  const int32_t m = a.marker ? -1 : 0;
  std::memcpy(d, &m, 4);
  put(d, 1, TEMPO);
  for (int i = 1; i <= a.n; ++i) {
    put(d, 2 * i, a.scale * DATAB.XSOL(i));
    put(d, 2 * i + 1, a.scale * DATAB.YSOL(i));
  }
}

void lay_sva(void* ctx, unsigned char* d) {
  const Args& a = *static_cast<const Args*>(ctx);
  put(d, 0, TEMPO);
  for (int j = 1; j <= a.n; ++j) {
    put(d, 2 * j - 1, KINRIS.SOLVEL(j));
    put(d, 2 * j, KINRIS.SOLACC(j));
  }
}

void lay_svn(void* ctx, unsigned char* d) {
  const Args& a = *static_cast<const Args*>(ctx);
  auto& R = KINRIS;
  put(d, 0, TEMPO);
  for (int i = 1; i <= a.n; ++i) {
    // Items 1 to 4 belong to node 1 and 5 to 8 to node 2; item 0 is the time, which is not scaled.
    put(d, 4 * i - 3, a.scale * R.TAUX(i));
    put(d, 4 * i - 2, a.scale * R.TAUY(i));
    put(d, 4 * i - 1, a.scale * R.GAMMAX(i));
    put(d, 4 * i, a.scale * R.GAMMAY(i));
  }
}

void lay_svg(void* ctx, unsigned char* d) {
  const Args& a = *static_cast<const Args*>(ctx);
  put(d, 0, TEMPO);
  for (int i = 1; i <= a.n; ++i) {
    put(d, 3 * i - 2, KINRIS.SNODO(i));
    put(d, 3 * i - 1, GEOGUIDA.TANG(1, i));
    put(d, 3 * i, GEOGUIDA.TANG(2, i));
  }
}

}  // namespace

int KIN_WRITE_XY(int U, bool MARKER, float SCALE) {
  Args a{MARKER, SCALE, nodi()};
  // Flag and time, then two items per node: 3 nodes make 8 items, 32 bytes, the last at index 7.
  return fio::write_record_filled(U, 4 * std::size_t(2 + 2 * a.n), lay_xy, &a);
}

int KIN_WRITE_SVA(int U, int PAIRS) {
  Args a{false, 1.0f, PAIRS};
  return fio::write_record_filled(U, 4 * std::size_t(1 + 2 * PAIRS), lay_sva, &a);
}

int KIN_WRITE_SVN(int U, float SCALE) {
  Args a{false, SCALE, nodi()};
  return fio::write_record_filled(U, 4 * std::size_t(1 + 4 * a.n), lay_svn, &a);
}

int KIN_WRITE_SVG(int U) {
  Args a{false, 1.0f, nodi()};
  return fio::write_record_filled(U, 4 * std::size_t(1 + 3 * a.n), lay_svg, &a);
}
