#pragma once
// State of one run of the modify command, shared by its command families, and the
// loop's re-entry points that each command names when it ends.
#include <memory>

#include "files/snapshot.h"

struct REC_GUIDA;

// Where the loop goes on after a command.
enum class Dopo {
  Menu,   // the prompt only
  Testa,  // full redraw, then the prompt
  Guide,  // the guide sub-menu's re-entry point
  Fine,   // the command ends (after an abandon)
};

struct StatoModifica {
  bool CAMBIATO = false;       // some command changed the mechanism
  bool DA_VERIFICARE = false;  // the drivers changed and VERIFICA has not yet passed
  // U gave back the analysis step of level PASSO_LIVELLO (0 none): the verification
  // that follows keeps it instead of taking the step anew from the drivers' cycles.
  int PASSO_LIVELLO = 0;
  float PASSO_RESO = 0;
  bool TORNA_GUIDE = false;    // re-assemblies end back in the guide sub-menu
  float XC = 0, YC = 0;        // cursor point of the last prompt (mm)
  int NODO = 0;                // node typed at the last prompt, 0 none
  int NODO2 = 0;               // second re-assembly node
  char CMD = ' ';
  // Guide sub-menu: the selected guide, its index, and whether it was chosen in this
  // visit.
  REC_GUIDA* GUIDA = nullptr;
  int INDICE_GUIDA = 0;
  bool GUIDA_TROVATA = false;
  // The whole mechanism as it was when M was pressed, and whether the kinematic
  // results were valid then: both put back by an abandon.
  std::unique_ptr<CopiaMeccanismo> ENTRATA;
  bool CINEMATICA_ENTRATA = false;
};

inline StatoModifica MODSTATO;

// The abandon question after a failed verification: true when the user chose G
// (everything put back as at entry, the command to end), false for C.
bool ABBANDONO_MOD();
// VERIFICA when the drivers changed since the last one passed; on failure the
// abandon question. Dopo::Menu when the command may go on, else where to go.
Dopo VERIFICA_PENDENTE();
// The re-assembly call with the two nodes and the displacement.
Dopo RIMONTAGGIO(int N1, int N2, float DX, float DY);

// The command families.
Dopo MOD_CMD_X();
Dopo MOD_CMD_C();
Dopo MOD_CMD_D();
Dopo MOD_CMD_R();
Dopo MOD_CMD_A();
Dopo MOD_CMD_B();
Dopo MOD_CMD_POS();
Dopo MOD_CMD_K();
Dopo MOD_CMD_N();
Dopo MOD_CMD_L();
Dopo MOD_CMD_J(bool RIENTRO);
