#pragma once
// The forces command (key Q of the command loop): entry, listing, modification and
// deletion of the applied actions of the current level, its gravity, and the display
// of the actions on the scheme. Runs until G, typed at its prompt or in the editor.
void INTRF();
// The key list of the command, shown by its key H.
extern const char* const TASTI_INTRF;
