#pragma once
// The modify command (M of the main loop) on the current level: node moves, link
// lengths and driver positions, drivers, measures, re-framing, levels, guides,
// purge and undo, until G. On return the level holds the modified mechanism and the
// work copy holds it too, or, after an abandon, every table is as it was when the
// command started. CINEMATICA_OK is false when anything changed.
#include <string>

void MODME();

// The texts of the command: the help, the "Comandi Modifica" pop-up, the guide keys.
std::string HELP_MODIFICA();
std::string MENU_MODIFICA();
std::string TASTI_GUIDE();
// The abandon question.
inline constexpr const char* DOMANDA_ABBANDONO =
    " C: CONTINUA (modifica)\n G: GESTORE ( annullo modifica)\n \n M > ";
