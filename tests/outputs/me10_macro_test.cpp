// The ME10 macro file: its name and place, the drawing macro's head, body and tail,
// the part tree read back from it, the playback macros typed from their tables, the
// mechanism-name forms, and the refusals.
#include <map>

#include "../diagrams/dfx.h"
#include "app/scratch.h"
#include "app/state.h"
#include "files/directories.h"
#include "laws/leginp.h"
#include "outputs/me10/macro.h"
#include "outputs/me10/playback.h"
#include "outputs/me10/primitives.h"
#include "outputs/me10/scheme.h"
#include "model/accessors.h"
#include "platform/faults.h"
#include "platform/script/script_ui.h"
#include "report_fixture.h"

namespace {

using Righe = std::vector<std::string>;

// One table row: a lead-in in the short notation and the text after it. The lead-in "@" is no
// blank space at all but marks a place where attese puts in a whole block or the mechanism's name,
// chosen by the text.
struct Riga {
  std::string lead, testo;
};

// A lead-in in the tables' notation: "b T 5b T" is a blank, a tab, five blanks, a tab.
std::string lead(const std::string& n) {
  // The last character of each token gives the kind, b for a blank and anything else for a tab;
  // the digits before it give the count, and a lone letter counts as one. So "2b T" gives two
  // blanks and a tab, "2T" two tabs, and "-" nothing.
  std::string r;
  std::istringstream s(n);
  std::string tok;
  while (s >> tok) {
    if (tok == "-") continue;
    const int k = tok.size() > 1 ? std::stoi(tok.substr(0, tok.size() - 1)) : 1;
    r += std::string(std::size_t(k), tok.back() == 'b' ? ' ' : '\t');
  }
  return r;
}

const std::vector<Riga> RIFIUTO = {
    {"b", "else"}, {"3b T", "beep"}, {"2b", "display ' devi lanciare inizia ?\?\?\?' "}, {"3b T", "beep"}, {"b", "END_IF "}};

// The lines that take the number between '=' and '[' out of strletta and store it in variable x.
// For "   tempo =", 12 blanks and "0.500000 [sec]", counting from 1, '=' is at 10 and '[' at 32,
// so n1 becomes 11, n2 becomes 31 and the text taken is 21 characters long.
std::vector<Riga> tempo(const std::string& x) {
  return {{"b T 5b T", "let n1 ( pos strletta '=' )"},
          {"b T 5b T", "let n1 ( n1+1 )"},
          {"b T 5b T", "let n2 ( pos strletta '[' )"},
          {"b T 5b T", "let n2 ( n2-1 )"},
          {"b T 5b T", "let " + x + " (val (substr strletta n1 (n2-n1+1) ) )"}};
}

// The nine macros of fixed text, as their tables give them.
const std::map<std::string, std::vector<Riga>> FISSE = {
  {"simula", {
      {"-", "DEFINE simula"},
      {"b", "IF( okinizia = 'Y' ) "},
      {"5b", "riport"},
      {"b", "end_if"},
      {"2b", "OPEN_INFILE 1 nomefilepos "},
      {"2b", "READ_FILE 1 strletta"},
      {"2b", "leggi_punti"},
      {"2b", "change_punti"},
      {"2b", "let t0 ( time )"},
      {"2b", "LOOP "},
      {"7b", "READ_FILE 1 strletta"},
      {"7b", "EXIT_IF( strletta = 'END-OF-FILE' ) "},
      {"7b", "leggi_punti"},
      {"7b", "move_parti"},
      {"7b", "REDRAW "},
      {"7b", "WAIT 1 "},
      {"7b", "change_punti"},
      {"2b", "END_LOOP "},
      {"2b", "let te ( time )"},
      {"2b", "let dt ( te - t0 )"},
      {"2b", "display_no_wait dt"},
      {"2b", "CLOSE_FILE 1 "},
      {"2b", "OPEN_INFILE 1 nomefilepos "},
      {"2b", "READ_FILE 1 strletta"},
      {"2b", "leggi_punti"},
      {"2b", "move_parti"},
      {"2b", "CLOSE_FILE 1 "},
      {"-", "END"},
      {"-", "END_DEFINE"},
  }},
  {"inizia", {
      {"-", "DEFINE inizia"},
      {"-", "LOCAL strletta"},
      {"-", "LOCAL risp"},
      {"-", "LOCAL ok"},
      {"-", "LOCAL n1"},
      {"-", "LOCAL n2"},
      {"2b", "let npos (int (nposmax/10))"},
      {"T", "let okridis ('N')"},
      {"2b", "EDIT_PART TOP "},
      {"b", "IF( okinizia = 'Y' ) "},
      {"5b", "riport"},
      {"b", "else"},
      {"5b", "OPEN_INFILE 1 nomefilepos "},
      {"5b", "READ_FILE 1 strletta"},
      {"@", "TMIN"},
      {"b T 5b T", "let tempo (TMIN)"},
      {"5b", "leggi_punti"},
      {"5b", "change_punti"},
      {"5b", "let okinizia ('Y')"},
      {"b", "END_IF"},
      {"-", "END"},
      {"-", "END_DEFINE"},
  }},
  {"set_name", {
      {"-", "DEFINE set_name"},
      {"2b", "let passo (\" + `PASSO` of the current level + \")"},
      {"2b", "let TMAX (\" + `TMAX` of the current level + \")"},
      {"2b", "let nposmax ( int(tmax/passo) )"},
      {"2b", "let npos (int (nposmax/10))"},
      {"T", "let nomefilepos ('simu\" + `PID` without trailing blanks + \".pos')"},
      {"T", "let nomesys (' \" + `NOMESYS` + \" ')"},
      {"T", "let okinizia ('N')"},
      {"T", "let okridis ('N')"},
      {"2b", "EDIT_PART TOP "},
      {"-", "END"},
      {"-", "END_DEFINE"},
  }},
  {"dis_mecc", {
      {"-", "DEFINE dis_mecc"},
      {"-", "read STRING 'DISEGNO IL MECCANISMO ? [\"Y\"/\"N\"] >'confirm_dis"},
      {"b", "IF( confirm_dis = \"Y\" ) "},
      {"@", "nome"},
      {"b", "end_if"},
      {"b", "let okinizia ( \"N\" ) "},
      {"b", "end"},
      {"b", "END_DEFINE"},
  }},
  {"vai", {
      {"-", "DEFINE vai"},
      {"-", "LOCAL RIDISEGNA"},
      {"-", "LOCAL strletta"},
      {"-", "LOCAL n"},
      {"-", "LOCAL n1"},
      {"-", "LOCAL n2"},
      {"b", "IF( okinizia = 'Y' ) "},
      {"2b", "let n ( 0 )"},
      {"4b", "IF( okridis = 'Y' ) "},
      {"2b T", "let ridisegna ('Y')"},
      {"b T 2b", "ELSE "},
      {"2b T", "let ridisegna ('N')"},
      {"4b", "END_IF "},
      {"2b", "LOOP "},
      {"4b", "let n (n+1 )"},
      {"4b", "EXIT_IF( N > NPOS)"},
      {"4b", "IF( N = NPOS ) "},
      {"2b T", "let ridisegna ('Y')"},
      {"4b", "END_IF "},
      {"7b", "READ_FILE 1 strletta"},
      {"7b", "IF( strletta = 'END-OF-FILE' ) "},
      {"2b T", "CLOSE_FILE 1 "},
      {"2b T", "OPEN_INFILE 1 nomefilepos "},
      {"2b T", "READ_FILE 1 strletta"},
      {"7b", "END_IF "},
      {"7b", "leggi_punti"},
      {"7b", "IF( ridisegna = 'Y' ) "},
      {"@", "tempo"},
      {"7b T", "move_parti"},
      {"7b T", "change_punti"},
      {"7b", "END_IF "},
      {"2b", "END_LOOP "},
      {"@", "rifiuto"},
      {"-", "END"},
      {"-", "END_DEFINE"},
  }},
  {"riport", {
      {"-", "DEFINE riport"},
      {"b", "IF( okinizia = 'Y' ) "},
      {"4b", "EDIT_PART TOP "},
      {"2b", "CLOSE_FILE 1 "},
      {"2b", "OPEN_INFILE 1 nomefilepos "},
      {"2b", "READ_FILE 1 strletta"},
      {"@", "tempo"},
      {"2b", "leggi_punti"},
      {"2b", "move_parti"},
      {"2b", "change_punti"},
      {"@", "rifiuto"},
      {"-", "END"},
      {"-", "END_DEFINE"},
  }},
  {"set_ridis", {
      {"-", "DEFINE set_ridis"},
      {"-", "LOCAL ok"},
      {"-", "LOCAL risp"},
      {"b", "IF( okinizia = 'Y' ) "},
      {"b", "let ok ('N')"},
      {"b", "while(ok ='N')"},
      {"b", "read STRING\"Disegno il meccanismo in ogni posizione ['Y'/'N'] ? >\"risp"},
      {"3b", "if(risp = 'Y')"},
      {"2T", "let okridis ('Y')"},
      {"2b T", "let ok ('Y')"},
      {"3b", "else_if (risp = 'y')"},
      {"2T", "let okridis ('Y')"},
      {"2b T", "let ok ('Y')"},
      {"3b", "else_if (risp = 'N')"},
      {"2T", "let okridis ('N')"},
      {"2b T", "let ok ('Y')"},
      {"3b", "else_if (risp = 'n')"},
      {"2T", "let okridis ('N')"},
      {"2b T", "let ok ('Y')"},
      {"3b", "else"},
      {"3b T", "beep"},
      {"3b", "end_if"},
      {"b", "end_while"},
      {"@", "rifiuto"},
      {"-", "END"},
      {"-", "END_DEFINE"},
  }},
  {"set_npos", {
      {"-", "DEFINE set_npos"},
      {"-", "LOCAL ok"},
      {"-", "LOCAL n"},
      {"b", "IF( okinizia = 'Y' ) "},
      {"b", "let ok ('N')"},
      {"b", "while(ok ='N')"},
      {"b", "read NUMBER ' numero posizioni ' n"},
      {"T", "let n (INT n)"},
      {"T", "if(n > 0 )"},
      {"2b T", "let ok ('Y')"},
      {"3b", "else"},
      {"3b T", "beep"},
      {"2b", "end_if"},
      {"T", "if(n > nposmax )"},
      {"2b T", "let ok ('N')"},
      {"3b T", "beep"},
      {"2b", "end_if"},
      {"b", "end_while"},
      {"b", "let npos (int (n))"},
      {"@", "rifiuto"},
      {"-", "END"},
      {"-", "END_DEFINE"},
  }},
  {"retro", {
      {"-", "DEFINE retro"},
      {"-", "LOCAL RIDISEGNA"},
      {"-", "LOCAL strletta"},
      {"-", "LOCAL n"},
      {"-", "LOCAL n1"},
      {"-", "LOCAL n2"},
      {"b", "IF( okinizia = 'Y' ) "},
      {"4b", "EDIT_PART TOP "},
      {"4b", "let tretro (tempo - passo * npos )"},
      {"4b", "IF( tretro < TMIN ) "},
      {"2b T", "let tretro (TMIN)"},
      {"4b", "END_IF "},
      {"4b", "CLOSE_FILE 1 "},
      {"4b", "OPEN_INFILE 1 nomefilepos "},
      {"4b", "LET tollt ( passo /4. )"},
      {"4b", "LOOP"},
      {"2b T", "READ_FILE 1 strletta"},
      {"7b T", "EXIT_IF( strletta = 'END-OF-FILE' ) "},
      {"@", "tempo"},
      {"2b T", "LET delt ( tretro - tempo )"},
      {"2b T", "leggi_punti"},
      {"7b T", "EXIT_IF (delt < tollt)"},
      {"4b", "END_LOOP"},
      {"4b", "IF( strletta = 'END-OF-FILE' ) "},
      {"7b", "beep"},
      {"4b", "else "},
      {"7b", "move_parti"},
      {"7b", "change_punti"},
      {"4b", "END_IF "},
      {"@", "rifiuto"},
      {"-", "END"},
      {"-", "END_DEFINE"},
  }},
};

// The file lines of a table: each a free-format line, the blocks and the name filled in.
Righe attese(const std::vector<Riga>& t, const std::string& nome) {
  Righe r;
  for (const Riga& x : t) {
    // A plain row is treated as a block of one row, so the loop below builds the output in the
    // same way for both.
    std::vector<Riga> blocco{x};
    // Any "@" text other than rifiuto and nome is taken as the variable of the time block, so
    // {"@", "TMIN"} expands to five lines ending in the assignment to TMIN.
    if (x.lead == "@") {
      if (x.testo == "rifiuto") blocco = RIFIUTO;
      else if (x.testo == "nome") blocco = {{"-", nome}};
      else blocco = tempo(x.testo);
    }
    for (const Riga& y : blocco) {
      // Every expected line starts with one blank ahead of its own lead-in, so a "-" row still
      // gives " DEFINE vai" and a "T" row starts with a blank and a tab.
      std::string l(1, ' ');
      l.append(lead(y.lead)).append(y.testo);
      r.push_back(l);
    }
  }
  return r;
}

// The lines of macro NAME, from its DEFINE line to its END_DEFINE line.
Righe macro(const Righe& f, const std::string& nome) {
  Righe r;
  bool dentro = false;
  for (const std::string& l : f) {
    // The drawing macro's DEFINE stands in the first column and those of the playback macros after
    // one blank, so both forms are tried. The whole line is compared, so a name that merely begins
    // another one does not match.
    if (l == "DEFINE " + nome || l == " DEFINE " + nome) dentro = true;
    if (dentro) r.push_back(l);
    // Leading blanks are skipped because the indent of the closing line varies: dis_mecc ends with
    // two blanks before END_DEFINE. The npos test comes first since substr would throw on a line
    // that is empty or all blanks.
    if (dentro && l.find_first_not_of(' ') != std::string::npos && l.substr(l.find_first_not_of(' ')) == "END_DEFINE")
      break;
  }
  return r;
}

// Fixture that gives the writer a fixed process number, archive folder, mechanism name, window and
// time step, so that file names and numbers in the expected text are constant. These are globals,
// set before each test and in part put back after it.
class Macro : public rfx::Report {
 protected:
  void SetUp() override {
    rfx::Report::SetUp();
    // PID goes into the names of both outputs, varlo2312.mac and simu2312.pos. NOMEXY names the
    // file of computed positions, which the tests that want a positions file create themselves.
    PID = "2312";
    NOMEXY = "xy.2312";
    fs::create_directory(dir_ / "arch");
    // The trailing zero character is the end marker that these fixed-length names carry;
    // MechanismNameForms shows what a name without it gives.
    DIR_ARCH = (dir_ / "arch").string() + '\0';
    NOME_MECCANISMO = std::string("quadro") + '\0';
    dfx::window_at(50, 40);  // 200 mm wide: the symbol unit is 2 mm
    LEGINP.PASSO(1) = 0.05f;
    LEGINP.TMAX(1) = 1.0f;
  }
  // The archive folder and the part count outlive a test, so they are cleared here and the next
  // test does not start with this one's parts or path.
  void TearDown() override {
    DIR_ARCH = "";
    NPARTI = 0;
    rfx::Report::TearDown();
  }
  fs::path mac() const { return dir_ / "arch" / "varlo2312.mac"; }
  // Runs the writer and reads back what is on disk afterwards. An empty result means that no file
  // is there; if the writer refuses while an earlier file exists, the earlier lines come back,
  // which RefusalsWriteNoFile relies on.
  Righe scrivi() {
    WRITE_MAC();
    return fs::exists(mac()) ? ofx::lines(mac()) : Righe{};
  }
  // Counts the boxes shown since the script was last reset, so a test that expects exactly one
  // message resets first if it has already written.
  int mostrati(const std::string& testo) const {
    int n = 0;
    for (const auto& s : platform::script_ui().shown)
      if (s.text.find(testo) != std::string::npos) ++n;
    return n;
  }
};

// Part name -> the LINE texts written while it was the current part.
std::map<std::string, Righe> parti(const Righe& f) {
  // Follows the INIT_PART and EDIT_PART lines of the drawing macro to know which part is current.
  // Keys keep their quotes, as in 'quadro_P_1_2', to match NOMEPARTI. A part that receives no LINE
  // gets no entry.
  std::map<std::string, Righe> m;
  std::string cur = "TOP";
  for (const std::string& l : macro(f, "quadro")) {
    // The forms with two blanks are tried before those with one; otherwise the shorter prefix
    // would match first and leave a blank at the front of the key.
    for (const char* k : {"INIT_PART  ", "INIT_PART ", "EDIT_PART  ", "EDIT_PART "})
      if (l.rfind(k, 0) == 0) {
        cur = l.substr(std::strlen(k));
        break;
      }
    if (l.rfind("LINE TWO_PTS", 0) == 0) m[cur].push_back(l);
  }
  return m;
}

// Coordinates are passed as text, not as numbers, so the comparison also pins the three decimals.
std::string linea(const char* a, const char* b) {
  return std::string("LINE TWO_PTS ( PNT_XY ") + a + " ) ( PNT_XY " + b + " )";
}

}  // namespace

