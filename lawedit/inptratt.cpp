#include "lawedit/inptratt.h"

#include <cmath>
#include <string>

#include "app/messages.h"
#include "app/textutil.h"
#include "lawedit/disdal.h"
#include "lawedit/dispol.h"
#include "lawedit/dlglemo.h"
#include "lawedit/isrotante.h"
#include "lawedit/resetdal.h"
#include "lawedit/sceltamultipla.h"
#include "laws/leginp.h"
#include "model/datab.h"

namespace {

// Fixed fractions of the shapes 2..5 and exponents of the shapes 6..11.
constexpr float FRAZIONI[4][7] = {{0.25f, 0, 0.25f, 0, 0.25f, 0, 0.25f},
                                  {0, 0, 0.5f, 0, 0.5f, 0, 0},
                                  {0.125f, 0, 0.375f, 0, 0.375f, 0, 0.125f},
                                  {0.125f, 0.25f, 0.125f, 0, 0.125f, 0.25f, 0.125f}};
constexpr int NESP[6] = {2, 3, 3, 4, 5, 6};
constexpr float ESPONENTI[6][6] = {{2, 3}, {3, 4, 5}, {3, 5, 7}, {4, 5, 6, 7}, {5, 6, 7, 8, 9}, {6, 7, 8, 9, 10, 11}};

}  // namespace

