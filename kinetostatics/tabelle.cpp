#include "kinetostatics/tabelle.h"

#include "kinetostatics/azionamenti.h"
#include "kinetostatics/ingr.h"
#include "kinetostatics/msis.h"

void CIN_TABELLE() {
  CIN_INCOGNITE();
  CIN_AZIONAMENTI();
  CIN_MSIS();
  CIN_INGR();
}
