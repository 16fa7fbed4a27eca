#pragma once
// Every file open and close goes through these wrappers, which share one error
// convention (flag 0 or -1) and write the trace log "log.dbg" while it is active.
#include <string_view>

inline bool LOG_ATTIVO = false;

void JINIT();
void JOPEN(int U, std::string_view FILE, std::string_view ACCESS, std::string_view FORM,
           std::string_view STATUS, int& IERR, std::string_view TAG);
void JOPENSTD(int U, std::string_view FILE, int& IERR, std::string_view TAG);
// A failed close of a file written (see fio::open) is told with FILE_NON_SCRITTO.
void JCLOSE(int U, std::string_view TAG);
void JCLOSEERR(int U, int& IERR, std::string_view TAG);
// Tells the person that FILE was not written, and why (fio::last_error); the file stays
// as it was. For writers with no message of their own.
void FILE_NON_SCRITTO(std::string_view FILE);
// True when FILE is one of the run's scratch files and a scratch file not written has
// been told already in this run; the first call for a scratch file marks it told. A full
// working folder is told once, not at every scratch file of every command.
bool SCRATCH_GIA_DETTO(std::string_view FILE);
// The line of FILE_NON_SCRITTO, for a writer that adds it to a message of its own.
std::string TESTO_NON_SCRITTO(std::string_view FILE);
void JDONE();
int GETUNIT();
bool ISOPEN_U(int U);
bool LEXIST(std::string_view FILE);
bool LEXIST2(std::string_view FILE);
void CLOSFILE();
// Pass over comment lines (starting with C), SKIPCOMMENT blank lines too; false at the
// end of the file. A line too long to read is left to be read next.
bool SKIPCOMMENT(int U, char C);
bool SKIPCOMMENT_ONLY(int U, char C);
