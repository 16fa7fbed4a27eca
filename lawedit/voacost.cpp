/*
 * Asks for the data of a constant velocity law (KIND 3) or a constant acceleration law (KIND 4)
 * and derives its times. INPUTAZION_VOA_COST gathers stroke, motion, velocity or time and start
 * position in local variables, and stores them in DAL(1..4,4) after the last question, so a cancel
 * leaves the law's data alone. SETTEMPIVCOST or SETTRATTIACOST then reads them back and compares
 * the start with the present position from GETPOSATTAZIONAMENTO. For rotary drivers stroke and
 * positions are in degrees, velocity and acceleration in radians.
 */
#include "lawedit/voacost.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "app/menu.h"
#include "app/messages.h"
#include "app/scratch.h"
#include "app/textutil.h"
#include "app/valuedlg.h"
#include "lawedit/isrotante.h"
#include "lawedit/lawservices.h"
#include "lawedit/settrattiacost.h"
#include "laws/leginp.h"
#include "model/accessors.h"
#include "model/datab.h"
#include "model/geometry.h"
#include "platform/dialog.h"
#include "platform/format.h"

namespace {

constexpr int ID_TESTO = 1089, ID_ACC = 1087, ID_TEMPO = 1088;

std::string z(std::string s) { return s + '\0'; }

// The direction in degrees, 0..360, of the link that ends at node N.
float direzione(int N) {
  float a = DEG(GETANG_NODI(IFIRST(N), N, false));
  // A direction of -90 becomes 270.
  if (a < 0.0f) a += 360.0f;
  return a;
}

// One value question; false when cancelled.
bool chiedi(const std::string& prompt, std::string_view unita, float& v) {
  bool annullato = false;
  ASKREAL(0, 0, z(prompt), z(std::string(unita)), v, 0, 0, annullato);
  return !annullato;
}

std::string senza_coda(std::string s) {
  while (!s.empty() && (s.back() == ' ' || s.back() == '\0')) s.pop_back();
  return s;
}

// A number in free format: one blank before it, no blanks after.
std::string libero(float x) {
  std::string s(1, ' ');
  s += fio::list_real(x);
  return senza_coda(s);
}

}  // namespace

void GETPOSATTAZIONAMENTO(int I, float& POS) {
  POS = 0.0f;
  if (I < 1) return;
  int n1 = 0, n2 = 0;
  GETNODI_LEGGE(I, n1, n2);
  // Type 2 measures a length and type 1 one direction. Other types take the difference of two
  // directions, which can be negative: 30 - 350 = -320.
  const int tipo = LEGINP.ITIPO(I, DATAB.LIVELLO);
  if (tipo == 2)
    POS = GETDISTANCE(n1, n2, false);
  else if (tipo == 1)
    POS = direzione(n1);
  else
    POS = direzione(n2) - direzione(n1);
}

void SNAP_POSINIZ(int I, float C) {
  const int L = DATAB.LIVELLO;
  float p0 = LEGINP.DAL(4, 4, I, L);
  const float S = LEGINP.DAL(1, 4, I, L);
  // A start within 0.01 of the present position, or of the point a full stroke before it, is made
  // exact. With C 90, S 90 and a start of -0.004, the distance 90.004 would exceed the stroke;
  // snapped to 0 it is 90.
  if (std::fabs(p0 - C) <= 0.01f) p0 = C;
  if (std::fabs(p0 - (C - S)) <= 0.01f) p0 = C - S;
  LEGINP.DAL(4, 4, I, L) = p0;
}

void SETTEMPIVCOST(int I) {
  const int L = DATAB.LIVELLO;
  if (I < 1 || I > 40 || LEGINP.ISOTTP(I, L) != 3) return;
  const bool rot = ISROTANTE(I);
  float S = LEGINP.DAL(1, 4, I, L);
  const float V = LEGINP.DAL(3, 4, I, L);
  if (rot) S = RAD(S);
  float C = 0.0f;
  GETPOSATTAZIONAMENTO(I, C);
  SNAP_POSINIZ(I, C);
  // A law without velocity has no times to derive.
  if (V == 0.0f) return;
  // A full turn at 3.1416 rad/s takes 2 s, and the cycle 4 s when the law goes back and forth.
  const float T = std::fabs(S / V);
  LEGINP.TCICLO(I, L) = GETVA_E_VIENI(I) ? 2.0f * T : T;
  float d = std::fabs(C - LEGINP.DAL(4, 4, I, L));
  if (rot) d = RAD(d);
  LEGINP.TSIN(I, L) = std::fabs(d / V);
}

