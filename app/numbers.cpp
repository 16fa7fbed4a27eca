// Numbers: the run's identity, round values for scales, angle conversion, and the
// diagnostic listing of an integer table.
#include <cmath>
#include <string>

#include "app/textutil.h"
#include "platform/os.h"
#include "platform/ui.h"

int GETPID() { return platform::os::process_id(); }

// Rounds the magnitude up to d, d + 0.5 or d + 1 times the power of ten of its leading
// digit d; the sign is kept. Single precision throughout, as the scales that use it.
void ARROTO(float& X) {
  float m = std::fabs(X);
  if (m < 1.0e-6f) {
    X = 0.0f;
    return;
  }
  float r;
  if (m >= 1.0f) {
    double d = std::trunc(double(m));
    int k = 0;
    while (d >= 10.0) {
      d = std::trunc(d / 10.0);
      ++k;
    }
    float p = 1.0f;
    for (int i = 0; i < k; ++i) p *= 10.0f;
    float fd = float(d);
    float g = m / p - fd;
    if (g > 0.5f)
      r = (fd + 1.0f) * p;
    else if (g > 0.0f)
      r = (fd + 0.5f) * p;
    else
      r = fd * p;
  } else {
    float p = 1.0f;
    float fd = 0.0f;
    float g = 0.0f;
    for (int k = 1; k <= 7; ++k) {  // m >= 1e-6, so a digit appears by k = 6
      p *= 10.0f;
      fd = std::trunc(m * p);
      if (fd >= 1.0f) {
        g = m * p - fd;
        break;
      }
    }
    if (g > 0.5f)
      r = (fd + 1.0f) / p;
    else if (g > 0.0f)
      r = (fd + 0.5f) / p;
    else
      r = fd / p;
  }
  X = X < 0.0f ? -r : r;
}

float DEG(float A) { return A * 57.295776f; }
float RAD(float A) { return A * 0.017453292f; }

// Lists TAB(1..N) on the text console, one "i ------>   value" line per element.
void WRITEARR(int16_t N, const int* TAB) {
  for (int i = 1; i <= N; ++i)
    platform::ui().console_line(std::to_string(i) + " ------>   " + std::to_string(TAB[i - 1]));
}
