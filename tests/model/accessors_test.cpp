/*
 * Exercises the small lookup functions over the global mechanism tables: node chains, coordinates,
 * node kinds, drivers and links. Fixtures from fx fill DATAB, DATAC and MASSE, the accessors read
 * them, and warnings are caught in platform::script_ui().shown. Much of the checking concerns
 * invalid indices, where the functions differ: some leave the caller's variables untouched, others
 * overwrite them with 0. Output variables therefore start from values such as 99 or -1 that tell
 * the two apart.
 */
#include <gtest/gtest.h>

#include "model/accessors.h"
#include "tests/model/mech_fixtures.h"

class Accessors : public ::testing::Test {
 protected:
  // The tables are global and outlive a test, so entries written by one would otherwise be visible
  // to the next.
  void SetUp() override { fx::clear_all(); }
};

TEST_F(Accessors, ChainHeadAndLast) {
  DATAB.NNODI(1) = 20;
  // PUUG links each node to the next, giving the chain 4 -> 9 -> 17. MINORE walks back to 4 and
  // ILAST forward to 17 from any of the three; node 5, in no chain, is its own head.
  DATAB.PUUG(4, 1) = 9;
  DATAB.PUUG(9, 1) = 17;
  EXPECT_EQ(MINORE(17), 4);
  EXPECT_EQ(MINORE(9), 4);
  EXPECT_EQ(MINORE(4), 4);
  EXPECT_EQ(MINORE(5), 5);
  EXPECT_EQ(MINORE(0), 0);
  EXPECT_EQ(MINORE(-3), -3);
  EXPECT_EQ(ILAST(4), 17);
  EXPECT_EQ(ILAST(9), 17);
  EXPECT_EQ(ILAST(17), 17);
}

TEST_F(Accessors, CoordinatesOutOfRangeAreNeutral) {
  fx::four_bar();
  DATAB.XM(250, 1) = 7.5f;  // stale entry above NNODI
  DATAB.YM(250, 1) = -2.f;
  DATAB.XSOL(2) = 33.f;
  float x = 99, y = 98;
  GETCOORNODO(0, x, y, false);
  EXPECT_EQ(x, 99);
  GETCOORNODO(5, x, y, false);
  EXPECT_EQ(y, 98);
  // COORD does not stop at NNODI: it reads the stale node 250, yet ignores 301 and leaves x as it
  // was. GETCOORNODO already refuses node 5 of this four-node mechanism.
  COORD(x, y, 250);
  EXPECT_EQ(x, 7.5f);
  EXPECT_EQ(y, -2.f);
  COORD(x, y, 301);
  EXPECT_EQ(x, 7.5f);
  // The last argument selects the solved position XSOL instead of the input position XM; writing
  // with it set likewise leaves XM alone.
  GETCOORNODO(2, x, y, true);
  EXPECT_EQ(x, 33.f);
  GETCOORNODO(2, x, y, false);
  EXPECT_EQ(x, 20.f);
  SETCOORNODO(5, 1, 1, false);
  EXPECT_EQ(DATAB.XM(5, 1), 0.f);
  SETCOORNODO(3, 1, 2, true);
  EXPECT_EQ(DATAB.XSOL(3), 1.f);
  EXPECT_EQ(DATAB.XM(3, 1), 80.f);
}

