#pragma once
// The link-end tables of the erasure subsystem (the saved end nodes of every link).

// Clears the link-end tables and the spare level's link count.
void RESETESTREMI();
