#pragma once
// Motion seen from a moving frame. This is the least the viewers need: the record of
// whether a frame is defined and whether motion is shown from it, and the transforms,
// which change nothing while no frame is defined. Defining a frame comes with the
// relative-frame command.

struct Rifrel {
  bool DEFINITO = false;  // a moving frame is defined
  bool DISFLAG = false;   // motion is shown as seen from the moving frame
};
inline Rifrel RIFREL;
inline void RESET_RIFREL() { RIFREL = Rifrel{}; }

// When the moving-frame display is on, turns XSOL, YSOL of the current level into
// coordinates of the moving frame; otherwise nothing.
void RIFRELXYSOL();
// Replaces the arguments by the values seen from the moving frame when its display
// is on and a frame is defined; otherwise leaves them as they are.
void MOTI_RELATIVI(float& X, float& Y, float& ANG, float& VX, float& VY, float& OM, float& AX, float& AY,
                   float& AL);
// Marks whether motion is shown in the absolute or in the moving frame.
void SHOWRIFREL(int MODO);
// Lets the user define the moving frame.
void CHOSE_RIFERIMENTO();
// Drops the moving frame.
void RESETVARRIFREL();
// Switches the display of motion seen from the moving frame, and says so.
void SWITCHDISFLAG();