TEST_F(Accessors, KindPredicates) {
  // kinds 1..11 at nodes 1..11; nodes 12..14 carriages with references of kind 8, 11, 9
  fx::nodes({{0, 0, 1}, {0, 0, 2}, {0, 0, 3}, {0, 0, 4}, {0, 0, 5}, {0, 0, 6}, {0, 0, 7}, {0, 0, 8},
             {0, 0, 9}, {0, 0, 10}, {0, 0, 11}, {0, 0, 5, 0, 8}, {0, 0, 6, 0, 11}, {0, 0, 5, 0, 9},
             {0, 0, 5, 0, 200}});
  // The flags follow the order of the checks below. NODI_A_TERRA goes by the node's own kind, so
  // node 8 passes and carriage 12 does not. ISTERRA also accepts a carriage or slider whose
  // reference node is of kind 8 or 11, as 12 and 13 show, but not 9 (node 14) or a reference past
  // the last node (node 15).
  struct Case { int n; bool cern, carr, patt, aterra, terra; } cases[] = {
      {1, 1, 0, 0, 1, 1}, {2, 0, 1, 0, 1, 1}, {3, 0, 0, 1, 1, 1}, {4, 1, 0, 0, 0, 0},
      {5, 0, 1, 0, 0, 0}, {6, 0, 0, 1, 0, 0}, {7, 0, 0, 0, 0, 0}, {8, 0, 0, 0, 1, 0},
      {11, 0, 0, 0, 0, 0}, {12, 0, 1, 0, 0, 1}, {13, 0, 0, 1, 0, 1}, {14, 0, 1, 0, 0, 0},
      {15, 0, 1, 0, 0, 0}, {0, 0, 0, 0, 0, 0}, {400, 0, 0, 0, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.n);
    EXPECT_EQ(ISCERNIERA(c.n), c.cern);
    EXPECT_EQ(ISCARRELLO(c.n), c.carr);
    EXPECT_EQ(ISPATTINO(c.n), c.patt);
    EXPECT_EQ(NODI_A_TERRA(c.n), c.aterra);
    EXPECT_EQ(ISTERRA(c.n), c.terra);
  }
}

TEST_F(Accessors, IllegalLinkParameterWarnsAndStillAnswers) {
  fx::coupler_point();
  EXPECT_EQ(IFIRST(3), 2);
  EXPECT_TRUE(platform::script_ui().shown.empty());
  // The warning does not replace the result: IFIRST still answers 4, and MASTER(2) below answers 0
  // with its own message.
  EXPECT_EQ(IFIRST(5), 4);
  ASSERT_EQ(platform::script_ui().shown.size(), 1u);
  EXPECT_EQ(platform::script_ui().shown[0].text, "5 parametro illegale in IFIRST");
  EXPECT_EQ(MASTER(5), 3);
  EXPECT_EQ(MASTER(2), 0);
  EXPECT_EQ(platform::script_ui().shown.back().text, "2 parametro illegale in MASTER");
}

TEST_F(Accessors, Drivers) {
  fx::slider_crank();
  fx::driver(2, 2, 3, 4);
  fx::driver(3, 2, 3, 1);
  int i = -1;
  MOVENTELINEARESUPATTINO(3, i);
  EXPECT_EQ(i, 2);
  MOVENTELINEARESUPATTINO(2, i);
  EXPECT_EQ(i, 0);
  int n1 = -1, n2 = -1;
  GETNODI_LEGGE(2, n1, n2);
  EXPECT_EQ(n1, 3);
  EXPECT_EQ(n2, 4);
  // Driver 41 is out of range, and both outputs are overwritten with 0 rather than left alone.
  GETNODI_LEGGE(41, n1, n2);
  EXPECT_EQ(n1, 0);
  EXPECT_EQ(n2, 0);
  DATAC.NVINP(2, 7) = 2;
  DATAC.NVINP(1, 8) = 1;
  DATAC.NVINP(2, 8) = 3;
  GETLEGGE_V(7, i);
  EXPECT_EQ(i, 2);  // driven only in length: the second column
  GETLEGGE_V(8, i);
  // Both entries of vector 8 are set, 1 and 3; the first takes precedence.
  EXPECT_EQ(i, 1);
  GETLEGGE_V(205, i);
  EXPECT_EQ(i, 0);
}

