#include "digitize/assiema.h"

#include <algorithm>
#include <memory>
#include <string>

#include "app/cursor.h"
#include "app/messages.h"
#include "app/scratch.h"
#include "app/valuedlg.h"
#include "digitize/mondo.h"
#include "digitize/posiziona.h"
#include "digitize/tablet.h"
#include "files/snapshot.h"
#include "files/vrlread.h"
#include "graphics/bitmaps.h"
#include "graphics/picking.h"
#include "graphics/primitives.h"
#include "graphics/scheme.h"
#include "graphics/symbols.h"
#include "graphics/zoom.h"
#include "laws/leginp.h"
#include "model/accessors.h"
#include "model/datab.h"
#include "model/picking.h"
#include "modify/undo.h"
#include "platform/format.h"

namespace {

constexpr std::string_view TAG = "File: Assiema / [S]: Assiema()";
constexpr int MAX_NODI_ASSIEMA = 290;
// Lower-left corners of the four level previews, in fractions of the drawing area.
constexpr float SWINX[4] = {0.0f, 0.5f, 0.0f, 0.5f};
constexpr float SWINY[4] = {0.5f, 0.5f, 0.0f, 0.0f};

std::string con_nul(std::string s) { return s + '\0'; }

// A linear driver of a slider on a guide keeps its sense there, not a node.
bool verso_su_guida(int k) {
  const Datiundo& U = DATIUNDO;
  if (U.ITIOLD(k) != 2) return false;
  const int n = U.NOD1OLD(k);
  if (n < 1 || n > MAXNODI) return false;
  const int p = U.IPUMECOLD(n);
  return p >= 1 && p <= MAXNODI && U.KODOLD(p) == KOD_GUIDA;
}

// The node of the current level within the pick box of the point, 0 when none; a
// level of one node has it found too.
int nodo_al_punto(float x, float y) {
  const Mondo w = MONDO_DIG();
  int n = 0, fuori = 1;
  GUSE(x, y, n, fuori, w);
  const int L = DATAB.LIVELLO;
  if (n == 0 && DATAB.NNODI(L) == 1) {
    const float t = (w.x2 - w.x1) / 100.0f;
    if (std::abs(x - DATAB.XM(1, L)) <= t && std::abs(y - DATAB.YM(1, L)) <= t) n = 1;
  }
  return n;
}

// A reference node picked on the current level; false on Escape.
bool riferimento(std::string_view prompt, float& x, float& y) {
  for (;;) {
    float px = 0.0f, py = 0.0f;
    char k = ' ';
    VCURSR(2, con_nul(std::string(prompt)), px, py, k);
    if (k == 27) return false;
    if (k == 'Z') {
      NUMNOD(true);
      continue;
    }
    const int n = nodo_al_punto(px, py);
    if (n == 0) continue;
    COORD(x, y, n);
    return true;
  }
}

// 2. The stored file read, asked again on a failure; false when given up.
bool leggi_file() {
  for (;;) {
    bool ok = false;
    ARCH_READ_SELTRO(ok, false);
    if (ok) return true;
    char r = 'N';
    ASKOK(0, 0, con_nul(" VUOI RIDARE IL NOME FILE ?"), r);
    if (r != 'Y') return false;
  }
}

// 3. The four levels of the stored file, each in its quarter of the screen.
void anteprima() {
  SWINDO(0.0f, 1.0f, 0.0f, 1.0f);
  NEWPAG();
  const int C = DATAB.LIVELLO;
  for (int n = 1; n <= MAXLIV; ++n) {
    if (DATAB.NNODI(n) <= 0) continue;
    DATAB.LIVELLO = n;
    SWINDO(SWINX[n - 1], 0.5f, SWINY[n - 1], 0.5f);
    INK(3);
    RIQUADRO();
    AUTOZOM(DATAB.NNODI(n));
    RIDIS2(false, 7);
    MENU_STRING = "LIVELLO " + fio::fmt_i(n, 2) + '\0';
    MOVABS(SWINX[n - 1] + 0.25f, SWINY[n - 1] + 0.006f);
    SYMBOL(0, n == C ? 1 : 3, MENU_STRING.view());
  }
  DATAB.LIVELLO = C;
}

// 4. The level chosen: one of 1 to 4 that the file holds.
int scegli_livello() {
  int v = DATAB.LIVELLO;
  for (;;) {
    SWINDO(0.0f, 1.0f, 0.0f, 1.0f);
    bool annullato = false;
    ASKINT(0, 0, con_nul(" CHE LIVELLO UTILIZZO "), std::string_view("\0", 1), v, 0, annullato);
    if (v >= 1 && v <= MAXLIV && DATAB.VERCO(v) > 0 && DATAB.NNODI(v) > 0) return v;
  }
}

// 6. Level n of the stored file into the save area.
void salva_livello(int n) {
  RESET_UNDO();
  Datiundo& U = DATIUNDO;
  for (int i = 1; i <= DATAB.NNODI(n) && i <= MAXNODI; ++i) {
    U.XUNDO(i) = DATAB.XM(i, n);
    U.YUNDO(i) = DATAB.YM(i, n);
    U.KODOLD(i) = DATAB.KOD(i, n);
    U.IPENOLD(i) = DATAB.IPEN(i, n);
    U.IPUMECOLD(i) = DATAB.PUMEC(i, n);
    U.IELEMOLD(i) = DATAB.ELEM(i, n);
    U.IPUUGOLD(i) = DATAB.PUUG(i, n);
  }
  salva_moti_undo(n);
  // The copy is the stored level now, not an undo of the modify command.
  U.LIVELLO_UNDO = 0;
}

// The base's background pictures, kept aside while the stored file's are loaded.
struct Sfondi {
  FArray<MyBmp, Dim<1, 4>> tenute;
  bool presi = false;
  void prendi() {
    PRENDI_BITMAP(tenute);
    presi = true;
  }
  void rimetti() {
    if (presi) RIMETTI_BITMAP(tenute);
    presi = false;
  }
};

// The base back: its tables from BASE, its pictures from SFONDI.
void rimetti_base(const CopiaMeccanismo& base, Sfondi& sfondi) {
  RIPRISTINA_COPIA(base);
  sfondi.rimetti();
}

// Steps 2 to 11; true when the merge was confirmed and appended. The base comes back
// before its reference pick and on every cancel.
bool unisci(int L, int B, int D, const CopiaMeccanismo& base) {
  static Sfondi sfondi;
  sfondi.prendi();
  auto annulla = [&] {
    rimetti_base(base, sfondi);
    if (B >= 1) {
      NUMNOD(false);
    } else {
      DATAB.NNODI(L) = 0;
      LEGINP.NINP(L) = 0;
    }
    return false;
  };
  // 2.-4.
  if (!leggi_file()) return annulla();
  anteprima();
  const int n = scegli_livello();
  DATAB.LIVELLO = n;
  AUTOZOM(DATAB.NNODI(n));
  NUMNOD(false);
  INK(6);
  ASSI();
  const int N2 = DATAB.NNODI(n);
  // 5.-6.
  salva_livello(n);
  if (!LIMITI_ASSIEMA(B, D, N2)) return annulla();
  // 7.
  float x0 = 0, y0 = 0;
  if (!riferimento(" MECCANISMO DA INSERIRE -> INDICA IL NODO DI RIFERIMENTO", x0, y0)) return annulla();
  // 8.
  NEWPAG();
  rimetti_base(base, sfondi);
  if (B >= 1) NUMNOD(false);
  INK(6);
  ASSI();
  DATAB.LIVELLO = L;
  // 9.
  float xb = 0, yb = 0;
  if (B == 0) {
    DATAB.NNODI(L) = 0;
    LEGINP.NINP(L) = 0;
  } else if (!riferimento(" MECCANISMO BASE -> INDICA IL NODO DI RIFERIMENTO", xb, yb)) {
    return annulla();
  }
  // 10.
  TRASFORMA_ASSIEMA(prima_piazza(N2, x0, y0, xb, yb));
  INK(3);
  DIM_SIMBOLO /= 1.5f;
  if (!PIAZZA_ASSIEMA(N2, x0, y0, xb, yb)) return annulla();
  // 11.
  APPENDI_ASSIEMA(B, D, N2);
  NUMNOD(true);
  return true;
}

}  // namespace

