#include "gears/entry.h"

#include <string>

#include "app/cursor.h"
#include "app/messages.h"
#include "digitize/getpn.h"
#include "digitize/mondo.h"
#include "gears/draw.h"
#include "gears/gears.h"
#include "model/accessors.h"
#include "model/datab.h"
#include "model/picking.h"
#include "platform/format.h"

namespace {

std::string z(std::string s) { return s + '\0'; }

bool carrello(int n) {
  if (n < 1 || n > 300) return false;
  const int k = DATAB.KOD(n, DATAB.LIVELLO);
  return k == 2 || k == 3 || k == 5 || k == 6;
}

int minore(int n) { return n >= 1 && n <= 300 ? MINORE(n) : n; }

}  // namespace

void FILTRA_PARAM(int TIPO, double& P1, double& P2, double& P3) {
  switch (TIPO) {
    case 2:
    case 4:
      P2 = -P2;
      break;
    case 3:
      if (DATIINGR.SCELTA_INGR == 1) {
        P2 = -1.0;
      } else if (DATIINGR.SCELTA_INGR == 2) {
        P1 = P1 * P2 / DUE_PI_INGR;
        P2 = -1.0;
      }
      break;
    case 5:
      P3 = P2;
      P2 = -(P1 + P2);
      break;
    default:
      break;
  }
}

void CREMAGLIERA(int NODO, int& RIF) {
  RIF = 0;
  const int m = NODO >= 1 && NODO <= 300 ? DATAB.PUMEC(NODO, DATAB.LIVELLO) : 0;
  for (;;) {
    bool icona = false;
    float x = 0, y = 0;
    GETPN(1, z(" INDICARE IL NODO DI RIFERIMENTO PER LA CREMAGLIERA "), icona, x, y);
    if (TASTO_GETPN == char(27)) return;
    if (icona) continue;
    int r = 0, manca = 1;
    GUSE(x, y, r, manca, MONDO_DIG());
    if (manca == 0 && m >= 1 && (minore(r) == minore(m) || (m + 1 <= 300 && minore(r) == minore(m + 1)))) {
      RIF = r;
      return;
    }
  }
}

