#pragma once
// Every file open and close goes through these wrappers, which share one error
// convention (flag 0 or -1) and write the trace log "log.dbg" while it is active.
#include <string_view>

inline bool LOG_ATTIVO = false;

void JINIT();
void JOPEN(int U, std::string_view FILE, std::string_view ACCESS, std::string_view FORM,
           std::string_view STATUS, int& IERR, std::string_view TAG);
void JOPENSTD(int U, std::string_view FILE, int& IERR, std::string_view TAG);
// Opens on U the program's fixed-name file FILE (app/scratchnames.h) to write it from
// its start, cut to nothing: false, after the box that names it and says why, where it
// cannot be written (a folder of that name, a file the person may not write), so that
// the command stops rather than go on with what the file held.
bool JOPEN_DA_CAPO(int U, std::string_view FILE, std::string_view FORM, std::string_view TAG);
// A failed close of a file written (see fio::open) is told with FILE_NON_SCRITTO.
void JCLOSE(int U, std::string_view TAG);
void JCLOSEERR(int U, int& IERR, std::string_view TAG);
// Tells the person that FILE was not written, and why (fio::last_error), after the
// writer's own message PRIMA when it has one, and what stays: the file as it was, no
// file where none was, or the copy of its old content where an in-place save could not
// put it back (fio::kept_copy) and the file may be cut. Of the run's
// scratch files only the first not written is told: a full working folder is told
// once, not at every scratch file of every command.
void FILE_NON_SCRITTO(std::string_view FILE, std::string_view PRIMA = {});
// The line of FILE_NON_SCRITTO, for a writer that shows it in a box of another kind.
std::string TESTO_NON_SCRITTO(std::string_view FILE);
// Tells the person that FILE was not read, and why, after the reader's own message
// PRIMA when it has one: what stops a read of FILE (fio::read_file: missing, not
// permitted, not a file), or, where FILE may be read, that its content was refused.
void FILE_NON_LETTO(std::string_view FILE, std::string_view PRIMA = {});
// The line of FILE_NON_LETTO, for a reader that shows it in a box of another kind.
std::string TESTO_NON_LETTO(std::string_view FILE);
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
