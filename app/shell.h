#pragma once
// Commands, copies, deletes and prints, and the file-dialog error box.
//
// No command interpreter ever sees a file name here, and there is no batch file
// ("tmp.bat") or redirected output ("tmp.tmp"): copies and deletes are library file
// operations, prints and outside programs are started with an argument list and
// waited for. Every command run, every copy and every print is written to the command
// trace "exec" + PID + ".dbg" (unit 98, opened on first use and kept open to the end
// of the run, when CLOSFILE closes it).
#include <string>
#include <string_view>
#include <vector>

// Runs ARGS[0] (looked up in PATH unless it holds a "/") with the other elements as its
// arguments and waits for it to end. A program that cannot be started is reported with
// ERRORE; the result is its exit status, or -1 when it did not run.
int EXEC(const std::vector<std::string>& ARGS);
// The same for a command line written as text, up to its first NUL: split at blanks,
// a double-quoted part is one argument (the quotes removed). No shell is involved, so
// no character of the text has any meaning beyond that.
int EXEC(std::string_view C);

// Deletes every regular file matching the pattern ("*" and "?"), in the pattern's
// folder or the working directory; returns how many were deleted.
int SYS_RM(std::string_view PATTERN);
// Copies S over D (each name up to its first NUL, without trailing blanks). A failed
// copy is reported with ERRORE and leaves both files as they were; result 0 or -1.
int SYS_CP(std::string_view S, std::string_view D);
int SYS_CP2(std::string_view S, std::string_view D);
// Asks whether to print F; prints it with the system's print command. With X true the
// file is then deleted, unless a print that was asked for failed.
void SYS_PR(std::string_view F, bool X);
// The end of every text report: printer or file, as the user chooses. The report is
// deleted (X true) only once it has been printed or copied.
void STAMPA2(std::string_view F, bool X);
// Shows the message of the last file dialog's extended error code, if any; E is 0 when
// there was none, else the answer of the box (not 0). Returns E.
int COMDLGER(int& E);