void INP_TRATT(int IMOV, int ITRAT, Tratti30& DTEG, Tratti30& H) {
  const int L = DATAB.LIVELLO;
  const float TS = ITRAT == 1 ? 0.0f : LEGINP.TEFG(ITRAT - 1, IMOV, L);
  int F = 0;
  float* dal = &LEGINP.DAL(1, ITRAT, IMOV, L);
  for (;;) {
    // 1. Units of the lift.
    const bool rot = ISROTANTE(IMOV);
    float lift = rot ? DEG(H(ITRAT)) : H(ITRAT);
    const std::string unita(rot ? UNITA_GRADI : std::string_view("mm"));
    const int kind = rot ? 1 : 2;
    // 2. The choice the dialog opens with.
    const int S0 = LEGINP.ISOTTPT(ITRAT, IMOV, L);
    int C = S0;
    if (S0 == 15 && dal[0] == 0) C = 16;
    if (S0 == 15 && dal[0] == 1) C = 17;
    if (S0 == 14 && dal[3] == 1) C = 15;
    if (C < 1 || C > 17) C = 1;
    float VI = LEGINP.VI_VF(1, ITRAT, IMOV, L), VF = LEGINP.VI_VF(2, ITRAT, IMOV, L);
    float AI = LEGINP.AI_AF(1, ITRAT, IMOV, L), AF = LEGINP.AI_AF(2, ITRAT, IMOV, L);
    // 3. A duration that is not positive (a new segment, or one read so from a file)
    // counts as 0: the dialog comes back with the notice until one is given. Each
    // reopening shows the lift in the dialog's units again.
    if (DTEG(ITRAT) < 0) DTEG(ITRAT) = 0;
    int annulla = 1, avviso = 0;
    for (;;) {
      SCELTA_MULTIPLA(C, DTEG(ITRAT), lift, unita, ITRAT, kind, avviso, VI, VF, AI, AF, IMOV, annulla);
      if (DTEG(ITRAT) > 0) break;
      DTEG(ITRAT) = 0;
      avviso = 1;
      if (rot) lift = DEG(lift);
    }
    if (C == 14) F = 0;
    if (C == 15) C = 14, F = 1;
    // 4.
    if (annulla != 0) return;
    // 5.
    const float TE = TS + DTEG(ITRAT);
    // 6. End conditions by choice.
    if (C == 12 || C == 13) {
      LEGINP.AI_AF(1, ITRAT, IMOV, L) = AI;
      LEGINP.AI_AF(2, ITRAT, IMOV, L) = AF;
      LEGINP.VI_VF(1, ITRAT, IMOV, L) = VI;
      LEGINP.VI_VF(2, ITRAT, IMOV, L) = VF;
    } else if (C == 14) {
      LEGINP.VI_VF(1, ITRAT, IMOV, L) = F == 1 ? VI : 0.0f;
      LEGINP.VI_VF(2, ITRAT, IMOV, L) = F == 1 ? VF : 0.0f;
    } else if (C == 16) {
      VI = VF = lift / DTEG(ITRAT);
      C = 15;
      F = 0;
      LEGINP.VI_VF(1, ITRAT, IMOV, L) = LEGINP.VI_VF(2, ITRAT, IMOV, L) = VI;
    } else if (C == 17) {
      C = 15;
      lift = DTEG(ITRAT) * VI;
      F = 1;
      LEGINP.VI_VF(1, ITRAT, IMOV, L) = LEGINP.VI_VF(2, ITRAT, IMOV, L) = VI;
    } else if (C < 6) {
      LEGINP.TYPELEG(ITRAT, IMOV, L) = (VI == 0 && VF == 0) ? 0 : 1;
      LEGINP.VI_VF(1, ITRAT, IMOV, L) = VI;
      LEGINP.VI_VF(2, ITRAT, IMOV, L) = VF;
    } else {
      // A polynomial segment goes from rest to rest: end conditions left from an
      // earlier shape would be read by the tabulation at the law's end and dropped by
      // the mechanism file.
      for (int k = 1; k <= 2; ++k) LEGINP.VI_VF(k, ITRAT, IMOV, L) = LEGINP.AI_AF(k, ITRAT, IMOV, L) = 0;
      LEGINP.TYPELEG(ITRAT, IMOV, L) = 0;
    }
    // 7.
    H(ITRAT) = lift;
    // 8. A segment without motion is a dwell.
    if (std::fabs(lift) < 1e-5f && std::fabs(VI) < 1e-5f && std::fabs(VF) < 1e-5f && (C < 12 || C > 15) && F != 1) {
      H(ITRAT) = 0;
      LEGINP.ISOTTPT(ITRAT, IMOV, L) = 1;
      SETDAL_STANDARD(dal);
      return;
    }
    // 9. Shape parameters and the follow-up.
    LEGINP.ISOTTPT(ITRAT, IMOV, L) = C;
    char risposta = 'N';
    if (C == 1 || C == 13) {
      if (S0 == 0 || (S0 >= 6 && S0 != 13)) SETDAL_STANDARD(dal);
      int a = 0;
      DLGLEMO(ITRAT, IMOV, a);
      if (a == 0) return;
    } else if (C >= 2 && C <= 5) {
      for (int k = 0; k < 7; ++k) dal[k] = FRAZIONI[C - 2][k];
      DISDAL(dal, TS, TE, ITRAT, H(ITRAT), risposta);
      if (risposta == 'Y') return;
    } else if (C >= 6 && C <= 12) {
      int n = 12;
      if (C <= 11) {
        n = NESP[C - 6];
        for (int k = 0; k < n; ++k) dal[k] = ESPONENTI[C - 6][k];
      }
      const int tipo = LEGINP.ITIPO(IMOV, L);
      DISPOL(TS, TE, H(ITRAT), dal, n, IMOV, ITRAT, tipo == 1 || tipo == 3);
      ASKOK(0, 0, std::string("TUTTO OK ?") + '\0', risposta);
      if (risposta == 'Y') return;
    } else if (C == 14) {
      if (S0 != 14) dal[0] = 0.25f, dal[1] = 0.5f, dal[2] = 0.25f;
      dal[3] = float(F);
      dal[4] = dal[5] = dal[6] = 0;
      int a = 0;
      DLGLEMO(ITRAT, IMOV, a);
      if (a == 0) return;
    } else {
      dal[0] = float(F);
      for (int k = 1; k < 7; ++k) dal[k] = 0;
      return;
    }
  }
}
