/*
 * Writes the ME10 macros that animate the drawn mechanism from a positions file made of blocks: a
 * time line, then one line per node. The macros share state inside ME10: set_name gives the file
 * name, step and limits, inizia reads the first block and leaves unit 1 open, and vai, retro and
 * riport continue from there while okinizia is 'Y'. For each new position leggi_punti fills the
 * new points, move_parti carries the parts from old to new, and change_punti makes the new points
 * old. The parts table must already be filled by the drawing macro when WRITE_MOVE_PARTI runs.
 */
#include "outputs/me10/playback.h"

#include <initializer_list>
#include <string>
#include <string_view>

#include "app/scratch.h"
#include "lawedit/lawservices.h"
#include "laws/leginp.h"
#include "model/datab.h"
#include "outputs/me10/macro.h"
#include "outputs/me10/primitives.h"
#include "platform/format.h"

namespace {

// A free-format line: one blank, then the text.
void libera(std::string_view t) {
  std::string r(1, ' ');
  r.append(t);
  ME10_RIGA(r);
}
void righe(std::initializer_list<std::string_view> l) {
  for (std::string_view t : l) libera(t);
}
void fine() { righe({"END", "END_DEFINE"}); }
// A real item of a free-format line.
std::string reale(float x) { return fio::fmt_a(fio::list_real(x), 15); }

// The time between "=" and "[" of the time line just read, into X.
void blocco_tempo(std::string_view x) {
  // With "=" at character 3 and "[" at 9, n1 becomes 4 and n2 becomes 8, so the five characters
  // between them go to VAL.
  righe({" \t     \tlet n1 ( pos strletta '=' )", " \t     \tlet n1 ( n1+1 )", " \t     \tlet n2 ( pos strletta '[' )",
         " \t     \tlet n2 ( n2-1 )"});
  libera(" \t     \tlet " + std::string(x) + " (val (substr strletta n1 (n2-n1+1) ) )");
}

// The else branch of the macros that need inizia first.
void blocco_rifiuto() {
  // Starts with "else" and closes with END_IF, so the caller must have left its IF on okinizia
  // open and closed everything nested in it. The backslashes keep the question marks before the
  // quote from being read as a trigraph.
  righe({" else", "   \tbeep", "  display ' devi lanciare inizia ?\?\?\?' ", "   \tbeep", " END_IF "});
}

// Q is 'O' for the position the parts are drawn at and 'N' for the one just read: P_3_N is the new
// point of node 3.
std::string punto(int n, char q) { return "P_" + std::to_string(n) + "_" + q; }

int L() { return DATAB.LIVELLO; }

}  // namespace

// If inizia has run, riport first brings the parts back to the first position, which the first
// block then records as the old points. After the loop the file is opened again and its first
// block read, so that move_parti takes the parts from the last position back to the first.
void WRITE_SIMULA() {
  righe({"DEFINE simula",
         " IF( okinizia = 'Y' ) ",
         "     riport",
         " end_if",
         "  OPEN_INFILE 1 nomefilepos ",
         "  READ_FILE 1 strletta",
         "  leggi_punti",
         "  change_punti",
         "  let t0 ( time )",
         "  LOOP ",
         "       READ_FILE 1 strletta",
         "       EXIT_IF( strletta = 'END-OF-FILE' ) ",
         "       leggi_punti",
         "       move_parti",
         "       REDRAW ",
         "       WAIT 1 ",
         "       change_punti",
         "  END_LOOP ",
         "  let te ( time )",
         "  let dt ( te - t0 )",
         "  display_no_wait dt",
         "  CLOSE_FILE 1 ",
         "  OPEN_INFILE 1 nomefilepos ",
         "  READ_FILE 1 strletta",
         "  leggi_punti",
         "  move_parti",
         "  CLOSE_FILE 1 "});
  fine();
}

