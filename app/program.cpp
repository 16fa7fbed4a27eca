#include "app/program.h"

#include <cstdio>
#include <string>

#include "app/textutil.h"
#include "platform/runtime.h"

// Until the command loop exists: the prompt, one key, E ends the program.
void VARLO_MAIN() {
  for (;;) {
    platform::console_write(" G > ");
    char c = IICHAR();
    if (c == 'E') break;
    char line[40];
    if (c == 0) {
      char code = IICHAR();
      std::snprintf(line, sizeof line, " G > tasto esteso %d", int(static_cast<unsigned char>(code)));
    } else if (static_cast<unsigned char>(c) < 32) {
      std::snprintf(line, sizeof line, " G > tasto %d", int(static_cast<unsigned char>(c)));
    } else {
      std::snprintf(line, sizeof line, " G > %c", c);
    }
    platform::console_write(line);
  }
  platform::request_exit(0);
}
