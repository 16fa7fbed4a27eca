#include "digitize/digita.h"

#include <cmath>
#include <filesystem>
#include <string>

#include "app/cursor.h"
#include "app/filebr.h"
#include "app/menu.h"
#include "app/messages.h"
#include "app/ridisegno.h"
#include "app/scratch.h"
#include "app/ui_standins.h"
#include "app/valuedlg.h"
#include "digitize/digita1.h"
#include "digitize/digstate.h"
#include "digitize/tablet.h"
#include "erase/estremi.h"
#include "erase/purge.h"
#include "files/archivio.h"
#include "files/directories.h"
#include "files/image.h"
#include "files/mechname.h"
#include "gears/gearfile.h"
#include "gears/gears.h"
#include "graphics/bitmaps.h"
#include "graphics/primitives.h"
#include "graphics/zoom.h"
#include "guides/copy.h"
#include "guides/guide.h"
#include "laws/defleg.h"
#include "laws/leginp.h"
#include "model/accessors.h"
#include "model/datab.h"
#include "model/datac.h"
#include "model/equaut.h"
#include "platform/os.h"
#include "platform/units.h"

namespace {

const char* const MENU_SCALA[] = {
    " SCALA DEL DISEGNO :", " ", " 1  SCALA 1:1 ", " 2  SCALA M:N (definire M e N )",
    " 3  DEFINENDO LA LUNGHEZZA DI UN SEGMENTO ", "    E DIGITALIZZANDO LA POSIZIONE DEGLI ESTREMI", " ", "  > ",
};

// A real asked until it exceeds MINIMO.
float chiedi(std::string_view domanda, std::string_view unita, float preset, float minimo) {
  float v = preset;
  for (;;) {
    bool annullato = false;
    ASKREAL(0, 0, domanda, unita, v, 0, 0, annullato);
    if (v > minimo) return v;
  }
}

// Level 1's background picture shown in the view, to be placed anew by the next
// drawing of the level, whose view is the digitizing scale's.
void mostra_sfondo() {
  const int kept = DATAB.LIVELLO;
  DATAB.LIVELLO = 1;
  DISPLAYBITMAP();
  SETBITMAPFIRST(true);
  DATAB.LIVELLO = kept;
}

void carica_sfondo() {
  char risposta = 'N';
  MESSAGGIOYN(std::string("Carico una bitmap?") + '\0', risposta);
  if (risposta != 'Y') return;
  FText<128> nome;
  FText<256> percorso;
  bool scelto = false;
  ASK_FILEBR(0, 0, "Bitmap da caricare:", nome.span(), percorso.span(), GET_DIR_ARCH(), ".bmp", scelto,
             "Bitmap (*.bmp)", true);
  if (!scelto) return;
  const int kept = DATAB.LIVELLO;
  DATAB.LIVELLO = 1;
  CARICABITMAP(percorso.view());
  DATAB.LIVELLO = kept;
  mostra_sfondo();
}

// Level 1 copied onto level 2: nodes, gears, guides, drivers and laws, the picture.
void copia_livello_2() {
  const int n = DATAB.NNODI(1);
  for (int i = 1; i <= n && i <= MAXNODI; ++i) {
    DATAB.XM(i, 2) = DATAB.XM(i, 1);
    DATAB.YM(i, 2) = DATAB.YM(i, 1);
    DATAB.KOD(i, 2) = DATAB.KOD(i, 1);
    DATAB.IPEN(i, 2) = DATAB.IPEN(i, 1);
    DATAB.ELEM(i, 2) = DATAB.ELEM(i, 1);
    DATAB.PUUG(i, 2) = DATAB.PUUG(i, 1);
    DATAB.PUMEC(i, 2) = DATAB.PUMEC(i, 1);
    DEBUGPUMEC(i, 1, "in Digita()");
  }
  DATAB.VERCO(2) = 1;
  DATAB.NNODI(2) = n;
  // Level 2's own gears and guides go first: they name nodes of the mechanism that
  // the copy replaces.
  if (NINGR(2) != 0) ERASE_TUTTI_INGR(2);
  if (NUM_GUIDA(2) != 0 || VETTINI_GUIDA(2) != nullptr) {
    const int kept = DATAB.LIVELLO;
    DATAB.LIVELLO = 2;
    SVUOTA_GUIDE_LIVELLO();
    DATAB.LIVELLO = kept;
  }
  if (NINGR(1) != 0) {
    NINGR(2) = NINGR(1);
    COPIA_STRUTTURA(1, 2);
  }
  if (NUM_GUIDA(1) != 0) {
    GUIDA_SORGENTE = VETTINI_GUIDA(1);
    COPIA_GUIDA(true);
    VETTINI_GUIDA(2) = GUIDA_COPIA;
    REC_GUIDA* ultima = GUIDA_CORR;
    for (int k = 0; ultima != nullptr && ultima->SUCC != nullptr && k < MAX_GUIDE; ++k) ultima = ultima->SUCC;
    VETTFIN_GUIDA(2) = ultima;
    GUIDA_SORGENTE = nullptr;
    GUIDA_COPIA = nullptr;
    NUM_GUIDA(2) = NUM_GUIDA(1);
    for (int g = 1; g <= MAX_GUIDE; ++g) NUM_CURVE(g, 2) = NUM_CURVE(g, 1);
  }
  for (int j = 1; j <= LEGINP.NINP(1) && j <= 40; ++j) {
    LEGINP.ITIPO(j, 2) = LEGINP.ITIPO(j, 1);
    LEGINP.NODINP1(j, 2) = LEGINP.NODINP1(j, 1);
    LEGINP.NODINP2(j, 2) = LEGINP.NODINP2(j, 1);
  }
  DUPINP(1, 2);
  COPYBITMAP(1, 2);
}

}  // namespace

