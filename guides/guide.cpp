#include "guides/guide.h"

// No guide records exist yet: every search finds nothing.

bool SET_GUIDA_ORIGINE(int) { return false; }

void TEST_POSIZIONE(float&, float&, int&, int&) {}

void TROVA(float, float, bool& A3, int, bool& A5, int) {
  A3 = false;
  A5 = false;
}

void TROVA2(float, float, float, float&, int) { ASCISSA_GUIDA = 0.0f; }

void TROVA_ASCISSA(float, float, int& OUT) { OUT = -1; }

void GEO_GUIDA(float, int, int& OUT) { OUT = -1; }
