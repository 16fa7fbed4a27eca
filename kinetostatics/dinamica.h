#pragma once
// Before a kinetostatic run on the motion of a dynamics run: the user may keep the
// applied actions of the current level (P), switch them all off (E), or switch off
// those that act on driven links and driven nodes (M). Switching off clears the
// entry's active flag only.
void CINETO_DINAMICA();
