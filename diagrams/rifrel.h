#pragma once
// Motion relative to a moving frame, as far as the instant view of the scheme uses it.

// When the moving-frame display is on, turns XSOL, YSOL of the current level into
// coordinates of the moving frame; otherwise nothing.
void RIFRELXYSOL();
// Draws the symbol of the absolute or moving frame with its label (the animation
// passes 2); nothing while the moving-frame display is not built.
void SHOWRIFREL(int MODO);
// Switches the moving-frame display on or off.
void SWITCHDISFLAG();
