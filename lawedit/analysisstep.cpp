/*
 * Asks for a new analysis step, either directly or as a number of steps, and stores it only after
 * confirmation. Both questions repeat until the entry is acceptable or cancelled, then go through
 * DISPLAYDATAPASSO, whose answer decides whether PASSO changes.
 */
#include "lawedit/analysisstep.h"

#include <string>

#include "app/messages.h"
#include "app/valuedlg.h"
#include "lawedit/extrastep.h"
#include "laws/leginp.h"
#include "model/datab.h"
#include "platform/format.h"

namespace {
std::string testo(float x) { return fio::list_real(x); }
}  // namespace

void DISPLAYDATAPASSO(float T, float P, float N, char& ANSWER) {
  // The count is cut to a whole number: T = 1 with P = 0.3 shows 3.
  const std::string m = "  \nTempo totale d'analisi = " + testo(T) + " [sec]\nPasso d'analisi = " + testo(P) +
                        " [sec]\nNumero di Passi d'analisi = " + fio::list_int(static_cast<long long>(N)) +
                        "\n  CONFERMI ?" + std::string(1, '\0');
  MESSAGGIOYN(m, ANSWER);
  // The step-count warning follows a confirmation only: a declined summary stays
  // declined whatever the warning would have been answered.
  if (ANSWER == 'Y') DISPLAYEXTRASTEP(T, P, ANSWER);
}

void INPUTPASSOANALISI(int& RESULT) {
  const int L = DATAB.LIVELLO;
  RESULT = 0;
  const float T = LEGINP.TMAX(L);
  float p = 0;
  for (;;) {
    // Reloaded at each turn, so a refused entry is not offered again.
    p = LEGINP.PASSO(L);
    bool annullato = false;
    ASKREAL(0, 0, " Passo d'analisi  ", "sec", p, 0, 0, annullato);
    if (annullato) {
      RESULT = 1;
      return;
    }
    // Half the end time leaves at least two steps: T = 2 admits steps up to 1.
    if (p > T / 2) {
      ERRORE("Il passo deve essere minore della meta' \ndel tempo massimo -> [" + testo(T) + " s]" +
             std::string(1, '\0'));
      continue;
    }
    // Zero, negative and tiny steps are asked again without a message; this also keeps T / p from
    // dividing by zero.
    if (p < 1.0e-7f) continue;
    break;
  }
  char a = 'N';
  DISPLAYDATAPASSO(T, p, T / p, a);
  if (a == 'Y')
    LEGINP.PASSO(L) = p;
  else
    RESULT = 1;
}

void INPUTNUMPASSIANALISI(int& RESULT) {
  const int L = DATAB.LIVELLO;
  RESULT = 0;
  const float T = LEGINP.TMAX(L);
  // The floor avoids a division by zero when no step has been stored.
  const float p0 = LEGINP.PASSO(L) < 1.0e-7f ? 1.0e-7f : LEGINP.PASSO(L);
  const int n0 = static_cast<int>(T / p0);
  int n = n0;
  for (;;) {
    n = n0;
    bool annullato = false;
    ASKINT(0, 0, "Numero di Passi di Analisi (minino 2)", "", n, 0, annullato);
    if (annullato) {
      RESULT = 1;
      return;
    }
    if (n < 2) {
      ERRORE(std::string("Il numero di passi deve essere >= 2") + '\0');
      continue;
    }
    break;
  }
  // T = 2 with 400 steps gives 0.005; n is at least 2 here.
  const float p = T / float(n);
  char a = 'N';
  DISPLAYDATAPASSO(T, p, float(n), a);
  if (a == 'Y')
    LEGINP.PASSO(L) = p;
  else
    RESULT = 1;
}
