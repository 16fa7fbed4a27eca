/*
 * Runs the dialog that loads, removes and displays the background picture of the current level.
 * DODIALOGBITMAP fills the controls from the global display flags, lets the click handlers act
 * while it is open, and copies the controls back at the end. The handlers change flags or picture
 * under BITMAP_LOCK and then call REPAINT. As they call each other with the lock held, it has to
 * be a recursive one.
 */
#include "graphics/bitmapdialog.h"

#include <string>

#include "app/menu.h"
#include "app/fileprompt.h"
#include "app/menu.h"
#include "files/directories.h"
#include "graphics/bitmaps.h"
#include "graphics/scheme.h"
#include "model/datab.h"
#include "platform/dialog.h"
#include "platform/ftext.h"

namespace {
using Guard = std::lock_guard<std::recursive_mutex>;

bool ha_bitmap() {
  const int l = DATAB.LIVELLO;
  // The range test comes first, as MY_BMP is indexed by level.
  return l >= 1 && l <= 4 && MY_BMP(l).CARICATA;
}
}  // namespace

// Copies from the dialog to the globals; GET_BMP_FLAGS goes the other way.
void SET_BMP_FLAGS(platform::Dialog& D) {
  Guard g(BITMAP_LOCK());
  VISUALIZZA_BMP = D.get_logical(IDC_BMP_VISUALIZZA);
  BLOCCA_BMP = D.get_logical(IDC_BMP_BLOCCA);
  TIPO_VIS_BMP = D.get_logical(IDC_BMP_ADATTA) ? 0 : 1;
}

void GET_BMP_FLAGS(platform::Dialog& D) {
  Guard g(BITMAP_LOCK());
  D.set_logical(IDC_BMP_VISUALIZZA, VISUALIZZA_BMP);
  D.set_logical(IDC_BMP_BLOCCA, BLOCCA_BMP);
  D.set_logical(IDC_BMP_ADATTA, TIPO_VIS_BMP == 0);
  D.set_logical(IDC_BMP_ORIGINALI, TIPO_VIS_BMP != 0);
}

// The redraw runs in the window thread while the program thread waits at its
// prompt; the module lock keeps the pictures still meanwhile.
void REPAINT(platform::Dialog&) {
  Guard g(BITMAP_LOCK());
  NUMNOD(false);
  MARCA();
  PROMPT2_DUMMY(" G > ");
}

void LOAD_BMP(platform::Dialog& D, int) {
  FText<80> nome;
  FText<256> percorso;
  bool scelto = false;
  // The file is chosen before the lock is taken, so the lock is not held while the user browses.
  ASK_FILEQN(0, 0, "Bitmap da caricare:", nome, percorso, GET_DIR_ARCH(), ".bmp", scelto, "Bitmap (*.bmp)",
             true);
  if (!scelto) return;
  Guard g(BITMAP_LOCK());
  // The flags are taken over before loading, so the new picture is drawn with the settings now on
  // screen.
  SET_BMP_FLAGS(D);
  CARICABITMAP(percorso.str());
  REPAINT(D);
}

void DEL_BMP(platform::Dialog& D, int) {
  Guard g(BITMAP_LOCK());
  RELEASEBITMAP();
  REPAINT(D);
}

void CHECK_AND_REPAINT(platform::Dialog& D, int ID) {
  Guard g(BITMAP_LOCK());
  bool cambia = false;
  if (ID == IDC_BMP_ADATTA || ID == IDC_BMP_ORIGINALI) {
    SETBITMAPFIRST(true);
    // The two controls are the two states of one flag, so reading one of them is enough.
    TIPO_VIS_BMP = D.get_logical(IDC_BMP_ADATTA) ? 0 : 1;
    cambia = true;
  } else if (ID == IDC_BMP_VISUALIZZA) {
    const bool v = D.get_logical(IDC_BMP_VISUALIZZA);
    cambia = v != VISUALIZZA_BMP;
    VISUALIZZA_BMP = v;
  }
  // Without a picture on the current level the new flags are stored, but nothing is redrawn.
  if (cambia && ha_bitmap()) REPAINT(D);
}

void DODIALOGBITMAP(bool) {
  platform::Dialog d;
  if (!d.init(IDD_BITMAP)) return;
  d.on_create([](platform::Dialog& x, int) { GET_BMP_FLAGS(x); });
  d.on_click(IDC_BMP_CARICA, LOAD_BMP);
  d.on_click(IDC_BMP_CANCELLA, DEL_BMP);
  d.on_click(IDC_BMP_VISUALIZZA, CHECK_AND_REPAINT);
  d.on_click(IDC_BMP_ADATTA, CHECK_AND_REPAINT);
  d.on_click(IDC_BMP_ORIGINALI, CHECK_AND_REPAINT);
  d.run();
  // IDC_BMP_BLOCCA has no click handler: its state reaches BLOCCA_BMP here or when a picture is
  // loaded.
  SET_BMP_FLAGS(d);
}
