#pragma once
// Evaluation of a numeric table, TABELLA(ITAB, LEV) (ITAB 1..21, LEV 0..4), by its
// interpolation mode (1 linear, 2 natural cubic spline through the second derivatives
// Z that CALCOLA_SPLINE left) and its mode outside [X(0), X(N)] (1 the line of the end
// interval extended, 2 periodic, 3 the end ordinate, any other 0). Both ends of the
// range count as inside. Nothing is allocated and the spline system is never solved
// here: these run at every analysis step.
//
// A slot that holds fewer than 3 points (NULTIMO below 2), a slot outside the table,
// and an abscissa that is not a number give 0 and read nothing.

// Linear interpolation at X. In the periodic mode X comes back reduced into the range.
float VALORE_LN(int ITAB, int LEV, float& X);
// Cubic-spline interpolation at X; the same contract as VALORE_LN.
float VALORE_SP(int ITAB, int LEV, float& X);
// The value by the table's interpolation mode (0 for a mode other than 1 and 2); the
// caller's abscissa is never changed.
float VAL_TABELLA(int ITAB, int LEV, float X);
