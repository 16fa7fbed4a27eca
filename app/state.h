#pragma once
// Validity of the analysis results and the jam outcome of the last kinematic run.

inline bool CINEMATICA_OK = false;     // kinematic results valid
inline bool CINETOSTATICA_OK = false;  // kinetostatic results valid
inline bool DINAMICA_OK = false;       // dynamic results valid
inline bool IMPUNTATO = false;         // the last kinematic run jammed
inline float TFINE_RIS = 0.0f;         // time until which the results are valid, s

inline void RESET_STATE() {
  CINEMATICA_OK = false;
  CINETOSTATICA_OK = false;
  DINAMICA_OK = false;
  IMPUNTATO = false;
  TFINE_RIS = 0.0f;
}
