#pragma once
// Motion seen from a moving frame fixed to the mechanism by two nodes: an origin node
// and a node whose direction from it gives the x axis (the same node twice: a frame
// that translates with the node at a constant angle). One record for the whole
// program, kept while the kinematic results stay valid.
#include <cstdint>

struct Rifrel {
  int32_t NODO_ORIGINE = 0;   // canonical origin node; 0 = the fixed frame
  int32_t NODO_ASSEX = 0;     // canonical node of the x axis; 0 = none
  int32_t MOTO_RELATIVO = 0;  // -1: motion shown as seen from the frame
  float X_ORIGINE = 0, Y_ORIGINE = 0;  // where the origin is drawn (design position)
  float COS_ASSEX = 0, SIN_ASSEX = 0;  // x axis in the drawing
};
inline Rifrel RIFREL;
// The record as at program start: every field zero.
inline void RESET_RIFREL() { RIFREL = Rifrel{}; }

// Absolute frame, display off.
void RESETVARRIFREL();
// The user picks the origin and the axis node (and the angle for one point).
void CHOSE_RIFERIMENTO();
// Display of motion seen from the frame on/off, told in an information box.
void SWITCHDISFLAG();
// Motion of the frame at the current step, from XSOL ... GAMMAY.
void RIFERIMENTO_RELATIVO(float& X0, float& Y0, float& VX0, float& VY0, float& AX0, float& AY0, float& C,
                          float& S, float& W, float& A);
// With the display on and a frame set, the quantities of a point (x, y, vx, vy, ax, ay)
// and of a link (angle, w, alpha) as seen from the frame; otherwise unchanged.
void MOTI_RELATIVI(float& X, float& Y, float& ANG, float& VX, float& VY, float& OM, float& AX, float& AY,
                   float& AL);
// With the display on and a frame set, XSOL, YSOL of the current level as seen from
// the frame, placed at its stored placement.
void RIFRELXYSOL();
// Frame symbol and its label; mode 2 draws in copy mode, any other in exclusive-or.
void SHOWRIFREL(int MODO);
// The fixed frame's symbol when its display toggle is on.
void SHOWRIFABS(int32_t MODO);
