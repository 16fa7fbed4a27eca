#pragma once
// Writers of the records of one step of the result files (layouts in speed.h), on
// the unit given: the kinematic analysis and the dynamics write the same records.
// Node values are multiplied by SCALE (the dynamics keeps metres, the files hold mm).
// Each returns the write status.

// Positions: the jam marker (int32, -1 true / 0), TEMPO, then XSOL(i), YSOL(i).
int KIN_WRITE_XY(int U, bool MARKER, float SCALE = 1.0f);
// Unknowns: TEMPO, then SOLVEL(j), SOLACC(j), j = 1..PAIRS.
int KIN_WRITE_SVA(int U, int PAIRS);
// Nodes: TEMPO, then TAUX(i), TAUY(i), GAMMAX(i), GAMMAY(i).
int KIN_WRITE_SVN(int U, float SCALE = 1.0f);
// Sliders on guides: TEMPO, then SNODO(i), TANG(1, i), TANG(2, i).
int KIN_WRITE_SVG(int U);