void SELEZIONA_INGR(int TIPO, EstremiIngr& E, EstremiIngr& KP, FArray<char, Dim<1, 30>>& TE, int& N, int& ANNULLA) {
  N = 0;
  ANNULLA = 0;
  std::string prompt = TIPO == 3   ? "INDICA L'ASTA SOLIDALE ALLA RUOTA"
                       : TIPO == 5 ? "SELEZIONARE ASTA SOLIDALE AL SOLE"
                                   : "INDICA L'ASTA O IL CARRELLO SOLIDALE ALL'INGRANAGGIO";
  int aste = 0;
  auto aggiungi = [&](char lettera, int n1, int n2) {
    ++N;
    TE(N) = lettera;
    KP(N, 1) = n1;
    KP(N, 2) = n2;
    E(N, 1) = minore(n1);
    E(N, 2) = minore(n2);
  };
  auto scelto = [&](char lettera, int n) {
    for (int i = 1; i <= N; ++i)
      if (TE(i) == lettera && KP(i, 1) == n) return true;
    return false;
  };
  for (;;) {
    if ((aste >= 1 && (TIPO == 1 || TIPO == 2 || TIPO == 4)) || (TIPO == 6 && N >= 1)) {
      prompt = std::string("INDICA L'ASTA O IL CARRELLO SOLIDALE ") + " ALL'INGRANAGGIO ; ELEMENTI SELEZIONATI  " +
               fio::fmt_i(N, 3);
      if (TIPO == 6) prompt += "  (Tasto destro del mouse per finire)";
    }
    float x = 0, y = 0;
    if (TIPO == 6 && N >= 2) {
      int nodo = 0;
      char ch = 0;
      DAMMINODO(1, z(prompt), x, y, nodo, ch, 0);
      if (ch == char(129)) return;
      if (ch == char(27)) {
        ANNULLA = -1;
        return;
      }
    } else {
      bool icona = false;
      GETPN(1, z(prompt), icona, x, y);
      if (icona) {
        ANNULLA = 1;
        return;
      }
      if (TASTO_GETPN == char(27)) {
        ANNULLA = -1;
        return;
      }
    }
    const Mondo w = MONDO_DIG();
    int nodo = 0, manca = 1;
    GUSE(x, y, nodo, manca, w);
    if (manca == 0) {
      if (TIPO == 3 && aste == 0) {
        ERRORE("SELEZIONARE PRIMA L'ASTA SOLIDALE ALLA RUOTA");
      } else if (carrello(nodo) && (TIPO == 3 || TIPO == 6)) {
        if (scelto('C', nodo)) {
          ERRORE("ELEMENTO GIA' SELEZIONATO");
        } else {
          int rif = 0;
          CREMAGLIERA(nodo, rif);
          if (rif == 0) {
            ANNULLA = -1;
            return;
          }
          aggiungi('C', nodo, rif);
          if (TIPO == 3) return;
        }
      } else {
        ERRORE("SELEZIONARE UN ELEMENTO VALIDO");
      }
    } else {
      int e = 0;
      CEAP2(x, y, e, manca, w);
      if (manca != 0 || e < 2) {
        ERRORE("NESSUN ELEMENTO SELEZIONATO");
      } else if (DATAB.KOD(e, DATAB.LIVELLO) == 8 || DATAB.KOD(e, DATAB.LIVELLO) == 9) {
        // Direction lines carry no wheel.
      } else if (TIPO == 3 && aste >= 1) {
        ERRORE("SELEZIONARE ALMENO UN PATTINO O CARRELLO");
      } else if (TIPO != 3 && scelto('R', e)) {
        ERRORE("ELEMENTO GIA' SELEZIONATO");
      } else {
        aggiungi('R', e, e - 1);
        ++aste;
        if ((TIPO == 1 || TIPO == 2 || TIPO == 4) && N == 2) return;
        if (TIPO == 5) {
          if (N == 3) return;
          prompt = N == 1 ? "INDICA IL PORTATRENO" : "INDICA IL SATELLITE";
        }
        if (TIPO == 3) prompt = "INDICA IL PATTINO/CARRELLO SOLIDALE ALLA CREMAGLIERA (tasto destro per FINIRE)";
      }
    }
    // A general gear holds at most 30 elements.
    if (TIPO == 6 && N >= MAX_RDP) {
      ERRORE("NUMERO MASSIMO DI ELEMENTI RAGGIUNTO");
      return;
    }
  }
}

void INGRANAGGI() {
  const int L = DATAB.LIVELLO;
  auto& D = DATIINGR;
  if (NINGR(L) >= MAX_INGR) {
    ERRORE("NUMERO MASSIMO DI INGRANAGGI RAGGIUNTO");
    return;
  }
  int tipo = 0, nelem = 0, annulla = 0;
  DLG_INGR(tipo, nelem, annulla);
  if (annulla != 0) return;
  int n = 0;
  for (;;) {
    SELEZIONA_INGR(tipo, D.ESTREMI_INGR, D.KPUNTEX, D.TIPOELEM, n, annulla);
    if (annulla != 0) return;
    VISUALIZZA_INGR(false, tipo, annulla, D.ESTREMI_INGR, n);
    if (annulla == 0) break;
  }
  FArray<double, Dim<1, 30>> k{}, val{};
  if (tipo == 6) {
    VISUALIZZA_INGR(true, 6, annulla, D.ESTREMI_INGR, n);
    if (annulla != 0) return;
    for (int i = 1; i <= n; ++i) k(i) = val(i) = D.PARAM(i);
  } else {
    double p1 = 0, p2 = 0;
    ASK_PARAM_INGR(tipo, p1, p2, false, D.ESTREMI_INGR, annulla);
    if (annulla != 0) {
      D.SCELTA_INGR = 0;
      return;
    }
    double k1 = p1, k2 = p2, k3 = 0;
    FILTRA_PARAM(tipo, k1, k2, k3);
    k(1) = k1;
    k(2) = k2;
    k(3) = k3;
    val(1) = p1;
    val(2) = p2;
  }
  for (int i = 1; i <= n && i <= MAX_RDP; ++i)
    IN_INGRANAGGI(D.KPUNTEX(i, 1), D.KPUNTEX(i, 2), k(i), val(i), i, D.TIPOELEM, tipo);
  D.SCELTA_INGR = 0;
  DISEGNA_INGR();
}
