// The actions as text: the listing byte for byte, the fields that overflow, the table
// name clean-ups, the cut of a long listing and the card with its deletion question.
#include <cstring>

#include "afx.h"
#include "app/messages.h"
#include "forces/describe.h"

namespace {

using afx::azione;
using afx::tabella;
using Testi = afx::Azioni;

// Opens the listing box whether or not the level holds actions. At 52 characters, it counts
// towards the 4000 at which a long listing is cut.
const std::string TITOLO = "\nELENCO ELEMENTI PRESENTI SUL SISTEMA ARTICOLATO : \n";

// Returns the text of action i of the current level. The buffer starts as blanks rather than
// zeros, so the end of the text must come from the terminator DESCRIZIONE_FORZA writes; if it
// wrote none, strnlen would stop at 450 and the comparison would fail on the trailing blanks.
std::string descrizione(int i) {
  char t[450];
  std::memset(t, ' ', sizeof t);
  DESCRIZIONE_FORZA(i, t);
  return std::string(t, strnlen(t, sizeof t));
}

// For kind 1 the components are the third and fourth reals, so 10 in third place is printed as Fx.
TEST_F(Testi, ListingOfOneForceByteForByte) {
  azione(1, 1, 5, 0, 0, 0, {0.0f, 0.0f, 10.0f, 0.0f});
  TABEL1();
  EXPECT_EQ(shown("box"), std::vector<std::string>{TITOLO +
                                                   "\n N.  1      ATTIVA    Forza costante sul nodo:  5\n"
                                                   "               Fx =    10.000 [N]        Fy =     0.000 [N]\n"});
  EXPECT_EQ(ui().shown.back().caption, "------  Messaggio -----");
}

TEST_F(Testi, EmptyLevelAndSuspendedAction) {
  TABEL1();
  EXPECT_EQ(shown("box").back(), TITOLO + "Non sono presenti forze o coppie.\n");
  // The last argument, 0, suspends the action, which turns ATTIVA into NON ATTIVA.
  azione(2, 3, 4, 7, 0, 0, {12.5f}, 0);
  EXPECT_EQ(descrizione(2), "\n N.  2    NON ATTIVA  Forza viscosa tra i nodi:  4 e   7\n"
                            "      Cost. viscosa =  12.500 [N*s/m]\n");
}

TEST_F(Testi, DescriptionsOfSomeKinds) {
  tabella(1, {{0, 0}, {1, 1}, {2, 2}});
  tabella(2, {{0, 0}, {1, 1}, {2, 2}});
  // Twenty characters, of which the listing column shows the first 12: "molla_lunga_".
  DATIFORZE.TABELLA(1, 1).NOME = "molla_lunga_nome.tab";
  // Each case pins one layout: 1.0e7 does not fit the fixed decimals and turns to exponent form,
  // kind 17 names two tables, and kind 29 has a heading but no body.
  struct Caso {
    int kind, a, b, t1, t2;
    std::initializer_list<float> r;
    const char* atteso;
  } casi[] = {
      {2, 1, 2, 0, 0, {1.0e7f, 0.1f},
       "\n N.  1      ATTIVA    Forza elastica tra i nodi:  1 e   2\n"
       "      Cost. elastica =0.1000E+08 [N/m]    lungh. indeformata =  0.1000 [m]\n"},
      {7, 5, 4, 0, 0, {10.0f, 1440.0f, 1.5f},
       "\n N.  1      ATTIVA    Motore asincrono su asta n^:  5   n^ poli:  4\n"
       " coppia nom. =  10.000 [N*m]    vel. nom. =1440.000 [giri/1']   rapp. di trasm. =  1.50\n"},
      {17, 1, 2, 1, 2, {0.0f, 0.25f},
       "\n N.  1      ATTIVA    Forza tab.doppia F=F1(s)*F2(v) fra i nodi:  1 e   2\n"
       "     Tabella F1(s) n.   1  ->  molla_lunga_   lungh. indeformata =  0.2500 [m]\n"
       "     Tabella F2(v) n.   2  ->  t2.tab      \n"},
      {27, 3, 0, 2, 0, {0.5f, 30.0f},
       "\n N.  1      ATTIVA    Momento di inerzia dip. dalla posizione sul'asta:  3\n"
       "              J =     0.500 [kg m^2]  \n"
       "     Tabella F(t) n.   2  ->  t2.tab         angolo indeformata = 30.0000 [gradi]\n"
       "        Riferimento asta   0\n"},
      {29, 1, 2, 0, 0, {}, "\n N.  1      ATTIVA   "},
  };
  for (const Caso& c : casi) {
    // Each case overwrites slot 1, so the heading reads N.  1 throughout.
    azione(1, c.kind, c.a, c.b, c.t1, c.t2, c.r);
    EXPECT_EQ(descrizione(1), c.atteso) << c.kind;
  }
}

TEST_F(Testi, TableNameCleanUps) {
  // nome is the name as stored, pulito what must be left in the table afterwards, elenco the
  // 12-character column of the listing. A NUL in sixth or first place ends the name there; one in
  // 21st place, after 20 good characters, leaves it untouched.
  struct Caso {
    std::string nome, pulito, elenco;
  } casi[] = {
      {std::string("molla\0xyz", 9), "molla", "molla       "},
      {std::string("\0resto", 6), "", "            "},
      {"nome_senza_fine_di_venti", "nome_senza_fine_di_venti", "nome_senza_f"},
      {std::string("a2345678901234567890\0z", 22), std::string("a2345678901234567890\0z", 22), "a23456789012"},
  };
  for (const Caso& c : casi) {
    tabella(1, {{0, 0}, {1, 1}, {2, 2}});
    DATIFORZE.TABELLA(1, 1).NOME = c.nome;
    azione(1, 9, 1, 2, 1);
    // Describing the action also cleans the stored name, so this call must come before the check
    // on NOME.
    const std::string d = descrizione(1);
    EXPECT_NE(d.find("  ->  " + c.elenco + "\n"), std::string::npos) << d;
    EXPECT_EQ(DATIFORZE.TABELLA(1, 1).NOME, FText<30>(c.pulito)) << c.pulito;
  }
  // Slots and levels outside the tables are left alone.
  PULISCI_NOME_TABELLA(0, 1);
  PULISCI_NOME_TABELLA(22, 1);
  PULISCI_NOME_TABELLA(1, 5);
}

// Twenty descriptions of 226 characters after the heading make 52 + 4520 = 4572. The cut at 4000
// leaves 17 whole descriptions and the first 106 characters of the 18th.
TEST_F(Testi, LongListingIsCutAt4000Characters) {
  tabella(1, {{0, 0}, {1, 1}, {2, 2}});
  for (int i = 1; i <= 20; ++i) azione(i, 27, 1, 2, 1, 0, {1.0f, 2.0f});
  EXPECT_EQ(descrizione(1).size(), 226u);  // the longest description
  TABEL1();
  std::string pieno = TITOLO;
  for (int i = 1; i <= 20; ++i) pieno += descrizione(i);
  // Without this guard a shorter text would pass through substr whole and the cut would go
  // untested.
  ASSERT_GT(pieno.size(), 4000u);
  EXPECT_EQ(shown("box").back(), pieno.substr(0, 4000));
}

TEST_F(Testi, CardAndItsDeletionQuestion) {
  azione(1, 4, 3, 0, 0, 0, {0.0f, 0.0f, 2.0f});
  const std::string card = "\nELEMENTO : \n" + descrizione(1) +
                           " MODIFICA ? [ M ]  -   CANCELLA  ? [ C ]\n ATTIVA   ? [ A ]  -   DISATTIVA ? [ D ]\n"
                           "          ESCI ? [ G ]\n\n";
  char r = 0;
  // A lower-case key must come back as a capital.
  keys("d");
  TABEL(1, r);
  EXPECT_EQ(r, 'D');
  EXPECT_EQ(shown("console"), std::vector<std::string>{card});
  // C asks; No gives G, Yes gives C.
  ui().reset();
  keys("C");
  // The question box repeats the whole card above its own line, and a No turns the typed C into G,
  // the exit key.
  ui().box_answers = {platform::IDNO};
  TABEL(1, r);
  EXPECT_EQ(r, 'G');
  EXPECT_EQ(shown("box"), std::vector<std::string>{card + " CONFERMA ELIMINAZIONE  ?  [Y/N]\n\n"});
  EXPECT_EQ(ui().shown.back().caption, CAPTION_QUESTION);
  keys("C");
  ui().box_answers = {platform::IDYES};
  TABEL(1, r);
  EXPECT_EQ(r, 'C');
  EXPECT_EQ(DATIFORZE.TOTFORZE(1), 1);  // the card deletes nothing itself
  // The warning of the user's own routines.
  ui().reset();
  FORZE_UTENTE = 'y';
  keys("G");
  TABEL(1, r);
  // Restored before the check because the flag is global and would add the warning to later cards.
  FORZE_UTENTE = ' ';
  EXPECT_NE(shown("console").back().find(descrizione(1) + " Sono presenti forze definite da Subroutine..\n MODIFICA"),
            std::string::npos);
}

}  // namespace
