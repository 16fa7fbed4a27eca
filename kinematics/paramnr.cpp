/*
 * Runs the dialog that edits the analysis step, the iteration limit and the residual tolerance.
 * PARAMETRI_NR loads the current values into the working record W, connects the controls to their
 * handlers and runs the dialog; the handlers change only W and the dialog's controls. Step and
 * step count are two views of one setting, so typing either recomputes the other from the analysis
 * time. The caller's variables and the stored step are written only after the dialog ends with OK.
 */
#include "kinematics/paramnr.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/messages.h"
#include "lawedit/extrastep.h"
#include "laws/leginp.h"
#include "model/datab.h"
#include "platform/format.h"

namespace {

constexpr int ID_PASSO = 1000, ID_NPASSI = 1001, ID_RESET = 1002, ID_BTN_MAXIT = 1003, ID_MAXIT = 1004,
              ID_BTN_TOLL = 1005, ID_TOLL = 1006, ID_STATO = 1010, ID_TMAX = 1011;
// Lower than PASSO_MIN, so a step such as 1e-8 is read as a number and then refused with its own
// message, not reported as a malformed entry.
constexpr float PASSO_MIN_LETTO = 1.0e-10f;  // smallest step the entry accepts
constexpr float PASSO_MIN = 1.0e-7f;         // smallest step the analysis takes
constexpr int NPASSI_MAX = 100000;

// Working values while the dialog is open, and their values at the opening.
struct Lavoro {
  float tmax = 0, passo = 0, toll = 0;
  int npassi = 0, maxit = 0;
  // The values ending in 0 are those at the opening; restore buttons and refused entries go back
  // to them.
  float passo0 = 0, toll0 = 0;
  int npassi0 = 0, maxit0 = 0;
};
Lavoro W;

// Strips blanks at both ends and NULs at the end; a text of blanks alone gives an empty string,
// which both readers refuse.
std::string trimmed(std::string s) {
  while (!s.empty() && (s.back() == ' ' || s.back() == '\0')) s.pop_back();
  std::size_t b = s.find_first_not_of(' ');
  return b == std::string::npos ? std::string() : s.substr(b);
}

// A free-form read of one real from an entry: the whole text must be one number
// (a Fortran "D" exponent is taken as "E").
bool read_real(const std::string& text, float& x) {
  std::string t = trimmed(text);
  if (t.empty()) return false;
  for (char& c : t)
    if (c == 'd' || c == 'D') c = 'E';
  // strtod sets errno on a range error but does not clear it on success, so an old ERANGE would
  // reject a good number.
  errno = 0;
  char* end = nullptr;
  double v = std::strtod(t.c_str(), &end);
  // The end pointer must have moved and must stand at the end of the text: "12abc" stops at the a
  // and is refused. The finite test also refuses "inf" and "nan", which strtod accepts.
  if (end == t.c_str() || *end != '\0' || errno == ERANGE || !std::isfinite(v)) return false;
  x = float(v);
  return true;
}

bool read_int(const std::string& text, int& n) {
  std::string t = trimmed(text);
  if (t.empty()) return false;
  errno = 0;
  char* end = nullptr;
  long v = std::strtol(t.c_str(), &end, 10);
  // The explicit bounds matter where long is wider than int; without them the conversion below
  // could change the value.
  if (end == t.c_str() || *end != '\0' || errno == ERANGE || v > 2147483647L || v < -2147483647L) return false;
  n = int(v);
  return true;
}

// The fraction is dropped: 1 s at a step of 0.3 s gives 3 steps.
int whole_steps(float tmax, float passo) { return int(tmax / passo); }

// Control 1, the OK button, follows the listed controls. Callers leave the entry being typed out
// of the list, so that it stays open for correction.
void enable(platform::Dialog& D, std::initializer_list<int> ids, bool on) {
  for (int id : ids) D.set_enabled(id, on);
  D.set_enabled(1, on);
}

void help_too_many(bool step_typed) {
  std::string t = " \nATTENZIONE\nNumero Passi d'Analisi massimo accettabile = " + fio::list_int(NPASSI_MAX) + "\n\n";
  if (step_typed) t += "Passo d'analisi impostato troppo piccolo.\n";
  t += "Verra' ripristinato il valore iniziale.\n";
  MESSAG_HELP(" ", t);
}

// A step below the analysis' smallest is restored with a word to the user, rather
// than silently after the step-count question seemed to accept it.
void help_too_small() {
  MESSAG_HELP(" ", " \nATTENZIONE\nPasso d'analisi minimo accettabile = " + fio::list_real(PASSO_MIN) +
                       "\n\nPasso d'analisi impostato troppo piccolo.\nVerra' ripristinato il valore iniziale.\n");
}

// Takes the step as typed and derives the count. An unreadable entry leaves W as it was and locks
// the other parameters and OK; a readable one that is refused puts the opening step back.
void typed_step(platform::Dialog& D) {
  float passo = 0;
  if (!read_real(D.text(ID_PASSO), passo) || passo < PASSO_MIN_LETTO) {
    enable(D, {ID_MAXIT, ID_TOLL, ID_BTN_MAXIT, ID_BTN_TOLL}, false);
    D.set_text(ID_STATO, "INSERIRE UN NUMERO >" + fio::list_real(PASSO_MIN_LETTO));
    return;
  }
  enable(D, {ID_MAXIT, ID_TOLL, ID_BTN_TOLL, ID_BTN_MAXIT}, true);
  D.set_text(ID_STATO, "");
  W.passo = passo;
  const float n = W.tmax / passo;
  bool rimetti = false;
  // The count limit is tested first: 10 s at 0.00005 s is about 200000 steps and gets the count
  // message. A time of 0.0005 s at 1e-8 s is only about 50000 steps and falls to the smallest-step
  // test. Above 3000 steps the user is asked, and N restores the opening step.
  if (n > NPASSI_MAX) {
    help_too_many(true);
    rimetti = true;
  } else if (passo < PASSO_MIN) {
    help_too_small();
    rimetti = true;
  } else if (n > 3000) {
    char risposta = 'Y';
    DISPLAYEXTRASTEP(W.tmax, passo, risposta);
    rimetti = risposta == 'N';
  }
  if (rimetti) {
    W.passo = W.passo0;
    D.set_text(ID_PASSO, fio::list_real(W.passo));
  }
  // Computed after a possible restore, so the count shown belongs to the step that is kept.
  W.npassi = whole_steps(W.tmax, W.passo);
  D.set_text(ID_NPASSI, fio::list_int(W.npassi));
}

// The reverse of typed_step: the count is taken as typed and the step is the time divided by it,
// so 4 steps over 2 s give 0.5 s.
void typed_count(platform::Dialog& D) {
  int npassi = 0;
  if (!read_int(D.text(ID_NPASSI), npassi) || npassi < 1) {
    enable(D, {ID_MAXIT, ID_TOLL, ID_BTN_TOLL, ID_BTN_MAXIT}, false);
    D.set_text(ID_STATO, "INSERIRE UN NUMERO INTERO > 0");
    return;
  }
  enable(D, {ID_MAXIT, ID_TOLL, ID_BTN_TOLL, ID_BTN_MAXIT}, true);
  D.set_text(ID_STATO, "");
  W.npassi = npassi;
  W.passo = W.tmax / float(npassi);
  if (npassi > NPASSI_MAX) {
    help_too_many(false);
    W.npassi = W.npassi0;
    W.passo = W.tmax / float(W.npassi);
    D.set_text(ID_NPASSI, fio::list_int(W.npassi));
  } else if (W.passo < PASSO_MIN) {
    help_too_small();
    // Here the step is restored and the count derived from it, whereas the branch above restores
    // the count and derives the step.
    W.passo = W.passo0;
    W.npassi = whole_steps(W.tmax, W.passo);
    D.set_text(ID_NPASSI, fio::list_int(W.npassi));
  } else if (npassi > 3000) {
    char risposta = 'Y';
    DISPLAYEXTRASTEP(W.tmax, W.passo, risposta);
    if (risposta == 'N') {
      W.passo = W.passo0;
      W.npassi = whole_steps(W.tmax, W.passo);
      D.set_text(ID_NPASSI, fio::list_int(W.npassi));
    }
  }
  // Reached by accepted and restored counts alike, so the step field agrees with W.passo.
  D.set_text(ID_PASSO, fio::list_real(W.passo));
}

// Does not touch OK; the restore buttons enable control 1 themselves.
void status_ok(platform::Dialog& D, std::initializer_list<int> ids) {
  for (int id : ids) D.set_enabled(id, true);
  D.set_text(ID_STATO, "");
}

// OK: a step larger than half the analysis time is refused with the message and put
// back to its opening value, and the dialog stays open, so a refused step is never
// reported as accepted. Otherwise the dialog ends with OK.
void pressed_ok(platform::Dialog& D) {
  // Exactly half is accepted: with a time of 2 s, a step of 1 s passes and 1.2 s is refused.
  if (W.passo > 0.5f * W.tmax) {
    ERRORE("Il passo deve essere minore della meta' \ndel tempo massimo -> [" + trimmed(D.text(ID_TMAX)) + " s]");
    W.passo = W.passo0;
    W.npassi = W.npassi0;
    D.set_text(ID_PASSO, fio::list_real(W.passo));
    D.set_text(ID_NPASSI, fio::list_int(W.npassi));
    return;
  }
  D.end(1);
}

}  // namespace

