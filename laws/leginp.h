#pragma once
// Driver and motion-law record of the four mechanism levels.
// The last index of every array is the level (1..4); drivers 1..40, segments 1..30,
// shape parameters 1..10. Reals are 4-byte, integers 4-byte, as stored in the files.
#include <cstdint>

#include "platform/ftable.h"
#include "platform/ftext.h"

using LevDim = Dim<1, 4>;
using DrvDim = Dim<1, 40>;
using SegDim = Dim<1, 30>;

struct Leginp {
  FArray<int32_t, LevDim> NINP;                   // drivers of the level, 0..40
  FArray<float, LevDim> PASSO;                    // analysis step, s
  FArray<float, LevDim> TMAX;                     // analysis end time, s
  FArray<int32_t, DrvDim, LevDim> ITIPO;          // 1 crank, 2 linear, 3 between two links, 0 none
  FArray<int32_t, DrvDim, LevDim> NVET;           // closure vector moved by the driver
  FArray<int32_t, DrvDim, LevDim> NVETDIP;        // second vector of a relative driver
  FArray<int32_t, DrvDim, LevDim> NODINP1;        // first node of the driven element
  FArray<int32_t, DrvDim, LevDim> NODINP2;        // second node, or sense along a guide
  FArray<int32_t, DrvDim, LevDim> ISOTTP;         // 1 segmented, 2 from file, 3 const. velocity, 4 const. acceleration
  FArray<float, DrvDim, LevDim> TINIZ;            // law start time, s
  FArray<float, DrvDim, LevDim> TFINE;            // law end time, s
  FArray<float, DrvDim, LevDim> TSIN;             // phase time within the cycle, s
  FArray<float, DrvDim, LevDim> TCICLO;           // cycle duration, s
  FArray<int32_t, DrvDim, LevDim> NCICLI;         // number of cycles, -1 up to the end of the analysis
  FArray<int32_t, DrvDim, LevDim> NTRAT;          // segments of a segmented law, 0..30
  FArray<float, SegDim, DrvDim, LevDim> TEFG;     // segment end time from the cycle start, s
  FArray<float, SegDim, DrvDim, LevDim> HF;       // position at the segment end, mm or rad
  FArray<int32_t, SegDim, DrvDim, LevDim> ISOTTPT;  // segment shape 1..15
  FArray<float, Dim<1, 10>, SegDim, DrvDim, LevDim> DAL;  // shape parameters; (1..5, 4) law type 3/4 data
  float NR_TOLL = 1.0e-4f;                        // Newton-Raphson residual tolerance
  int32_t NR_MAXIT = 30;                          // Newton-Raphson iteration limit
  FArray<float, Dim<1, 2>, SegDim, DrvDim, LevDim> VI_VF;    // start/end velocity of a segment
  FArray<float, Dim<1, 2>, SegDim, DrvDim, LevDim> AI_AF;    // start/end acceleration of a segment
  FArray<int32_t, SegDim, DrvDim, LevDim> TYPELEG;            // 1: shape 1..5 with own end velocities
  FArray<float, Dim<1, 2>, SegDim, DrvDim, LevDim> ACCMAX1;  // largest and smallest acceleration found
  FArray<float, SegDim, DrvDim, LevDim> VELMAX1;              // largest velocity found
  // Name of the value file of a law read from a file (law type 2), blank otherwise.
  FArray<FText<50>, DrvDim, LevDim> FILEIN;
};

inline Leginp LEGINP;

// Back to the start state: no drivers, every field zero, names blank,
// Newton-Raphson defaults 1.0e-4 and 30.
// (The start copy is static: the record is too large for a thread's stack.)
inline void reset_leginp() {
  static const Leginp start{};
  LEGINP = start;
}
