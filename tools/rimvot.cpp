// Law-scaling program: reads a law as text lines of four values (time, displacement,
// velocity, acceleration) and writes it scaled in time by TF and in amplitude by AF:
// times * TF, displacements * AF, velocities * AF/TF, accelerations * AF/TF^2.
//
//   rimvot INPUT OUTPUT TF AF [more words...]
//
// Words after the two factors are accepted and ignored. Exit status 0 on success,
// 1 for wrong arguments, 2 when a file cannot be read or written, 3 for a bad line.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/getline.h"

int main(int argc, char** argv) {
  if (argc < 5) {
    std::fprintf(stderr, "uso: rimvot INGRESSO USCITA FATTORE_TEMPI FATTORE_ORDINATE\n");
    return 1;
  }
  char* end = nullptr;
  const double tf = std::strtod(argv[3], &end);
  if (end == argv[3] || !(tf > 0)) return 1;
  const double af = std::strtod(argv[4], &end);
  if (end == argv[4] || af == 0) return 1;
  std::ifstream in(argv[1]);
  if (!in) return 2;
  std::ofstream out(argv[2], std::ios::binary);
  if (!out) return 2;
  std::string line;
  int n = 0;
  // A law line holds four numbers: a line longer than a text file may hold is not
  // one, and is not read.
  for (int ios; (ios = fio::get_line(in, line)) != fio::IOS_EOF;) {
    ++n;
    if (ios != 0) {
      std::fprintf(stderr, "rimvot: riga %d non valida\n", n);
      return 3;
    }
    for (char& c : line)
      if (c == ',' || c == '\r') c = ' ';
    std::istringstream is(line);
    double t, s, v, a;
    if (!(is >> t)) continue;  // an empty line
    if (!(is >> s >> v >> a)) {
      std::fprintf(stderr, "rimvot: riga %d non valida\n", n);
      return 3;
    }
    char buf[128];
    std::snprintf(buf, sizeof buf, " %15.7G %15.7G %15.7G %15.7G\r\n", t * tf, s * af, v * af / tf,
                  a * af / (tf * tf));
    out << buf;
  }
  out.close();
  return out ? 0 : 2;
}
