#include "lawedit/extrastep.h"

#include <string>

#include "app/messages.h"

void DISPLAYEXTRASTEP(float TMAX, float STEP, char& ANSWER) {
  const float step = STEP < 1.0e-7f ? 1.0e-7f : STEP;
  const float n = TMAX / step;
  if (n < 3000.0f) return;
  std::string t = "ATTENZIONE\nNumero Passi d'analisi = ";
  t += std::to_string(long(n));
  t += "\nIl numero di passi e' molto elevato.\n  VUOI PROCEDERE UGUALMENTE ?";
  MESSAGGIOYN(t, ANSWER);
}
