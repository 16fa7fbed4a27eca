#include "files/snapshot.h"

#include "graphics/primitives.h"

void SALVA_COPIA(CopiaMeccanismo& C) {
  C.datab = DATAB;
  C.leginp = LEGINP;
  C.datac = DATAC;
  C.incid = INCID;
  C.modello_ok = MODELLO_OK;
  C.unitinp = UNITINP;
  C.masse = MASSE;
  C.forze = DATIFORZE;
  C.ingr.prendi();
  C.datiingr = DATIINGR;
  C.guide.prendi();
  C.geoguida = GEOGUIDA;
  C.nome = NOME_MECCANISMO;
  C.titolo = TITOLO_LAVORO;
  C.nomecorrente = NOMECORRENTE;
  C.impuntato = IMPUNTATO;
  C.tfine_ris = TFINE_RIS;
  C.xmin = float(GFXSTATO.XMIN);
  C.xrange = float(GFXSTATO.XRANGE);
  C.ymin = float(GFXSTATO.YMIN);
  C.yrange = float(GFXSTATO.YRANGE);
}

void RIPRISTINA_COPIA(const CopiaMeccanismo& C) {
  DATAB = C.datab;
  LEGINP = C.leginp;
  DATAC = C.datac;
  INCID = C.incid;
  MODELLO_OK = C.modello_ok;
  UNITINP = C.unitinp;
  MASSE = C.masse;
  DATIFORZE = C.forze;
  C.ingr.rimetti();
  DATIINGR = C.datiingr;
  C.guide.rimetti();
  GEOGUIDA = C.geoguida;
  NOME_MECCANISMO = C.nome;
  TITOLO_LAVORO = C.titolo;
  NOMECORRENTE = C.nomecorrente;
  IMPUNTATO = C.impuntato;
  TFINE_RIS = C.tfine_ris;
  VWINDO(C.xmin, C.xrange, C.ymin, C.yrange);
}
