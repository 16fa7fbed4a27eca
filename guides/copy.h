#pragma once
// Copies of guide records.

// Copies the guide record designated by the copy-source pointer, with its segments,
// into new records; with TUTTE true it goes on along the next-record links to the
// end of the chain. The head of the copy is left in the copy-head pointer.
void COPIA_GUIDA(bool TUTTE);
