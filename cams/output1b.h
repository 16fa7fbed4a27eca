#pragma once
// The follower motion taken from the results of the last kinematic analysis, for the
// subject of DATISCELTA: every step's time, displacement, velocity and acceleration
// into the diagram file NOMEVA and the three maxima (each + 0.0001) into the header
// file NOMETMP, in the layout of the link and law diagrams.

// A link's absolute rotation, a translation along a line, or a driver's law. False
// after a failure (already reported): the files are closed and no header written.
bool OUTPUT1B();
// The rotation of the subject link relative to the second link.
bool OUTPUT2B();