// One handler serves both edits and buttons, told apart by ID. An invalid limit or tolerance
// leaves the last valid value in W, and OK stays disabled until the entry is corrected or
// restored.
void INSERT_VALUE_NR(platform::Dialog& D, int ID) {
  switch (ID) {
    case ID_PASSO:
      typed_step(D);
      break;
    case ID_NPASSI:
      typed_count(D);
      break;
    case ID_MAXIT: {
      int n = 0;
      bool ok = read_int(D.text(ID_MAXIT), n) && n >= 1;
      enable(D, {ID_PASSO, ID_NPASSI, ID_TOLL, ID_BTN_TOLL, ID_RESET}, ok);
      D.set_text(ID_STATO, ok ? "" : "INSERIRE UN NUMERO INTERO > 0");
      if (ok) W.maxit = n;
      break;
    }
    case ID_TOLL: {
      float x = 0;
      bool ok = read_real(D.text(ID_TOLL), x) && x > 0;
      enable(D, {ID_PASSO, ID_NPASSI, ID_MAXIT, ID_BTN_MAXIT, ID_RESET}, ok);
      D.set_text(ID_STATO, ok ? "" : "       INSERIRE UN NUMERO > 0");
      if (ok) W.toll = x;
      break;
    }
    case ID_RESET:
      status_ok(D, {ID_MAXIT, ID_TOLL, ID_BTN_TOLL, ID_BTN_MAXIT});
      // Step and count go back together, since each is derived from the other.
      W.passo = W.passo0;
      W.npassi = W.npassi0;
      D.set_text(ID_PASSO, fio::list_real(W.passo));
      D.set_text(ID_NPASSI, fio::list_int(W.npassi));
      D.set_enabled(1, true);
      break;
    case ID_BTN_MAXIT:
      status_ok(D, {ID_PASSO, ID_NPASSI, ID_TOLL, ID_BTN_TOLL, ID_RESET});
      W.maxit = W.maxit0;
      D.set_text(ID_MAXIT, fio::list_int(W.maxit));
      D.set_enabled(1, true);
      break;
    case ID_BTN_TOLL:
      status_ok(D, {ID_NPASSI, ID_PASSO, ID_MAXIT, ID_RESET, ID_BTN_MAXIT});
      W.toll = W.toll0;
      D.set_text(ID_TOLL, fio::list_real(W.toll));
      D.set_enabled(1, true);
      break;
    default:
      break;
  }
}

