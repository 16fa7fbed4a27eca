#include "model/verifica.h"

#include <cmath>

#include "app/messages.h"
#include "laws/leginp.h"
#include "model/datab.h"
#include "model/equaut.h"
#include "model/gradi.h"

void VERIFICA(bool& OK) {
  // 1, 2. Determined mechanism with a valid vector model.
  GRADI(OK);
  if (!OK) return;
  bool built = false;
  EQUAUT(built);
  if (!built) {
    OK = false;
    return;
  }

  // 3, 4. End of each driver's law, end of the analysis, shortest cycle
  // (single precision; the cycle count by its magnitude).
  const int l = DATAB.LIVELLO;
  const int ninp = LEGINP.NINP(l);
  float tfine[41] = {};
  float passo = LEGINP.TCICLO(1, l);
  float tmax = float(std::abs(LEGINP.NCICLI(1, l))) * LEGINP.TCICLO(1, l) + LEGINP.TINIZ(1, l);
  tfine[1] = tmax;
  for (int i = 2; i <= ninp && i <= 40; ++i) {
    if (LEGINP.TCICLO(i, l) < passo) passo = LEGINP.TCICLO(i, l);
    tfine[i] = float(std::abs(LEGINP.NCICLI(i, l))) * LEGINP.TCICLO(i, l) + LEGINP.TINIZ(i, l);
    if (tfine[i] > tmax) tmax = tfine[i];
  }
  // 5. Two hundred steps in the shortest cycle.
  passo = passo / 200.0f;
  // A step of 0 (a cycle time of 0) would never end the analysis: refuse it and
  // keep the time parameters as they were.
  if (!(passo > 0.0f)) {
    ERRORE(" PASSO D'ANALISI NULLO: \nUN MOVENTE HA TEMPO DI CICLO NULLO");
    OK = false;
    return;
  }
  // 6. Drivers repeating to the end of the analysis.
  for (int j = 1; j <= ninp && j <= 40; ++j) {
    if (LEGINP.NCICLI(j, l) == -1) tfine[j] = tmax;
    LEGINP.TFINE(j, l) = tfine[j];
  }
  LEGINP.TMAX(l) = tmax;
  LEGINP.PASSO(l) = passo;
  OK = true;
}