void DIG_INI() {
  // 1. The strip's calibration record; the screen cleared.
  MNSET(false);
  PULISCI(0);
  // 2. The world window made isotropic.
  float x1, x2, y1, y2;
  SEEDW(x1, x2, y1, y2);
  float a = x1, w = x2 - x1, b = y1, h = y2 - y1;
  RWINDO(a, w, b, h);
  SEEDW(x1, x2, y1, y2);
  w = x2 - x1;
  h = y2 - y1;
  // 3.-4. The background picture. Until the scale is set a change of the frame's
  // size shows the empty level: the cleared screen, with the picture once loaded.
  RELEASEALLBITMAP();
  RidisegnoComando ridisegno(mostra_sfondo);
  carica_sfondo();
  // 5. The scale.
  const std::string menu = TESTO_MENU(MENU_SCALA);
  char c = ' ';
  do {
    COMANDO(menu, c);
  } while (c != '1' && c != '2' && c != '3');
  // 6. The factor.
  float s = 1.0f;
  if (c == '2') {
    const float m = chiedi(std::string("SCALA M:N --> DAMMI M ") + '\0', "\0", 1.0f, 0.0f);
    const float nn = chiedi(std::string("SCALA M:N --> DAMMI N ") + '\0', "\0", 1.0f, 0.0f);
    s = nn / m;
  } else if (c == '3') {
    const float l = chiedi(std::string("LUNGHEZZA SEGMENTO ") + '\0', std::string("mm") + '\0', 0.0f, 0.0001f);
    float xa = 0, ya = 0, xb = 0, yb = 0;
    do {
      ONEPN("DIGITALIZZA IL PRIMO ESTREMO DEL SEGMENTO", xa, ya);
      xb = xa;
      yb = ya;
      char k = 0;
      VCURSR(4, "DIGITALIZZA IL SECONDO ESTREMO DEL SEGMENTO", xb, yb, k);
    } while (xa == xb && ya == yb);
    s = l / std::hypot(xb - xa, yb - ya);
  }
  // 7.-8. The same screen shows s times as many millimetres.
  ERASE();
  VWINDO(x1 * s, w * s, y1 * s, h * s);
  SPOSTX = s;
}

