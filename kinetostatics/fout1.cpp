// The command loop of command K, the drawing of its diagram and its saved table.
#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "app/cursor.h"
#include "app/fileio.h"
#include "app/fileprompt.h"
#include "app/menu.h"
#include "app/messages.h"
#include "app/ridisegno.h"
#include "app/scratch.h"
#include "app/scratchnames.h"
#include "app/shell.h"
#include "diagrams/grafcin.h"
#include "diagrams/pgrafdis.h"
#include "diagrams/richval.h"
#include "graphics/primitives.h"
#include "graphics/scheme.h"
#include "graphics/zoom.h"
#include "kinetostatics/fout.h"
#include "kinetostatics/grafforze.h"
#include "model/datab.h"
#include "platform/format.h"
#include "platform/ftext.h"
#include "platform/units.h"

namespace {

constexpr char ESC = 27;
constexpr const char* TAG_FF = "File:Grafcin/[S]:FromFileTofile()";

std::string z(const std::string& s) { return s + '\0'; }

// Screen areas: x, width, y, height.
void area_schema() { SWINDO(0, 1, 0.6f, 0.4f); }
void area_diagramma() { SWINDO(0.005f, 0.99f, 0.005f, 0.49f); }

std::string testo_comandi() {
  return std::string("K : Scelta nuovo nodo/asta  \n") + "P : Plotta il grafico " + "\n" + "R : Salva su file " +
         "\n" + "S : Stampa i files " + "\n" + " " + "\n" + "Z : Zoom  dei grafici " + "\n" +
         "A : Ridisegna tutto il grafico " + "\n" + "? : Richiesta valori " + "\n" + " " + "\n" + "H : Help" + "\n" +
         "G : Gestore " + '\0';
}

struct Limiti {
  float tmin = 0, tmax = 0, fsxy = 0, fsm = 0, fsmod = 0;
  void salva() { GETGRAFFORCELIMIT(tmin, tmax, fsxy, fsm, fsmod); }
  void ripristina() const { SETGRAFFORCELIMIT(tmin, tmax, fsxy, fsm, fsmod); }
};

// The world window kept across a diagram command.
struct Finestra {
  float x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  Finestra() { SEEDW(x1, x2, y1, y2); }
  void rimetti() const { SETWGLOB(x1, x2 - x1, y1, y2 - y1); }
};

// The points of the result files the diagram on the screen was drawn from: a change
// of the frame's size draws it again from them, reading no file.
struct Letture {
  std::map<std::string, std::vector<PuntoCurva>> curve;  // the curves that could be read
  std::vector<PuntoPolare> assolute, relative;           // the polar paths
};
Letture LETTURE;

// Steps 2-5 of GRAF_DIS: the panel, its frame, the curves of the kind and the time
// axis. RILEGGI: the curves read from their files first, else drawn from LETTURE.
// NODE becomes its smallest coincident node.
void disegna_diagramma(int& NODE, bool RILEGGI) {
  const Grafforze& G = GRAFFORZE;
  if (RILEGGI) LETTURE = Letture{};
  // 2-3.
  SCR_OUT(NODE, G.ASTA_GRAF, G.FONDOSCALA_MOD, G.FONDOSCALA_M);
  area_diagramma();
  INK(3);
  RIQUADROS();
  // 4.
  const bool f = GETGRAFFLAG();
  const bool mom = G.TIPOSERIE == 3;
  auto curva = [&](const char* nome, int colore, float fs) {
    INK(int16_t(colore));
    if (G.TOLL_GRAF >= fs) return;
    if (RILEGGI) {
      std::vector<PuntoCurva> p;
      if (LEGGI_CURVA(nome, p)) LETTURE.curve[nome] = std::move(p);
    }
    const auto letta = LETTURE.curve.find(nome);
    if (letta != LETTURE.curve.end()) TRACCIA_CURVA(letta->second, G.TMIN_GRAF, G.TMAX_GRAF, fs, f);
  };
  switch (G.TIPOGRAF) {
    case 9:
      if (RILEGGI) {
        LEGGI_POLARE("comx.dat", "comy.dat", LETTURE.assolute);
        LEGGI_POLARE("relx.dat", "rely.dat", LETTURE.relative);
      }
      DISEGNA_POLARI(G.FONDOSCALA_MOD, LETTURE.assolute, LETTURE.relative);
      return;
    case 3: case 4: case 13:
      curva("mom.dat", 6, G.FONDOSCALA_M);
      break;
    case 1: case 11:
      curva("comx.dat", 1, G.FONDOSCALA_XY);
      curva("comy.dat", 9, G.FONDOSCALA_XY);
      break;
    case 2: case 12: case 6: case 8:
      curva("relx.dat", 1, G.FONDOSCALA_XY);
      curva("rely.dat", 9, G.FONDOSCALA_XY);
      if (mom) curva("mom.dat", 6, G.FONDOSCALA_M);
      break;
    case 5: case 7: case 10:
      curva("comx.dat", 1, G.FONDOSCALA_XY);
      curva("comy.dat", 9, G.FONDOSCALA_XY);
      if (mom) curva("mom.dat", 6, G.FONDOSCALA_M);
      break;
    default:
      break;
  }
  // 5.
  ASF();
}

}  // namespace

