#include "digitize/addinp.h"

#include <string>

#include "app/cursor.h"
#include "app/messages.h"
#include "digitize/digstate.h"
#include "digitize/getpn.h"
#include "digitize/mondo.h"
#include "erase/remove.h"
#include "gears/draw.h"
#include "graphics/scheme.h"
#include "guides/guide.h"
#include "guides/pick.h"
#include "laws/defleg.h"
#include "laws/leginp.h"
#include "model/accessors.h"
#include "model/datab.h"
#include "model/picking.h"

namespace {

constexpr std::string_view NON_GUIDA = " ERRORE IL PUNTO NON APPARTIENE ALLA GUIDA ";
constexpr std::string_view GIA = " MOVENTE GIA' ASSEGNATO ";

int L = 1;

void rifiuto(std::string_view testo, int& MODE) {
  ERRORE(testo);
  TIPO_MOV_DIG = 0;
  MODE = -1;
}

int ninp() { return std::min(std::max(LEGINP.NINP(L), 0), 40); }
bool rotativo(int j) { return LEGINP.ITIPO(j, L) != 2; }

// The second pick, starting at (X, Y). False when it gave no point: an icon of the
// strip (REFUSAL shown) or "W" at the modify command's cursor (nothing shown); MODE
// is then -1.
bool seconda(std::string_view PROMPT, std::string_view REFUSAL, bool MODIFY, float& X, float& Y,
             int& MODE) {
  if (MODIFY) {
    char ch = 0;
    VCURSR(1, std::string(PROMPT) + '\0', X, Y, ch);
    if (ch == 'W') {
      TIPO_MOV_DIG = 0;
      MODE = -1;
      return false;
    }
    return true;
  }
  bool icona = false;
  GETPN(1, std::string(PROMPT) + '\0', icona, X, Y);
  if (icona) {
    rifiuto(REFUSAL, MODE);
    return false;
  }
  return true;
}

// 5. The new driver with the default law, drawn.
void aggiungi(int N1, int N2) {
  const int j = ++LEGINP.NINP(L);
  LEGINP.NODINP2(j, L) = N2;
  LEGINP.ITIPO(j, L) = TIPO_MOV_DIG;
  LEGINP.NODINP1(j, L) = N1;
  DEFLEG(j);
  DISE3(j);
  DISEGNA_INGR();
  TIPO_MOV_DIG = 0;
}

// 6. The first driver whose first node is N1 leaves the table; the later ones move
// down with their laws.
void togli(int N1, int& MODE) {
  for (int j = 1; j <= ninp(); ++j) {
    if (LEGINP.NODINP1(j, L) != N1) continue;
    LEGINP.ITIPO(j, L) = 0;
    LEGINP.NODINP1(j, L) = 0;
    LEGINP.NODINP2(j, L) = 0;
    COMPATTA_MOVENTI(L);
    return;
  }
  TIPO_MOV_DIG = 0;
  MODE = -1;
}

// 4. A linear driver of slider N1 on a guide, its positive sense picked along it.
void su_guida(int N1) {
  float x = DATAB.XM(N1, L), y = DATAB.YM(N1, L);
  GUIDA_CORR = nullptr;
  TRATTO_CORR = nullptr;
  int trovato = 0, modo = 1, ext = 0;
  TROVA(x, y, trovato, modo, ext, true);
  const float s0 = S_GUIDA;
  char ch = 0;
  VCURSR(1, std::string("Indica il verso positivo") + '\0', x, y, ch);
  if (ch == 27) return;
  trovato = 0;
  modo = 1;
  ext = 0;
  TROVA(x, y, trovato, modo, ext, true);
  if (trovato == 0) return;
  aggiungi(N1, s0 <= S_GUIDA ? 1 : -1);
}

}  // namespace

