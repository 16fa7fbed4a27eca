// Passage through a point: the reshaped segment checked by integrating the tabulated
// acceleration, the times at the segment's ends refused, a rotary target in degrees,
// the shapes that cannot be reshaped, a search that fails, and other law kinds.
#include <cmath>
#include <vector>

#include "app/fileio.h"
#include "lawedit/passpunto.h"
#include "lawedit/resetdal.h"
#include "lawedit_fixture.h"
#include "laws/lawrecord.h"
#include "laws/shapes.h"

namespace {

using lefx::control;
using platform::script_ui;
constexpr int VALORE = 1353;

// Fixture for law 1. Answers are queued before PASS_PUNTO runs, and the tests then read back the
// recorded dialogs and the law tables.
struct Passage : lefx::LawEdit {
  // Each segment gives its shape, end time and end position, both counted from the law's start.
  // SETDAL_STANDARD then fills the shape parameters; for shape 1 it leaves 0.125 and 0.25 in DAL,
  // the values later tests use to tell a reshaped segment from an untouched one.
  void law(int itipo, std::initializer_list<lefx::Seg> segs) {
    lefx::segmented(1, itipo, segs);
    for (int k = 1; k <= LEGINP.NTRAT(1, 1); ++k) SETDAL_STANDARD(&LEGINP.DAL(1, k, 1, 1));
    LEGINP.PASSO(1) = 0.0001f;
  }
  void answer(const std::string& v) {
    script_ui().dialog_set_text(VALORE, v);
    script_ui().dialog_press(1);
  }
  std::vector<std::string> prompts() const {
    std::vector<std::string> p;
    for (const auto& d : script_ui().dialogs)
      if (d.id == 174) p.push_back(control(d, 1352, false)->text);
    return p;
  }
  // Text standing in the K-th question (from 0) when it was shown, so the program's proposal and
  // not the typed answer. With too few questions it is empty and std::stof throws.
  std::string proposed(std::size_t k) const {
    std::size_t n = 0;
    for (const auto& d : script_ui().dialogs)
      if (d.id == 174 && n++ == k) return control(d, VALORE, false)->text;
    return "";
  }
  // The position at T found by integrating twice the tabulated acceleration.
  double integrated(double T) const {
    // The acceleration is taken as linear between two records. With h = 1 and a going from 0 to 6,
    // s gains 1 and v gains 3, as for s = t^3. Both sums start from zero, so the law must start at
    // rest from position 0.
    const int u = 40;
    fio::open(u, "tab.bin", "SEQUENTIAL", "UNFORMATTED", "UNKNOWN");
    float a = 0, b = 0, c = 0;
    LEG_GEN(1, u, a, b, c);
    fio::rewind(u);
    LawRecord r, p;
    bool first = true;
    double s = 0, v = 0;
    while (read_law_record(u, r) == 0) {
      if (!first) {
        if (r.t > T + 1e-6) break;
        const double h = r.t - p.t;
        // The position must be advanced first: it needs the velocity at the start of the interval.
        s += v * h + h * h * (2 * p.a + r.a) / 6;
        v += h * (p.a + r.a) / 2;
      }
      p = r;
      first = false;
    }
    fio::close(u, "DELETE");
    return s;
  }
};

TEST_F(Passage, ReshapedSegmentPassesThroughThePoint) {
  law(2, {{1, 0.5f, 10}, {1, 1.0f, 0}});
  answer("1");       // segment
  answer("0.2");     // time
  answer("4.5");     // target position
  answer("0.001");   // precision
  script_ui().dialog_escape();  // the next pass ends
  PASS_PUNTO(1);
  EXPECT_EQ(count_shown("box", "NON converge"), 0);
  EXPECT_EQ(LEGINP.ISOTTPT(1, 1, 1), 1);
  // A first parameter still at 0.125 would mean that the search had not reshaped the segment.
  EXPECT_NE(LEGINP.DAL(1, 1, 1, 1), 0.125f);
  // The typed precision plus 2e-4 for the error of the integration.
  EXPECT_NEAR(integrated(0.2), 4.5, 0.001 + 2e-4);
  EXPECT_FLOAT_EQ(LEGINP.HF(1, 1, 1), 10);
  const auto p = prompts();
  // Four answers, then the segment question of the next pass, which is escaped.
  ASSERT_EQ(p.size(), 5u);
  EXPECT_NE(p[0].find("      tratto da modificare [MAX=   2 ]"), std::string::npos);
  EXPECT_NE(p[1].find(" tempo (   0.000/   0.500)"), std::string::npos);
  EXPECT_NE(p[2].find(" target posizione "), std::string::npos);
  EXPECT_NE(p[3].find(" PRECISIONE >0 "), std::string::npos);
  // The proposed time is the middle of the segment, (0 + 0.5) / 2.
  EXPECT_FLOAT_EQ(std::stof(proposed(1)), 0.25f);
  EXPECT_FLOAT_EQ(std::stof(proposed(3)), 0.0001f);
}

TEST_F(Passage, TimesAtTheEndsAskAgain) {
  // Segment 2 runs from 0.5 to 1.0 and both ends are typed as times. Each refusal repeats the
  // question, still proposing the middle 0.75, so there are one segment question and three time
  // questions.
  law(2, {{1, 0.5f, 10}, {1, 1.0f, 0}});
  answer("2");
  answer("0.5");
  answer("1");
  script_ui().dialog_escape();
  const auto before = LEGINP.DAL(1, 2, 1, 1);
  PASS_PUNTO(1);
  const auto p = prompts();
  ASSERT_EQ(p.size(), 4u);
  for (int k = 1; k <= 3; ++k) {
    EXPECT_NE(p[std::size_t(k)].find(" tempo (   0.500/   1.000)"), std::string::npos) << k;
    EXPECT_FLOAT_EQ(std::stof(proposed(std::size_t(k))), 0.75f) << k;
  }
  EXPECT_EQ(LEGINP.DAL(1, 2, 1, 1), before);
}

TEST_F(Passage, RotaryTargetInDegrees) {
  // The lift is held in radians, so the typed 60 degrees and the 0.01 degree precision are
  // converted before comparing with the integrated position.
  law(1, {{1, 1.0f, 3.1415927f}});
  answer("1");
  answer("0.4");
  script_ui().dialog_set_text(VALORE, "60");  // the target, in degrees
  script_ui().dialog_press(1);
  answer("0.01");
  script_ui().dialog_escape();
  PASS_PUNTO(1);
  EXPECT_EQ(count_shown("box", "NON converge"), 0);
  // The proposal was the present position in degrees.
  const double now = std::stod(proposed(2));
  // A proposal left in radians could not exceed 3.15 and would fail here.
  EXPECT_GT(now, 30);
  EXPECT_LT(now, 180);
  EXPECT_NEAR(integrated(0.4), 60 * 3.14159265 / 180, 0.01 * 3.14159265 / 180 + 2e-4);
  EXPECT_FLOAT_EQ(LEGINP.HF(1, 1, 1), 3.1415927f);
}

TEST_F(Passage, OnlySevenPartShapes) {
  for (int shape : {6, 9, 12, 13, 14, 15}) {
    script_ui().reset();
    law(2, {{shape, 1.0f, 10}});
    answer("1");
    script_ui().dialog_escape();
    PASS_PUNTO(1);
    EXPECT_EQ(count_shown("box", "TIPO TRATTO NON RACCORDABILE"), 1) << shape;
    // The refusal leads back to the segment question, which is escaped: two questions and none
    // about time.
    EXPECT_EQ(prompts().size(), 2u) << shape;
  }
}

TEST_F(Passage, FailedSearchLeavesTheLaw) {
  // Reaching 9.99 of a lift of 10 after a tenth of the segment is beyond what the search can find.
  // Shape and standard parameters must then be as before.
  law(2, {{1, 1.0f, 10}});
  answer("1");
  answer("0.1");
  answer("9.99");
  answer("0.0001");
  script_ui().dialog_escape();
  PASS_PUNTO(1);
  EXPECT_EQ(count_shown("box", "Il metodo NON converge "), 1);
  EXPECT_EQ(LEGINP.ISOTTPT(1, 1, 1), 1);
  EXPECT_FLOAT_EQ(LEGINP.DAL(1, 1, 1, 1), 0.125f);
  EXPECT_FLOAT_EQ(LEGINP.DAL(2, 1, 1, 1), 0.25f);
}

TEST_F(Passage, OtherLawKindsRefused) {
  law(2, {{1, 1.0f, 10}});
  // Changed after the segments are written, so the refusal depends on the law's kind alone and
  // comes before any question.
  LEGINP.ISOTTP(1, 1) = 3;
  PASS_PUNTO(1);
  EXPECT_EQ(count_shown("box", "Passaggio per un Punto NON imponibile su questa legge"), 1);
  EXPECT_TRUE(prompts().empty());
}

}  // namespace
