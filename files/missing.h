#pragma once
// The data a stored form may not carry, put back to their start values when a
// mechanism is read from such a form, so that nothing of the previous mechanism
// stays with the new one.

// Segment velocities, accelerations and definition kinds of every level; masses,
// inertias, gravity, forces and tables; the gears and guides of every level.
void AZZERA_DATI_ASSENTI();

// The gears and guides of every level erased through their owners, which free their
// records; the current level is kept.
void CANCELLA_INGR_GUIDE();
