#pragma once
// First, minimal forms of the guide edits that the modify command calls; the guide
// subsystem replaces them (remove them here when its own forms land). Each edit
// below changes nothing and says that it is not available yet.

// Translates the guide of the current level whose reference node is NODE so that its
// reference point comes to (X, Y), its segments keeping their shape.
void SPOSTA_GUIDA(float X, float Y, int NODE);
// The geometry table of GUIDA_CORR.
void GUIDA_INFO();
// Edit of a segment of GUIDA_CORR: RESULT 0 when the guide changed, 1 otherwise.
void MOD_TRATTO(int& RESULT);
// A segment added to GUIDA_CORR.
void AGGIUNGI_CURVE();
// A segment of GUIDA_CORR deleted.
void CANCELLA_GUIDA(bool CONFIRM);
// Fillets of GUIDA_CORR.
void RACCORDA_GUIDA();
