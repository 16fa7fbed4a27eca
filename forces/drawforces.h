#pragma once
// The applied actions of the current level drawn on its scheme (digitised geometry),
// one symbol an action in the colour of its family and labelled with its number, and
// the gravity display of the level. Sizes are multiples of DIM_SIMBOLO.

// Redraws the scheme with its title; with SHOW also the gravity and every action.
void DISEGNA_FORZE_COPPIE(bool SHOW);
// The gravity of the level, top right, in colour 6 ...
void SHOWGRAVON();
// ... and the same texts in the background colour, which takes them away.
void SHOWGRAVOFF();
// The couple symbol about end E of a link whose other end is F.
void DISCOP(float XE, float YE, float XF, float YF, int COLOUR, int NUMBER);
// The couple symbol of LINK about its NP2 node; nothing for an invalid link.
void DISCOPB(int LINK, int COLOUR, int NUMBER);
// A couple between two links.
void DISREL(int LINK1, int LINK2, int COLOUR, int NUMBER);
// A force between two nodes, or from NODE1 to the frame when NODE2 is 0 or below.
void DISFOR(int NODE1, int NODE2, int COLOUR, int NUMBER);
// NUMBER in three characters and a blank at (X, Y), only strictly inside the window.
void NUMERA_FORZA_COPPIA(float X, float Y, int NUMBER);
