#pragma once
// Jacobian of the closure equations in JAC(1..N, 1..N); column N+1 is left alone.
// A length unknown of a vector of length 0 has no direction: its entries stay 0 and
// KINSYS.MODULO_NULLO is set, for the caller to fail the step.
void JACOBI();
