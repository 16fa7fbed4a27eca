#include "diagrams/stepreader.h"

#include <cstring>

#include "app/messages.h"
#include "app/scratch.h"
#include "gears/gears.h"
#include "kinematics/kinstate.h"
#include "laws/allpos.h"
#include "laws/leginp.h"
#include "model/datab.h"
#include "model/datac.h"
#include "platform/units.h"

namespace {

// Record buffers, sized for the largest records (no allocation per step).
float BUF_XY[2 + 2 * 300];
float BUF_SVN[1 + 4 * 300];
float BUF_SVG[1 + 3 * 300];
float BUF_SVA[1 + 2 * 230];
float BUF_INP[4];

int leggi(int U, float* buf, std::size_t n) { return fio::read_record_into(U, buf, n * sizeof(float)); }

// The step's time and node positions from the positions record read.
void posizioni(int nn) {
  TEMPO = BUF_XY[1];
  for (int i = 1; i <= nn; ++i) {
    DATAB.XSOL(i) = BUF_XY[2 * i];
    DATAB.YSOL(i) = BUF_XY[2 * i + 1];
  }
}
// The nodes' velocities and accelerations from the nodes record read.
void nodi(int nn) {
  for (int i = 1; i <= nn; ++i) {
    KINRIS.TAUX(i) = BUF_SVN[4 * i - 3];
    KINRIS.TAUY(i) = BUF_SVN[4 * i - 2];
    KINRIS.GAMMAX(i) = BUF_SVN[4 * i - 1];
    KINRIS.GAMMAY(i) = BUF_SVN[4 * i];
  }
}
// Time, position, velocity and acceleration of driver D from its record read.
void movente(int d) {
  TEMPO = BUF_INP[0];
  KINAZ.POSIZ(d) = BUF_INP[1];
  KINAZ.VELOC(d) = BUF_INP[2];
  KINAZ.ACC(d) = BUF_INP[3];
}

// The unknowns' record of the step: 2 NUMLOOP + gears + sliders-on-guides pairs of
// velocity and acceleration. The end of the file leaves them as they were; a read
// fault is reported with the text given before the file's name.
bool leggi_incognite(int L, const std::string& messaggio, bool con_nome = true) {
  int n = 2 * DATAC.NUMLOOP + NINGR(L) + KINSYS.NUMPG;
  if (n > 230) n = 230;
  const int ios = leggi(U_SVA, BUF_SVA, 1 + 2 * n);
  if (ios == 0) {
    TEMPO = BUF_SVA[0];
    for (int k = 1; k <= n; ++k) {
      KINRIS.SOLVEL(k) = BUF_SVA[2 * k - 1];
      KINRIS.SOLACC(k) = BUF_SVA[2 * k];
    }
  } else if (ios != fio::IOS_EOF) {
    ERRORE(messaggio + (con_nome ? NOMESVA.str() : std::string()) + std::string(1, '\0'));
    return false;
  }
  return true;
}

}  // namespace

void ERRORE_APERTURA(const std::string& FILE) {
  ERRORE("ERRORE NELL\"APERTURA DI \"" + FILE + "\"" + std::string(1, '\0'));
}

int LEGGI_PASSO_V() {
  const int L = DATAB.LIVELLO;
  const int nn = DATAB.NNODI(L);

  // 1. Positions: the jam marker is read and not used.
  int ios = leggi(U_XY, BUF_XY, 2 + 2 * nn);
  if (ios == fio::IOS_EOF) return PASSO_FINE;
  if (ios != 0) {
    ERRORE_APERTURA(NOMEXY.str());
    return PASSO_ERRORE;
  }
  posizioni(nn);

  // 2. Nodes: written in step with the positions; a short file keeps the last values.
  if (leggi(U_SVN, BUF_SVN, 1 + 4 * nn) == 0) {
    TEMPO = BUF_SVN[0];
    nodi(nn);
  }

  // 3. Drivers, in order; the end of one file stops the driver reading of this step.
  for (int d = 1; d <= LEGINP.NINP(L); ++d) {
    ios = leggi(UNITINP.NUNIT(d), BUF_INP, 4);
    if (ios == fio::IOS_EOF) break;
    if (ios != 0) {
      ERRORE("Errore lettura file " + UNITINP.NOMEFILE(d).trimmed() + std::string(1, '\0'));
      return PASSO_ERRORE;
    }
    movente(d);
  }

  // 4. Sliders on guides: the end of the file keeps the values.
  ios = leggi(U_SVG, BUF_SVG, 1 + 3 * nn);
  if (ios == 0) {
    TEMPO = BUF_SVG[0];
    for (int i = 1; i <= nn; ++i) {
      VSTEP.SGUIDA(i) = BUF_SVG[3 * i - 2];
      VSTEP.TGUIDA(1, i) = BUF_SVG[3 * i - 1];
      VSTEP.TGUIDA(2, i) = BUF_SVG[3 * i];
    }
  } else if (ios != fio::IOS_EOF) {
    ERRORE_APERTURA(NOMESVG.str());
    return PASSO_ERRORE;
  }

  // 5. Unknowns: 2 NUMLOOP + gears + sliders on guides pairs.
  if (!leggi_incognite(L, "Errore lettura file ")) return PASSO_ERRORE;
  return PASSO_LETTO;
}

namespace {

// The reading of commands R and B: positions, drivers, unknowns, nodes. For B only the
// unknowns' read failure is reported (under the file's fixed name); a positions
// record that cannot be read ends the reading and a driver's is passed over.
int leggi_passo_rb(bool biella) {
  const int L = DATAB.LIVELLO;
  const int nn = DATAB.NNODI(L);
  int ios = leggi(U_XY, BUF_XY, 2 + 2 * nn);
  if (ios == fio::IOS_EOF || (ios != 0 && biella)) return PASSO_FINE;
  if (ios != 0) {
    ERRORE(" ERRORE NELL\"APERTURA DI \"" + NOMEVA.str() + "\"" + std::string(1, '\0'));
    return PASSO_ERRORE;
  }
  posizioni(nn);
  for (int d = 1; d <= LEGINP.NINP(L); ++d) {
    ios = leggi(UNITINP.NUNIT(d), BUF_INP, 4);
    if (ios == fio::IOS_EOF || (ios != 0 && biella)) break;
    if (ios != 0) {
      ERRORE(" errore lettura file " + UNITINP.NOMEFILE(d).trimmed() + std::string(1, '\0'));
      return PASSO_ERRORE;
    }
    movente(d);
  }
  if (biella) {
    if (!leggi_incognite(L, " errore lettura file SOLVA.DAT", false)) return PASSO_ERRORE;
  } else if (!leggi_incognite(L, " errore lettura file ")) {
    return PASSO_ERRORE;
  }
  if (leggi(U_SVN, BUF_SVN, 1 + 4 * nn) == 0) {
    nodi(nn);
  }
  return PASSO_LETTO;
}

}  // namespace

int LEGGI_PASSO_R() { return leggi_passo_rb(false); }

int LEGGI_PASSO_B() { return leggi_passo_rb(true); }

int LEGGI_PASSO_U() {
  const int nn = DATAB.NNODI(DATAB.LIVELLO);
  const int ios = leggi(U_XY, BUF_XY, 2 + 2 * nn);
  if (ios == fio::IOS_EOF) return PASSO_FINE;
  if (ios != 0) return PASSO_ERRORE;
  posizioni(nn);
  if (leggi(U_SVN, BUF_SVN, 1 + 4 * nn) == 0) {
    nodi(nn);
  }
  return PASSO_LETTO;
}