TEST_F(Macro, FourBarDrawingMacro) {
  fx::four_bar();
  const Righe f = scrivi();
  ASSERT_FALSE(f.empty());
  EXPECT_FLOAT_EQ(UME10, 2.0f);
  const Righe testa(f.begin(), f.begin() + 4);
  EXPECT_EQ(testa, (Righe{"DEFINE quadro", "LINETYPE SOLID ", "SPOTLIGHT OFF", "EDIT_PART TOP "}));
  // Links: node 1 draws nothing, every other node its segment back to the one before.
  const Righe aste(f.begin() + 4, f.begin() + 17);
  EXPECT_EQ(aste, (Righe{"EDIT_PART TOP ",
                         "EDIT_PART TOP ",
                         "COLOR WHITE",
                         "INIT_PART 'quadro_P_1_2'",
                         linea("20.000 40.000", "0.000 0.000"),
                         "EDIT_PART TOP ",
                         "COLOR WHITE",
                         "INIT_PART 'quadro_P_2_3'",
                         linea("80.000 60.000", "20.000 40.000"),
                         "EDIT_PART TOP ",
                         "COLOR WHITE",
                         "INIT_PART 'quadro_P_3_4'",
                         linea("100.000 0.000", "80.000 60.000")}));
  // Joints: the first frame hinge creates the frame part, the second selects it.
  const std::string cerchio = " ) ( 1.333 ) ( 0.000 ) ( 360.000 )";
  const Righe giunti(f.begin() + 17, f.begin() + 39);
  // Each moving hinge is drawn in the part of the link that ends at it, node 2 in P_1_2 and node 3
  // in P_2_3, while the frame hinges 1 and 4 share the SCENA part. With a symbol unit of 2 the
  // circle radius is 2/3 of it, 1.333. The last two lines select the crank's part for the driver.
  EXPECT_EQ(giunti, (Righe{"INIT_PART 'quadro_SCENA'",
                           "COLOR GREEN ",
                           "ARC CEN_RAD_ANG ( PNT_XY 0.000 0.000" + cerchio,
                           "COLOR BLUE ",
                           linea("0.000 0.000", "-2.267 -4.533"),
                           linea("-2.267 -4.533", "2.267 -4.533"),
                           linea("2.267 -4.533", "0.000 0.000"),
                           "COLOR GREEN ",
                           "EDIT_PART 'quadro_P_1_2'",
                           "ARC CEN_RAD_ANG ( PNT_XY 20.000 40.000" + cerchio,
                           "COLOR GREEN ",
                           "EDIT_PART 'quadro_P_2_3'",
                           "ARC CEN_RAD_ANG ( PNT_XY 80.000 60.000" + cerchio,
                           "EDIT_PART 'quadro_SCENA'",
                           "COLOR GREEN ",
                           "ARC CEN_RAD_ANG ( PNT_XY 100.000 0.000" + cerchio,
                           "COLOR BLUE ",
                           linea("100.000 0.000", "97.733 -4.533"),
                           linea("97.733 -4.533", "102.267 -4.533"),
                           linea("102.267 -4.533", "100.000 0.000"),
                           "EDIT_PART TOP ",
                           "EDIT_PART 'quadro_P_1_2'"}));
  // The crank's driver: radius 3/4 of the crank, 4U of arc either side of it.
  const Righe motore(f.begin() + 39, f.begin() + 46);
  // The crank from (0, 0) to (20, 40) is 44.721 long, so the radius is 33.541, and its direction
  // is 63.435 degrees. Half the arc is atan(8 / 33.541) = 13.415 degrees, which gives 50.020 to
  // 76.850. The arrowhead's tip (7.631, 32.662) is the arc's upper end.
  EXPECT_EQ(motore, (Righe{"COLOR CYAN ",
                           linea("0.000 0.000", "20.000 40.000"),
                           "ARC CEN_RAD_ANG ( PNT_XY 0.000 0.000 ) ( 33.541 ) ( 50.020 ) ( 76.850 )",
                           linea("7.631 32.662", "10.141 31.019"),
                           linea("10.141 31.019", "10.609 33.022"),
                           linea("10.609 33.022", "7.631 32.662"),
                           "COLOR WHITE"}));
  const Righe coda(f.begin() + 46, f.begin() + 52);
  // Setting okinizia back to 'N' after a redraw makes macros such as vai and riport refuse until
  // inizia has run again on the new drawing.
  EXPECT_EQ(coda, (Righe{"EDIT_PART TOP ", "LINETYPE SOLID ", "WINDOW FIT", "  let okinizia ('N')", "END",
                         "END_DEFINE"}));
  // Then the twelve playback macros, in order, and nothing else.
  Righe nomi;
  // The playback DEFINE lines start with a blank; substr(8) drops " DEFINE " and leaves the name.
  // END_DEFINE lines do not match, as the prefix has to stand at the start of the line.
  for (std::size_t k = 52; k < f.size(); ++k)
    if (f[k].rfind(" DEFINE ", 0) == 0) nomi.push_back(f[k].substr(8));
  EXPECT_EQ(nomi, (Righe{"simula", "move_parti", "leggi_punti", "change_punti", "inizia", "set_name", "dis_mecc",
                         "vai", "riport", "set_ridis", "set_npos", "retro"}));
  // Together with the list of names this shows that no line follows the last macro.
  EXPECT_EQ(f.back(), " END_DEFINE");
}

