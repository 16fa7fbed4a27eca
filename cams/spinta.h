#pragma once
// Thrust and Hertz contact pressure of the cam, row by row of the profile file, from
// the driver's action that the kinetostatic analysis found; their tables and the
// largest values for the stress diagrams.
//
// Scratch tables (text, per process): NOMESPINTA "time thrust", NOMEPRESS "time
// pressure", NOMEDATI a heading and the seven columns angle, time, S, p, SX, SY, e.

// Largest abs(thrust) and abs(pressure) of the last complete run.
struct CaricoCamma {
  float SPINTAMAX = 0, PRESSMAX = 0;
};
inline CaricoCamma CARICO_CAMMA;

void GET_SPINTAPRESSMAX(float& SPINTA, float& PRESS);
void SET_SPINTAPRESSMAX(float SPINTA, float PRESS);
// The kinetostatic unknowns carrying the action of DRIVER (0 where none); sets the
// result viewer's selection for its file writer.
void GETINCOGNITE_LEGGE(int DRIVER, int& U1, int& U2, int& U3);
// The driver's result files written, then WRITEFILESFORZEPRESSIONI on UPROF.
void WRITEFILESFORZEPRESSIONI_CAMME(int DRIVER, int UPROF);
// The three scratch tables and the stored maxima from the open profile file UPROF and
// "mom.dat" (rocker) or "relx.dat", "rely.dat" (translating follower).
void WRITEFILESFORZEPRESSIONI(int UPROF);
// Command D: angle, time, thrust and pressure copied to a file the user names.
void SAVEPRESSIONISPINTA();
