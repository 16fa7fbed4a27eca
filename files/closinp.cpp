/*
 * Asks the runtime about each current-level driver's unit and closes those reported open.
 */
#include "files/closinp.h"

#include "app/fileio.h"
#include "kinematics/driverstep.h"
#include "laws/leginp.h"
#include "model/datab.h"
#include "platform/units.h"

void CLOSINP() {
  const int L = DATAB.LIVELLO;
  for (int i = 1; i <= LEGINP.NINP(L); ++i) {
    fio::UnitInfo info;
    // Fresh for each driver, so a unit already closed is skipped.
    fio::inquire_unit(KIN_NUNIT(i), info);
    if (info.opened) JCLOSE(KIN_NUNIT(i), "File: Defleg / [S]: CloseInp()");
  }
}
