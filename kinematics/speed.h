#pragma once
#include "kinematics/newton.h"
// The kinematic analysis of the current level over its analysis time.
//
// Result files (scratch files NOMEXY, NOMESVA, NOMESVN, NOMESVG on units 3, 9, 10 and
// 113): sequential unformatted, one record per converged step, each framed by its
// 4-byte byte count; every item 4 bytes, little-endian:
//   "xy."  jam marker (int32, -1 true / 0), TEMPO, then XSOL(i), YSOL(i), i = 1..NNODI
//   "sva." TEMPO, then SOLVEL(j), SOLACC(j), j = 1..NUMVET (N pairs in the last record
//          after a failed step)
//   "svn." TEMPO, then TAUX(i), TAUY(i), GAMMAX(i), GAMMAY(i), i = 1..NNODI
//   "svg." TEMPO, then SNODO(i), TANG(1,i), TANG(2,i), i = 1..NNODI

// Outcome codes of SPEED.
inline constexpr int SPEED_OK = 0;          // ended normally, or on a jam (see IMPUNTATO)
inline constexpr int SPEED_ABBANDONATA = 1; // not run or abandoned: no valid results
inline constexpr int SPEED_AZIONAMENTI = 3; // drivers wrongly assigned

// RESULT out; TOLL and MAXIT the Newton-Raphson tolerance and iteration limit;
// INTERROTTO out: the step-count warning was declined or Escape stopped the run;
// ESCAPE_OK in: the Escape key may stop the run.
void SPEED(int& RESULT, float& TOLL, int& MAXIT, bool& INTERROTTO, bool& ESCAPE_OK);
