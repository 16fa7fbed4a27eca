#include "lawedit/extrastep.h"

#include <climits>
#include <string>

#include "app/messages.h"
#include "platform/format.h"

void DISPLAYEXTRASTEP(float TMAX, float STEP, char& ANSWER) {
  const float n = STEP < 1.0e-7f ? TMAX / 1.0e-7f : TMAX / STEP;
  if (n < 3000.0f) return;
  // A count beyond the integers written (or not a number) is shown as the largest.
  const long long k = n < 9.0e18f ? static_cast<long long>(n) : LLONG_MAX;
  // The free-format write into the message text starts it with one more blank.
  const std::string t = "  \nATTENZIONE\nNumero Passi d'analisi = " + fio::list_int(k) +
                        "\n\nIl numero di passi e' molto elevato.\nVaRlo protrebbe impiegare un tempo\n"
                        "considerevole per eseguire l'analisi\n  VUOI PROCEDERE UGUALMENTE ?" +
                        std::string(1, '\0');
  MESSAGGIONY(t, ANSWER);
}