bool LIMITI_ASSIEMA(int B, int D, int N2) {
  const Datiundo& U = DATIUNDO;
  if (N2 + B > MAX_NODI_ASSIEMA) {
    ERRORE("ERRORE -> TROPPI NODI");
    return false;
  }
  if (U.NINPOLD + D > 40) {
    ERRORE(" ERRORE  -> TROPPI MOVENTI");
    return false;
  }
  // References the append would carry outside the inserted nodes.
  auto dentro = [N2](int v) { return v >= 0 && v <= N2; };
  bool ok = N2 >= 0 && U.NINPOLD >= 0;
  for (int i = 1; ok && i <= N2; ++i)
    ok = dentro(U.IPUMECOLD(i)) && dentro(U.IELEMOLD(i)) && dentro(U.IPUUGOLD(i));
  for (int k = 1; ok && k <= U.NINPOLD; ++k)
    ok = dentro(U.NOD1OLD(k)) && (verso_su_guida(k) ? std::abs(U.NOD2OLD(k)) <= 1 : dentro(U.NOD2OLD(k)));
  if (!ok) ERRORE("ERRORE -> IL LIVELLO SCELTO NOMINA NODI CHE NON HA");
  return ok;
}

void APPENDI_ASSIEMA(int B, int D, int N2) {
  const int L = DATAB.LIVELLO;
  const Datiundo& U = DATIUNDO;
  const int N1 = U.NINPOLD;
  // 1.
  DATAB.NNODI(L) = B + N2;
  LEGINP.NINP(L) = D + N1;
  // 2. Nodes at their placed positions, references past the base.
  auto sposta = [B](int v) { return v > 0 ? v + B : 0; };
  for (int i = 1; i <= N2; ++i) {
    const int j = B + i;
    DATAB.XM(j, L) = DATAB.XSOL(i);
    DATAB.YM(j, L) = DATAB.YSOL(i);
    DATAB.KOD(j, L) = U.KODOLD(i);
    DATAB.IPEN(j, L) = U.IPENOLD(i);
    DATAB.PUMEC(j, L) = sposta(U.IPUMECOLD(i));
    DATAB.ELEM(j, L) = sposta(U.IELEMOLD(i));
    DATAB.PUUG(j, L) = sposta(U.IPUUGOLD(i));
  }
  // 3. The finer step and the longer end time; an empty base takes the stored ones.
  if (B == 0) {
    LEGINP.PASSO(L) = U.PASSOOLD;
    LEGINP.TMAX(L) = U.TMAXOLD;
  } else {
    LEGINP.PASSO(L) = std::min(LEGINP.PASSO(L), U.PASSOOLD);
    LEGINP.TMAX(L) = std::max(LEGINP.TMAX(L), U.TMAXOLD);
  }
  if (LEGINP.PASSO(L) <= 1e-6f) LEGINP.PASSO(L) = 0.031415928f;
  // 4. Drivers with their laws; only values that name a node move.
  for (int k = 1; k <= N1; ++k) {
    const int m = D + k;
    LEGINP.NODINP1(m, L) = sposta(U.NOD1OLD(k));
    LEGINP.NODINP2(m, L) = verso_su_guida(k) ? U.NOD2OLD(k) : sposta(U.NOD2OLD(k));
    LEGINP.ITIPO(m, L) = U.ITIOLD(k);
    LEGINP.ISOTTP(m, L) = U.ISOTOLD(k);
    LEGINP.TINIZ(m, L) = U.TINOLD(k);
    LEGINP.TFINE(m, L) = U.TFIOLD(k);
    LEGINP.TSIN(m, L) = U.TSINOLD(k);
    LEGINP.TCICLO(m, L) = U.TCIOLD(k);
    LEGINP.FILEIN(m, L) = U.FILOLD(k);
    LEGINP.NCICLI(m, L) = U.NCIOLD(k);
    LEGINP.NTRAT(m, L) = U.NTROLD(k);
    for (int s = 1; s <= 30; ++s) {
      LEGINP.TEFG(s, m, L) = U.TEFGOLD(s, k);
      LEGINP.HF(s, m, L) = U.HFOLD(s, k);
      LEGINP.ISOTTPT(s, m, L) = int(U.TPOLD(s, k));
      for (int v = 1; v <= 10; ++v) LEGINP.DAL(v, s, m, L) = U.DALOLD(v, s, k);
    }
  }
}

void ASSIEMA() {
  const int L = DATAB.LIVELLO;
  // 1. The pending node out; the base kept whole in memory.
  DATAB.NNODI(L) = std::max(DATAB.NNODI(L) - 1, 0);
  const int B = DATAB.NNODI(L);
  const int D = LEGINP.NINP(L);
  static const std::unique_ptr<CopiaMeccanismo> base = std::make_unique<CopiaMeccanismo>();
  SALVA_COPIA(*base);
  unisci(L, B, D, *base);
  // 13. The world window in the work area's proportions, the pending node back.
  NEWPAG();
  float x1, y1, x2, y2;
  if (AREA_LAVORO(TAG, true, x1, y1, x2, y2)) {
    TABIN(x1, y1, x2, y2);
    FINESTRA_AREA_LAVORO(x1, y1, x2, y2);
  }
  NUMNOD(false);
  const int n = ++DATAB.NNODI(L);
  if (n >= 1 && n <= MAXNODI) DATAB.KOD(n, L) = 0;
}