void DLGACOST(float ACC, float TEMPO, int& CHOICE, bool ROTARY, std::string_view TEXT, int& CANCEL) {
  // ACC and TEMPO are the two minimum values offered: choice 1 keeps the time and raises the
  // acceleration, choice 2 keeps the acceleration and lengthens the time.
  CHOICE = 1;
  CANCEL = 0;
  const std::string unita = ROTARY ? " [rad/s^2] " : " [mm/s^2]  ";
  platform::Dialog D;
  if (!D.init(128)) {
    std::puts("Error:dialog not found");
    CANCEL = 1;
    return;
  }
  D.set_text(ID_TESTO, " Valori di tempo e accelerazione impostati non congruenti: \n" +
                           senza_coda(std::string(TEXT.substr(0, TEXT.find('\0')))));
  D.set_text(ID_ACC, " Mantengo la durata imposta e porto l'acc. \n al valore minimo di " +
                         libero(ACC) + unita);
  D.set_text(ID_TEMPO, " Mantengo l'acc. imposta e porto il tempo al \n valore minimo di " +
                           libero(TEMPO) + " [s]");
  D.set_logical(ID_ACC, true);
  const int r = D.run();
  if (r == 1)
    CHOICE = D.get_logical(ID_TEMPO) ? 2 : 1;
  else
    CANCEL = 1;
  D.release();
}

