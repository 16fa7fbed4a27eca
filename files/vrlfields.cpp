/*
 * Decides whether the mechanism held in the global tables can be written to its text file and read
 * back, and supplies the text and number forms that go with it. The checks walk the tables in a
 * fixed order and feed one Esito, whose first failing code is the result that the message
 * functions turn into text. Masses, forces and tables are looked at only on request and once the
 * main body has passed. Counts are tested before they bound a loop, so the order of the tests
 * protects the indexing as well as the reported number.
 */
#include "files/vrlfields.h"

#include <cmath>
#include <cstdlib>

#include "forces/barycentre.h"
#include "forces/datiforze.h"
#include "forces/masse.h"
#include "app/state.h"
#include "app/textutil.h"
#include "files/mechname.h"
#include "graphics/primitives.h"
#include "laws/leginp.h"
#include "model/datab.h"
#include "platform/format.h"
#include "platform/units.h"

namespace {

bool finite(float x) { return std::isfinite(x); }

// The code of the first failing check, kept.
struct Esito {
  int code = 0;
  // Records a failure but does not stop the caller, so a walk must test code itself before it uses
  // a count or index that may have failed.
  void operator()(bool ok, int c) {
    if (code == 0 && !ok) code = c;
  }
};

// A control character, written as a blank: the bytes below 32 and DEL. The bytes from
// 128 are printable in the users' code page (Windows-1252) and stay.
bool controllo(char c) { return static_cast<unsigned char>(c) < 32 || c == '\x7f'; }

// A text the reader would take for a caption line, as it is written (up to its first
// NUL, control characters as blanks).
bool caption(std::string_view s) {
  for (char c : s) {
    if (c == '\0') return false;
    // The first character that is not written as a blank decides: a tab followed by "@A" counts as
    // a caption, because the tab goes out as a blank.
    if (c != ' ' && !controllo(c)) return c == '@';
  }
  return false;
}

// The transfer file maps these codes by range to its own sections (6100 gives 104, 7000 to 12000
// give 105), so a new or renumbered code must stay in the right range.
void corpo(Esito& e) {
  e(!caption(NOME_MECCANISMO.view()), 2200);
  e(!caption(TITOLO_LAVORO.view()), 3000);
  for (int h = 1; h <= 4; ++h) {
    e(DATAB.NNODI(h) >= 0 && DATAB.NNODI(h) <= MAXNODI, 4000);
    e(VRL_INTERO_IN_CAMPO(DATAB.VERCO(h), 2), 5000);
  }
  e(DATAB.LIVELLO >= 1 && DATAB.LIVELLO <= 4, 5000);
  // The code test keeps a node count that failed above, on whichever level, from bounding the loop
  // below.
  for (int h = 1; e.code == 0 && h <= 4; ++h) {
    if (DATAB.VERCO(h) == 0) continue;
    for (int i = 1; i <= DATAB.NNODI(h); ++i) {
      e(finite(DATAB.XM(i, h)) && finite(DATAB.YM(i, h)), 6000);
      for (int v : {DATAB.KOD(i, h), DATAB.PUMEC(i, h), DATAB.PUUG(i, h), DATAB.ELEM(i, h), DATAB.IPEN(i, h)})
        e(VRL_INTERO_IN_CAMPO(v, 3), 6000);
    }
    e(LEGINP.NINP(h) >= 0 && LEGINP.NINP(h) <= 40, 6100);
    e(finite(LEGINP.PASSO(h)) && finite(LEGINP.TMAX(h)), 6100);
    // NINP may be out of range here, and it bounds the driver loop.
    if (e.code != 0) return;
    for (int j = 1; j <= LEGINP.NINP(h); ++j) {
      e(VRL_INTERO_IN_CAMPO(LEGINP.ITIPO(j, h), 3) && VRL_INTERO_IN_CAMPO(LEGINP.ISOTTP(j, h), 3), 7000);
      e(VRL_INTERO_IN_CAMPO(LEGINP.NVETDIP(j, h), 3) && VRL_INTERO_IN_CAMPO(LEGINP.NODINP1(j, h), 3) &&
            VRL_INTERO_IN_CAMPO(LEGINP.NODINP2(j, h), 3),
        8000);
      e(finite(LEGINP.TINIZ(j, h)) && finite(LEGINP.TFINE(j, h)) && finite(LEGINP.TSIN(j, h)) &&
            finite(LEGINP.TCICLO(j, h)),
        9000);
      e(VRL_INTERO_IN_CAMPO(LEGINP.NCICLI(j, h), 3), 10000);
      e(!caption(LEGINP.FILEIN(j, h).view()), 11000);
      e(VRL_INTERO_IN_CAMPO(LEGINP.NTRAT(j, h), 3) && LEGINP.NTRAT(j, h) <= 30, 12000);
      if (e.code != 0) return;
      const bool segmented = LEGINP.ISOTTP(j, h) <= 2;
      // Subtypes up to 2 use segments 1 to NTRAT; the others use segment 4 alone.
      for (int k = segmented ? 1 : 4; k <= (segmented ? LEGINP.NTRAT(j, h) : 4); ++k) {
        // The written code marks shapes 1..5 with their own end velocities by adding
        // 49; any other code of 50 or more would read back as such a shape.
        const int shape = LEGINP.ISOTTPT(k, j, h);
        const bool own_vel = LEGINP.TYPELEG(k, j, h) == 1 && shape >= 1 && shape < 6;
        const int code = own_vel ? shape + 49 : shape;
        e(finite(LEGINP.TEFG(k, j, h)) && finite(LEGINP.HF(k, j, h)), 13000);
        // Shape 3 with its own velocities gives 52 and passes; a plain shape 52 fails, since it
        // would read back as shape 3.
        e(VRL_INTERO_IN_CAMPO(code, 2) && (code >= 50) == own_vel, 13000);
        for (int p = 1; p <= 10; ++p) e(finite(LEGINP.DAL(p, k, j, h)), p <= 5 ? 14000 : 15000);
        for (int c = 1; c <= 2; ++c)
          e(finite(LEGINP.VI_VF(c, k, j, h)) && finite(LEGINP.AI_AF(c, k, j, h)), 15000);
      }
    }
  }
  float x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  SEEDW(x1, x2, y1, y2);
  e(finite(x1) && finite(x2) && finite(y1) && finite(y2), 16000);
  e(finite(TFINE_RIS), 18000);
}

void masse(Esito& e) {
  for (int o = 1; e.code == 0 && o <= 4; ++o) {
    if (DATAB.VERCO(o) == 0) continue;
    e(finite(MASSE.GRAVX(o)) && finite(MASSE.GRAVY(o)), 20000);
    // Without inertia the level's forces and tables are skipped too, not just its masses.
    if (!MASSE.INERZIA(o)) continue;
    e(MASSE.NELEM(o) >= 0 && MASSE.NELEM(o) <= 75, 21000);
    if (e.code != 0) return;
    for (int v = 1; v <= MASSE.NELEM(o); ++v) {
      float x = 0, y = 0;
      GETBARABSXYL(v, x, y, o);
      e(finite(x) && finite(y) && finite(MASSE.M(v, o)) && finite(MASSE.MJ(v, o)), 22000);
    }
    e(DATIFORZE.TOTFORZE(o) >= 0 && DATIFORZE.TOTFORZE(o) <= MAX_FORZE, 1107);
    e(VRL_INTERO_IN_CAMPO(DATIFORZE.NUM_TAB(o), 3), 1107);
    if (e.code != 0) return;
    for (int v = 1; v <= DATIFORZE.TOTFORZE(o); ++v) {
      e(VRL_INTERO_IN_CAMPO(DATIFORZE.MFORZE(v, 1, o), 3), 23000);
      for (int k = 2; k <= 6; ++k) e(VRL_INTERO_IN_CAMPO(DATIFORZE.MFORZE(v, k, o), 6), 23000);
      const int t1 = DATIFORZE.MFORZE(v, 4, o), t2 = DATIFORZE.MFORZE(v, 5, o);
      // Table numbers run from 1 to 21 and 0 means no table; the return below must come before
      // they index TABELLA.
      e(t1 >= 0 && t1 <= 21 && t2 >= 0 && t2 <= 21, 23000);
      for (int k = 1; k <= 6; ++k) e(finite(DATIFORZE.MFORZE1(v, k, o)), 24000);
      if (e.code != 0) return;
      if (t1 != 0) {
        const RecTabella& r = DATIFORZE.TABELLA(t1, o);
        e(VRL_INTERO_IN_CAMPO(r.MODO_INTERP, 3) && VRL_INTERO_IN_CAMPO(r.MODO_FUORI, 3), 25000);
      }
      for (int t : {t1, t2}) {
        if (t == 0) continue;
        const RecTabella& r = DATIFORZE.TABELLA(t, o);
        e(r.NULTIMO >= 0 && r.NULTIMO <= 200, 1105);
        // The cap is needed because a failed NULTIMO test does not leave the loop. Points are
        // counted from 0, so NULTIMO itself is included.
        for (int i = 0; i <= std::min<int>(r.NULTIMO, 200); ++i) e(finite(r.X(i)) && finite(r.Y(i)), 1105);
      }
    }
  }
}

}  // namespace

