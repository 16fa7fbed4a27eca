// First form, until the archive command brings its own: the save
// dialog and the complete file; the job title is kept as it is.
#include "files/archwrite.h"

#include <string>

#include "app/fileprompt.h"
#include "app/ui_standins.h"
#include "files/directories.h"
#include "files/mechname.h"
#include "files/vrlwrite.h"
#include "platform/ftext.h"

bool ARCH_WRITE_VRL() {
  FText<80> name(NOME_MECCANISMO.str() + std::string(1, '\0'));
  FText<128> path;
  bool chosen = false;
  ASK_FILEQN(0, 0, "Salva nell'archivio", name.span(), path.span(), GET_DIR_ARCH(), ".vrl", chosen,
             "Varlo files (*.Vrl)", false);
  if (!chosen) return false;
  NOMECORRENTE = path.str();
  NOME_MECCANISMO = name.str().substr(0, 49) + '\0';
  return SALVA_FILE_VRL(path.str());
}