// Compares the drawing with the part table: for every part in the table, the coordinates of its
// two nodes must turn up as the ends of a LINE drawn while that part was current.
TEST_F(Macro, EveryPartHoldsItsSegment) {
  struct Caso {
    const char* nome;
    void (*mecc)();
    int parti;  // segments + carriages
  } casi[] = {{"quadrilatero", [] { fx::four_bar(); }, 3}, {"biella-manovella", fx::slider_crank, 3}};
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.nome);
    fx::clear_all();
    c.mecc();
    LEGINP.PASSO(1) = 0.05f;
    LEGINP.TMAX(1) = 1.0f;
    const Righe f = scrivi();
    EXPECT_EQ(NPARTI, c.parti);
    const auto m = parti(f);
    for (int k = 1; k <= NPARTI; ++k) {
      // Stops the test for a missing part, since m.at below would throw. Carriage parts must pass
      // this too: their rails count as lines.
      ASSERT_TRUE(m.count(NOMEPARTI(k))) << NOMEPARTI(k);
      float xa = 0, ya = 0, xb = 0, yb = 0;
      COORD(xa, ya, NI(k));
      COORD(xb, yb, NF(k));
      bool trovato = false;
      for (const std::string& l : m.at(NOMEPARTI(k))) {
        float p[4];
        // A result of 4 means that all four numbers were read; a blank in the format matches any
        // run of blanks in the line.
        ASSERT_EQ(std::sscanf(l.c_str(), "LINE TWO_PTS ( PNT_XY %f %f ) ( PNT_XY %f %f )", &p[0], &p[1], &p[2], &p[3]),
                  4);
        // The text has three decimals, so each coordinate may be off by 0.0005 and a point by
        // about 0.0007; the tolerance of 0.001 covers that. Both directions are accepted because
        // the writer draws from the later node back to the earlier one, as in (20, 40) to (0, 0)
        // for P_1_2.
        const bool ab = std::hypot(p[0] - xa, p[1] - ya) < 1e-3f && std::hypot(p[2] - xb, p[3] - yb) < 1e-3f;
        const bool ba = std::hypot(p[0] - xb, p[1] - yb) < 1e-3f && std::hypot(p[2] - xa, p[3] - ya) < 1e-3f;
        trovato |= ab || ba;
      }
      // A carriage's part holds its rails and circle, not a segment between its nodes.
      if (DATAB.KOD(NF(k), 1) != KOD_CARRELLO) {
        EXPECT_TRUE(trovato) << NOMEPARTI(k);
      }
    }
  }
}

