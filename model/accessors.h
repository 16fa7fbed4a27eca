#pragma once
// Accessors of the node, driver, vector and link tables of the current level.
// None of them fails: an index out of range gives 0, false, or leaves the outputs
// unchanged.
#include <string_view>

// Nodes and coordinates.
bool NODO_VALIDO(int N);
void COORD(float& X, float& Y, int N);
void GETCOORNODO(int N, float& X, float& Y, bool SOLVED);
void SETCOORNODO(int N, float X, float Y, bool SOLVED);

// Kind predicates.
bool ISCERNIERA(int N);
bool ISCARRELLO(int N);
bool ISPATTINO(int N);
bool NODI_A_TERRA(int N);
bool ISTERRA(int N);

// Coincident chains and links.
int MINORE(int N);
int ILAST(int N);
int IFIRST(int N);
int MASTER(int N);

// Drivers.
void MOVENTELINEARESUPATTINO(int N, int& I);
void GETNODI_LEGGE(int I, int& N1, int& N2);
void GETLEGGE_V(int V, int& I);

// Link list.
bool ASTA_VALIDA(int K);
void GETASTA(int& N1, int& N2, int& K);
void GETEXTRNODO(int K, int& N1, int& N2);
void GETFIRST(int K, float& X, float& Y, bool SOLVED);
void GETEXTR(int K, float& X1, float& Y1, float& X2, float& Y2, bool SOLVED);

// Reference-node check of node N of LEVEL; TAG names the caller.
void DEBUGPUMEC(int N, int LEVEL, std::string_view TAG);
