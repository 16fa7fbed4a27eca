#pragma once
// Radius of curvature of a node's path (key R of the trajectories command): the
// series of radius and centre of curvature over the analysis, drawn over the scheme
// and shown as a diagram of the radius against time.
//
// Diagram file NOMEVA (unit 3 when written, 1 when read): per step t, x, y, radius,
// centre x, centre y (4-byte reals; radius 0 where it is undefined).

// RET true: back to the command loop; false: back to the trajectories command.
void RAGGIOC(bool& RET);
// The diagram of the node's radius; R: RET BACK false false, T: true true, G: true false.
void PLOTRO(int NODE, bool& RET, bool& BACK, float RMIN, float RMAX);
// Largest radius handed to the diagram.
inline constexpr float RAGGIO_MASSIMO = 100000.0f;
