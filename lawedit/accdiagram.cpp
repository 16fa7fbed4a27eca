/*
 * Solves for the two peak accelerations of a seven-phase motion and plots its acceleration curve.
 * PICCHI_SETTE finds the peaks from two conditions, zero final velocity and total lift H; INTDA1
 * uses them to scale and draw the phases one after the other. FRECCIA is independent of both and
 * only draws an arrowhead.
 */
#include "lawedit/accdiagram.h"

#include <cmath>
#include <string>

#include "app/messages.h"
#include "graphics/primitives.h"
#include "platform/format.h"

namespace {
constexpr float PI = 3.1415927f;
}

void PICCHI_SETTE(float T, float H, const float* F, float& AP, float& AM, float& CAP, float& CAM, float& CV) {
  float t[8];
  for (int k = 1; k <= 7; ++k) t[k] = F[k - 1] * T;
  // A quarter-sine ramp of duration t has area 2t/PI per unit peak. P1 and P2 are thus the
  // velocities after phases 2 and 3 for a unit A+, and N is minus the area of phases 5 to 7.
  const float P1 = t[2] + 2 * t[1] / PI;
  const float P2 = P1 + 2 * t[3] / PI;
  const float N = -(2 * t[5] / PI + t[6] + 2 * t[7] / PI);
  const float PA = (t[1] - 2 * t[1] / PI + t[2] / 2) * (2 * t[1] / PI) + P1 * (t[2] / 2 + t[3] - 2 * t[3] / PI) +
                   P2 * (2 * t[3] / PI + t[4] + 2 * t[5] / PI);
  const float PB = (t[5] - 2 * t[5] / PI + t[6] / 2) * (t[6] + 2 * t[7] / PI) + (t[6] / 2 + t[7] - 2 * t[7] / PI) * (2 * t[7] / PI);
  // The conditions are AP*P2 + AM*N = 0 and AP*PA + AM*PB = H; D is their determinant. With F2 =
  // F6 = 0.5, the others 0 and T = H = 1, D = -0.125 and both peaks are 4.
  const float D = PA * N - PB * P2;
  AP = AM = 0;
  if (D != 0 && std::isfinite(D)) {
    AP = N * H / D;
    AM = -P2 * H / D;
  }
  CAP = CAM = CV = 0;
  if (H > 0 && T > 0) {
    const float r = H / (T * T);
    CAP = AP / r;
    CAM = AM / r;
    // The velocity is greatest at the end of phase 3. In the same example it is 0.5 * 4 = 2, so CV
    // = 2.
    CV = (t[1] * 2 * AP / PI + t[2] * AP + t[3] * 2 * AP / PI) / (H / T);
  }
}

void INTDA1(float T, float X0, float H, float Y0, float F1, float F2, float F3, float F4, float F5, float F6,
            float F7, bool SHOW, char& ANSWER) {
  const float F[7] = {F1, F2, F3, F4, F5, F6, F7};
  float AP, AM, CAP, CAM, CV;
  PICCHI_SETTE(T, H, F, AP, AM, CAP, CAM, CV);
  float t[8];
  for (int k = 1; k <= 7; ++k) t[k] = F[k - 1] * T;
  const float amax = std::fmax(std::fabs(AP), std::fabs(AM));
  // A segment at rest has no peak to scale by: its curve lies on the axis.
  const float sy = amax > 0 ? 0.218f / amax : 0.0f;
  const float sx = T != 0 ? 0.7f / T : 0.0f;
  auto to = [&](float tt, float a) { DRWABS(X0 + sx * tt, Y0 + sy * a); };
  // End times of phases 2 to 6, counted from the start of the segment.
  const float c2 = t[1] + t[2], c3 = c2 + t[3], c4 = c3 + t[4], c5 = c4 + t[5], c6 = c5 + t[6];
  MOVABS(X0, Y0);
  // A ramp of 1e-4 or less is drawn as one straight stroke to its final value instead of being
  // sampled.
  if (t[1] <= 1.0e-4f)
    to(0, AP);
  else
    for (int j = 0; j <= 20; ++j) to(j * t[1] / 20, AP * std::sin(PI * (j / 20.0f) / 2));
  if (t[2] > 1.0e-4f) to(c2, AP);
  if (t[3] <= 1.0e-4f)
    to(c3, 0);
  else
    for (int j = 0; j <= 20; ++j) to(c2 + j * t[3] / 20, AP * std::cos(PI * (j / 20.0f) / 2));
  if (t[4] > 1.0e-4f) to(c4, 0);
  if (t[5] <= 1.0e-4f)
    to(c5, -AM);
  else
    for (int j = 0; j <= 20; ++j) to(c4 + j * t[5] / 20, -AM * std::sin(PI * (j / 20.0f) / 2));
  if (t[6] > 1.0e-4f) to(c6, -AM);
  if (t[7] <= 1.0e-4f)
    to(c6 + t[7], 0);
  else
    for (int j = 0; j <= 15; ++j) to(c6 + j * t[7] / 15, -AM * std::cos(PI * (j / 15.0f) / 2));
  // Without SHOW, ANSWER is left as the caller had it.
  if (!SHOW) return;
  const std::string m = "Coefficiente  di   Velocita'   CV  =" + fio::fmt_f(CV, 9, 3) + "\nCoefficiente Acc. Positiva    CA+ =" +
                        fio::fmt_f(CAP, 9, 3) + "\nCoefficiente Acc. Negativa   CA- =" + fio::fmt_f(CAM, 9, 3) +
                        "\n\n TUTTO OK ?" + std::string(1, '\0');
  MESSAGGIOYN(m, ANSWER);
}

void FRECCIA(float X, float Y, float SIZE, float ANGLE) {
  // Two barbs of length SIZE, 25 degrees either side of the line behind the tip.
  const float a = ANGLE * PI / 180.0f, w = 25.0f * PI / 180.0f;
  for (float s : {1.0f, -1.0f}) {
    // Each barb is drawn towards the tip. For SIZE 0.02 and ANGLE 0 they start 0.0181 behind it
    // and 0.0085 to either side.
    MOVABS(X - SIZE * std::cos(a + s * w), Y - SIZE * std::sin(a + s * w));
    DRWABS(X, Y);
  }
}
