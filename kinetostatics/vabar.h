#pragma once
// Rotation rates of a link at the present step, from the solution of the vector model.

// OMEGA (rad/s) and ALPHA (rad/s^2) of LINK, counter-clockwise positive: the rate of
// the unknown of its vector (code 2) or of the driver that turns it (code 6), plus,
// for a vector that depends on others (codes 4 and 7), the rates met along its chain
// of dependencies. 0 for a link outside 1..NELEM or a vector of any other code.
void CIN_VABAR(int LINK, float& OMEGA, float& ALPHA);

// What the rates and the inertia of a link take from the model, which a run's steps
// share: the vector of its two end nodes (0 for none or an invalid link) and the head
// of the chain of its node NP.
struct CinAsta {
  int vettore = 0;
  int np = 0;
};
CinAsta CIN_ASTA(int LINK);
// CIN_VABAR of the link whose vector is V.
void CIN_VABAR_V(int V, float& OMEGA, float& ALPHA);

// Component 1 (x) or any other (y) of M (g - a_G), the inertia force of LINK's mass
// plus its weight, N, at the present step (positions in m, accelerations in m/s^2).
// a_G comes from the acceleration of the link's node NP by rigid-body kinematics. A
// centre of mass within 0.1 mm of a frame hinge of the link does not move: its
// inertia term is left out and its weight kept.
float F_INERZIA(int LINK, int COMPONENT);
// The same with LINK's centre of mass XG, YG as GETBARABSXY gives it at the present
// step, for a caller that has found it already.
float F_INERZIA_AT(int LINK, int COMPONENT, float XG, float YG);
// The inertia couple -MJ alpha of LINK, N m.
float C_INERZIA(int LINK);
// The three at once, F_INERZIA_AT's two components into FX, FY and C_INERZIA into C,
// with CIN_ASTA(LINK) found already.
void CIN_INERZIE(int LINK, const CinAsta& ASTA, float XG, float YG, float& FX, float& FY, float& C);