// Checks which of three forms a part's motion takes: shift and turn (10 lines), turn alone (4
// lines), or one SIMILAR line that maps the old pair of points onto the new pair. The choice
// depends on the kind of the second node and on its PUMEC.
TEST_F(Macro, MovePartiByTheKindOfThePartsSecondNode) {
  // Nodes 1..3; node 3 is the second node of every part.
  struct Caso {
    int kod, pumec;
    std::size_t righe;  // shift and turn lines, or 1 SIMILAR line
  } casi[] = {
      {KOD_CARRELLO, 1, 10},        // carriage on a link, referred to the first node
      {KOD_CARRELLO_TERRA, 2, 4},   // carriage on the frame: turned whatever its reference
      {KOD_CERNIERA, 1, 4},         // referred to the first node
      {KOD_CERNIERA, 0, 1},
      {KOD_CARRELLO, 2, 1},
  };
  fx::nodes({{0, 0, 1}, {10, 0, 4, 1}, {20, 0, 4, 1}});
  // Calls the one writer directly on a small file of its own, with UNIT_ME10 pointing at the unit
  // just opened. The old file is removed first so that each case reads back just its own lines.
  auto scrivi_mp = [&] {
    fs::remove("m.mac");
    fio::open(1, "m.mac", "SEQUENTIAL", "FORMATTED", "UNKNOWN");
    UNIT_ME10 = 1;
    WRITE_MOVE_PARTI();
    fio::close(1);
    return ofx::lines("m.mac");
  };
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.kod * 10 + c.pumec);
    DATAB.KOD(3, 1) = c.kod;
    DATAB.PUMEC(3, 1) = c.pumec;
    // Emptying the table first makes the part added next the sole one, so the line counts below
    // belong to a single part.
    NPARTI = 0;
    ADD_PARTE("'quadro_P_1_3'", 1, 3);
    const Righe f = scrivi_mp();
    // The three extra lines are DEFINE, END and END_DEFINE.
    ASSERT_EQ(f.size(), c.righe + 3);
    EXPECT_EQ(f.front(), " DEFINE move_parti");
    EXPECT_EQ(Righe(f.end() - 2, f.end()), (Righe{" END", " END_DEFINE"}));
    if (c.righe == 1) {
      EXPECT_EQ(f[1], "MODIFY 'quadro_P_1_3' SIMILAR DEL_OLD P_1_O P_3_O P_1_N P_3_N END ");
      continue;
    }
    for (std::size_t k = 1; k + 2 < f.size(); ++k) {
      // Lines of the long forms are right-justified in a field of 150 characters, unlike the
      // SIMILAR line, which starts in the first column.
      EXPECT_EQ(f[k].size(), 150u);
      EXPECT_EQ(f[k][0], ' ');
    }
    const std::string turn = "LET ALFA_ROT ((ANG(P_3_N - P_1_N )) - (ANG(P_3_O - P_1_O))) ";
    // The turn takes the last four body lines in both long forms, so its place is counted from the
    // number of lines: index 1 when there are 4, index 7 when there are 10. The angle is the new
    // direction from node 1 to node 3 less the old one.
    EXPECT_EQ(f[c.righe - 3], rfx::bl(150 - int(turn.size())) + turn);
    const std::string rot = "MODIFY 'quadro_P_1_3' ROTATE DEL_OLD CENTER P_3_N ALFA_ROT END";
    EXPECT_EQ(f[c.righe - 1], rfx::bl(150 - int(rot.size())) + rot);
    // In the long form the six lines of the shift come first. The MOVE brings node 3 to its new
    // place, so the later ROTATE about P_3_N turns the part around a point it already has there.
    if (c.righe == 10) {
      const std::string dx = "LET D_X ((X_OF P_3_N) - (X_OF P_3_O)) ";
      EXPECT_EQ(f[1], rfx::bl(150 - int(dx.size())) + dx);
      const std::string mv = "MODIFY 'quadro_P_1_3' MOVE DEL_OLD P_3_O P_3_N END ";
      EXPECT_EQ(f[5], rfx::bl(150 - int(mv.size())) + mv);
    }
  }
  // An empty part table still gives a complete macro with an empty body, so callers of move_parti
  // find it defined.
  NPARTI = 0;
  EXPECT_EQ(scrivi_mp(), (Righe{" DEFINE move_parti", " END", " END_DEFINE"}));
}

