#pragma once
// A full copy of the mechanism in memory: every table a read of any stored form can
// replace or reset. The archive command keeps one from its start so that answering No
// on leaving brings back exactly the mechanism that was there; the readers keep one
// so that a failed read leaves the mechanism as it was.
#include "app/state.h"
#include "app/ui_standins.h"
#include "files/mechname.h"
#include "forces/datiforze.h"
#include "forces/masse.h"
#include "gears/gears.h"
#include "guides/copy.h"
#include "guides/guide.h"
#include "laws/allpos.h"
#include "laws/leginp.h"
#include "model/datab.h"
#include "model/datac.h"

struct CopiaMeccanismo {
  Datab datab;
  Leginp leginp;
  Datac datac;
  Incid incid;
  bool modello_ok = false;
  Unitinp unitinp;
  Masse masse;
  Datiforze forze;
  CopiaIngr ingr;  // a deep copy of the gear lists
  Datiingr datiingr;
  CopiaGuide guide;  // a deep copy: restoring shares no record with it
  Geoguida geoguida;
  FText<50> nome;
  FText<61> titolo;
  FText<256> nomecorrente;
  bool impuntato = false;
  float tfine_ris = 0.0f;
  float xmin = 0, xrange = 0, ymin = 0, yrange = 0;  // world window
};

// Takes the copy of the current mechanism into C.
void SALVA_COPIA(CopiaMeccanismo& C);
// Puts the copy back, the world window exactly as it was.
void RIPRISTINA_COPIA(const CopiaMeccanismo& C);
