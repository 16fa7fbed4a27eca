#pragma once
// The dynamics' look at the keyboard between its evaluations: the key read (upper
// case) or 0. The window thread fills the key mailbox on its own, so a look at its
// flag is enough to see a key at once and costs nothing; the key read itself pauses,
// and is made only for a key that is there. The program's input wait, where a
// scripted user delivers its actions, is visited at the first look and then once
// every 256 looks.
char DIN_TASTO();
// The next look visits the input wait (at the start of a run).
void DIN_TASTO_AZZERA();
