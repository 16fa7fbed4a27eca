// What the mechanism files hold reads back as the same values and the same text;
// what they could not hold is never written.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <limits>
#include <string>

#include "app/fileio.h"
#include "files/archivio.h"
#include "files/vrlfields.h"
#include "files/vrlread.h"
#include "files/vrlwrite.h"
#include "laws/lawrecord.h"
#include "platform/format.h"
#include "vrl_fixture.h"

using namespace vrltest;

namespace {

float read_back(const std::string& text) {
  std::string t;
  std::string s = text.substr(text.find_first_not_of(' '));
  s = s.substr(0, s.find_last_not_of(' ') + 1);
  EXPECT_TRUE(fio::real_text(s, t)) << text;
  return std::strtof(t.c_str(), nullptr);
}

// The golden file with the line that starts with FROM replaced by TO.
std::string golden_with(const std::string& from, const std::string& to) {
  std::vector<std::string> v = lines_of(slurp(golden()));
  for (auto& l : v)
    if (l.rfind(from, 0) == 0) {
      l = to;
      break;
    }
  return join(v);
}

}  // namespace

class WriteBack : public VrlTest {};

TEST_F(WriteBack, NumbersReadBackAsTheSameFourByteValue) {
  const float cases[] = {12.5f, -0.05f, 0.1f, std::nextafter(0.1f, 1.0f), 9.000001f, 1234567.0f, 16777215.0f,
                         3.4028235e38f, -1.1754944e-38f, 1.0e-45f, 2.0f / 3.0f, -123456.79f, 0.0f};
  for (float x : cases) {
    SCOPED_TRACE(x);
    const std::string field = fio::fmt_num_exact(x);
    EXPECT_EQ(field.size(), 16u) << field;
    EXPECT_EQ(read_back(field), x) << field;
    std::string line;
    VRL_LISTA(line, x);
    EXPECT_GE(line.size(), 15u);
    EXPECT_EQ(read_back(line), x) << line;
  }
  // A value that six (free form: seven) digits give back keeps its usual text.
  EXPECT_EQ(fio::fmt_num_exact(12.5f), "     12.5000    ");
  EXPECT_EQ(fio::fmt_num_exact(-0.05f), "   -0.500000E-01");
  EXPECT_EQ(fio::fmt_num_exact(std::nextafter(0.1f, 1.0f)), "  0.10000001    ");
  std::string line;
  VRL_LISTA(line, 0.01f);
  EXPECT_EQ(line, "  0.1000000E-01");
}

TEST_F(WriteBack, WritingWhatWasReadGivesTheSameText) {
  // A centre of mass off its link comes back as it was written.
  const std::string mass_line = "       3         9.00000            22.4750           0.800000           0.400000E-02";
  spit("primo.vrl", golden_with("       3         90.0000", mass_line));
  ASSERT_TRUE(READC21("primo.vrl", true));
  ASSERT_TRUE(SALVA_FILE_VRL("uno.vrl"));
  EXPECT_EQ(slurp("uno.vrl"), slurp("primo.vrl"));
  // Values that need more than six digits: each save reads back as the same file.
  spit("secondo.vrl",
       golden_with("       2      12.5000", "       2      12.500001         30.000002        4      0      0      0      1"));
  std::string before;
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    ASSERT_TRUE(READC21(round == 0 ? "secondo.vrl" : "uno.vrl", true));
    EXPECT_EQ(DATAB.XM(2, 1), 12.500001f);
    EXPECT_EQ(DATAB.YM(2, 1), 30.000002f);
    ASSERT_TRUE(SALVA_FILE_VRL("uno.vrl"));
    if (round > 0) {
      EXPECT_EQ(slurp("uno.vrl"), before);
    }
    before = slurp("uno.vrl");
  }
  EXPECT_NE(before.find("       2    12.500001         30.000002    "), std::string::npos);
}

TEST_F(WriteBack, ValueTheFileCannotHoldKeepsTheOldFile) {
  const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    const char* what;
    std::function<void()> spoil;
    int code;
  } cases[] = {
      {"node coordinate", [&] { DATAB.XM(2, 1) = inf; }, 6000},
      {"coincident node", [] { DATAB.PUUG(3, 1) = 1000; }, 6000},
      {"level-present flag", [] { DATAB.VERCO(1) = 100; }, 5000},
      {"segment end", [&] { LEGINP.TEFG(1, 1, 1) = nan; }, 13000},
      {"mass", [&] { MASSE.M(2, 1) = inf; }, 22000},
      {"table point", [&] { DATIFORZE.TABELLA(1, 1).Y(1) = -inf; }, 1105},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    reset_tables();
    build_fourbar();
    ASSERT_TRUE(SALVA_FILE_VRL("q.vrl"));
    ASSERT_TRUE(SALVA_FILE("q.mm", 0));
    const std::string vrl = slurp("q.vrl"), mm = slurp("q.mm");
    c.spoil();
    platform::script_ui().reset();
    EXPECT_FALSE(SALVA_FILE_VRL("q.vrl"));
    EXPECT_EQ(boxes(), std::vector<std::string>{VRL_MSG_SCRITTURA(c.code)});
    EXPECT_EQ(slurp("q.vrl"), vrl);
    // The image holds no masses or tables; its reader refuses the rest.
    if (c.code < 20000 && c.code != 1105) {
      EXPECT_FALSE(SALVA_FILE("q.mm", 0));
      EXPECT_EQ(slurp("q.mm"), mm);
    }
    int files = 0;
    for (const auto& e : fs::directory_iterator(".")) files += e.is_regular_file() ? 1 : 0;
    EXPECT_EQ(files, 2);
  }
  // A law file holding a value beyond a 4-byte real is not copied into the file.
  reset_tables();
  build_fourbar();
  LEGINP.ISOTTP(1, 1) = 2;
  LEGINP.FILEIN(1, 1) = "legge.ldm";
  fio::open(4, "legge.ldm", "SEQUENTIAL", "UNFORMATTED", "UNKNOWN");
  write_law_record(4, 0.0f, 0.0f, 0.0f, 0.0f);
  write_law_record(4, 0.1f, inf, 0.0f, 0.0f);
  fio::close(4);
  EXPECT_FALSE(SALVA_FILE_VRL("q.vrl"));
  EXPECT_EQ(slurp("q.vrl").find("Infinity"), std::string::npos);
}

TEST_F(WriteBack, LawWithoutAFileNameSavesAndReadsBack) {
  build_fourbar();
  LEGINP.ISOTTP(1, 1) = 2;
  LEGINP.FILEIN(1, 1) = "";
  ASSERT_TRUE(SALVA_FILE_VRL("senza.vrl"));
  EXPECT_TRUE(boxes().empty());
  const std::string first = slurp("senza.vrl");
  reset_tables();
  ASSERT_TRUE(READC21("senza.vrl", true));
  ASSERT_EQ(boxes().size(), 1u);
  EXPECT_NE(boxes()[0].find("Nome del file legge di moto non valido: movente No. 1 del livello 1"), std::string::npos);
  EXPECT_EQ(LEGINP.ISOTTP(1, 1), 2);
  ASSERT_TRUE(SALVA_FILE_VRL("senza.vrl"));
  EXPECT_EQ(slurp("senza.vrl"), first);
}