void FOUT1() {
  // 1.
  const std::string comandi = testo_comandi();
  SETTIPOGRAF(0);
  SETTOLL(1.0e-4f);
  int tipocomp = 1;
  Limiti lim;
  // Clearing the screen resets the world window: the scheme keeps the mechanism's,
  // as the other result views draw it in the same band.
  const Finestra meccanismo;
  PULISCI(0);
  meccanismo.rimetti();
  LETTURE = Letture{};
  // A change of the frame's size shows the scheme in its band as K draws it at that
  // size, with the marks of the selection, and the diagram of the kind chosen.
  RidisegnoComando ridisegno([&meccanismo] {
    area_schema();
    float x0 = meccanismo.x1, dx = meccanismo.x2 - meccanismo.x1;
    float y0 = meccanismo.y1, dy = meccanismo.y2 - meccanismo.y1;
    RWINDO(x0, dx, y0, dy);
    NUMNOD(false);
    if (GETTIPOGRAF() == 0) return;
    SEGNI_SCHEMA(GETTIPOGRAF(), GRAFFORZE.ASTA_GRAF);
    int nodo = GRAFFORZE.NODO_GRAF;
    disegna_diagramma(nodo, false);
  });
  area_schema();
  FOUT(tipocomp);
  lim.salva();
  // 2.
  for (;;) {
    MENUCOM("Comandi Cinetostatica", comandi);
    area_schema();
    char k = 0;
    PROMPT(z(" K > "), k);
    MENUCOM_OFF();
    switch (k) {
      case 'K':
        FOUT(tipocomp);
        lim.salva();
        break;
      case 'P':
        PGRAF_DIS();
        break;
      case 'R':
        OUTPUTFILES(false);
        break;
      case 'S':
        OUTPUTFILES(true);
        break;
      case 'Z': {
        const Finestra w;
        GRAF_DIS(true);
        w.rimetti();
        break;
      }
      case 'A': {
        const Finestra w;
        lim.ripristina();
        GRAF_DIS(false);
        w.rimetti();
        break;
      }
      case '?': {
        const Finestra w;
        area_diagramma();
        RICH_VAL(tipocomp);
        w.rimetti();
        area_schema();
        VWINDO(w.x1, w.x2 - w.x1, w.y1, w.y2 - w.y1);
        NUMNOD(false);
        break;
      }
      case 'H':
        MESSAG_HELP("- Comandi Cinetostatica -", "TASTI ABILITATI:\n" + comandi);
        break;
      case 'G':
        SWINDO(0, 1, 0, 1);
        ERASE();
        AUTOZOM(DATAB.NNODI(DATAB.LIVELLO));
        NUMNOD(false);
        return;
      default:
        break;
    }
  }
}

void GRAF_DIS(bool ZOOM) {
  Grafforze& G = GRAFFORZE;
  // 1. A new time range and scale from two points, in units of the full scale.
  if (ZOOM) {
    float xa = 0, ya = 0, xb = 0, yb = 0;
    for (;;) {
      area_diagramma();
      DWINDO(G.TMIN_GRAF, G.TMAX_GRAF, -1, 1);
      char ch = 0;
      xa = G.TMIN_GRAF;
      ya = 0;
      VCURSR(1, z(" PRIMO PUNTO   "), xa, ya, ch);
      if (ch == ESC) return;
      xb = xa;
      yb = ya;
      VCURSR(5, z(" SECONDO PUNTO   "), xb, yb, ch);
      if (ch == ESC) return;
      if (std::fabs(xb - xa) > 0.01f && std::fabs(yb - ya) > 0.001f) break;
    }
    G.TMIN_GRAF = std::min(xa, xb);
    G.TMAX_GRAF = std::max(xa, xb);
    const float r = std::max(std::fabs(ya), std::fabs(yb));
    auto scala = [r](float fs) { return 0.5f * float(int(fs * r * 10.0f / 5.0f)); };
    G.FONDOSCALA_XY = scala(G.FONDOSCALA_XY);
    G.FONDOSCALA_M = scala(G.FONDOSCALA_M);
    G.FONDOSCALA_MOD = scala(G.FONDOSCALA_MOD);
  }
  disegna_diagramma(G.NODO_GRAF, true);
}

