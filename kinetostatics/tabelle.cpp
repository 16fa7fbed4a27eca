/*
 * Runs the set-up routines in a fixed order, stopping before CIN_INGR if CIN_MSIS fails.
 */
#include "kinetostatics/tabelle.h"

#include "kinetostatics/azionamenti.h"
#include "kinetostatics/ingr.h"
#include "kinetostatics/msis.h"

bool CIN_TABELLE() {
  CIN_INCOGNITE();
  CIN_AZIONAMENTI();
  if (!CIN_MSIS()) return false;
  CIN_INGR();
  return true;
}
