#pragma once
// The HP-GL plot file of every plotter page: one page is one text file, opened on
// unit 77 by PINIT and closed by ENDPL. Lines end with CR LF. The driver keeps one
// state record for the whole run; the pages reach it only through the driver's
// operations (this file, plotwindow.h, plotdraw.h, plottext.h).
#include <optional>
#include <string>
#include <string_view>

#include "platform/ftable.h"

struct Hpgl {
  int IMODO = 0;                                // 0 absolute ("PA"), 1 relative ("PR")
  int IWXMIN = 0, IWXMAX = 0, IWYMIN = 0, IWYMAX = 0;  // plotter window, plotter units
  int IPX0 = 0, IPY0 = 0;                       // page origin, plotter units
  float UX0 = 0, UY0 = 0, UW = 0, UH = 0;       // user window
  float SX = 0, SY = 0;                         // plotter units per user unit
  double PX = 0, PY = 0;                        // tracked pen position
  int IFORMATO = 0;                             // paper: 3 A3, 4 A4
  char CMDPENNA[2] = {'P', 'U'};                // pending pen command
  char TERM = '\x03';                           // label terminator
  FArray<int, Dim<1, 6>> PENCOL;                // physical pen of logical pen 1..6
  Hpgl() {
    for (int i = 1; i <= 6; ++i) PENCOL(i) = i;
  }
};
inline Hpgl HPGL;
inline void RESET_HPGL() { HPGL = Hpgl(); }

inline constexpr int UNIT_PLOT = 77;
// Name of the plot file of the page, the whole path chosen.
inline std::string PLNAME;

// Local date and time the page start and the default file name are made from.
// Tests fix it through ORA_PLOT_FISSA.
struct OraPlot {
  int anno = 0, mese = 1, giorno = 1, ore = 0, minuti = 0, secondi = 0;
};
inline std::optional<OraPlot> ORA_PLOT_FISSA;
OraPlot ORA_PLOT();
// The 8-character default name of a plot file at that time ("27qe3307").
std::string NOME_PLOT_DEFAULT(const OraPlot& T);

// Starts a page. SIZE 3 is A3, anything else A4; SPEED 0 writes no "VS" line. OK is
// false when no file was opened: then nothing is written and the caller draws nothing.
void PINIT(int DEVICE, int SIZE, std::string_view TITLE, int SPEED, bool& OK);
void LUOPEN(std::string& NAME, bool& OK);
void POUT(std::string_view TEXT);
void SETMYCOLORSPLT();
void SELEP(int N);
void ENDPL();
void LUCLOSE();
void HOMEP();
void RESET(int SPEED);