void AZZ_MECC() {
  for (int l = 1; l <= MAXLIV; ++l) {
    DATAB.VERCO(l) = 0;
    DATAB.NNODI(l) = 0;
    LEGINP.NINP(l) = 0;
    LEGINP.PASSO(l) = 0.0f;
    LEGINP.TMAX(l) = 0.0f;
    for (int i = 1; i <= MAXNODI; ++i) {
      DATAB.XM(i, l) = 0.0f;
      DATAB.YM(i, l) = 0.0f;
      DATAB.KOD(i, l) = 0;
      DATAB.PUMEC(i, l) = 0;
      DATAB.PUUG(i, l) = 0;
      DATAB.ELEM(i, l) = 0;
      DATAB.IPEN(i, l) = 0;
    }
    for (int j = 1; j <= 40; ++j) {
      LEGINP.ITIPO(j, l) = 0;
      LEGINP.NVET(j, l) = 0;
      LEGINP.NVETDIP(j, l) = 0;
      LEGINP.NODINP1(j, l) = 0;
      LEGINP.NODINP2(j, l) = 0;
      LEGINP.ISOTTP(j, l) = 0;
      LEGINP.NCICLI(j, l) = 0;
      LEGINP.NTRAT(j, l) = 0;
      LEGINP.TINIZ(j, l) = 0.0f;
      LEGINP.TFINE(j, l) = 0.0f;
      LEGINP.TSIN(j, l) = 0.0f;
      LEGINP.TCICLO(j, l) = 0.0f;
      LEGINP.FILEIN(j, l) = std::string_view("\0", 1);
      for (int k = 1; k <= 30; ++k) {
        LEGINP.TEFG(k, j, l) = 0.0f;
        LEGINP.HF(k, j, l) = 0.0f;
        LEGINP.ISOTTPT(k, j, l) = 0;
        for (int m = 1; m <= 10; ++m) LEGINP.DAL(m, k, j, l) = 0.0f;
      }
    }
  }
  DATAB.VERCO(1) = 1;
  DATAB.LIVELLO = 1;
  DATAB.NNODI(1) = 1;
}

void DIGITA() {
  // 1.-2. Scale and picture; every level emptied; level 1 digitized.
  DIG_INI();
  AZZ_MECC();
  DATAB.NNODI(1) = 1;
  LEGINP.NINP(1) = 0;
  DATAC.NUMSN = 1;
  DATAB.LIVELLO = 1;
  DATAB.VERCO(1) = 1;
  RESETESTREMI();
  // 3. Drawing until the vector model can be built, or the user stops.
  for (;;) {
    bool accettato = false;
    DIGITA1(accettato);
    if (!accettato) {
      std::error_code ec;
      std::filesystem::remove(fio::host_path(NOMETRAS.str()), ec);
      NOME_MECCANISMO = std::string_view("\0", 1);
      TITOLO_LAVORO = std::string_view("\0", 1);
      TABEND();
      return;
    }
    PURGENODI();
    bool ok = true;
    EQUAUT(ok);
    if (ok) break;
    DATAB.NNODI(1) += 1;
  }
  TABEND();
  // 4.-5. Level 2 current, fitted to the screen.
  copia_livello_2();
  DATAB.LIVELLO = 2;
  SWINDO(0.0f, 1.0f, 0.0f, 1.0f);
  AUTOZOM(DATAB.NNODI(2));
  // 6. Name and title.
  NOME_MECCANISMO = std::string("VrlDefault") + '\0';
  TITOLO_LAVORO = platform::os::date_text().substr(0, 24) + '\0';
  // 7. Saved in the archive folder and as the work copy. A save that fails has
  // shown its message; the mechanism then names no file.
  const std::string percorso = (std::filesystem::path(GET_DIR_ARCH()) / "VrlDefault.vrl").string();
  NOMECORRENTE = percorso + '\0';
  if (!SALVA_FILE(percorso, 1)) NOMECORRENTE = "";
  WRITCO();
}
