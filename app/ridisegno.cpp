#include "app/ridisegno.h"

#include "app/frame.h"
#include "app/menu.h"
#include "graphics/primitives.h"
#include "graphics/scheme.h"
#include "platform/surface.h"
#include "platform/runtime.h"

namespace {

RidisegnoComando* in_vigore = nullptr;  // program thread only
bool in_corso = false;
uint64_t seguite = 0;

void schema() {
  NUMNOD(false);
  MARCA();
}

}  // namespace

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

void RIDISEGNA_COMANDO() {
  platform::Surface& s = platform::active_surface();
  float sx0, sw, sy0, sh;
  SEESW(sx0, sw, sy0, sh);
  const GfxStato g = GFXSTATO;
  const int colore = s.color(), testo = s.text_color();
  const platform::WriteMode modo = s.write_mode();
  const uint16_t stile = s.line_style();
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
}

bool SEGUI_AREA_FRAME() {
  if (in_corso || !AREA_FRAME_CAMBIATA()) return false;
  in_corso = true;
  RIDIMENSIONA_GRAFICA();
  // The screen saved under the box was the old picture's: it goes, and the box is
  // drawn anew over the new picture, saving what is beneath it then.
  const bool box = MENUBOX.SALVATO;
  if (box) LASCIA_SOTTO_BOX();
  RIDISEGNA_COMANDO();
  if (box) RIDISEGNA_BOX();
  ++seguite;
  in_corso = false;
  return true;
}

uint64_t AREA_SEGUITA() { return seguite; }
