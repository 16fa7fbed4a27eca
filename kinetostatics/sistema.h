#pragma once
// The kinetostatic system of one step in the shared JAC: rows 1..NINC the equations,
// columns 1..NINC the unknowns, column NINC + 1 the right-hand side. Every unknown in a
// link's rows is an action on that link; the right-hand side holds minus the known
// actions. SI units throughout (the step loop has the positions in m). NEQ counts the
// rows produced, TYPEEQ labels them. With DEBUG true each row also writes its line to
// the open dump unit 666 ("Equa.tmp").
//
// Which rows there are and which entries and terms they hold is found once for each
// set-up of the tables (CIN_IMPOSTAZIONE, which the set-up routines and each run count
// up); the values are the present step's. A table of the set-up changed by other means
// between two assemblies is seen once CIN_IMPOSTAZIONE has been counted up.

// Clears the system and writes the three rows of every link: force x, force y and
// moment about the link's centre of mass.
void CIN_SISTEMA(bool& DEBUG);
// Appends the other rows: joint points, slider moments, sliding directions, linear
// driver directions, relative rotary drivers, linear driver action and reaction, and
// the gear equations.
void CIN2_SISTEMA(bool& DEBUG);
