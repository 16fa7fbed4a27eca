/*
 * Asks for the path of a text file and, as a separate step, writes a law's description there,
 * reads it back and shows it. Both routines end the path at its first NUL and drop trailing
 * blanks.
 */
#include "lawedit/saveonfile.h"

#include <string>

#include "app/filebr.h"
#include "app/fileio.h"
#include "app/messages.h"
#include "lawedit/dispinfile.h"
#include "platform/ftext.h"
#include "platform/readfile.h"
#include "platform/units.h"
#include "platform/ui.h"

void SAVEONFILE(std::span<char> NAME, int& CANCEL) {
  CANCEL = 0;
  FText<21> proposto;
  proposto = std::string_view("legge1\0", 7);
  static constexpr char FILTRO[] = "Disegno profilo (*.txt)\0*.txt\0Dati legge (*.txt)\0*.txt\0";
  bool ok = false;
  ASK_FILEBRJ(std::string_view(" NOME DEL FILE \0", 16), proposto.span(), NAME, " ", "txt", ok,
              std::string_view(FILTRO, sizeof FILTRO), 0);
  if (!ok) {
    CANCEL = 1;
    return;
  }
  std::string_view nome(NAME.data(), NAME.size());
  // Without a NUL, find returns npos and the whole field counts as the name.
  nome = nome.substr(0, nome.find('\0'));
  while (!nome.empty() && nome.back() == ' ') nome.remove_suffix(1);
  if (LEXIST(nome)) {
    char r = 'N';
    MESSAGGIOYN(std::string_view(" file gia' esistente, continuo ?\0", 33), r);
    // Only a Y goes on; r starts as N, so an unanswered question counts as a refusal.
    if (r != 'Y') CANCEL = 1;
  }
  // The path stays as chosen: on a file system that tells cases apart another case
  // would name another file than the one confirmed.
}

bool ESPORTA_LEGGE(int I, std::string_view NAME) {
  std::string nome(NAME.substr(0, NAME.find('\0')));
  while (!nome.empty() && nome.back() == ' ') nome.pop_back();
  // DISPIN_FILE must succeed first, or an older file of that name could be shown as the new one.
  if (!DISPIN_FILE(I, nome)) return false;
  std::string testo;
  if (fio::read_file(nome, testo) != 0) {
    ERRORE(std::string("Errore: non posso leggere il file ") + nome + '\0');
    return false;
  }
  platform::ui().show_text(nome, testo);
  return true;
}
