// The materials file "varlo.mtr" of the program directory and the six material
// buttons it fills. Comment lines start with ";"; a keyword stands alone on its line
// and its value is on the next line that is not a comment.
#include <array>
#include <cmath>
#include <cstdlib>

#include "app/fileio.h"
#include "app/messages.h"
#include "app/textutil.h"
#include "cams/defced.h"
#include "files/directories.h"
#include "platform/units.h"

namespace {

constexpr std::string_view TAG = "File:Defced/[S]:Loadfilemateriali()";

// Leading blanks removed, cut at a NUL, trailing blanks removed.
std::string tidy(std::string_view s) {
  if (auto p = s.find('\0'); p != std::string_view::npos) s = s.substr(0, p);
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return std::string(s);
}

// The first free-form item of a value line: up to a blank, comma or slash.
std::string first_item(const std::string& line) {
  std::string t = tidy(line);
  const auto e = t.find_first_of(" ,/");
  return e == std::string::npos ? t : t.substr(0, e);
}

// Set by a value beyond a 4-byte real (1e39 reads as infinite) or not a number: the
// file is refused.
bool fuori_campo = false;

bool read_real(const std::string& line, float& v) {
  std::string c;
  const std::string item = first_item(line);
  if (!fio::real_text(item, c)) {
    // NaN and infinity, in any of their spellings, are no value a modulus can take.
    if (!c.empty()) fuori_campo = true;
    return false;
  }
  v = std::strtof(c.c_str(), nullptr);
  if (std::isfinite(v)) return true;
  fuori_campo = true;
  return false;
}

// Set by a line too long to read: the file is refused.
bool riga_lunga = false;

// The next line that is not a comment, cut at 256 characters.
bool next_line(int U, std::string& line) {
  if (!SKIPCOMMENT(U, ';')) return false;
  if (int ios = fio::read_line(U, line); ios != 0) {
    if (ios == fio::IOS_LONG_LINE) riga_lunga = true;
    return false;
  }
  if (line.size() > 256) line.resize(256);
  return true;
}

// The name as its field holds it, which is also what its line gives back when it is
// read again: cut at 80 characters, without the blanks and carriage returns that the
// cut leaves at its end (a line's last carriage return is its line end).
std::string button_name(std::string_view s) {
  std::string n = tidy(s);
  if (n.size() > 80) n.resize(80);
  while (!n.empty() && (n.back() == ' ' || n.back() == '\r')) n.pop_back();
  if (n.size() == 80) return n;
  return n + '\0';
}

}  // namespace

void SET_BUTT_VAL(int I, std::string_view KEY, float V) {
  if (I < 1 || I > 6) return;
  MaterialeButt& b = DEFCED.MATERIALI(I);
  if (KEY == "E_CAM") b.E_CAM = V;
  else if (KEY == "E_CED") b.E_CED = V;
  else if (KEY == "M_CAM") b.M_CAM = V;
  else if (KEY == "M_CED") b.M_CED = V;
  else if (KEY == "P_LIM") b.P_LIM = V;
}

void SET_BUTT_NAME(int I, std::string_view NAME) {
  if (I >= 1 && I <= 6) DEFCED.MATERIALI(I).NOME = button_name(NAME);
}

void GET_BUTT_NAME(int I, std::span<char> NAME) {
  if (I < 1 || I > 6) return;
  const std::string n = tidy(DEFCED.MATERIALI(I).NOME.view()) + '\0';
  for (std::size_t k = 0; k < NAME.size(); ++k) NAME[k] = k < n.size() ? n[k] : ' ';
}

void SETBUTT_MATERIALICONTATTO(int I, const MaterialeButt& REC) {
  if (I >= 1 && I <= 6) DEFCED.MATERIALI(I) = REC;
}

void GETBUTT_MATERIALICONTATTO(int I, MaterialeButt& REC) {
  if (I >= 1 && I <= 6) REC = DEFCED.MATERIALI(I);
}

void INITALLBUTT_MATERIALICONTATTO() {
  for (int i = 1; i <= 6; ++i) {
    MaterialeButt& b = DEFCED.MATERIALI(i);
    b.NOME = std::string(1, '\0');
    b.E_CAM = b.E_CED = b.M_CAM = b.M_CED = b.P_LIM = 0;
  }
}

