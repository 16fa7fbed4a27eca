#pragma once
// Tabulation of the drivers over the analysis time into one law file per driver.
//
// Law file of driver i: "il" + two digits + "." + PID, unformatted sequential, unit
// NUNIT(i) = 10 + i; one record per analysis step of four 4-byte reals (time s,
// displacement from the starting position mm or rad, velocity, acceleration), each
// framed by its 4-byte byte count (24 bytes on disk). Record k of every driver of one
// tabulation belongs to the same time.
#include "platform/ftable.h"
#include "platform/ftext.h"

// Per-driver tables of the last tabulation, shared by all levels.
struct Unitinp {
  FArray<int, Dim<1, 40>> NUNIT;           // unit of the driver's law file
  FArray<FText<50>, Dim<1, 40>> NOMEFILE;  // name of the driver's law file
  FArray<float, Dim<1, 40>> SPOMAX;        // largest abs(displacement) written
  FArray<float, Dim<1, 40>> VELMAX;        // largest abs(velocity) written
  FArray<float, Dim<1, 40>> ACCMAX;        // largest abs(acceleration) written
};
inline Unitinp UNITINP;
inline void reset_unitinp() {
  static const Unitinp start{};
  UNITINP = start;
}

// The law file of driver I (1..40): NOMEFILE(I) = "il" + two digits + "." + PID and
// NUNIT(I) = 10 + I.
void NOMEINP(int I);

// Tabulates drivers 1..NINP (ALL true) or driver I0 of the current level from the
// smallest start time TINIZ among them, every PASSO, up to max(TFINE, TMAX) + PASSO/2.
// Leaves each law file open on NUNIT, rewound; clears CINEMATICA_OK; leaves TEMPO at
// the start time. A law that cannot be tabulated (no base cycle, no cycle time, a file
// that cannot be written) is reported and its driver held at its starting position.
// Returns 0 when every law was tabulated, otherwise the number of drivers held.
int ALLPOS(bool ALL, int I0);

// Writes driver I's base cycle, shifted by its synchronisation time, on the open unit
// U (rewound at the end); D is the net displacement of one cycle. Returns false when
// no base cycle could be built.
bool LEGFIL(int U, int I, float& D);

// Base cycle of a constant-velocity law, continuous or back-and-forth, on unit U;
// returns its three maxima. Returns the write status (0 when all was written).
int WCICLOBASEVCOST(int I, int U, float& SMAX, float& VMAX, float& AMAX);
