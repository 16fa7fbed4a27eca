// First form: the viewer hand-off comes with the reports and drawing exports.
#include "outputs/viewer.h"

void WRITEANDCALL_PROGRAM(int, std::string_view, int) {}
