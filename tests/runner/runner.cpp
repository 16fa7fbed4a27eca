// varlo_script: runs the program thread against a script of user actions and
// prints everything the program showed. See tests/README.md.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <thread>

#include "app/keys.h"
#include "app/program.h"
#include "platform/runtime.h"
#include "platform/script/script_file.h"
#include "platform/script/script_keys.h"
#include "platform/script/script_ui.h"
#include "platform/surface.h"

namespace {

// One record a line; the lines of a text after its first are indented.
void print(const platform::Shown& s) {
  // Carriage returns are dropped and each newline becomes a newline plus four spaces, so "a\r\nb"
  // prints as "a" with "    b" below it.
  std::string text;
  for (char c : s.text) {
    if (c == '\n') text += "\n    ";
    else if (c != '\r') text += c;
  }
  if (s.kind == "console") {
    std::cout << "console: " << text << "\n";
  } else if (s.kind == "box") {
    // An answer other than yes, no or cancel prints as OK.
    const char* a = s.answer == platform::IDYES ? "Y" : s.answer == platform::IDNO ? "N"
                  : s.answer == platform::IDCANCEL ? "C" : "OK";
    std::cout << "box: [" << s.caption << "] " << text << " -> " << a << "\n";
  } else if (s.kind == "file") {
    // Here the brackets hold the text and the caption follows, the reverse of a box record.
    std::cout << "file: [" << text << "] " << s.caption << " -> "
              << (s.answer == platform::IDOK ? "OK" : "Cancel") << "\n";
  } else {
    std::cout << s.kind << ": [" << s.caption << "] " << text << "\n";
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || argc > 4) {
    std::cerr << "usage: varlo_script SCRIPT [WORKDIR [PICTURE.png]]\n";
    return 2;
  }
  std::filesystem::path script = std::filesystem::absolute(argv[1]);
  std::ifstream in(script);
  if (!in) {
    std::cerr << "varlo_script: cannot read " << script << "\n";
    return 2;
  }
  std::string error;
  if (!platform::queue_script(in, error)) {
    std::cerr << "varlo_script: " << script.filename().string() << " " << error << "\n";
    return 2;
  }
  std::filesystem::path picture;
  // Made absolute before the working directory changes below; the picture is saved after the run,
  // when a relative path would resolve against WORKDIR.
  if (argc == 4) picture = std::filesystem::absolute(argv[3]);
  if (argc >= 3) {
    std::error_code ec;
    std::filesystem::current_path(argv[2], ec);
    if (ec) {
      std::cerr << "varlo_script: cannot work in " << argv[2] << ": " << ec.message() << "\n";
      return 2;
    }
  }

  platform::init_text_rendering();
  platform::script_keys().install();

  // Shared with the program thread without a lock: that thread writes it, and main reads it only
  // after the join.
  std::string ending = "program ended";
  std::thread program([&] {
    // An exception leaving a thread's function calls std::terminate, which would lose the records
    // printed after the join, so the handlers turn it into the ending text.
    try {
      VARLO_MAIN();
    } catch (const platform::ScriptEnd& e) {
      ending = e.what();
    } catch (const std::exception& e) {
      ending = std::string("program failed: ") + e.what();
    }
  });
  program.join();

  for (const auto& s : platform::script_ui().shown) print(s);
  std::cout << "end: " << ending << "\n";
  if (!picture.empty()) platform::active_surface().save_png(picture.string());
  // rfind from position 0 matches only at the start: "program failed: no file" gives 3, while a
  // normal return gives 0, as does a ScriptEnd whose text begins otherwise.
  return ending.rfind("program failed", 0) == 0 ? 3 : 0;
}