void ADDINP(float X, float Y, int& MODE, bool MODIFY) {
  L = DATAB.LIVELLO;
  if (L < 1 || L > 4) return;
  const Mondo w = MONDO_DIG();
  // 1. The table is full.
  if (MODE == 0 && LEGINP.NINP(L) >= 40) {
    rifiuto(" TROPPI MOVENTI ??? ", MODE);
    return;
  }
  bool asta = TIPO_MOV_DIG == 1 || TIPO_MOV_DIG == 3;
  int n1 = 0, manca = 1;
  if (!asta) {
    // 3. Linear: the node under the point; a removal that finds none looks for a link.
    GUSE(X, Y, n1, manca, w);
    if (n1 == 0) {
      if (MODE == 0) {
        rifiuto("CARRELLO/PATTINO NON RICONOSCIUTO ", MODE);
        return;
      }
      asta = true;
    }
  }
  if (asta) {
    // 2. Rotary: the link under the point.
    n1 = 0;
    manca = 1;
    CEAP1(X, Y, n1, manca, w);
    if (n1 == 0) {
      rifiuto("  ASTA NON RICONOSCIUTA ", MODE);
      return;
    }
    const int k = DATAB.KOD(n1, L);
    if (k == KOD_DIREZIONE_TERRA || k == KOD_DIREZIONE_ASTA) {
      rifiuto("ASTA NON AMMESSA ", MODE);
      return;
    }
    if (MODE == 1) return togli(n1, MODE);
    if (TIPO_MOV_DIG == 1) {
      for (int j = 1; j <= ninp(); ++j)
        if (rotativo(j) && LEGINP.NODINP1(j, L) == n1) return rifiuto(GIA, MODE);
      return aggiungi(n1, 0);
    }
    // The second link of a relative driver.
    float x = X, y = Y;
    if (!seconda("indica la SECONDA asta a cui e' applicato il movente **", NON_GUIDA, MODIFY, x, y, MODE))
      return;
    int n2 = 0;
    manca = 1;
    CEAP1(x, y, n2, manca, w);
    if (n2 == 0) return rifiuto("  ASTA NON RICONOSCIUTA ", MODE);
    // The driving link is one that does not drive another rotary driver yet.
    for (int j = 1; j <= ninp(); ++j) {
      if (!rotativo(j)) continue;
      const int a = LEGINP.NODINP1(j, L), b = LEGINP.NODINP2(j, L);
      if (LEGINP.ITIPO(j, L) == 3 && ((a == n1 && b == n2) || (a == n2 && b == n1))) return rifiuto(GIA, MODE);
      if (a == n1) {
        for (int k = 1; k <= ninp(); ++k)
          if (rotativo(k) && LEGINP.NODINP1(k, L) == n2) return rifiuto(GIA, MODE);
        std::swap(n1, n2);
      }
    }
    return aggiungi(n1, n2);
  }
  const int k = DATAB.KOD(n1, L);
  if (k != 2 && k != 3 && k != 5 && k != 6) return rifiuto("CARRELLO/PATTINO NON RICONOSCIUTO ", MODE);
  if (MODE == 1) return togli(n1, MODE);
  const int p = DATAB.PUMEC(n1, L);
  int n2 = 0;
  if (p >= 1 && p <= DATAB.NNODI(L) && p <= MAXNODI) {
    if (DATAB.KOD(p, L) == KOD_GUIDA) return su_guida(n1);
    // The reference end of the sliding segment.
    float x = DATAB.XM(p, L), y = DATAB.YM(p, L);
    if (!seconda("INDICA IL PUNTO DI RIFERIMENTO PER IL CARRELLO ", NON_GUIDA, MODIFY, x, y, MODE)) return;
    int r = 0;
    manca = 1;
    GUSE(x, y, r, manca, w);
    if (r == 0) return rifiuto(NON_GUIDA, MODE);
    if (MINORE(r) == MINORE(p))
      n2 = p;
    else if (p + 1 <= MAXNODI && MINORE(r) == MINORE(p + 1))
      n2 = p + 1;
    else
      return rifiuto(NON_GUIDA, MODE);
  }
  for (int j = 1; j <= ninp(); ++j)
    if (LEGINP.ITIPO(j, L) == 2 && LEGINP.NODINP1(j, L) == n1) return rifiuto(GIA, MODE);
  aggiungi(n1, n2);
}
