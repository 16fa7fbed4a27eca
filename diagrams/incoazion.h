#pragma once
// The unknowns of the drivers in the kinetostatic solution, and the option menu of a
// node that carries a linear driver.

// The couple unknown IM of the rotary driver on LINK (REL 1: the relative driver
// between LINK and LINK2); IX, IY always 0; FOUND 1 found, 0 not.
void GETINCO_ROTANTI(int LINK, int LINK2, int REL, int& IX, int& IY, int& IM, int& FOUND);
// The force unknowns of the last linear driver at NODE (made the last node of its
// chain); IM 0. None: the error box "Debug -> in getInco_lineari" and all 0.
void GETINCO_LINEARI(int& NODE, int& IX, int& IY, int& IM);
// Reactions (SCELTA 1, through the reaction pick) or driver unknowns (SCELTA 0) of a
// node with a linear driver. Escape at the menu leaves everything as it was; Escape in
// the reaction pick sets SCELTA to -1.
void ALIN(int& NODE, int& LINK, int& IX, int& IY, int& IM, int& SCELTA);
