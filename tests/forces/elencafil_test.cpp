// The file listing: pages of 15 names under the caller's prompt, in OK/Cancel boxes,
// made from the folder itself, whatever its name holds.
#include "files/archlist.h"
#include "tfx.h"

using namespace tfx;

namespace {

using ElencaFil = Tab;

// The caller's prompt, repeated at the top of each page and not just the first.
const std::string TESTA = " Elenco dei file *.TAB presenti su disco : \n\n     Files : \n";
const std::string CODA = "  \n .... premere un tasto ";

// The names "t01.tab" .. of files FROM..TO, as a page shows them.
std::string pagina(int from, int to) {
  std::string s = TESTA;
  for (int k = from; k <= to; ++k) {
    char n[16];
    std::snprintf(n, sizeof n, "t%02d.tab", k);
    std::string l = n;
    // Names are padded with blanks to 149 characters, so each takes 150 with its newline.
    l.resize(149, ' ');
    s += l + "\n";
  }
  return s + CODA;
}

// The contents do not matter to the listing: other tests here use empty files and expect them
// listed alike.
void files(const fs::path& d, int n) {
  for (int k = 1; k <= n; ++k) {
    char name[16];
    std::snprintf(name, sizeof name, "t%02d.tab", k);
    scrivi(d / name, "0 0\n");
  }
}

}  // namespace

// Forty names split into 15, 15 and 10. The .vrl file and the folder called cartella.tab must both
// be left out, the folder even though its extension matches.
TEST_F(ElencaFil, FortyFilesInThreePages) {
  files(dir / "arch", 40);
  scrivi(dir / "arch" / "altro.vrl", "");
  fs::create_directory(dir / "arch" / "cartella.tab");
  ELENCA_FIL(TESTA, (dir / "arch").string(), ".tab");
  EXPECT_EQ(shown("box"), (std::vector<std::string>{pagina(1, 15), pagina(16, 30), pagina(31, 40)}));
  for (const auto& s : ui().shown) EXPECT_EQ(s.caption, "Messaggio Varlo");
  // No scratch listing is left behind.
  EXPECT_FALSE(fs::exists("_ele_.tmp"));
}

TEST_F(ElencaFil, CancelOnTheFirstPageEndsTheListing) {
  files(dir / "arch", 40);
  // One Cancel is scripted, and it must suppress the two pages still to come.
  ui().box_answers = {platform::IDCANCEL};
  ELENCA_FIL(TESTA, (dir / "arch").string(), ".tab");
  EXPECT_EQ(shown("box"), std::vector<std::string>{pagina(1, 15)});
}

// Exactly 15 names must not bring up an empty second page, and no match at all shows no box, not
// even the prompt.
TEST_F(ElencaFil, FifteenFilesOnePageNoneNothing) {
  files(dir / "arch", 15);
  ELENCA_FIL(TESTA, (dir / "arch").string(), ".tab");
  EXPECT_EQ(shown("box"), std::vector<std::string>{pagina(1, 15)});
  ui().reset();
  ELENCA_FIL(TESTA, (dir / "arch").string(), ".ldm");
  EXPECT_TRUE(ui().shown.empty());
}

// The extension is compared whole and without regard to case, so t05.tabx stays out, while the
// names listed keep the case they have on disk.
TEST_F(ElencaFil, ExtensionWithOrWithoutDotInEitherCase) {
  files(dir / "arch", 2);
  scrivi(dir / "arch" / "t03.TAB", "");
  scrivi(dir / "arch" / "t04.Tab", "");
  scrivi(dir / "arch" / "t05.tabx", "");
  std::string atteso = TESTA;
  for (const char* n : {"t01.tab", "t02.tab", "t03.TAB", "t04.Tab"}) {
    std::string l = n;
    l.resize(149, ' ');
    atteso += l + "\n";
  }
  atteso += CODA;
  using namespace std::string_view_literals;
  // The sv literals keep their full length: the last one holds a NUL and two blanks after "tab",
  // which a plain C string would lose before the call.
  for (std::string_view est : {".tab"sv, "tab"sv, ".TAB"sv, "TAB"sv, "tab\0  "sv}) {
    // Clears the box of the previous round, which would otherwise be counted with this one.
    ui().reset();
    ELENCA_FIL(TESTA, (dir / "arch").string(), est);
    EXPECT_EQ(shown("box"), std::vector<std::string>{atteso}) << est;
  }
}

TEST_F(ElencaFil, BlankFolderIsTheWorkingDirectory) {
  // Written by a relative path, hence into the working directory that the blank folder name must
  // stand for.
  scrivi("legge.ldm", "");
  ELENCA_FIL("File *.ldm presenti su disco\n\n", "   ", ".ldm");
  std::string l = "legge.ldm";
  l.resize(149, ' ');
  EXPECT_EQ(shown("box"), std::vector<std::string>{"File *.ldm presenti su disco\n\n" + l + "\n" + CODA});
}

TEST_F(ElencaFil, AFolderNameMeansNothingToAnyShell) {
  const fs::path strana = dir / "arch dir & 'q\" $(x)";
  fs::create_directories(strana);
  scrivi(strana / "molla.tab", "");
  // The NUL and blanks imitate a fixed-length text field; the path must end at the NUL for the
  // folder to be found.
  ELENCA_FIL(TESTA, strana.string() + std::string(1, '\0') + "   ", ".tab");
  std::string l = "molla.tab";
  l.resize(149, ' ');
  EXPECT_EQ(shown("box"), std::vector<std::string>{TESTA + l + "\n" + CODA});
  // Nothing was run: no file named after a piece of the folder's name appeared.
  EXPECT_FALSE(fs::exists(dir / "x"));
  EXPECT_FALSE(fs::exists("_ele_.tmp"));
  // Two entries: the folder made above and the one already in dir. A third would mean the call had
  // created something.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 2);
}

TEST_F(ElencaFil, TheArchiveQuickList) {
  // Created before a.vrl but expected after it, so the order follows the names and not the
  // creation.
  scrivi(dir / "arch" / "b.VRL", "");
  scrivi(dir / "arch" / "a.vrl", "");
  const std::string titolo = "Elenco dei Meccanismi *.Vrl presenti in Archivio\n\n";
  ELENCA_FIL(titolo, (dir / "arch").string(), ".vrl");
  std::string a = "a.vrl", b = "b.VRL";
  a.resize(149, ' ');
  b.resize(149, ' ');
  EXPECT_EQ(shown("box"), std::vector<std::string>{titolo + a + "\n" + b + "\n" + CODA});
}