TEST_F(Macro, PointMacrosNameEveryNode) {
  fx::four_bar();
  const Righe f = scrivi();
  const Righe lp = macro(f, "leggi_punti");
  // Two lines per node, a read and an assignment, between DEFINE and the two closing lines; node 3
  // therefore starts at index 1 + 2 * 2 = 5. The reads must follow the node order of the positions
  // file, which has one line per node after its time line.
  ASSERT_EQ(lp.size(), 1u + 8u + 2u);
  EXPECT_EQ(lp[5], "  READ_FILE 1 stringaletta ");
  EXPECT_EQ(lp[6], "  LET P_3_N ( VAL stringaletta ) ");
  const Righe cp = macro(f, "change_punti");
  // One line per node copies the new point to the old one. In the playback tables this runs after
  // move_parti, which needs the old and the new points to differ by one step.
  ASSERT_EQ(cp.size(), 1u + 4u + 2u);
  EXPECT_EQ(cp[3], "  LET P_3_O (  P_3_N )  ");
  EXPECT_EQ(cp.back(), " END_DEFINE");
}

TEST_F(Macro, FixedMacrosAsTheirTables) {
  fx::four_bar();
  const Righe f = scrivi();
  for (const auto& [nome, tab] : FISSE) {
    SCOPED_TRACE(nome);
    Righe m = macro(f, nome), a = attese(tab, "quadro");
    // Rows 1, 2, 5 and 6 of this table describe values instead of holding them, so they are
    // blanked on both sides; the size check before that keeps the indices valid. The other rows
    // are still compared in full.
    if (nome == "set_name") {
      // The values of the run, checked in their own test.
      ASSERT_EQ(m.size(), a.size());
      for (std::size_t k : {1u, 2u, 5u, 6u}) m[k] = a[k] = "";
    }
    EXPECT_EQ(m, a);
  }
}

