#pragma once
// The dialog of the background pictures (menu-bar entry "Bitmap di sfondo"): load
// or remove the current level's picture and set the display options.
namespace platform {
class Dialog;
}

// Menu-bar callback (window thread): runs dialog 107 modally; however it is closed,
// the options take the values of its check boxes and radio buttons. The menu item's
// checked state is not used.
void DODIALOGBITMAP(bool CHECKED = false);
// Callbacks of the dialog's controls.
void LOAD_BMP(platform::Dialog& D, int ID);
void DEL_BMP(platform::Dialog& D, int ID);
void CHECK_AND_REPAINT(platform::Dialog& D, int ID);
// Redraw of the scheme with its title and the main prompt shown again.
void REPAINT(platform::Dialog& D);
// Options from the dialog's controls, and the options into them.
void SET_BMP_FLAGS(platform::Dialog& D);
void GET_BMP_FLAGS(platform::Dialog& D);

// Ids of the dialog's controls.
inline constexpr int IDD_BITMAP = 107;
inline constexpr int IDC_BMP_CANCELLA = 1008, IDC_BMP_CARICA = 1009, IDC_BMP_VISUALIZZA = 1010,
                     IDC_BMP_BLOCCA = 1011, IDC_BMP_ADATTA = 1012, IDC_BMP_ORIGINALI = 1013;
