#include "forces/forcop.h"

int GETFORCOP(int TYPE) {
  switch (TYPE) {
    case 1: case 12: case 14: case 16: case 20:
      return 1;
    case 2: case 3: case 8: case 9: case 17: case 18: case 19: case 21: case 22:
      return 2;
    case 4: case 7: case 13: case 15: case 26:
      return 3;
    case 5: case 6: case 10: case 11: case 23: case 24: case 25: case 27: case 28:
      return 4;
    default:
      return 0;
  }
}

int NUMERO_TABELLE(int TYPE) {
  switch (TYPE) {
    case 8: case 9: case 10: case 11: case 12: case 13: case 15: case 20: case 21:
    case 22: case 26: case 27: case 28:
      return 1;
    case 14: case 17: case 18: case 19: case 23: case 24: case 25:
      return 2;
    default:
      return 0;
  }
}
