#pragma once
// Dependency classes of the vector model: vectors whose angles differ by a
// constant share one angle quantity (INDDIP names the class root).

// One-level shortening of the dependency of vector v (run as its ends are made canonical).
void ACCORCIA_INDDIP(int v);
// Joins the class of each slider on a moving link with the class of its link.
void AGGIORNAINDDIP();
// Merges the classes whose roots are a and b (working copies, may be exchanged).
void MERGEINDDIP(int& a, int& b);
// A link under an absolute rotary driver becomes the root of its class.
void RERADICA_INDDIP();