void COMDECODE(int U, std::string_view LINE) {
  static const std::array<std::string_view, 7> KEYS = {
      "@BUTTONNAME", "@MODULOELASTCAMMA", "@MODULOELASTCEDENTE", "@MODULOPOISSONCAMMA",
      "@MODULOPOISSONCEDENTE", "@PLIMITE", "@DEFAULTBUTTON"};
  static const std::array<std::string_view, 5> FIELDS = {"E_CAM", "E_CED", "M_CAM", "M_CED", "P_LIM"};
  std::string k = tidy(LINE.substr(0, std::min<std::size_t>(LINE.size(), 256)));
  for (char& c : k) c = TOUPPER(c);
  int which = -1;
  for (int i = 0; i < int(KEYS.size()); ++i)
    if (k == KEYS[i]) which = i;
  if (which < 0) return;
  std::string value;
  if (!next_line(U, value)) return;
  Defced& S = DEFCED;
  if (which == 0) {
    S.NUM_BUTT = std::min(S.NUM_BUTT + 1, 6);
    S.CUR_BUTT += 1;
    SET_BUTT_NAME(S.CUR_BUTT, value);
  } else if (which <= 5) {
    float v = 0;
    if (read_real(value, v)) SET_BUTT_VAL(S.CUR_BUTT, FIELDS[which - 1], v);
  } else {
    long long v = 0;
    if (fio::parse_int(first_item(value), -2147483647LL, 2147483647LL, v) && v >= 1 && v <= 6)
      S.DEFAULT_BUTT = int(v);
  }
}

void LOADFILEMATERIALI() {
  Defced& S = DEFCED;
  // What a refused file leaves: the buttons as they were.
  const auto materiali = S.MATERIALI;
  const int num = S.NUM_BUTT, def = S.DEFAULT_BUTT, cur = S.CUR_BUTT;
  fuori_campo = false;
  riga_lunga = false;
  S.DEFAULT_BUTT = 0;
  S.NUM_BUTT = 0;
  INITALLBUTT_MATERIALICONTATTO();
  const int U = GETUNIT();
  if (U <= 0) return;
  FText<MAX_DIR + 20> path;
  if (STNAMFCO(GET_DIR_BIN(), "varlo", "mtr", path) != 0) return;
  // Only read: a missing file is not created.
  if (!LEXIST(path)) return;
  int ierr = 0;
  JOPENSTD(U, path, ierr, TAG);
  if (ierr != 0) return;
  S.CUR_BUTT = 0;
  std::string line;
  while (next_line(U, line)) COMDECODE(U, line);
  if (S.DEFAULT_BUTT == 0 && S.NUM_BUTT > 0) S.DEFAULT_BUTT = 1;
  if (S.DEFAULT_BUTT > S.NUM_BUTT) S.DEFAULT_BUTT = S.NUM_BUTT > 0 ? 1 : 0;
  JCLOSE(U, TAG);
  if (fuori_campo || riga_lunga) {
    S.MATERIALI = materiali;
    S.NUM_BUTT = num;
    S.DEFAULT_BUTT = def;
    S.CUR_BUTT = cur;
    ERRORE(std::string("File dei materiali non letto: ") +
           (fuori_campo ? "un valore e' fuori campo\n" : "una riga e' troppo lunga\n") + path.str());
  }
}

void SET_MATERIALI_DEFAULT() {
  Defced& S = DEFCED;
  if (S.DEFAULT_BUTT >= 1 && S.DEFAULT_BUTT <= 6) {
    const MaterialeButt& b = S.MATERIALI(S.DEFAULT_BUTT);
    SET_MATERIALI_CEDCAM(b.E_CAM, b.E_CED, b.M_CAM, b.M_CED);
    SET_PRESSLIMITE(b.P_LIM);
  } else {
    SET_MATERIALI_CEDCAM(206845.0f, 206845.0f, 3.3f, 3.3f);
    SET_PRESSLIMITE(500.0f);
  }
}
