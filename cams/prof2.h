#pragma once
// The disc cam from a follower motion table, by inversion: one profile record per
// sample of the table (angle, point, pressure angle, radius of curvature, normal,
// contact offset, cam rotation, follower direction).

// Extremes of a profile, for the cam window's scales.
struct EstremiProfilo {
  float TETA1 = 0, TETA2 = 0;               // first and last cam angle, degrees
  float XMIN = 0, XMAX = 0, YMIN = 0, YMAX = 0;  // profile points
  float RMIN = 0, RMAX = 0;                 // radius of curvature, tidied
  float SMAX = 0, VMAX = 0, AMAX = 0;       // largest |s|, |v|, |a| of the table, tidied
};

// The record of a profile file: 4- and 8-byte reals in this order.
struct RecordProfilo {
  float TETA;      // cam angle, degrees
  double X, Y;     // profile point in the cam frame, mm
  float PRESS;     // pressure angle, degrees
  float RHO;       // radius of curvature, mm (infinite where the profile is straight)
  float PSI;       // direction of the common normal, degrees
  double E;        // contact offset along the follower line, mm
  double ROT;      // cam rotation, rad
  double MU;       // direction of the follower's own motion, rad
};
inline constexpr int BYTES_RECORD_PROFILO = 4 + 8 + 8 + 4 + 4 + 4 + 8 + 8 + 8;

// KT, KP, KB: the follower translates, has a flat face, rocks. T, AT, E, ANG: the
// follower tuple. UMOTO: the open follower motion table (t, s, v, a); UPROF: the open
// profile file, rewritten. WD: cam speed in degrees per second. STATO 0 done, 1 error
// (already shown).
void PROF2(int KT, int KP, int KB, float T, float AT, float E, float ANG, int& STATO, int UMOTO,
           int UPROF, EstremiProfilo& EST, float WD);

// Reads the next profile record; false at the end of the file or on an error (IOS).
bool LEGGI_RECORD_PROFILO(int U, RecordProfilo& R, int& IOS);
