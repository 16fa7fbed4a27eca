#pragma once
// The digitizing state shared by the drawing loop, its strip commands, the panel of
// the next pick and the driver assignment; and the displacement of the next node
// move, in which the digitizing command also leaves its drawing scale.

// Kind (1..9) the next digitized node receives.
inline int KOD_DIG = 1;
// 12: the next node starts a new chain; 0: it is joined to the previous node.
inline int MODO_DIG = 12;
// Driver kind being assigned: 1 rotary absolute, 2 linear, 3 rotary relative, 4 while
// a gear command of the strip runs, 0 none.
inline int TIPO_MOV_DIG = 0;
// 1: the next node is attached to a link the user indicates right after placing it.
inline int FLAG_DIG = 0;
// The last node-kind icon chosen, or the kind of the node last erased.
inline int STATO_DIG = 0;

// Displacement of the next node move (mm); the digitizing command leaves its drawing
// scale factor in SPOSTX. 4-byte reals.
inline float SPOSTX = 0.0f, SPOSTY = 0.0f;

// Digitizing limits.
inline constexpr int MAX_NODI_DIG = 300;

inline void RESET_DIGSTATE() {
  KOD_DIG = 1;
  MODO_DIG = 12;
  TIPO_MOV_DIG = 0;
  FLAG_DIG = 0;
  STATO_DIG = 0;
  SPOSTX = 0.0f;
  SPOSTY = 0.0f;
}
