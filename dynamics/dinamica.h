#pragma once
// The direct-dynamics command (keys N then O): the motion of the current level under
// its masses, inertias, gravity and actions from initial driver velocities, by a
// fixed-step Runge-Kutta-Nystrom rule in the variables of the vector model, each step
// corrected back onto the closure equations. The result files are written in the
// layout of the kinematic analysis, so the result commands show the motion.
//
// Flags left: a normal end sets DINAMICA_OK and CINEMATICA_OK and clears IMPUNTATO; a
// jam (closure lost within the correction limit, or a vector of variable length
// reaching length 0) sets them with IMPUNTATO and TFINE_RIS the time of the last
// record. As soon as a run changes the result files or the level's PASSO or TMAX,
// CINEMATICA_OK and CINETOSTATICA_OK are cleared: a stop, a failure or an abandoned
// dialog leaves them false then. A mechanism the dynamics does not handle (gears,
// sliders on guides, over 100 variables, 99 degrees of freedom or 50 loops) is
// refused with a message before anything is asked or written.
void DINAMICA();

// The parts of a run, for the command and for measurements.
// Outcomes of the step loop.
inline constexpr int DIN_FINE = 0, DIN_IMPUNTATO = 1, DIN_SOSPESO = 2, DIN_FALLITO = 3;
// False after the refusal message.
bool DIN_VERIFICA();
// Tables cleared, nodes to metres, TEMPO 0, variables numbered, vector paths built.
// False after a message of an inconsistent vector model.
bool DIN_PREPARA();
// Opens "forze.dat", the positions, unknowns and nodes files and the driver files.
// False after the message of a file that cannot be opened.
bool DIN_APRI();
// The step loop from the configuration in XSOL, YSOL and the velocities DINAM.VEL:
// step H, time T, correction limit N, tolerance EPS (m).
int DIN_INTEGRA(float H, float T, int N, float EPS);
// Closes the files of the run.
void DIN_CHIUDI();