TEST_F(Macro, SetNameCarriesTheRunsValues) {
  fx::four_bar();
  // The refused answer is queued before writing because the dialog opens during the write. The
  // macro then carries a step of 0.01 in place of the 1e-8 asked for, and the user is told once.
  LEGINP.PASSO(1) = 1e-8f;  // too small: the step dialog is declined
  LEGINP.TMAX(1) = 2.0f;
  platform::script_ui().dialog_escape();
  const Righe m = macro(scrivi(), "set_name");
  ASSERT_EQ(m.size(), 12u);
  // Checks the text before the number and the closing bracket, then returns the number between
  // them, so the width and the decimals of the field are left free.
  auto valore = [](const std::string& l, const std::string& testa) {
    EXPECT_EQ(l.rfind(testa, 0), 0u) << l;
    EXPECT_EQ(l.back(), ')');
    return std::stod(l.substr(testa.size(), l.size() - testa.size() - 1));
  };
  EXPECT_NEAR(valore(m[1], "   let passo ("), 0.01, 1e-9);
  EXPECT_NEAR(valore(m[2], "   let TMAX ("), 2.0, 1e-9);
  EXPECT_EQ(m[5], " \tlet nomefilepos ('simu2312.pos')");
  EXPECT_EQ(m[6], " \tlet nomesys (' quadro ')");
  EXPECT_EQ(mostrati("Passo di analisi troppo piccolo"), 1);
}

