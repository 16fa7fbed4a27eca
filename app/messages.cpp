#include "app/messages.h"

#include <string>

#include "platform/ui.h"

using namespace platform;

namespace {
// The box shows the text up to its first NUL, trailing blanks included.
std::string_view shown_text(std::string_view t) {
  if (auto p = t.find('\0'); p != std::string_view::npos) return t.substr(0, p);
  return t;
}

char yes_no(int button, char otherwise) {
  if (button == IDYES) return 'Y';
  if (button == IDNO) return 'N';
  return otherwise;
}
}  // namespace

void MESSAGGIO(std::string_view TESTO) {
  ui().message_box(shown_text(TESTO), "------  Messaggio -----", MB_OK | MB_ICONINFORMATION);
}

void ERRORE(std::string_view TESTO) {
  ui().message_box(shown_text(TESTO), " ------ Errore -----", MB_OK | MB_ICONSTOP);
}

void MESSAG_HELP(std::string_view TITOLO, std::string_view TESTO) {
  ui().message_box(shown_text(TESTO), shown_text(TITOLO), MB_OK | MB_ICONINFORMATION | MB_TOPMOST);
}

void MESSAGGIOYN(std::string_view TESTO, char& CMD) {
  CMD = yes_no(ui().message_box(shown_text(TESTO), CAPTION_QUESTION, MB_YESNO | MB_ICONQUESTION), CMD);
}

void MESSAGGIONY(std::string_view TESTO, char& CMD) {
  CMD = yes_no(ui().message_box(shown_text(TESTO), CAPTION_QUESTION,
                                MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2),
               CMD);
}

void ASKOK(float, float, std::string_view TESTO, char& CMD, int, int, int) { MESSAGGIOYN(TESTO, CMD); }

void MESSAGGIOYNC(std::string_view TESTO, char& CMD) {
  CMD = 'C';
  CMD = yes_no(ui().message_box(shown_text(TESTO), CAPTION_QUESTION,
                                MB_YESNOCANCEL | MB_ICONQUESTION | MB_DEFBUTTON3),
               'C');
}

void MESSAGGIOOKC(std::string_view TESTO, char& CMD) {
  CMD = 'Y';
  if (ui().message_box(shown_text(TESTO), CAPTION_QUESTION, MB_OKCANCEL | MB_ICONEXCLAMATION) == IDCANCEL)
    CMD = 'C';
}

void SUBASKYN(std::string_view TESTO, char& CMD) {
  // Stand-in until the dialog binding service shows dialog 175.
  int b = ui().message_box(shown_text(TESTO), "", MB_OKCANCEL);
  CMD = b == IDOK ? 'Y' : 'N';
}
