#pragma once
// The output command (key O of the command loop): plot of the scheme, report of the
// mechanism, ME10 macro file, help; G goes back to the command loop.

void OUTPUT();
