#include "outputs/plotter/plotfile.h"

#include <ctime>
#include <string>

#include "app/fileio.h"
#include "app/fileprompt.h"
#include "app/menu.h"
#include "app/messages.h"
#include "app/textutil.h"
#include "files/directories.h"
#include "outputs/plotter/plottext.h"
#include "outputs/plotter/plotwindow.h"
#include "platform/ftext.h"
#include "platform/units.h"

namespace {

constexpr std::string_view TAG_OPEN = "File: Tcspl / [S]: Luopen()";
constexpr std::string_view TAG_CLOSE = "File: Tcspl / [S]: Luclosen()";
const char ESC = '\x1b';

// Paper table: plotting window, page size, paper, border and reset lines.
struct Carta {
  int ixmin, ixmax, iymin, iymax;
  float uw, uh;
  const char* ps;
  const char* bordo;
  const char* reset;
};
const Carta A3 = {0, 16080, 280, 10933, 4000, 2650, "PS3", "SP1PU,PA0,0,PDPA16080,0,16080,11040,0,11040,0,0;",
                  "0,0IW0,280,16080,10933"};
const Carta A4 = {40, 11000, 240, 7677, 2740, 1850, "PS4", "SP1PU,PA0,0,PDPA11040,0,11040,7721,0,7721,0,0;",
                  "0,7721IW120,240,10974,7677"};
// The border rectangle of each paper: the first window of a page, so that the date
// and title labelled at PA0,50 lie inside it.
const int BORDO_A3[4] = {0, 16080, 0, 11040};
const int BORDO_A4[4] = {0, 11040, 0, 7721};

const Carta& carta() { return HPGL.IFORMATO == 3 ? A3 : A4; }

std::string due(int v) {
  std::string s = std::to_string(v % 100);
  return s.size() < 2 ? "0" + s : s;
}

void reset_line() {
  POUT("IWPUPA");
  HPGL.IMODO = 0;
  POUT(carta().reset);
}

}  // namespace

