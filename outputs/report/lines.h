#pragma once
// Line forms shared by the sections of the printed report: the page break, the framed
// section title, the rows of integers that wrap after a fixed count, and the head with
// the mechanism's name and title.
#include <string>
#include <string_view>
#include <vector>

// The page-break text: a form feed and four blanks, written as a free-format line.
inline std::string SALTOPAG = "\f    ";

namespace report {

// An integer item of a free-format line, set apart by leading blanks.
std::string intero(int v);
// One free-format line: a blank, then the text (its items one after the other).
void libera(int unit, std::string_view testo);
// The page-break line.
void salto(int unit);
// An empty line, the five lines of the frame around TITOLO (a 55-character line
// starting " *"), and with DOPO an empty line.
void riquadro(int unit, std::string_view titolo, bool dopo = true);
// The two head lines " NOME SIST. ART. : " + name and " TITOLO LAVORO   : " + title,
// each field up to its NUL and blank-padded, as the mechanism file holds it.
void testata(int unit);
// Values in fields of WIDTH, PER to a line; the first line starts with TESTA. After
// every PER values the line ends; when the values run out at the end of a line an
// empty line follows (the line end closing the group). After GRUPPI lines the layout
// starts again, which ends the line once more. Without BARRA the layout has no line
// end of its own: lines hold PER values and nothing empty follows.
void righe_int(int unit, std::string_view testa, const std::vector<int>& v, int width, int per, int gruppi,
               bool barra = true);

}  // namespace report
