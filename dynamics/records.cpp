/*
 * Opens the driver files of a run and writes its results step by step. DIN_LEG1 converts the
 * variables' state into driver values and kinematic unknowns, then writes them to the units
 * OPENINP1 opened. Driver positions accumulate in KINAZ, so DIN_LEG1 must run exactly once per
 * step.
 */
#include "dynamics/records.h"

#include "app/fileio.h"
#include "dynamics/dynstate.h"
#include "kinematics/kinstate.h"
#include "kinematics/records.h"
#include "laws/allpos.h"
#include "laws/lawrecord.h"
#include "laws/leginp.h"
#include "model/datab.h"
#include "model/datac.h"
#include "platform/units.h"

namespace {

// Variable number of vector v, its length for m = 1 or its angle for m = 2; 0 means no variable,
// also when v is out of range.
int membro(int m, int v) { return v >= 1 && v <= DATAC.NUMVET ? DINAM.MVAR(m, v) : 0; }

}  // namespace

void OPENINP1() {
  const int n = LEGINP.NINP(DATAB.LIVELLO);
  for (int i = 1; i <= n && i <= 40; ++i) {
    NOMEINP(i);
    int ierr = 0;
    JOPEN(UNITINP.NUNIT(i), UNITINP.NOMEFILE(i).trimmed(), "SEQUENTIAL", "UNFORMATTED", "UNKNOWN", ierr,
          "File:Runge/[S]:dinamica()");
    // An existing file is accepted too, so the rewind puts writing back at its start.
    if (ierr == 0) fio::rewind(UNITINP.NUNIT(i));
  }
}

void DIN_LEG1(const double* DELTAV) {
  auto& D = DINAM;
  auto& A = KINAZ;
  const int L = DATAB.LIVELLO;
  const int ninp = LEGINP.NINP(L) > 40 ? 40 : LEGINP.NINP(L);
  // 1. Drivers: a driver whose member is no variable keeps its values.
  for (int i = 1; i <= ninp; ++i) {
    const int tipo = LEGINP.ITIPO(i, L);
    // Type 2 drives a length, types 1 and 3 an angle.
    const int a = membro(tipo == 2 ? 1 : 2, LEGINP.NVET(i, L));
    if (a == 0 || tipo < 1 || tipo > 3) continue;
    if (tipo == 1) {
      A.POSIZ(i) = float(double(A.POSIZ(i)) + DELTAV[a - 1]);
      A.VELOC(i) = float(D.VEL(a));
      A.ACC(i) = float(D.DACC(a));
    } else if (tipo == 2) {
      // Metres to millimetres: an increment of 0.002 adds 2 to POSIZ.
      A.POSIZ(i) = float(double(A.POSIZ(i)) + 1000.0 * DELTAV[a - 1]);
      A.VELOC(i) = float(1000.0 * D.VEL(a));
      A.ACC(i) = float(1000.0 * D.DACC(a));
    } else {
      // A relative angle: increments of 0.03 and 0.01 advance it by 0.02. A reference vector
      // without an angle variable counts as still.
      const int b = membro(2, LEGINP.NVETDIP(i, L));
      const double db = b != 0 ? DELTAV[b - 1] : 0.0, vb = b != 0 ? D.VEL(b) : 0.0, ab = b != 0 ? D.DACC(b) : 0.0;
      A.POSIZ(i) = float(double(A.POSIZ(i)) + DELTAV[a - 1] - db);
      A.VELOC(i) = float(D.VEL(a) - vb);
      A.ACC(i) = float(D.DACC(a) - ab);
    }
  }
  // 2. Unknowns of the kinematic numbering (angles first, lengths second).
  for (int j = 1; j <= DATAC.NUMVET; ++j) {
    const int code = DATAC.KODE(j);
    if (code == 2) {
      // k is the slot in the kinematic solution, m the dynamic variable that fills it; the two
      // numberings are independent.
      const int k = DATAC.KVETT(1, j), m = D.MVAR(2, j);
      if (k < 1 || m < 1) continue;
      KINRIS.SOLVEL(k) = float(D.VEL(m));
      KINRIS.SOLACC(k) = float(D.DACC(m));
    } else if (code == 3 || code == 5) {
      const int k = DATAC.KVETT(2, j), m = D.MVAR(1, j);
      if (k < 1 || m < 1) continue;
      KINRIS.SOLVEL(k) = float(1000.0 * D.VEL(m));
      KINRIS.SOLACC(k) = float(1000.0 * D.DACC(m));
    }
  }
  // 3-6. The records.
  for (int i = 1; i <= ninp; ++i) write_law_record(UNITINP.NUNIT(i), TEMPO, A.POSIZ(i), A.VELOC(i), A.ACC(i));
  KIN_WRITE_SVA(U_DIN_SVA, DATAC.NUMVET);
  KIN_WRITE_XY(U_DIN_XY, false, 1000.0f);
  KIN_WRITE_SVN(U_DIN_SVN, 1000.0f);
}
