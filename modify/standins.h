#pragma once
// First, minimal forms of the re-assembly and of the extension by re-digitizing, which
// their own issues replace (remove them here when those land). Each says that the
// command is not available yet and changes nothing.

// Re-assembly with new link lengths and driver positions: CHANGED set when it
// completes; N1, N2 the nodes of the link or node moved (0 for the whole mechanism),
// (DX, DY) the displacement of N2 (mm); GUIDE set when called from the guide edits.
void MODMNW(bool& CHANGED, int& N1, int& N2, float DX, float DY, bool GUIDE);
// Extension of the mechanism of the current level by digitizing again.
void AMPLIA();
