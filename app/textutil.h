#pragma once
// Text utilities on fixed-length, blank-padded fields. In-arguments are views of the
// whole field; in-and-out arguments are spans over the whole field.
#include <cstdint>
#include <span>
#include <string_view>

int BLEN(std::string_view S);
void CSTLEN(std::string_view S, int16_t& N, int16_t M = 0);
char CHECKSTRING(std::string_view S);
int STROPTIMIZE(std::string_view S, std::span<char> T);
void COMPAT(std::span<char> S);
void COMPAT2(std::span<char> S);
void CONCAT(std::string_view S1, std::string_view S2, std::span<char> R);
char TOUPPER(char C);
void CUPCS(std::span<char> S);
void CLWCS(std::span<char> S);
void STRING_TO_UPPER(std::span<char> S);
void STRING_TO_LOWER(std::span<char> S);

// Paths: directory, name and extension joined and split. Paths are built with "/";
// "/" and "\" both separate folders when a path is split. STNAMFCO and STNAMFCH refuse
// (result -1, output blank) a path that does not fit the output whole.
int STNAMFCO(std::string_view D, std::string_view N, std::string_view E, std::span<char> P);
void STNAMFQN(std::string_view P, std::span<char> D, std::span<char> N, std::span<char> E);
int STNAMFCH(std::string_view P, std::string_view ND, std::string_view NE, int16_t M, std::span<char> Q);
int GET_ENVSTRING(std::string_view V, std::span<char> O, int& N);

// Numbers and the run's identity. GETPID is the operating system's process id, so
// that copies of the program in one directory keep their scratch files apart.
int GETPID();
void ARROTO(float& X);
float DEG(float A);
float RAD(float A);

// Keyboard reads on top of the key mailbox.
char IICHAR1();
char IICHAR();
char ASPETTA(float T);
void WRITEARR(int16_t N, const int* TAB);