void WRITE_MOVE_PARTI() {
  libera("DEFINE move_parti");
  const int l = L();
  auto destra = [](const std::string& t) { ME10_RIGA(fio::fmt_a(t, 150)); };
  for (int k = 1; k <= NPARTI; ++k) {
    const int a = NI(k), f = NF(k);
    const std::string& nome = NOMEPARTI(k);
    const std::string A = punto(a, 'O'), B = punto(f, 'O'), C = punto(a, 'N'), D = punto(f, 'N');
    const bool nodo = f >= 1 && f <= 300;
    const int kod = nodo ? DATAB.KOD(f, l) : 0, pu = nodo ? DATAB.PUMEC(f, l) : 0;
    // SIMILAR carries both end points from old to new, so a distance that changes between them
    // would change the part's size. A part whose second node slides on its first, or is a
    // KOD_CARRELLO_TERRA node, is therefore turned by the change in direction from a to f; for
    // KOD_CARRELLO it is moved to the new point first, because the rotation is centred there. Tiny
    // moves and turns are skipped by the tests in the macro.
    if (pu == a || kod == KOD_CARRELLO_TERRA) {
      if (kod == KOD_CARRELLO) {
        destra("LET D_X ((X_OF " + D + ") - (X_OF " + B + ")) ");
        destra("LET D_Y ((Y_OF " + D + ") - (Y_OF " + B + ")) ");
        destra("LET D_P (SQRT((D_X **2) + (D_Y **2))) ");
        destra("IF(D_P > 0.0000001)");
        destra("MODIFY " + nome + " MOVE DEL_OLD " + B + " " + D + " END ");
        destra("END_IF");
      }
      destra("LET ALFA_ROT ((ANG(" + D + " - " + C + " )) - (ANG(" + B + " - " + A + "))) ");
      destra("IF((ABS ALFA_ROT) > 0.0000001)");
      destra("MODIFY " + nome + " ROTATE DEL_OLD CENTER " + D + " ALFA_ROT END");
      destra("END_IF");
    } else {
      ME10_RIGA("MODIFY " + nome + " SIMILAR DEL_OLD " + A + " " + B + " " + C + " " + D + " END ");
    }
  }
  fine();
}

void WRITE_READ_PUNTI() {
  libera("DEFINE leggi_punti");
  // The number of reads is fixed when the macro is written and must equal the node lines of a
  // block; one more or less would make the next time line be taken for a point, or the reverse.
  // The caller has already read the time line.
  for (int n = 1; n <= DATAB.NNODI(L()); ++n) {
    libera(" READ_FILE 1 stringaletta ");
    libera(" LET " + punto(n, 'N') + " ( VAL stringaletta ) ");
  }
  fine();
}

void WRITE_CHANGE_PUNTI() {
  libera("DEFINE change_punti");
  for (int n = 1; n <= DATAB.NNODI(L()); ++n) libera(" LET " + punto(n, 'O') + " (  " + punto(n, 'N') + " )  ");
  fine();
}

// TMIN, taken from the first time line, later stops retro from going back too far. Needs nposmax
// from set_name: an end time of 2 with a step of 0.01 gives 200 positions, hence npos 20.
void WRITE_INIZIA() {
  righe({"DEFINE inizia", "LOCAL strletta", "LOCAL risp", "LOCAL ok", "LOCAL n1", "LOCAL n2",
         "  let npos (int (nposmax/10))", "\tlet okridis ('N')", "  EDIT_PART TOP ", " IF( okinizia = 'Y' ) ",
         "     riport", " else", "     OPEN_INFILE 1 nomefilepos ", "     READ_FILE 1 strletta"});
  blocco_tempo("TMIN");
  righe({" \t     \tlet tempo (TMIN)", "     leggi_punti", "     change_punti", "     let okinizia ('Y')",
         " END_IF"});
  fine();
}

void WRITE_SET_NAME() {
  SETPASSO_PATCH();
  const int l = L();
  std::string sys;
  // An apostrophe in the name would end the quoted ME10 string early.
  for (char c : NOMESYS_ME10())
    if (c != '\'') sys += c;
  libera("DEFINE set_name");
  libera("  let passo (" + reale(LEGINP.PASSO(l)) + ")");
  libera("  let TMAX (" + reale(LEGINP.TMAX(l)) + ")");
  righe({"  let nposmax ( int(tmax/passo) )", "  let npos (int (nposmax/10))"});
  libera("\tlet nomefilepos ('simu" + PID.str() + ".pos')");
  libera("\tlet nomesys (' " + sys + " ')");
  righe({"\tlet okinizia ('N')", "\tlet okridis ('N')", "  EDIT_PART TOP "});
  fine();
}

void WRITE_DIS_MECC() {
  righe({"DEFINE dis_mecc", "read STRING 'DISEGNO IL MECCANISMO ? [\"Y\"/\"N\"] >'confirm_dis",
         " IF( confirm_dis = \"Y\" ) "});
  // Must be the same name that WRITE_MAC puts after DEFINE for the drawing macro. Whatever the
  // answer, okinizia goes back to 'N', so inizia is needed again before playing.
  libera(NOME_MACRO_ME10());
  righe({" end_if", " let okinizia ( \"N\" ) ", " end", " END_DEFINE"});
}

