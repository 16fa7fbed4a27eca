#pragma once
// First- and second-order terms of the closure equations in the variables of the
// dynamics. Rows: 1..NUMLOOP the x equations, NUMLOOP+1..2 NUMLOOP the y equations;
// matrices column-major with leading dimension 100. A vector whose length is a
// variable and which has length 0 contributes no direction terms (DINAM.MODULO_NULLO
// tells the run).

// RJAC (100 x 100): rows 1..2 NUMLOOP over the columns of the variables := the
// Jacobian of the loop sums with respect to the variables; the rest of the table is
// left as it stands.
void JACOB(double* RJAC);
// DJAC (rows 1..2 NUMLOOP) := the velocity-product terms of the second derivative of
// the loop sums, at the velocities DINAM.VELV; the rest is left as it stands.
void DERJAC(double* DJAC);
// VRES := TELAIO_0 - VRES over 2 NUMLOOP + gears rows; RES its largest magnitude.
void DRICRES(const double* TELAIO_0, double* VRES, double& RES);