TEST_F(Accessors, LinkListLookups) {
  // Links (1,2) .. (11,12); node 13 a direction point fixed to the link ending at 12.
  std::initializer_list<fx::N> list = {
      {0, 0, 1},     {10, 0, 4, 1}, {20, 0, 4, 1}, {30, 0, 4, 1}, {40, 0, 4, 1},
      {50, 0, 4, 1}, {60, 0, 4, 1}, {70, 0, 4, 1}, {80, 0, 4, 1}, {90, 0, 4, 1},
      {100, 0, 4, 1}, {110, 5, 4, 1}, {120, 0, 9, 0, 0, 0, 12}};
  fx::nodes(list);
  fx::link_list();
  // Link k joins nodes k and k+1, so the numbers expected below hold only if the list has these 11
  // links.
  ASSERT_EQ(MASSE.NELEM(1), 11);
  int n1 = 13, n2 = 1, k = -1;
  // Both node arguments are also outputs: direction point 13 is replaced by 12, the end it is
  // fixed to, and n2 by the link's other end, 11.
  GETASTA(n1, n2, k);
  EXPECT_EQ(k, 11);
  EXPECT_EQ(n1, 12);
  EXPECT_EQ(n2, 11);
  n1 = 3, n2 = 2;
  // The nodes may come in either order: 3 and 2 still find link 2. Unjoined nodes or node 0 give
  // 0.
  GETASTA(n1, n2, k);
  EXPECT_EQ(k, 2);
  n1 = 3, n2 = 5;
  GETASTA(n1, n2, k);
  EXPECT_EQ(k, 0);
  n1 = 0, n2 = 1;
  GETASTA(n1, n2, k);
  EXPECT_EQ(k, 0);
  EXPECT_TRUE(ASTA_VALIDA(11));
  EXPECT_FALSE(ASTA_VALIDA(12));
  EXPECT_FALSE(ASTA_VALIDA(0));
  GETEXTRNODO(11, n1, n2);
  EXPECT_EQ(n1, 11);
  EXPECT_EQ(n2, 12);
  GETEXTRNODO(12, n1, n2);
  EXPECT_EQ(n1, 0);
  EXPECT_EQ(n2, 0);
  float x1 = -1, y1 = -1, x2 = -1, y2 = -1;
  // For an invalid link GETEXTR leaves the coordinates untouched, whereas GETEXTRNODO above zeroes
  // its nodes.
  GETEXTR(12, x1, y1, x2, y2, false);
  EXPECT_EQ(x1, -1);
  GETEXTR(11, x1, y1, x2, y2, false);
  EXPECT_EQ(x1, 100);
  EXPECT_EQ(y2, 5);
  GETFIRST(1, x1, y1, false);
  EXPECT_EQ(x1, 0);
}

TEST_F(Accessors, ReferenceNodeCheckMessages) {
  fx::four_bar();
  DATAB.PUMEC(2, 1) = 1;  // a hinge with a reference node
  struct Case { int n, level; const char* text; } cases[] = {
      {1, 0, "livel=0 in Readc21( )"},
      {1, 5, "livel>MAX_LIV in Readc21( )"},
      {0, 1, "nodo=0 in Readc21( )"},
      {5, 1, "nodo>NNODI in Readc21( )"},
      {2, 1, "Err. Pumec -> nodo :  2 liv. :  1  in Readc21( )"},
  };
  for (const Case& c : cases) {
    // Clearing the messages per case makes the count of one below refer to this call alone.
    platform::script_ui().reset();
    // The trailing blanks of the caller's text must not appear in the message.
    DEBUGPUMEC(c.n, c.level, "in Readc21( )   ");
    ASSERT_EQ(platform::script_ui().shown.size(), 1u);
    EXPECT_EQ(platform::script_ui().shown[0].text, c.text);
    EXPECT_EQ(platform::script_ui().shown[0].caption, " ------ Errore -----");
  }
  platform::script_ui().reset();
  // Node 3 has no inconsistent reference, so a valid node and level stay silent.
  DEBUGPUMEC(3, 1, "in Digita()");
  EXPECT_TRUE(platform::script_ui().shown.empty());
}
