#pragma once
// The archive save of the text form: asks for a file in the archive directory and
// writes the current mechanism there. False when the user cancelled or the file could
// not be written.
bool ARCH_WRITE_VRL();