void INPUTAZION_VOA_COST(int I, int KIND, int& CANCEL) {
  const int L = DATAB.LIVELLO;
  const int tipo = LEGINP.ITIPO(I, L);
  const bool rot = ISROTANTE(I);
  CANCEL = 1;
  for (;;) {  // the restart point after a cancelled warning dialog
    float A = 0.0f;
    float C = 0.0f;
    GETPOSATTAZIONAMENTO(I, C);
    std::string testa;
    if (tipo == 1)
      testa = "ANGOLO POSIZIONE ATTUALE MANOVELLA [gradi]=" + fio::fmt_g(C, 10, 3) + "\nCORSA TOT MANOVELLA [+ antior. | - oraria]";
    else if (tipo == 2)
      testa = "LUNGHEZZA ATTUALE AZIONAMENTO LINEARE (da nodo" + fio::fmt_i(LEGINP.NODINP2(I, L), 3) + " a nodo" +
              fio::fmt_i(LEGINP.NODINP1(I, L), 3) + " )" + " [mm] = " + fio::fmt_g(C, 10, 4) +
              "\nCORSA TOTALE AZIONAMENTO: ";
    else
      testa = "ANGOLO TRA LE ASTE NELLA POSIZIONE ATTUALE [gradi]= " + fio::fmt_g(C, 10, 3) +
              "\n CORSA TOT MANOVELLA [+ antior. | - oraria]\n";
    MENU_STRING = z(testa);

    // Stroke and kind of motion.
    float S = LEGINP.DAL(1, 4, I, L);
    // A rotary driver without a stroke is offered a full turn.
    if (rot && S == 0.0f) S = 360.0f;
    bool back = false;
    std::string unita = rot ? "gradi" : "mm";
    for (;;) {
      if (!chiedi(testa, unita, S)) return;
      char k = ' ';
      if (rot)
        COMANDO(z("Scegli Rotazione :\n[C] ->  rotazione continua (default)\n[V] ->  andata e ritorno"), k);
      else
        COMANDO(z("Scegli Moto lineare :\n[C] ->   continuo (default)\n[V] ->  andata e ritorno"), k);
      back = k == 'V';
      // A stroke of practically 0 is asked again, since the velocity and times below depend on it.
      if (std::fabs(S) >= 1.0e-4f) break;
      unita.clear();
    }

    if (KIND == 4) {
      A = LEGINP.DAL(2, 4, I, L);
      // Written as a negated test so that a NaN is asked again too.
      do {
        if (!chiedi(" ACCELERAZIONE   ", rot ? "rad/sec**2" : "mm/sec**2", A)) return;
      } while (!(A > 0.0f));
    }

    // Velocity, or the time of the stroke.
    float V = 0.0f;
    bool ricomincia = false;
    for (;;) {
      char k = ' ';
      COMANDO(z("Assegna la velocita' o il tempo :\n[V] ->  velocita' (default)\n[T] ->  tempo di percorrenza"), k);
      if (k != 'T') {
        V = LEGINP.DAL(3, 4, I, L);
        if (!chiedi("VELOCITA` ", rot ? "rad/sec" : "mm/sec", V)) return;
        if (std::fabs(V) < 1.0e-6f) continue;
        break;
      }
      const float Sr = rot ? RAD(S) : S;
      const float Vs = LEGINP.DAL(3, 4, I, L);
      float t = 1.0f;
      // The time proposed for KIND 4 is stroke / V + V / A, which is two ramps plus the run at V:
      // 100 / 50 + 50 / 100 = 2.5 s.
      if (std::fabs(Vs) > 1.0e-6f) t = KIND == 3 ? std::fabs(Sr) / Vs : std::fabs(Sr) / Vs + Vs / A;
      if (!chiedi("TEMPO", "sec", t)) return;
      if (std::fabs(t) < 1.0e-6f) continue;
      if (KIND == 3) {
        V = Sr / t;
        break;
      }
      const float aS = std::fabs(Sr);
      const std::string testo = " t = " + fio::fmt_e(t, 11, 4) + " [s]" + " - Acc. = " + fio::fmt_e(A, 11, 4) +
                                (rot ? " [rad/s^2]" : " [mm/s^2]");
      float radice = 0.0f;
      // Speeding up over half the stroke and braking over the rest takes the least time, so A * t
      // * t must reach four strokes. Stroke 100, A 100 and t 1 give 100 against 400: either A
      // rises to 400 or t to 2.
      if (A * t * t < 4.0f * aS) {
        int scelta = 1, annullato = 0;
        DLGACOST(4.0f * aS / (t * t), std::sqrt(4.0f * aS / A), scelta, rot, testo, annullato);
        if (annullato) {
          // A flag is needed because a continue here would repeat only the velocity question, not
          // the whole input.
          ricomincia = true;
          break;
        }
        if (scelta == 1)
          A = 4.0f * aS / (t * t);
        else
          t = std::sqrt(4.0f * aS / A);
      } else {
        // The fmax keeps rounding at the limit from giving the root of a negative number.
        radice = std::sqrt(std::fmax(0.0f, A * A * t * t - 4.0f * A * aS));
      }
      // The smaller root of V * V - A * t * V + A * stroke = 0. Stroke 100, A 100, t 2.5 give (250
      // - 150) / 2 = 50; the other root, 200, would need a ramp of 2 s, more than half the time.
      // When A or t was just adjusted the root term is 0 and V is the peak A * t / 2.
      V = (A * t - radice) / 2.0f;
      break;
    }
    if (ricomincia) continue;

    // The direction is kept in the stroke's sign alone: a negative velocity becomes positive and
    // makes the stroke negative.
    if (V < 0.0f) {
      V = std::fabs(V);
      S = -std::fabs(S);
    }

    // Start position of the cycle: asked for a back-and-forth law.
    float P0 = C;
    for (;;) {
      if (back) {
        // The start may lie up to one stroke before the present position: C 30 and S 90 allow -60
        // to 30. A start of -70 would end at 20, short of 30, and leads to the question below.
        const std::string campo = "RANGE DI VALORI AMMESSI [" + fio::fmt_g(std::fmin(C, C - S), 9, 3) + "/" +
                                  fio::fmt_g(std::fmax(C, C - S), 9, 3) + "]";
        std::string p;
        if (tipo == 2)
          p = "LUNGHEZZA ATTUALE AZIONAMENTO LINEARE [mm] " + fio::fmt_g(C, 10, 4) + "\nCORSA AZIONAMENTO LINEARE " +
              fio::fmt_g(S, 10, 4) + "\nMINIMA LUNGHEZZA AZIONAMENTO LINEARE\n" + campo;
        else
          p = "ANGOLO POSIZIONE ATTUALE MANOVELLA [gradi]= " + fio::fmt_g(C, 10, 4) + "\nCORSA AZIONAMENTO " +
              fio::fmt_g(S, 10, 4) + "\nNUOVO VALORE ANGOLO NELLA POSIZ. DI INIZIO CICLO \n" + campo;
        P0 = C;
        if (!chiedi(p, rot ? "gradi" : "mm", P0)) return;
      }
      const float lo = std::fmin(P0, P0 + S), hi = std::fmax(P0, P0 + S);
      if (C >= lo && C <= hi) break;
      char r = 'N';
      MESSAGGIOYN(z("ERRORE NEI DATI IMMESSI\nPOSIZIONE INIZ. / CORSA / POSIZIONE ATTUALE\nNON SONO CONGRUENTI\n"
                    "SETTO POSIZIONE INIZIALE = POSIZIONE ATTUALE ?"),
                  r);
      // Any other answer asks for the start position again.
      if (r == 'Y') {
        P0 = C;
        break;
      }
    }

    LEGINP.DAL(1, 4, I, L) = S;
    LEGINP.DAL(2, 4, I, L) = KIND == 4 ? A : 0.0f;
    LEGINP.DAL(3, 4, I, L) = V;
    LEGINP.DAL(4, 4, I, L) = P0;
    SETVA_E_VIENI(I, back);
    LEGINP.FILEIN(I, L) = std::string(" ") + '\0';
    // The stored values and the motion flag must be in place first, as both routines read them.
    // The law type must already equal KIND, or the routine called returns without deriving
    // anything.
    if (KIND == 3)
      SETTEMPIVCOST(I);
    else
      SETTRATTIACOST(I);
    // The step belongs to the whole level, so the law entered last sets it: a cycle of 2.5 s gives
    // 0.0125 s.
    LEGINP.PASSO(L) = LEGINP.TCICLO(I, L) / 200.0f;
    CANCEL = 0;
    return;
  }
}
