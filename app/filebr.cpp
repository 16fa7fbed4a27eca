#include "app/filebr.h"

#include "app/fileprompt.h"

// The file prompt of one kind already builds this dialog: the filter, the default
// extension and the bare name of the choice.
void ASK_FILEBR(float X, float Y, std::string_view TITLE, std::span<char> CHNOME, std::span<char> FULLNAME,
                std::string_view DIRECTORY, std::string_view EXT, bool& OK, std::string_view FILTERTEXT,
                bool OPENMODE) {
  ASK_FILEQN(X, Y, TITLE, CHNOME, FULLNAME, DIRECTORY, EXT, OK, FILTERTEXT, OPENMODE);
}

void ASK_FILEBRJ(std::string_view TITLE, std::span<char> NAME, std::span<char> FULLNAME, std::string_view DIRECTORY,
                 std::string_view EXT, bool& OK, std::string_view FILTERTEXT, int FORM) {
  ASK_FILEQNJ(0, 0, TITLE, NAME, FULLNAME, DIRECTORY, EXT, OK, FILTERTEXT, FORM == 1);
}