void VRL_LISTA(std::string& line, float x) {
  fio::ListLine r;
  r.exact(x);
  line += r.str();
}

void VRL_LISTA(std::string& line, int v) {
  fio::ListLine r;
  r << v;
  line += r.str();
}

// The result keeps the length of the input, which fixed columns rely on: "AB", a NUL and "CD" give
// "AB" and three blanks.
std::string VRL_TESTO(std::string_view s) {
  std::string r(s.size(), ' ');
  for (std::size_t i = 0; i < s.size() && s[i] != '\0'; ++i)
    r[i] = controllo(s[i]) ? ' ' : s[i];
  return r;
}

void VRL_NOME_LEGGE(std::string_view s, std::span<char> NAME) { STROPTIMIZE(VRL_TESTO(s), NAME); }

// The minus sign takes one column, so three columns hold -99 to 999: lim is 1000 and v must lie
// above -100.
bool VRL_INTERO_IN_CAMPO(long long v, int w) {
  long long lim = 1;
  for (int k = 0; k < w; ++k) lim *= 10;
  return v < lim && v > -lim / 10;
}

int VRL_NON_SCRIVIBILE(bool MASSE) {
  Esito e;
  corpo(e);
  // The parameter hides the global MASSE table inside this function.
  if (e.code == 0 && MASSE) masse(e);
  return e.code;
}

