// Key N of the diagram viewers of command V through the scripted user: the viewer
// stand-in of the program directory gets the shown data.
#include <sys/stat.h>

#include <fstream>
#include <sstream>

#include "../diagrams/dfx.h"
#include "diagrams/output1.h"
#include "files/directories.h"

namespace {

using KeyN = dfx::Dir;
const char* CAPTION = "V > Visualizza i Diagrammi di Spostamento/Velocita'/Accelerazione";

// printf repeats its format for each argument, so they come out one a line. There is no exit line:
// the status is that of cp.
void viewer() {
  {
    std::ofstream f("tavo");
    f << "#!/bin/sh\nprintf '%s\\n' \"$@\" > args.txt\ncp \"$1\" seen.txt\n";
  }
  ::chmod("tavo", 0755);
}

// A file that cannot be opened reads as an empty string.
std::string slurp(const std::string& p) {
  std::ifstream f(p, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

}  // namespace

TEST_F(KeyN, LinkViewerHandsItsDiagramFileOver) {
  viewer();
  DIR_BIN = dir.string() + '\0';
  const double w = 2 * dfx::PI;
  dfx::crank(w, 1.0, 0.01);
  dfx::window_at(dfx::R / 2, 0);
  typed_pick('K', 0, dfx::R / 2, 0);  // the crank link
  keys("N");
  keys("G");
  OUTPUT1(CAPTION);
  DIR_BIN = "";
  const std::string args = slurp("args.txt");
  ASSERT_NE(args.find("\n/tsva\n"), std::string::npos) << args;
  // The first argument is the data file's name, the text up to the first line end.
  const std::string name = args.substr(0, args.find('\n'));
  EXPECT_FALSE(std::filesystem::exists(name));
  // One line per diagram record: time and the link's angle, rate and acceleration.
  const auto va = dfx::records(NOMEVA.str());
  std::istringstream is(slurp("seen.txt"));
  std::string l;
  std::size_t k = 0;
  while (std::getline(is, l)) {
    // Stops before va is indexed past its end if the viewer got too many lines.
    ASSERT_LT(k, va.size());
    std::istringstream ls(l);
    float v[4];
    ASSERT_TRUE(ls >> v[0] >> v[1] >> v[2] >> v[3]) << l;
    for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(v[i], va[k][std::size_t(i)]) << k;
    ++k;
  }
  EXPECT_EQ(k, va.size());
  // 1.0 / 0.01 gives 100 steps, and the starting record makes 101.
  EXPECT_EQ(k, 101u);
}

TEST_F(KeyN, NodeViewerHandsACopyOfItsCurveFileOver) {
  viewer();
  DIR_BIN = dir.string() + '\0';
  dfx::crank(2 * dfx::PI, 1.0, 0.01);
  dfx::window_at(dfx::R, 0);
  typed_pick('K', 2);
  keys("M");
  keys("N");
  keys("G");
  OUTPUT1(CAPTION);
  DIR_BIN = "";
  const std::string args = slurp("args.txt");
  ASSERT_NE(args.find("\n/tsva\n"), std::string::npos) << args;
  const std::string curve = slurp(NOME_CURVE());
  // Without this check two missing files would compare as equal empty strings.
  EXPECT_FALSE(curve.empty());
  // The curve file is still there after the run, while the file named to the viewer is gone: only
  // the copy is deleted.
  EXPECT_EQ(slurp("seen.txt"), curve);
  EXPECT_FALSE(std::filesystem::exists(args.substr(0, args.find('\n'))));
}
