#pragma once
// Passage of a segmented law through a chosen position at a chosen time.

// Key P of the segment editor on driver I (current level): a seven-part segment of
// shape 1..5 reshaped until the law passes through the position typed at the time
// typed within the precision typed; asked again, with the law redrawn, until a prompt
// is cancelled.
void PASS_PUNTO(int I);
