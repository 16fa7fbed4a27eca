#pragma once
// The "Gestore": the program's one-letter command loop, and the end of the work.
#include "platform/ftext.h"

// Full command list, and the short one offered while no mechanism exists: lines
// separated by line feeds, ended by a NUL, blank after it.
inline FText<1000> MENU_GESTORE, MENU_GESTORE_RIDOTTO;
void INIT_MENU_GESTORE();

// The command loop. It ends only with the program: it returns once the close request
// has been handed to the window run-time (which ends the process while handling it;
// without a window, the caller then returns).
void GESTORE();

// The E command. With a mechanism, the save question first; on cancel the result is
// false and nothing has been done. Otherwise the open units are closed, the trace log
// ended, this run's scratch files deleted, the graphics ended (palette written), the
// bitmaps released and the close request sent; the result is true.
bool FINE_LAVORO(bool ESISTE);

// Sends the frame window the close request of the end of the work (no question).
void SENDEXIT();