void OUTPUTFILES(bool PRINT) {
  const Grafforze& G = GRAFFORZE;
  // 1.
  if (G.TIPOGRAF == 0) return;
  const bool f = GETGRAFFLAG();
  // 2.
  std::string out;
  if (PRINT) {
    out = SCRATCH_NAME(SCR_STAMFOR);
  } else {
    FText<256> file_c = std::string_view("Output.dat");
    FText<256> percorso;
    bool ok = false;
    ASK_FILEQN2(0, 0, " NOME DEL FILE DI OUTPUT", file_c.span(), percorso.span(), "", ok, "tutti i file (*.*)",
                false);
    if (!ok) return;
    out = percorso.str();
  }
  // 3.
  const bool mom = G.TIPOSERIE == 3;
  switch (G.TIPOGRAF) {
    case 9: FROMFILESTOFILE("modul.dat", "anoma.dat", "anomr.dat", out, f, true); break;
    case 3: case 4: case 13: FROMFILESTOFILE(" ", " ", "mom.dat", out, f, false); break;
    case 1: case 11: FROMFILESTOFILE("comx.dat", "comy.dat", " ", out, f, false); break;
    case 2: case 12: FROMFILESTOFILE("relx.dat", "rely.dat", " ", out, f, false); break;
    case 5: case 7: case 10: FROMFILESTOFILE("comx.dat", "comy.dat", mom ? "mom.dat" : " ", out, f, false); break;
    case 6: case 8: FROMFILESTOFILE("relx.dat", "rely.dat", mom ? "mom.dat" : " ", out, f, false); break;
    default: return;
  }
  // 4.
  if (PRINT) SYS_PR(z(out), true);
}

void FROMFILESTOFILE(std::string_view F1, std::string_view F2, std::string_view F3, std::string_view OUT, bool NEG,
                     bool POLAR) {
  // 1.
  const std::string_view nomi[3] = {F1, F2, F3};
  int u[3] = {0, 0, 0};
  bool ok[3] = {false, false, false};
  auto chiudi = [&] {
    for (int i = 0; i < 3; ++i)
      if (ok[i]) JCLOSE(u[i], TAG_FF);
  };
  for (int i = 0; i < 3; ++i) {
    if (nomi[i].find_first_not_of(' ') == std::string_view::npos) continue;
    u[i] = GETUNIT();
    if (u[i] == 0) continue;
    int ierr = 0;
    JOPEN(u[i], nomi[i], "SEQUENTIAL", "FORMATTED", "UNKNOWN", ierr, TAG_FF);
    if (ierr != 0) continue;
    ok[i] = true;
    fio::rewind(u[i]);
  }
  // 2.
  if (!ok[0] && !ok[1] && !ok[2]) return;
  const int uo = GETUNIT();
  int ierr = -1;
  if (uo != 0) JOPEN(uo, OUT, "SEQUENTIAL", "FORMATTED", "UNKNOWN", ierr, TAG_FF);
  if (ierr != 0) {
    chiudi();
    return;
  }
  // 3.
  fio::write_line(uo, POLAR ? "Tempo    Modulo    Anomalia_Rif_Assoluto    Anomalia_Rif_relativo"
                            : "Tempo    Componente_X    Componente_Y    Momento");
  // 4. A line that cannot be read ends the table, as the end of a file does.
  float t = 0;
  for (bool fine = false; !fine;) {
    float v[3] = {0, 0, 0};
    for (int i = 0; i < 3 && !fine; ++i) {
      if (!ok[i]) continue;
      fio::ListRead r(u[i]);
      r >> t >> v[i];
      if (r.end() != 0) fine = true;
      if (NEG) v[i] = -v[i] + 0.0f;  // no negative zero
    }
    if (fine) break;
    fio::ListLine l;
    l << t << v[0] << v[1] << v[2];
    fio::write_line(uo, l.str());
  }
  // 5.
  JCLOSE(uo, TAG_FF);
  chiudi();
}
