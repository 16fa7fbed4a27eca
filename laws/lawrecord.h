#pragma once
// One record of a law table: time, displacement, velocity, acceleration, four 4-byte
// reals framed by their byte count (24 bytes on disk).
#include <cmath>

#include "platform/units.h"

struct LawRecord {
  float t = 0.0f, s = 0.0f, v = 0.0f, a = 0.0f;
};

inline int write_law_record(int unit, float t, float s, float v, float a) {
  const float r[4] = {t, s, v, a};
  return fio::write_record(unit, r, sizeof r);
}

// Reads the next record; returns the read status (fio::IOS_EOF at the end).
// A record of another length is an error.
inline int read_law_record(int unit, LawRecord& r) {
  float b[4] = {0.0f, 0.0f, 0.0f, 0.0f};
  std::size_t got = 0;
  int ios = fio::read_record_into(unit, b, sizeof b, &got);
  if (ios != 0) return ios;
  if (got != sizeof b) return 1;
  r.t = b[0];
  r.s = b[1];
  r.v = b[2];
  r.a = b[3];
  return 0;
}

// The values a fraction F of the way back from record B towards record A, each taken
// as B - (B - A) * F in single precision, as the law tables are stored.
inline void law_back_towards(const LawRecord& b, const LawRecord& a, float f, float& s, float& v, float& acc) {
  s = b.s - (b.s - a.s) * f;
  v = b.v - (b.v - a.v) * f;
  acc = b.a - (b.a - a.a) * f;
}

// The values at time T, which lies between record A and the later record B, taken back
// from B; B's own where the two records share a time.
inline void law_back_between(const LawRecord& b, const LawRecord& a, float T, float& s, float& v, float& acc) {
  if (std::fabs(b.t - a.t) < 1.0e-7f) {
    s = b.s;
    v = b.v;
    acc = b.a;
    return;
  }
  law_back_towards(b, a, (b.t - T) / (b.t - a.t), s, v, acc);
}
