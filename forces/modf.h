#pragma once
// The editor of the applied actions already defined on the current level: the actions
// at a picked node (F) or link (C) offered one after the other, to be modified,
// deleted, suspended or reactivated; T replaces a table.

// CMD: the caller's key, set to "H" on entry. On return it holds "Q", "G" or "E" when
// the editor was ended at its prompt, Escape after an escaped pick, and the key of the
// last pick when it was ended at an action's card or at a cancelled file dialog.
void MODF(char& CMD);
