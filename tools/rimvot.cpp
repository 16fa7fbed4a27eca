// Law-scaling program: reads a law as text lines of four values (time, displacement,
// velocity, acceleration) and writes it scaled in time by TF and in amplitude by AF:
// times * TF, displacements * AF, velocities * AF/TF, accelerations * AF/TF^2.
//
//   rimvot INPUT OUTPUT TF AF [more words...]
//
// Words after the two factors are accepted and ignored. Exit status 0 on success,
// 1 for wrong arguments, 2 when a file cannot be read or written, 3 for a bad line.
// The output is written whole under a temporary name beside it and put in place only
// then: a failure leaves no partial file, and an output file that was there as it was.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/getline.h"
#include "platform/units.h"

namespace {

// A value of a law line: a number written whole, and finite (NaN and infinity, in any
// spelling, are no value of a law).
bool value(std::istream& is, double& x) {
  std::string w;
  if (!(is >> w)) return false;
  char* end = nullptr;
  x = std::strtod(w.c_str(), &end);
  return end == w.c_str() + w.size() && std::isfinite(x);
}

// Scales the law of IN into OUT; 0, or the exit status of the failure.
int scale(std::istream& in, std::ostream& out, double tf, double af) {
  std::string line;
  int n = 0;
  // A law line holds four numbers: a line longer than a text file may hold is not
  // one, and is not read.
  for (int ios; (ios = fio::get_line(in, line)) != fio::IOS_EOF;) {
    ++n;
    for (char& c : line)
      if (c == ',' || c == '\r') c = ' ';
    std::istringstream is(line);
    double t, s, v, a;
    if (ios == 0 && line.find_first_not_of(" \t") == std::string::npos) continue;  // an empty line
    if (ios != 0 || !value(is, t) || !value(is, s) || !value(is, v) || !value(is, a)) {
      std::fprintf(stderr, "rimvot: riga %d non valida\n", n);
      return 3;
    }
    char buf[128];
    std::snprintf(buf, sizeof buf, " %15.7G %15.7G %15.7G %15.7G\r\n", t * tf, s * af, v * af / tf,
                  a * af / (tf * tf));
    out << buf;
  }
  out.flush();
  return out ? 0 : 2;
}

}  // namespace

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
  // Written whole by the file units' rule, so a failure leaves the old output as it was.
  std::ostringstream out;
  if (int rc = scale(in, out, tf, af)) return rc;
  return fio::write_file(argv[2], out.str()) == 0 ? 0 : 2;
}