TEST_F(Macro, MechanismNameForms) {
  // DEFINE drops blanks and apostrophes from the name; nomesys keeps the blanks but drops the
  // apostrophe, as its value stands between apostrophes. The prefix is cut after 18 characters
  // before its underscore, and an empty name gives an empty prefix without underscore, so the
  // first part is plain 'P_1_2'.
  struct Caso {
    std::string nome;  // as stored, with its end marker when it has one
    std::string define, prefisso, nomesys;
  } casi[] = {
      {std::string("quadro") + '\0', "DEFINE quadro", "quadro_", "quadro"},
      {std::string("due bielle") + '\0', "DEFINE duebielle", "duebielle_", "due bielle"},
      {std::string("l'asta 2") + '\0', "DEFINE lasta2", "l'asta2_", "lasta 2"},
      {std::string(1, '\0'), "DEFINE ", "", ""},
      // No end marker: its first 14 characters for the prefix, all 50 for nomesys.
      {"QUADRI", "DEFINE QUADRI", "QUADRI_", "QUADRI" + rfx::bl(44)},
      {std::string("abcdefghijklmnopqrstuvwxyz") + '\0', "DEFINE abcdefghijklmnopqrstuvwxyz", "abcdefghijklmnopqr_",
       "abcdefghijklmnopqrstuvwxyz"},
  };
  fx::four_bar();
  for (const Caso& c : casi) {
    SCOPED_TRACE(c.define);
    NOME_MECCANISMO = c.nome;
    const Righe f = scrivi();
    ASSERT_FALSE(f.empty());
    EXPECT_EQ(f[0], c.define);
    EXPECT_EQ(PREFIX, c.prefisso);
    EXPECT_EQ(NOMESCENA, "'" + c.prefisso + "SCENA'");
    EXPECT_EQ(NOMEPARTI(1), "'" + c.prefisso + "P_1_2'");
    EXPECT_EQ(macro(f, "set_name").at(6), " \tlet nomesys (' " + c.nomesys + " ')");
    EXPECT_EQ(macro(f, "dis_mecc").at(3), " " + c.define.substr(7));
  }
}

TEST_F(Macro, RefusalsWriteNoFile) {
  // No nodes: nothing, not even a message.
  EXPECT_TRUE(scrivi().empty());
  EXPECT_TRUE(platform::script_ui().shown.empty());
  // An earlier file, then a chain of 102 nodes: 101 parts do not fit the table.
  fx::four_bar();
  const Righe prima = scrivi();
  ASSERT_FALSE(prima.empty());
  const int l = DATAB.LIVELLO;
  // Node 1 starts the chain with IPEN 0 and each later node is joined to the one before, so n
  // nodes make n - 1 parts: 102 nodes give 101, one above the limit.
  for (int i = 1; i <= 102; ++i) {
    DATAB.XM(i, l) = float(i);
    DATAB.YM(i, l) = 0;
    DATAB.KOD(i, l) = i == 1 ? 1 : 4;
    DATAB.IPEN(i, l) = i == 1 ? 0 : 1;
  }
  DATAB.NNODI(l) = 102;
  platform::script_ui().reset();
  // The refusal must come before the earlier file is touched, since its lines are read back
  // unchanged. The part count returns to 0, so no half-filled table is left.
  EXPECT_EQ(scrivi(), prima);
  EXPECT_EQ(mostrati("la macro non e` stata scritta"), 1);
  EXPECT_EQ(NPARTI, 0);
  // 100 parts fit.
  DATAB.NNODI(l) = 101;
  EXPECT_NE(scrivi(), prima);
  EXPECT_EQ(NPARTI, 100);
  // The four-bar again: the longer file is replaced whole.
  fx::clear_all();
  fx::four_bar();
  LEGINP.PASSO(1) = 0.05f;
  LEGINP.TMAX(1) = 1.0f;
  // Equality with the first output proves that nothing of the much longer file remains after the
  // shorter one.
  EXPECT_EQ(scrivi(), prima);
  // An archive directory that does not exist: the open is reported.
  fs::remove(mac());
  // The folder is not created on the writer's behalf: the failed open gives one message and the
  // path stays absent.
  DIR_ARCH = (dir_ / "manca").string() + '\0';
  platform::script_ui().reset();
  WRITE_MAC();
  EXPECT_EQ(mostrati("Impossibile aprire il file"), 1);
  EXPECT_FALSE(fs::exists(dir_ / "manca"));
}

