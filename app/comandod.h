#pragma once
// Command D of the command loop: every mechanism in memory gives way to one drawn on
// screen.

// ESISTE: a mechanism is present (the user is first asked whether to save it).
// False when the user cancelled that question (nothing changed); true otherwise,
// the loop then redraws from its head.
bool COMANDO_D(bool ESISTE);
