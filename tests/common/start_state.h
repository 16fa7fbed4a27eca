#pragma once
// Every shared table, store and service of the program back to where a freshly started
// process has them, so that no test meets what an earlier test of the same binary left.
// Every test binary calls it before and after each test (isolation.cpp).
#include <memory>
#include <utility>

#include "app/cursor.h"
#include "app/fileio.h"
#include "app/frame.h"
#include "app/gestore.h"
#include "app/keys.h"
#include "app/menu.h"
#include "app/palette.h"
#include "app/scratch.h"
#include "app/state.h"
#include "app/ui_standins.h"
#include "cams/defced.h"
#include "cams/spinta.h"
#include "cams/traca.h"
#include "diagrams/angolo.h"
#include "diagrams/biella.h"
#include "diagrams/datiscelta.h"
#include "diagrams/interp.h"
#include "diagrams/output1.h"
#include "diagrams/plot0d.h"
#include "diagrams/plot1d.h"
#include "diagrams/rifrel.h"
#include "diagrams/stepreader.h"
#include "digitize/digstate.h"
#include "digitize/getpn.h"
#include "digitize/tablet.h"
#include "dynamics/dynstate.h"
#include "erase/estremi.h"
#include "erase/remove.h"
#include "files/directories.h"
#include "files/mechname.h"
#include "forces/datiforze.h"
#include "forces/forcop.h"
#include "forces/masse.h"
#include "gears/estremi_ingr.h"
#include "gears/gears.h"
#include "graphics/bitmaps.h"
#include "graphics/dimsimb.h"
#include "graphics/flags.h"
#include "graphics/primitives.h"
#include "graphics/simula.h"
#include "graphics/symbols.h"
#include "guides/draw.h"
#include "guides/guide.h"
#include "guides/info.h"
#include "kinematics/correction.h"
#include "kinematics/kinstate.h"
#include "kinematics/succession.h"
#include "kinematics/system.h"
#include "kinetostatics/grafforze.h"
#include "kinetostatics/incognite.h"
#include "lawedit/modinp.h"
#include "lawedit/phasescreen.h"
#include "lawedit/posleg.h"
#include "lawedit/raccacc.h"
#include "laws/allpos.h"
#include "laws/leginp.h"
#include "laws/shapes.h"
#include "model/datab.h"
#include "model/datac.h"
#include "modify/modstate.h"
#include "modify/reassembly.h"
#include "modify/undo.h"
#include "outputs/dxf/dxf.h"
#include "outputs/me10/primitives.h"
#include "outputs/me10/scheme.h"
#include "outputs/plotter/plotfile.h"
#include "outputs/report/lines.h"
#include "platform/runtime.h"
#include "platform/script/script_keys.h"
#include "platform/script/script_ui.h"
#include "platform/ui.h"
#include "platform/units.h"

namespace test_common {

// X as a value-initialised T holds it; the fresh value is built on the heap, since
// some tables are too large for the stack.
template <class T>
void fresh(T& x) {
  x = std::move(*std::make_unique<T>());
}

inline void reset_start_state() {
  // Files and the trace log first: a unit still open would be written to later.
  fio::close_all();
  fio::inject_fault(fio::Fault::None, 0, 0);
  LOG_ATTIVO = false;

  // The mechanism and its analysis tables.
  RESET_DATAB();
  RESET_DATAC();
  MODELLO_OK = false;
  reset_leginp();
  reset_unitinp();
  fresh(MOTCOEF);
  RESET_MASSE();
  RESET_DATIFORZE();
  FORZE_UTENTE = ' ';
  RESET_STATE();
  RESET_KIN();
  TEMPO = 0.0f;
  fresh(KINPLAN);
  fresh(SUCCPLAN);
  fresh(KIN_ANGLE_MEMO);
  RESET_INCOGNITE();
  RESET_GRAFFORZE();
  RESET_DINAM();
  RESET_GEARS();
  fresh(PUUG2);
  RESET_GUIDE();
  fresh(INFO_GUIDA);
  fresh(STRINGAINFO);
  fresh(STRINGAINFOXLS);
  RIGHE_INFO = 0;
  fresh(ESTENSIONE_GUIDE);
  NOME_MECCANISMO = "";
  TITOLO_LAVORO = "";

  // The commands' own state.
  RESET_DIGSTATE();
  RESET_MENU_POS();
  RESET_TABLET();
  TASTO_GETPN = 0;
  RESETESTREMI();
  fresh(NODONEW);
  RESET_MNW();
  fresh(MODSTATO);
  RESET_UNDO();
  fresh(FASATURA);
  fresh(POSLEG_STATO);
  IMOV_RACC = 0;
  ITRAT_RACC = 0;
  fresh(PASSOMOD);
  fresh(CARICO_CAMMA);
  fresh(TRACA_STATO);
  fresh(DEFCED);
  fresh(VSTATO);
  RESET_TRAIETT();
  fresh(INTERP2);
  fresh(VSTEP);
  RESET_ANGTRAS();
  RESET_RIFREL();
  RESET_GRAFVIEW();
  RESET_BIELLA();
  RESET_DATISCELTA();

  // The outputs.
  RESET_HPGL();
  PLNAME.clear();
  ORA_PLOT_FISSA.reset();
  SALTOPAG = "\f    ";
  NOMESCENA.clear();
  PARTI_PIENE = false;
  UNIT_ME10 = 1;
  ERRORE_ME10 = false;
  STRINGA.clear();
  XPEN_ME10 = YPEN_ME10 = 0;
  UME10 = 0;
  PREFIX.clear();
  NPARTI = 0;
  fresh(NOMEPARTI);
  fresh(NI);
  fresh(NF);
  IPENDXF = 0;
  HDXF = 0;
  IUDXF = 9;
  RICHIESTA_DXF = false;

  // The screen: drawing state, flags, pictures, the saved-rectangle store.
  reset_gfxstato();
  RESETFLAGS();
  RESET_BITMAPS();
  DIMSIMB = 0;
  DIM_SIMBOLO = 0;
  PASSO_PASSO = false;
  RESET_IMAGE_STORE();
  reset_palette();
  reset_windows();
  reset_menus();

  // The program's start-up texts and folders: blank until the program sets them.
  for (FText<15>* n : {&NOMEVA, &NOMEXY, &NOMESVA, &NOMESVN, &NOMESVG, &NOMELEG, &NOMETMP, &NOMESTAM,
                       &NOMETRAS, &NOMECAMMA, &NOMESPINTA, &NOMEPRESS, &NOMEDATI})
    *n = "";
  PID = std::string_view("\0", 1);
  MENU_STRING = "";
  MENU_GESTORE = "";
  MENU_GESTORE_RIDOTTO = "";
  NOMECORRENTE = "";
  DIR_ARCH = "";
  DIR_BIN = "";

  // The run-time, the scripted user and the key mailbox.
  platform::set_ui(nullptr);
  platform::reset_runtime();
  platform::script_ui().reset();
  platform::script_keys().reset();
  RESET_KEYS();
  PRIMO_PICK = true;
}

}  // namespace test_common