OraPlot ORA_PLOT() {
  if (ORA_PLOT_FISSA) return *ORA_PLOT_FISSA;
  std::time_t t = std::time(nullptr);
  std::tm tm{};
  localtime_r(&t, &tm);
  return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

std::string NOME_PLOT_DEFAULT(const OraPlot& T) {
  static const char* const ALFA = "0123456789abcdefghijklmnopqrstuvwxyz";
  std::string n;
  n += char('0' + T.anno % 10);
  n += ALFA[T.mese % 36];
  n += ALFA[T.giorno % 36];
  n += ALFA[T.ore % 36];
  n += due(T.minuti);
  n += due(T.secondi);
  return n;
}

void POUT(std::string_view TEXT) {
  std::string_view t = TEXT.substr(0, std::min(TEXT.find('\0'), TEXT.size()));
  fio::write_line(UNIT_PLOT, std::string(t) + '\r');
}

void LUOPEN(std::string& NAME, bool& OK) {
  // 1. Default name from the date and time.
  const std::string def = NOME_PLOT_DEFAULT(ORA_PLOT());
  NAME = def + ".plt" + '\0';
  // 2. The file dialog.
  FText<80> file_c(def);
  FText<1024> percorso;
  ASK_FILEQN(0, 0, "NOME DEL FILE DA PLOTTARE", file_c.span(), percorso.span(), "", ".plt", OK,
             "File (*.plt/*.hgl)", false);
  if (!OK) return;
  // 3. The whole path: a long one is kept, never cut into another file's name.
  NAME = percorso.str();
  // 4-5. Unit 77, an existing file overwritten from its start.
  int ierr = 0;
  JOPEN(UNIT_PLOT, NAME, "SEQUENTIAL ", "FORMATTED   ", "UNKNOWN", ierr, TAG_OPEN);
  if (ierr != 0) {
    FILE_NON_SCRITTO(NAME, "ERR aprendo il file " + NAME);
    OK = false;
    return;
  }
  fio::rewind(UNIT_PLOT);
  fio::endfile(UNIT_PLOT);
}

void SETMYCOLORSPLT() {
  const int u = GETUNIT();
  if (u <= 0) return;
  FText<1024> path;
  if (STNAMFCO(GET_DIR_BIN(), "colorplt", "cfg", path.span()) < 0) return;
  int ierr = 0;
  JOPENSTD(u, path.str(), ierr, "Open In Semycolorsplt");
  if (ierr != 0) return;
  fio::rewind(u);
  for (;;) {
    int i = 0, c = 0;
    fio::ListRead r(u);
    r >> i >> c;
    if (r.end() != 0) break;
    if (i >= 1 && i <= 6 && c >= 1 && c <= 6) HPGL.PENCOL(i) = c;
  }
  JCLOSE(u, "Close In Semycolorsplt");
}

void SELEP(int N) {
  POUT("PU");
  if (N >= 1 && N <= 6) POUT(std::string("SP") + char('0' + HPGL.PENCOL(N)) + ' ');
}

void PINIT(int, int SIZE, std::string_view TITLE, int SPEED, bool& OK) {
  // 1-2.
  SETMYCOLORSPLT();
  HPGL.CMDPENNA[0] = 'P';
  HPGL.PX = HPGL.PY = 0;
  HPGL.TERM = '\x03';
  // 3.
  LUOPEN(PLNAME, OK);
  if (!OK) return;
  // 4. Plotter on, serial handshake, initialise, character set.
  POUT(std::string(1, ESC) + ".Y");
  POUT(std::string(1, ESC) + ".I128;;17:" + ESC + ".N;19:");
  POUT("IN;");
  POUT("CA36");
  // 5. Paper and border.
  HPGL.IFORMATO = SIZE == 3 ? 3 : 4;
  const Carta& p = carta();
  HPGL.IWXMIN = p.ixmin;
  HPGL.IWXMAX = p.ixmax;
  HPGL.IWYMIN = p.iymin;
  HPGL.IWYMAX = p.iymax;
  HPGL.UW = p.uw;
  HPGL.UH = p.uh;
  POUT(p.ps);
  POUT(p.bordo);
  POUT(p.bordo);
  // 6.
  POUT("IN;SP1");
  // 7. The page origin at the plotting window's corner; the first window is the
  // paper's border rectangle, which holds the date and title labels.
  HPGL.UX0 = HPGL.UY0 = 0;
  HPGL.IPX0 = HPGL.IWXMIN;
  HPGL.IPY0 = HPGL.IWYMIN;
  const int* b = HPGL.IFORMATO == 3 ? BORDO_A3 : BORDO_A4;
  HPGL.IWXMIN = b[0];
  HPGL.IWXMAX = b[1];
  HPGL.IWYMIN = b[2];
  HPGL.IWYMAX = b[3];
  HPGL.SX = HPGL.SY = 4.02f;
  IWSET();
  // 8. The user window over the page, in tenths of a millimetre, equal scales.
  float x0 = 0, w = p.uw, y0 = 0, h = p.uh;
  RWINDP(x0, w, y0, h);
  // 9. Pen speed.
  if (SPEED != 0) {
    FText<10> vs = "VS";
    int e = 3;
    PNUMB(std::max(0, std::min(SPEED, 38)), vs.span(), 3, e);
    if (e <= vs.size()) vs(e) = '\0';
    POUT(vs.view());
  }
  // 10-12. Date and time, 2 mm.
  MODTX(0, 0, 2.0f, 0.7f);
  POUT("PA0,50");
  static const char* const MESI[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                     "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
  const OraPlot t = ORA_PLOT();
  LABEL(due(t.giorno) + "-" + MESI[(t.mese + 11) % 12] + "-" + due(t.anno) + "  " + due(t.ore) + ":" +
        due(t.minuti) + ":" + due(t.secondi));
  // 13-14. Title, 3 mm.
  MODTX(0, 0, 3.0f, 0.7f);
  const std::string_view titolo = TITLE.substr(0, std::min(TITLE.find('\0'), TITLE.size()));
  const std::size_t n = titolo.find_last_not_of(' ');
  if (n != std::string_view::npos) {
    LABEL(" ");
    LABEL(titolo.substr(0, n + 1));
  }
  // 15.
  reset_line();
}

void ENDPL() {
  reset_line();
  POUT("SP;IN;");
  POUT(std::string(1, ESC) + ".Z");
  JCLOSE(UNIT_PLOT, TAG_CLOSE);
  MENU_OFF();
}

void LUCLOSE() { JCLOSE(UNIT_PLOT, TAG_CLOSE); }

void HOMEP() { reset_line(); }

void RESET(int SPEED) {
  POUT("DF");
  reset_line();
  POUT("VS" + std::to_string(std::max(0, std::min(SPEED, 38))) + ";");
}
