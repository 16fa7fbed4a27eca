#pragma once
// The dynamics' look at the keyboard between its evaluations: the key read (upper
// case) or 0. The mailbox check pauses, so it is made at most once every tenth of a
// second (the first call always looks): a key is still seen at once for a person,
// and the run is not slowed down by thousands of pauses.
char DIN_TASTO();
// The next look is made at once (at the start of a run).
void DIN_TASTO_AZZERA();