// Advances npos positions. Unless okridis is 'Y' only the last one is drawn, but the blocks in
// between are still read to keep the file in step; the old points change only together with a
// move, so a single move covers all the skipped positions. At the end of the file it starts again
// from the first block.
void WRITE_VAI() {
  righe({"DEFINE vai",
         "LOCAL RIDISEGNA",
         "LOCAL strletta",
         "LOCAL n",
         "LOCAL n1",
         "LOCAL n2",
         " IF( okinizia = 'Y' ) ",
         "  let n ( 0 )",
         "    IF( okridis = 'Y' ) ",
         "  \tlet ridisegna ('Y')",
         " \t  ELSE ",
         "  \tlet ridisegna ('N')",
         "    END_IF ",
         "  LOOP ",
         "    let n (n+1 )",
         "    EXIT_IF( N > NPOS)",
         "    IF( N = NPOS ) ",
         "  \tlet ridisegna ('Y')",
         "    END_IF ",
         "       READ_FILE 1 strletta",
         "       IF( strletta = 'END-OF-FILE' ) ",
         "  \tCLOSE_FILE 1 ",
         "  \tOPEN_INFILE 1 nomefilepos ",
         "  \tREAD_FILE 1 strletta",
         "       END_IF ",
         "       leggi_punti",
         "       IF( ridisegna = 'Y' ) "});
  blocco_tempo("tempo");
  righe({"       \tmove_parti", "       \tchange_punti", "       END_IF ", "  END_LOOP "});
  blocco_rifiuto();
  fine();
}

// Reopening the file is the way back to its first block; unit 1 then stays open at the second one,
// as inizia leaves it.
void WRITE_RIPORT() {
  righe({"DEFINE riport", " IF( okinizia = 'Y' ) ", "    EDIT_PART TOP ", "  CLOSE_FILE 1 ",
         "  OPEN_INFILE 1 nomefilepos ", "  READ_FILE 1 strletta"});
  blocco_tempo("tempo");
  righe({"  leggi_punti", "  move_parti", "  change_punti"});
  blocco_rifiuto();
  fine();
}

void WRITE_SET_RIDIS() {
  righe({"DEFINE set_ridis",
         "LOCAL ok",
         "LOCAL risp",
         " IF( okinizia = 'Y' ) ",
         " let ok ('N')",
         " while(ok ='N')",
         " read STRING\"Disegno il meccanismo in ogni posizione ['Y'/'N'] ? >\"risp",
         "   if(risp = 'Y')",
         "\t\tlet okridis ('Y')",
         "  \tlet ok ('Y')",
         "   else_if (risp = 'y')",
         "\t\tlet okridis ('Y')",
         "  \tlet ok ('Y')",
         "   else_if (risp = 'N')",
         "\t\tlet okridis ('N')",
         "  \tlet ok ('Y')",
         "   else_if (risp = 'n')",
         "\t\tlet okridis ('N')",
         "  \tlet ok ('Y')",
         "   else",
         "   \tbeep",
         "   end_if",
         " end_while"});
  blocco_rifiuto();
  fine();
}

// Asks until the number lies between 1 and nposmax. The upper test has to follow the lower one,
// since it takes back the 'Y' that a positive number has just set.
void WRITE_SET_NPOS() {
  righe({"DEFINE set_npos",
         "LOCAL ok",
         "LOCAL n",
         " IF( okinizia = 'Y' ) ",
         " let ok ('N')",
         " while(ok ='N')",
         " read NUMBER ' numero posizioni ' n",
         "\tlet n (INT n)",
         "\tif(n > 0 )",
         "  \tlet ok ('Y')",
         "   else",
         "   \tbeep",
         "  end_if",
         "\tif(n > nposmax )",
         "  \tlet ok ('N')",
         "   \tbeep",
         "  end_if",
         " end_while",
         " let npos (int (n))"});
  blocco_rifiuto();
  fine();
}

// Steps back npos positions by reading the file again from its start. The target is worked out
// before the loop, because the loop overwrites tempo: from 0.5 with a step of 0.01 and npos 20 it
// is 0.3.
void WRITE_RETRO() {
  righe({"DEFINE retro",
         "LOCAL RIDISEGNA",
         "LOCAL strletta",
         "LOCAL n",
         "LOCAL n1",
         "LOCAL n2",
         " IF( okinizia = 'Y' ) ",
         "    EDIT_PART TOP ",
         "    let tretro (tempo - passo * npos )",
         "    IF( tretro < TMIN ) ",
         "  \tlet tretro (TMIN)",
         "    END_IF ",
         "    CLOSE_FILE 1 ",
         "    OPEN_INFILE 1 nomefilepos ",
         "    LET tollt ( passo /4. )",
         "    LOOP",
         "  \tREAD_FILE 1 strletta",
         "       \tEXIT_IF( strletta = 'END-OF-FILE' ) "});
  blocco_tempo("tempo");
  // The points are read before the exit test, so the new points belong to the position found. A
  // quarter step of tolerance absorbs rounding in the times: for a target of 0.3 and a step of
  // 0.01, 0.29 is still passed over and 0.30 stops the loop.
  righe({"  \tLET delt ( tretro - tempo )", "  \tleggi_punti", "       \tEXIT_IF (delt < tollt)", "    END_LOOP",
         "    IF( strletta = 'END-OF-FILE' ) ", "       beep", "    else ", "       move_parti",
         "       change_punti", "    END_IF "});
  blocco_rifiuto();
  fine();
}
