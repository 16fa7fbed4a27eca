#pragma once
// Absolute velocity and acceleration of every node (TAUX, TAUY, GAMMAX, GAMMAY)
// from the unknowns' rates. False (after the message) when two successive nodes of
// the node succession are not joined by a vector.
bool TAUGAM();
