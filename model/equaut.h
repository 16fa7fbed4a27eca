#pragma once
// Build of the vector model of the current level: vectors, dependency classes,
// closure loops, and the check that equations and unknowns match.

// ok true when the model was built and passed the check; false after a refusal or
// failure message. MODELLO_OK records the outcome; the kinematic results are
// invalid afterwards in every case.
void EQUAUT(bool& ok);