void PARAMETRI_NR(int& MAXIT, float& TOLL, int& ANSWER) {
  // Set before anything can fail, so a missing template or a cancelled dialog reports that nothing
  // was written.
  ANSWER = 1;
  const int L = DATAB.LIVELLO;
  // W outlives the call, so values from an earlier opening are cleared first.
  W = Lavoro{};
  W.tmax = LEGINP.TMAX(L);
  W.passo = W.passo0 = LEGINP.PASSO(L);
  // A stored step of zero or less shows a count of 0 instead of entering the division.
  W.npassi = W.npassi0 = W.passo > 0 ? whole_steps(W.tmax, W.passo) : 0;
  W.maxit = W.maxit0 = MAXIT;
  W.toll = W.toll0 = TOLL;

  platform::Dialog D;
  if (!D.init(184)) {
    std::puts("Error:dialog not found");
    return;
  }
  D.set_text(ID_PASSO, fio::list_real(W.passo));
  D.set_text(ID_NPASSI, fio::list_int(W.npassi));
  D.set_text(ID_MAXIT, fio::list_int(W.maxit));
  D.set_text(ID_TOLL, fio::list_real(W.toll));
  D.set_text(ID_TMAX, fio::list_real(W.tmax));
  D.set_text(ID_STATO, "");
  D.on_change(ID_PASSO, INSERT_VALUE_NR);
  D.on_change(ID_NPASSI, INSERT_VALUE_NR);
  D.on_change(ID_MAXIT, INSERT_VALUE_NR);
  D.on_change(ID_TOLL, INSERT_VALUE_NR);
  D.on_click(ID_RESET, INSERT_VALUE_NR);
  D.on_click(ID_BTN_MAXIT, INSERT_VALUE_NR);
  D.on_click(ID_BTN_TOLL, INSERT_VALUE_NR);
  D.on_click(1, [](platform::Dialog& d, int) { pressed_ok(d); });

  if (D.run() != 1) return;
  // Only the step is stored; the count served the dialog alone.
  LEGINP.PASSO(L) = W.passo;
  MAXIT = W.maxit;
  TOLL = W.toll;
  ANSWER = 0;
}
