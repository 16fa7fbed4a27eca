/*
 * Repeats a cycle of input, computation and display: DEF_CED_NEW supplies the follower tuple,
 * PROF2 writes the profile records to a scratch file, TRACA works on them. A RESULT of 0 from
 * TRACA starts the cycle again, another value ends it. The file stays open across cycles and is
 * closed on the one way out.
 */
#include "cams/prof.h"

#include "app/fileio.h"
#include "app/messages.h"
#include "app/scratch.h"
#include "app/scratchnames.h"
#include "app/textutil.h"
#include "cams/defced.h"
#include "cams/filgeo.h"
#include "cams/prof2.h"
#include "cams/traca.h"
#include "platform/units.h"

namespace {
constexpr std::string_view TAG = "File: Profile2 / [S]: Prof()";
}

void PROF(bool ROT, int, int, float TAZ, int UNIT_IN, int& RESULT) {
  // The export's refinement can move the motion table to another unit.
  int UNIT = UNIT_IN;
  const std::string nome = SCRATCH_NAME(SCR_PROFIL);
  RESULT = 1;
  int ierr = 0;
  JOPEN(U_PROFILO, nome, "SEQUENTIAL", "UNFORMATTED", "UNKNOWN", ierr, TAG);
  fio::rewind(U_PROFILO);
  for (;;) {
    int kind = 0;
    float R = 0, T = 0, AT = 0, E = 0, ANG = 0, VERSO = 0, RF = 0;
    bool ok = false;
    DEF_CED_NEW(ROT, kind, R, T, AT, E, ANG, VERSO, RF, TAZ, ok);
    if (!ok) {
      RESULT = 1;
      break;
    }
    float angrot = 0;
    GET_ANGROT(angrot);
    if (TAZ <= 0) {
      ERRORE("ERR: il tempo di azionamento e' nullo");
      break;
    }
    // Degrees per second: 360 degrees in 0.5 s give 720, stored in radians.
    const float wd = angrot / TAZ;
    SET_OMEGA(RAD(wd));
    int kt = 0, kp = 0, kb = 0;
    GET_COEFF_P(kt, kp, kb);
    EstremiProfilo est;
    PROF2(kt, kp, kb, T, AT, E, ANG, RESULT, UNIT, U_PROFILO, est, wd);
    if (RESULT == 1) break;
    TRACA(kt, kp, kb, T, AT, E, ANG, RESULT, UNIT, U_PROFILO, est, wd, angrot);
    if (RESULT != 0) break;
  }
  JCLOSE(U_PROFILO, TAG);
}
