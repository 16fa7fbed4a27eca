/*
 * Turns stroke, acceleration and velocity into one seven-part segment, or two for a back-and-forth
 * law, and then finds the time at which the stroke passes the present position. The inputs in
 * column 4 of DAL stay in place, apart from a start position that SNAP_POSINIZ may adjust.
 */
#include "lawedit/settrattiacost.h"

#include <cmath>
#include <string>

#include "app/messages.h"
#include "lawedit/isrotante.h"
#include "lawedit/lawservices.h"
#include "lawedit/voacost.h"
#include "laws/leginp.h"
#include "model/datab.h"
#include "app/textutil.h"

void SETTRATTIACOST(int I) {
  const int L = DATAB.LIVELLO;
  if (I < 1 || I > 40 || LEGINP.ISOTTP(I, L) != 4) return;
  const bool rot = ISROTANTE(I);
  float S = LEGINP.DAL(1, 4, I, L), A = LEGINP.DAL(2, 4, I, L), V = LEGINP.DAL(3, 4, I, L);
  if (rot) S = RAD(S);
  if (S == 0.0f || A == 0.0f || V == 0.0f) {
    MESSAGGIO(std::string("Errore nei dati ldm \"acc cost\"") + '\0');
    S = A = V = 1.0f;
  }
  const float aS = std::fabs(S);
  // Accelerating, running at V, braking; a stroke too short for V never reaches it.
  float ta = std::fabs(V / A), sa = std::fabs(V * ta / 2.0f), sc = aS - 2.0f * sa, tc = 0.0f;
  if (sc >= 0.0f) {
    tc = std::fabs(sc / V);
  } else {
    // With V 200 instead, sc would be -300; each half then takes 50 and ta is 1.
    sa = aS / 2.0f;
    ta = std::sqrt(std::fabs(S / A));
    sc = 0.0f;
    tc = 0.0f;
  }
  const float T = 2.0f * ta + tc;
  for (int k = 1; k <= 7; ++k) LEGINP.DAL(k, 1, I, L) = LEGINP.DAL(k, 2, I, L) = 0.0f;
  const bool back = GETVA_E_VIENI(I);
  LEGINP.NTRAT(I, L) = back ? 2 : 1;
  LEGINP.TCICLO(I, L) = T * float(LEGINP.NTRAT(I, L));
  LEGINP.HF(1, I, L) = (S < 0.0f || V < 0.0f) ? -aS : aS;
  LEGINP.ISOTTPT(1, I, L) = 1;
  LEGINP.TEFG(1, I, L) = T;
  LEGINP.DAL(2, 1, I, L) = ta / T;
  LEGINP.DAL(4, 1, I, L) = tc / T;
  LEGINP.DAL(6, 1, I, L) = ta / T;
  if (back) {
    LEGINP.HF(2, I, L) = 0.0f;
    LEGINP.ISOTTPT(2, I, L) = 1;
    LEGINP.TEFG(2, I, L) = LEGINP.TCICLO(I, L);
    LEGINP.DAL(2, 2, I, L) = ta / T;
    LEGINP.DAL(4, 2, I, L) = tc / T;
    LEGINP.DAL(6, 2, I, L) = ta / T;
  }
  // Time the stroke needs to reach the present position from the start position.
  float C = 0.0f;
  GETPOSATTAZIONAMENTO(I, C);
  SNAP_POSINIZ(I, C);
  float d = std::fabs(C - LEGINP.DAL(4, 4, I, L));
  if (rot) d = RAD(d);
  const float aA = std::fabs(A), aV = std::fabs(V);
  // Stays 0 when the present position lies beyond the stroke.
  float ts = 0.0f;
  if (d <= sa)
    ts = std::sqrt(2.0f * d / aA);
  else if (d <= sa + sc)
    ts = ta + (d - sa) / aV;
  else if (d <= aS)
    ts = T - std::sqrt(2.0f * (aS - d) / aA);
  LEGINP.TSIN(I, L) = ts;
}
