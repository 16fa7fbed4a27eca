#include "lawedit/extrastep.h"

#include <string>

#include "app/messages.h"
#include "platform/format.h"

void DISPLAYEXTRASTEP(float TMAX, float STEP, char& ANSWER) {
  const float n = STEP < 1.0e-7f ? TMAX / 1.0e-7f : TMAX / STEP;
  if (n < 3000.0f) return;
  // The free-format write into the message text starts it with one more blank.
  const std::string t = "  \nATTENZIONE\nNumero Passi d'analisi = " + fio::list_int(static_cast<long long>(n)) +
                        "\n\nIl numero di passi e' molto elevato.\nVaRlo protrebbe impiegare un tempo\n"
                        "considerevole per eseguire l'analisi\n  VUOI PROCEDERE UGUALMENTE ?" +
                        std::string(1, '\0');
  MESSAGGIONY(t, ANSWER);
}
