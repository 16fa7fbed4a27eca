#include "app/ridisegno.h"

#include <utility>

#include "app/frame.h"
#include "app/menu.h"
#include "graphics/primitives.h"
#include "graphics/scheme.h"
#include "graphics/symbols.h"
#include "platform/runtime.h"
#include "platform/surface.h"

namespace {

// Program thread only.
RidisegnoComando* in_vigore = nullptr;
int calcoli = 0;  // computations and drawings in progress
uint64_t seguite = 0;

void schema() {
  NUMNOD(false);
  MARCA();
}

}  // namespace

CalcoloInCorso::CalcoloInCorso() { ++calcoli; }
CalcoloInCorso::~CalcoloInCorso() { --calcoli; }

RidisegnoComando::RidisegnoComando(std::function<void()> ridisegna)
    : ridisegna_(std::move(ridisegna)), esterno_(in_vigore) {
  in_vigore = this;
}

RidisegnoComando::~RidisegnoComando() { in_vigore = esterno_; }

void RidisegnoComando::disegna() const {
  if (ridisegna_)
    ridisegna_();
  else
    schema();
}

void RidisegnoComando::esterno() const {
  if (esterno_)
    esterno_->disegna();
  else
    schema();
}

namespace {

// The picture of the command in force, in copy mode with solid lines; the drawing
// windows, colours, write mode, line style and the symbol unit (which the scheme sets
// from the world window it is drawn in) are given back as found.
void ridisegna_comando() {
  platform::Surface& s = platform::active_surface();
  float sx0, sw, sy0, sh;
  SEESW(sx0, sw, sy0, sh);
  const GfxStato g = GFXSTATO;
  const int colore = s.color(), testo = s.text_color();
  const platform::WriteMode modo = s.write_mode();
  const uint16_t stile = s.line_style();
  const float simbolo = DIM_SIMBOLO;
  SETMODE();
  s.set_line_style(STILE_CONTINUO);
  if (in_vigore)
    in_vigore->disegna();
  else
    schema();
  SWINDO(sx0, sw, sy0, sh);
  VWINDO(float(g.XMIN), float(g.XRANGE), float(g.YMIN), float(g.YRANGE));
  s.set_color(colore);
  s.set_text_color(testo);
  s.set_write_mode(modo);
  s.set_line_style(stile);
  DIM_SIMBOLO = simbolo;
}

}  // namespace

bool SEGUI_AREA_FRAME() {
  if (calcoli > 0 || !AREA_FRAME_CAMBIATA()) return false;
  const CalcoloInCorso ridisegno;
  RIDIMENSIONA_GRAFICA();
  ++seguite;
  // The cam window, when it is the active one, keeps its picture and its box; the main
  // child is drawn anew by the command once it draws there again.
  if (platform::active_window() == platform::UNIT_CAM) return true;
  // The screen saved under the box was the old picture's: it goes, and the box is
  // drawn anew over the new picture, saving what is beneath it then.
  const bool box = MENUBOX.SALVATO;
  if (box) LASCIA_SOTTO_BOX();
  ridisegna_comando();
  if (box) RIDISEGNA_BOX();
  return true;
}

uint64_t AREA_SEGUITA() { return seguite; }
