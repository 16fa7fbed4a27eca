#pragma once
// Cam profiling from a follower motion table: follower, profile, cam window.

// ROT: the subject rotates (the follower rocks); N1, N2: a driver's nodes (not used);
// TAZ: the actuation time (s); UNIT: the open follower motion table. RESULT 1: back to
// the calling view; 2: on to the command manager.
void PROF(bool ROT, int N1, int N2, float TAZ, int UNIT, int& RESULT);

// The fixed unit of the profile file "profil." + the process id.
inline constexpr int U_PROFILO = 8;
