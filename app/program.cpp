#include "app/program.h"

#include <algorithm>
#include <filesystem>

#include "app/fileio.h"
#include "app/gestore.h"
#include "app/messages.h"
#include "app/scratch.h"
#include "app/scratchnames.h"
#include "app/state.h"
#include "app/ui_standins.h"
#include "cams/defced.h"
#include "erase/elimtab.h"
#include "files/asksalva.h"
#include "files/directories.h"
#include "files/mechname.h"
#include "files/vrlread.h"
#include "forces/datiforze.h"
#include "graphics/flags.h"
#include "guides/guide.h"
#include "lawedit/resetdal.h"
#include "laws/leginp.h"
#include "model/datab.h"
#include "model/equaut.h"
#include "platform/os.h"
#include "platform/runrecord.h"
#include "platform/runtime.h"

namespace {

// What the person is told once at the start where the working folder cannot be held as
// usual: no lock is to be had there, or the lock file is not this run's own, and the
// run keeps the list of the files it makes in memory.
void AVVISO_DIRECTORY_LAVORO() {
  using platform::os::FolderNotice;
  const FolderNotice avviso = platform::os::working_folder_notice();
  if (avviso == FolderNotice::None) return;
  const std::string dir = std::filesystem::current_path().string();
  if (avviso == FolderNotice::NoLock) {
    ERRORE("La directory di lavoro\n" + dir +
           "\nnon puo' essere riservata a questa copia di VARLO (non la si puo' bloccare):\n"
           "un'altra copia avviata qui non sara' fermata.");
    return;
  }
  const char* perche = avviso == FolderNotice::LockFileLink         ? "e' un collegamento simbolico"
                       : avviso == FolderNotice::LockFileOtherNames ? "ha altri nomi: collegamenti fisici"
                       : avviso == FolderNotice::LockFileOtherUser  ? "e' di un altro utente"
                                                                    : "non e' un file";
  ERRORE("Il file " + std::string(platform::os::WORKING_FOLDER_LOCK) + " della directory di lavoro\n" + dir +
         "\nnon e' di questa copia di VARLO (" + perche + ") e resta com'e'.\n"
         "L'elenco dei file della sessione resta in memoria: un salvataggio interrotto\n"
         "in questa sessione non sara' ripristinato all'avvio successivo.");
}

}  // namespace

// Start-up in its fixed order, the reload of the previous run's mechanism, then the
// command loop, which returns only when the program ends.
void VARLO_MAIN() {
  // The working folder is this run's alone; a run that finds it held by another ends
  // before it reads or writes anything there.
  if (!platform::os::take_working_folder()) {
    ERRORE("La directory di lavoro\n" + std::filesystem::current_path().string() +
           "\ne' gia' usata da un'altra copia di VARLO in esecuzione.\nIl programma termina.");
    platform::request_exit(1);
    return;
  }
  struct Rilascio {
    ~Rilascio() { platform::end_record(); }
  } rilascio;
  // 1.-2. Display toggles; no current file.
  RESETFLAGS();
  NOMECORRENTE = "";
  // 3.-4. Directories; the command menus.
  SET_DIRECTORY();
  // Where the folder cannot be held as usual, the person is told so once.
  AVVISO_DIRECTORY_LAVORO();
  // What the runs that held the working folder before left there, as their record
  // lists it: their files go, and a file an in-place save of theirs left half done
  // gets its old content back, which the person is told. The fixed-name results stay,
  // whoever listed them.
  for (const std::string& riga : platform::take_record(SHARED_SCRATCH)) ERRORE(riga);
  INIT_MENU_GESTORE();
  // 5., 10. The run's identity (the process id) and the scratch names.
  INIT_SCRATCH_NAMES();
  // 6. Validity flags, level 1 empty, the segment data of every law.
  CINEMATICA_OK = false;
  CINETOSTATICA_OK = false;
  DINAMICA_OK = false;
  DATAB.LIVELLO = 1;
  DATAB.NNODI(1) = 0;
  LEGINP.NINP(1) = 0;
  LEGINP.VI_VF.fill(0.0f);
  LEGINP.TYPELEG.fill(0);
  // 7.-9. Shape fractions, follower defaults, force and table data.
  RESET_ALL_DAL();
  SET_TIPO_CEDENTE(0);
  SET_COMMENT("#");
  SET_RAGGIOFRESA(0.0f);
  SET_LARGHEZZA_CONTATTO(1.0f);
  INIZIAF();
  // 11. Trace log.
  JINIT();
  // 12.-13. No mechanism name; the Newton-Raphson defaults of every start.
  TITOLO_LAVORO = std::string_view("\0", 1);
  NOME_MECCANISMO = std::string_view("\0", 1);
  LEGINP.NR_MAXIT = 30;
  LEGINP.NR_TOLL = 1.0e-4f;
  // 14.-15. Graphics; materials.
  INITT(0);
  LOADFILEMATERIALI();
  SET_MATERIALI_DEFAULT();
  // 16. The previous run's mechanism.
  if (LEXIST(NOME_ULTIMO) && READC21(NOME_ULTIMO, true)) {
    NOMECORRENTE = platform::os::full_path(NOME_ULTIMO);
    int l = DATAB.LIVELLO;
    ELIMINA_TAB(l);
    bool ok = false;
    EQUAUT(ok);
    if (!ok) ERRORE("File Sistema articolato non completo..\n\nPremi un Tasto..");
  }
  // 17. Every guide of the level in its normal colour.
  for (int g = 1; g <= std::min(NUM_GUIDA(DATAB.LIVELLO), 100); ++g) EVIDENZIA_GUIDA(g) = 7;
  // 18.
  GESTORE();
}
