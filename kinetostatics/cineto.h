#pragma once
// The kinetostatic analysis of the current level, command C: the unknowns set up, the
// kinematic analysis run when its results are not valid, then step by step the stored
// kinematic records replayed, the applied actions evaluated, the equilibrium system
// assembled and solved, and the solution files written. CINETOSTATICA_OK tells whether
// the solution files hold a whole valid run.
//
// Files of a run: the positions, unknowns and nodes files of the kinematic analysis on
// units 100, 101, 102, the drivers' law files, "sol1.dat" (91), "sol.dat" (92) and the
// action trace "forze.dat" (37).

void CINETO();
// Opens the run's files. False, after a message naming the file, when one cannot be
// opened: the run is then abandoned.
bool CIN_APERTURA();
// The step loop: CINETOSTATICA_OK true at its normal end; false when the user stops it
// (a key, then S), when a record cannot be read, a step's system is singular or a
// solution file cannot be written; the steps solved so far stay in the files.
void CIN_SOLUZIONE();
// One step on the records just read: positions and node rates into SI units, actions,
// assembly (with the first-step dump when DEBUG), solution and the solution files.
// Returns the solver's status (0 solved), CIN_RIGHE_ERRATE when the rows assembled are
// not as many as the unknowns (nothing solved), or CIN_SCRITTURA after a write failure
// of the solution files or of the first step's dump.
inline constexpr int CIN_RIGHE_ERRATE = -20000, CIN_SCRITTURA = -10000;
int CIN_PASSO(bool& DEBUG);

// Set-up checks of the tables against their limits and the mechanism's own data; the
// text of the first fault, empty when the analysis may run.
const char* CIN_CONTROLLO();

// Called after every solved step with its count (tests watch the loop); none normally.
inline void (*CIN_DOPO_PASSO)(int) = nullptr;