bool VRL_AREA_AMMESSA(const float area[4]) {
  // The negated comparison also refuses a NaN, for which every ordering test is false.
  for (int k = 0; k < 4; ++k)
    if (!(std::fabs(area[k]) < 1e30f)) return false;
  return true;
}

void VRL_AREA(const float area[4]) {
  float a[4] = {area[0], area[1], area[2], area[3]};
  // Each pass sets the window and reads it back, stopping when all four sides return exactly
  // equal. Otherwise the next pass starts from the sides read back; after four passes the last
  // window set stays.
  for (int volta = 0; volta < 4; ++volta) {
    float x = a[0], xr = a[1] - a[0], y = a[2], yr = a[3] - a[2];
    RWINDO(x, xr, y, yr);
    float b[4];
    SEEDW(b[0], b[1], b[2], b[3]);
    if (b[0] == a[0] && b[1] == a[1] && b[2] == a[2] && b[3] == a[3]) return;
    for (int k = 0; k < 4; ++k) a[k] = b[k];
  }
}

std::string VRL_MSG_LETTURA(int code) {
  if (code == 1105) return " Errore NELLE LETTURA DELLA  TABELLE    1105";
  if (code == 1107) return " errore NELLE LETTURA DEL NUMERO FORZE 1107";
  return " errore LETTURA FILE .VRL  --> " + std::to_string(code) + " ";
}

// Codes 1105 and 1107 get the common wording here, unlike in the reading message.
std::string VRL_MSG_SCRITTURA(int code) {
  return " errore SCRITTURA FILE .VRL  --> " + std::to_string(code) + " (valore non rappresentabile)";
}