TEST_F(Macro, PositionsFileBesideTheMacros) {
  fx::four_bar();
  CINEMATICA_OK = true;
  fio::open(2, "xy.2312", "SEQUENTIAL", "UNFORMATTED", "UNKNOWN");
  // The second value is the time, 0.5, and the last eight are x, y for nodes 1 to 4. The output is
  // thus one time line and four point lines, and p[2] is node 2 at (20, 40).
  const float rec[10] = {0, 0.5f, 0, 0, 20, 40, 80, 60, 100, 0};
  fio::write_record(2, rec, sizeof rec);
  fio::close(2);
  ASSERT_FALSE(scrivi().empty());
  const Righe p = ofx::lines(dir_ / "arch" / "simu2312.pos");
  ASSERT_EQ(p.size(), 5u);
  EXPECT_EQ(p[0], "   tempo =" + rfx::bl(12) + "0.500000 [sec]");
  EXPECT_EQ(p[2], " 20.00000,40.00000");
  // The flag is global, so it is lowered again for the tests that follow.
  CINEMATICA_OK = false;
}

// A macro or positions file not written: the message names it and says why, for an
// archive folder the person may not write (no write bit: refused to root too) and a
// disk that fills at the macro's first write or at the positions file's first.
TEST_F(Macro, AFileNotWrittenIsToldWithItsNameAndWhy) {
  fx::four_bar();
  CINEMATICA_OK = true;
  fio::open(2, "xy.2312", "SEQUENTIAL", "UNFORMATTED", "UNKNOWN");
  const float rec[10] = {0, 0.5f, 0, 0, 20, 40, 80, 60, 100, 0};
  fio::write_record(2, rec, sizeof rec);
  fio::close(2);
  const fs::path pos = dir_ / "arch" / "simu2312.pos";
  // The writes of the macro alone, then with the positions file.
  fio::inject_fault(fio::Fault::None, 0, 0);
  // A fault set at a write number far beyond reach never fires but lets the writes be counted. The
  // total is the number of the last write in a complete run, which the third row uses to fail on
  // the positions file after the macro is done.
  fio::inject_fault(fio::Fault::Write, 1 << 30, ENOSPC);
  WRITE_MAC();
  const int all_writes = fio::writes_counted();
  ASSERT_TRUE(fs::exists(pos));
  // Both files of the trial run are removed, or the checks below that no file is left would meet
  // the old ones.
  fs::remove(pos);
  fs::remove(mac());
  struct Row {
    const char* name;
    bool read_only_folder;
    int write;  // the write that fails on a full disk, counted from the macro's first
    fs::path file;
    const char* reason;
  };
  const Row rows[] = {
      {"the macro, a folder not writable", true, 0, mac(), "scrittura non permessa"},
      {"the macro, a full disk", false, 1, mac(), "disco pieno"},
      {"the positions file, a full disk", false, all_writes, pos, "disco pieno"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    platform::script_ui().reset();
    // Without the write bit no new file can be created in the folder, so this row needs no
    // injected fault and its write number is unused.
    if (r.read_only_folder) fs::permissions(dir_ / "arch", fs::perms::owner_read | fs::perms::owner_exec);
    else fio::inject_fault(fio::Fault::Write, r.write, ENOSPC);
    WRITE_MAC();
    // The fault and the permissions are undone before the checks, so that the removal at the end
    // of the row and the next row's write work on a normal folder.
    fio::inject_fault(fio::Fault::None, 0, 0);
    fs::permissions(dir_ / "arch", fs::perms::owner_all);
    EXPECT_FALSE(fs::exists(r.file));
    bool said = false;
    // The path and the reason must be in the same box; two boxes with one of them each do not
    // count.
    for (const auto& b : platform::script_ui().shown)
      said = said || (b.text.find(r.file.string()) != std::string::npos && b.text.find(r.reason) != std::string::npos);
    EXPECT_TRUE(said);
    // The third row leaves a finished macro behind while the others leave none, so the removal
    // takes an error code and does not throw in either case.
    std::error_code ec;
    fs::remove(mac(), ec);
  }
  CINEMATICA_OK = false;
}
