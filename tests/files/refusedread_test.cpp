// A mechanism file that is refused changes no file on disk: the law files it carries
// are written only once the whole file has been accepted.
#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app/keys.h"
#include "app/scratch.h"
#include "arch_fixture.h"
#include "files/archivio.h"
#include "files/directories.h"
#include "files/image.h"
#include "files/transfer.h"
#include "files/vrlfields.h"
#include "files/vrlread.h"
#include "files/vrlwrite.h"
#include "laws/lawrecord.h"
#include "platform/runtime.h"
#include "platform/script/script_keys.h"

using namespace archtest;
using vrltest::join;
using vrltest::lines_of;
using vrltest::slurp;
using vrltest::spit;
namespace fs = std::filesystem;

namespace {

// Every file of the working folder and its bytes.
std::map<std::string, std::string> folder() {
  std::map<std::string, std::string> m;
  for (const auto& e : fs::recursive_directory_iterator("."))
    if (e.is_regular_file()) m[e.path().string()] = slurp(e.path());
  return m;
}

// The files added, removed or changed between two looks at the folder.
std::vector<std::string> cambiati(const std::map<std::string, std::string>& a,
                                  const std::map<std::string, std::string>& b) {
  std::vector<std::string> v;
  for (const auto& [f, bytes] : a)
    if (!b.contains(f) || b.at(f) != bytes) v.push_back(f);
  for (const auto& [f, bytes] : b)
    if (!a.contains(f)) v.push_back(f);
  return v;
}

// The names of the files made in the working folder while F runs, as the system saw
// them made (a file made and renamed or removed at once is seen all the same).
std::vector<std::string> made_during(const std::function<void()>& f) {
  const int fd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  EXPECT_GE(fd, 0);
  EXPECT_GE(::inotify_add_watch(fd, ".", IN_CREATE), 0);
  f();
  std::vector<std::string> names;
  alignas(inotify_event) char buf[64 * 1024];
  for (ssize_t n; (n = ::read(fd, buf, sizeof buf)) > 0;) {
    for (const char* p = buf; p < buf + n;) {
      const auto* e = reinterpret_cast<const inotify_event*>(p);
      if (e->len) names.emplace_back(e->name);
      p += sizeof(inotify_event) + e->len;
    }
  }
  ::close(fd);
  return names;
}

// The law block line of one record, as the writer puts it.
std::string block_line(float t, float s, float v, float a) {
  std::string l;
  for (float x : {t, s, v, a}) VRL_LISTA(l, x);
  return l;
}

// The text file TEXT with its law block line FROM replaced by TO.
std::string with_block_line(const std::string& text, const std::string& from, const std::string& to) {
  std::vector<std::string> v = lines_of(text);
  for (auto& l : v)
    if (l == from) l = to;
  return join(v);
}

// A guide section whose tenth line is no guide data.
const char* const GUIDE_ROTTE =
    " GUIDE\n LIVEL\n 1\n GUIDA\n 0\n NODO RIFERIMENTO\n 4\n! a\n! b\n RETTA\n non sono numeri\n";

class RefusedRead : public ArchTest {
 protected:
  void SetUp() override {
    ArchTest::SetUp();
    platform::reset_runtime();
    platform::script_keys().reset();
    platform::script_keys().install();
    RESET_KEYS();
    INIT_SCRATCH_NAMES();
    std::lock_guard<std::mutex> lock(DIR_MUTEX);
    DIR_ARCH = std::string(1, '\0');
  }
  void TearDown() override {
    fio::inject_fault(fio::Fault::None, 0, 0);
    platform::script_keys().reset();
    RESET_KEYS();
    ArchTest::TearDown();
  }
  static platform::ScriptUi& ui() { return platform::script_ui(); }
  static void run(const std::string& keys) {
    platform::script_keys().text(keys);
    ARCHIVIO();
  }
  // The four-bar with a law read from "legge.swp", whose records are given.
  static void fourbar_with_law(const std::vector<std::array<float, 4>>& law) {
    vrltest::build_fourbar();
    LEGINP.ISOTTP(1, 1) = 2;
    LEGINP.FILEIN(1, 1) = "legge.swp";
    fio::open(4, "legge.swp", "SEQUENTIAL", "UNFORMATTED", "UNKNOWN");
    for (const auto& r : law) write_law_record(4, r[0], r[1], r[2], r[3]);
    fio::close(4);
  }
  static void fourbar_with_law(float t, float s, float v, float a) { fourbar_with_law({{t, s, v, a}}); }
  bool shown(std::string_view start) const {
    for (const auto& s : boxes())
      if (s.rfind(start, 0) == 0) return true;
    return false;
  }
};

}  // namespace

TEST_F(RefusedRead, ARefusedTextFileLeavesTheLawFilesOfTheMechanismHeld) {
  // The mechanism held, read from its own file: law "0.5 1 2 3".
  fourbar_with_law(0.5f, 1, 2, 3);
  ASSERT_TRUE(SALVA_FILE_VRL("tenuto.vrl"));
  const std::string tenuto = slurp("tenuto.vrl");
  const std::string held_line = block_line(0.5f, 1, 2, 3);
  ASSERT_NE(tenuto.find("\n" + held_line + "\n"), std::string::npos);
  reset_all();
  ASSERT_TRUE(READC21("tenuto.vrl", true));
  // A second file: law "0.5 9.0 9.0 9.0", refused at its guide section.
  spit("altro.vrl", with_block_line(tenuto, held_line, "  0.5 9.0 9.0 9.0") + GUIDE_ROTTE);
  run("G");  // the command's own work copy, so that the folder is compared after it
  const auto before = folder();
  ui().file_answers = {"altro.vrl"};
  run("RG");
  EXPECT_TRUE(shown(" ERRORE NEL FILE DI INPUT ALLA RIGA           10")) << ::testing::PrintToString(boxes());
  EXPECT_EQ(folder(), before);
  EXPECT_EQ(LEGINP.FILEIN(1, 1).str(), "legge.swp");
  // Saving the mechanism held writes its own law (under the name saved).
  ui().reset();
  ui().file_answers = {"salvato.vrl"};
  run("WG");
  const std::string salvato = slurp("salvato.vrl");
  EXPECT_NE(salvato.find("\n" + held_line + "\n"), std::string::npos);
  EXPECT_EQ(salvato.find("9.000000"), std::string::npos);

  // The same file accepted (without its broken guides) writes its law file.
  spit("buono.vrl", with_block_line(tenuto, held_line, "  0.5 9.0 9.0 9.0"));
  ASSERT_TRUE(READC21("buono.vrl", true));
  fio::open(4, "legge.swp", "SEQUENTIAL", "UNFORMATTED", "OLD");
  LawRecord r;
  ASSERT_EQ(read_law_record(4, r), 0);
  EXPECT_EQ(r.s, 9.0f);
  fio::close(4);
}

TEST_F(RefusedRead, EveryRefusedFormWritesNoFile) {
  // Each form saved with law "0.5 9 9 9", then spoilt so that its reader refuses it:
  // the text file after its law block has been read (its guide section broken), the
  // others cut short; the files on disk hold the mechanism of law "0.5 1 2 3".
  const auto a_meta = [](const std::string& s) { return s.substr(0, s.size() / 2); };
  const auto guide_rotte = [](const std::string& s) { return s + GUIDE_ROTTE; };
  struct Case {
    const char* what;
    const char* file;
    const char* keys;
    std::string (*rovina)(const std::string&);
  } cases[] = {
      {"text file", "m.vrl", "RG", guide_rotte},
      {"binary image", "m.mm", "DG", a_meta},
      {"older binary form", "vecchio.m", "DG", a_meta},
      {"transfer file", "m.t", "IG", a_meta},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    reset_all();
    fourbar_with_law(0.5f, 9, 9, 9);
    int u = 0;
    const std::string f = c.file;
    if (f == "m.vrl") {
      ASSERT_TRUE(SALVA_FILE_VRL(f));
    } else if (f == "m.mm") {
      ASSERT_TRUE(SALVA_FILE(f, 0));
    } else if (f == "vecchio.m") {
      ASSERT_EQ(WRITC2(f, true, u), 0);
      WRITE_LDM(u);
    } else {
      ASSERT_EQ(WRITC2ASC(f, true, u), 0);
      JCLOSE(u, "test");
    }
    spit(f, c.rovina(slurp(f)));
    reset_all();
    fourbar_with_law(0.5f, 1, 2, 3);
    run("G");
    const auto before = folder();
    ui().reset();
    ui().file_answers = {f == "vecchio.m" ? "vecchio.mm" : f};
    run(c.keys);
    EXPECT_FALSE(boxes().empty());
    EXPECT_EQ(folder(), before);
    EXPECT_EQ(DATAB.NNODI(1), 4);
    fs::remove(f);
  }
}

namespace {

// Three records of a law (72 bytes in its law file): the one held, and the one a file
// brings.
const std::vector<std::array<float, 4>> LEGGE_TENUTA = {{0, 1, 2, 3}, {0.5f, 1, 2, 3}, {1, 1, 2, 3}};
const std::vector<std::array<float, 4>> LEGGE_DEL_FILE = {{0, 9, 9, 9}, {0.5f, 9, 9, 9}, {1, 9, 9, 9}};

// The mechanism held written in the form of F's extension, as the archive command and
// the export write it; the older form, which the program only reads, as its image.
void salva_forma(const std::string& f) {
  int u = 0;
  if (f.ends_with(".vrl")) {
    ASSERT_TRUE(SALVA_FILE_VRL(f));
  } else if (f.ends_with(".mm")) {
    ASSERT_TRUE(SALVA_FILE(f, 0));
  } else if (f.ends_with(".m")) {
    ASSERT_EQ(WRITC2(f, true, u), 0);
    WRITE_LDM(u);
  } else {
    platform::script_ui().file_answers = {f};
    TRASF_WRITE();
    ASSERT_TRUE(fs::exists(f));
  }
}

// The record of law block line K (from 1) of each form, spoilt as a reader meets
// damage: a field that is no number in the text forms, a closing byte count one too
// large in the binary ones (their block records are the file's last, 27 bytes each).
std::string rotto(const std::string& f, const std::string& text) {
  constexpr std::size_t k = 2;
  if (f.ends_with(".vrl")) {
    const auto& r = LEGGE_DEL_FILE[k - 1];
    return with_block_line(text, block_line(r[0], r[1], r[2], r[3]), "  0.5 9.0x00 9.0 9.0");
  }
  if (f.ends_with(".t")) {
    std::vector<std::string> v = lines_of(text);
    v[v.size() - LEGGE_DEL_FILE.size() + k - 1].replace(18, 15, "         9.0x00");
    return join(v);
  }
  std::string b = text;
  const std::size_t fine = b.size() - 27 * (LEGGE_DEL_FILE.size() - k) - 4;
  EXPECT_EQ(b[fine], char(19));
  b[fine] = char(20);
  return b;
}

// The text file with its law block's second record on a line longer than a line may be.
std::string riga_lunga(const std::string&, const std::string& text) {
  const auto& r = LEGGE_DEL_FILE[1];
  return with_block_line(text, block_line(r[0], r[1], r[2], r[3]), "  0.5" + std::string(fio::MAX_LINE, ' ') + "9 9 9");
}

}  // namespace

TEST_F(RefusedRead, EveryReaderRefusesALawItCannotTakeWholeAndKeepsTheMechanismHeld) {
  // Each form brings law "9 9 9" in three records; the mechanism held reads "1 2 3".
  // A reader whose law block is damaged, or whose law files cannot all be written
  // whole (the disk fills: the close of each file written fails; or the law file held
  // is one no one may write, kept as such for root too), refuses the file
  // with its own message: the question of the command's end is not asked, every file
  // stays byte for byte, and the mechanism held saves as before.
  const std::string LETTURA_VRL = " Errore nel file *.vrl (leggi di moto)\n";
  const std::string NON_SCRITTA = "\nImpossibile scrivere per intero il file della legge di moto legge.swp (disco pieno)";
  const std::string SOLA_LETTURA = "\nImpossibile scrivere per intero il file della legge di moto legge.swp (scrittura "
                                   "non permessa (file o cartella di sola lettura))";
  struct Case {
    const char* what;
    const char* file;
    const char* keys;
    std::string (*rovina)(const std::string& f, const std::string& text);  // the damage, if any
    fio::Fault guasto;
    std::vector<std::string> messages;
    bool sola_lettura = false;  // the law file held may not be written
  } cases[] = {
      {"text file, a field that is no number", "m.vrl", "RG", rotto, fio::Fault::None,
       {LETTURA_VRL + "  0.5 9.0x00 9.0 9.0", "Impossibile caricare m.vrl"}},
      {"text file, a line longer than a line may be", "m.vrl", "RG", riga_lunga, fio::Fault::None,
       {LETTURA_VRL + "riga piu' lunga di 4096 caratteri", "Impossibile caricare m.vrl"}},
      {"transfer file, a field that is no number", "m.t", "IG", rotto, fio::Fault::None,
       {" 112 ERRORE NELLA LETTURA DEL FILE `TRASF.DAT`"}},
      {"binary image, a closing count one too large", "m.mm", "DG", rotto, fio::Fault::None,
       {std::string(MSG_IMG_LETTURA)}},
      {"older binary form, a closing count one too large", "vecchio.m", "DG", rotto, fio::Fault::None,
       {std::string(MSG_IMG_LETTURA)}},
      {"text file on a full disk", "m.vrl", "RG", nullptr, fio::Fault::Close,
       {"Errore in read_ldm_seltro (Un tasto)" + NON_SCRITTA, "Impossibile caricare m.vrl"}},
      {"transfer file on a full disk", "m.t", "IG", nullptr, fio::Fault::Close,
       {" 112 ERRORE NELLA SCRITTURA DEL FILE `TRASF.DAT`" + NON_SCRITTA}},
      {"binary image on a full disk", "m.mm", "DG", nullptr, fio::Fault::Close,
       {std::string(MSG_IMG_SCRITTURA) + NON_SCRITTA}},
      {"older binary form on a full disk", "vecchio.m", "DG", nullptr, fio::Fault::Close,
       {std::string(MSG_IMG_SCRITTURA) + NON_SCRITTA}},
      {"text file, its law file read-only", "m.vrl", "RG", nullptr, fio::Fault::None,
       {"Errore in read_ldm_seltro (Un tasto)" + SOLA_LETTURA, "Impossibile caricare m.vrl"}, true},
      {"binary image, its law file read-only", "m.mm", "DG", nullptr, fio::Fault::None,
       {std::string(MSG_IMG_SCRITTURA) + SOLA_LETTURA}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    reset_all();
    fourbar_with_law(LEGGE_DEL_FILE);
    const std::string f = c.file;
    salva_forma(f);
    if (c.rovina) spit(f, c.rovina(f, slurp(f)));
    reset_all();
    fourbar_with_law(LEGGE_TENUTA);
    run("G");
    ASSERT_TRUE(SALVA_FILE_VRL("prima.vrl"));
    if (c.sola_lettura) fs::permissions("legge.swp", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const auto before = folder();
    ui().reset();
    ui().file_answers = {f == "vecchio.m" ? "vecchio.mm" : f};
    fio::inject_fault(c.guasto, 1, ENOSPC);
    run(c.keys);
    fio::inject_fault(fio::Fault::None, 0, 0);
    EXPECT_EQ(boxes(), c.messages);
    EXPECT_EQ(cambiati(before, folder()), std::vector<std::string>{});
    fs::permissions("legge.swp", fs::perms::owner_write, fs::perm_options::add);
    ASSERT_TRUE(SALVA_FILE_VRL("dopo.vrl"));
    EXPECT_EQ(slurp("dopo.vrl"), slurp("prima.vrl"));
    for (const char* g : {c.file, "prima.vrl", "dopo.vrl"}) fs::remove(g);
  }
}

TEST_F(RefusedRead, AFullDiskKeepsALongLawHeldWholeForTheNextSave) {
  // A law of 501 records (12,024 bytes in its file) held, and a file that brings
  // another of 501.
  std::vector<std::array<float, 4>> tenuta, nuova;
  for (int i = 0; i <= 500; ++i) {
    const float t = float(i) * 0.002f;
    tenuta.push_back({t, float(i), 1, 0});
    nuova.push_back({t, float(2 * i), 2, 0});
  }
  fourbar_with_law(nuova);
  const std::string legge_nuova = slurp("legge.swp");
  ASSERT_TRUE(SALVA_FILE_VRL("lunga.vrl"));
  reset_all();
  fourbar_with_law(tenuta);
  const std::string legge_tenuta = slurp("legge.swp");
  ASSERT_EQ(legge_tenuta.size(), 12024u);
  run("G");
  const auto before = folder();

  // The disk fills while the law is written: its 171st record cannot be.
  fio::inject_fault(fio::Fault::Write, 171, ENOSPC);
  EXPECT_FALSE(READC21("lunga.vrl", true));
  fio::inject_fault(fio::Fault::None, 0, 0);
  EXPECT_EQ(boxes(), (std::vector<std::string>{
                         "Errore in read_ldm_seltro (Un tasto)\n"
                         "Impossibile scrivere per intero il file della legge di moto legge.swp (disco pieno)",
                         "Impossibile caricare lunga.vrl"}));
  EXPECT_EQ(cambiati(before, folder()), std::vector<std::string>{});

  // The same through the command, the law's data failing at its close.
  ui().reset();
  ui().file_answers = {"lunga.vrl"};
  fio::inject_fault(fio::Fault::Close, 0, ENOSPC);
  run("RG");
  fio::inject_fault(fio::Fault::None, 0, 0);
  EXPECT_EQ(cambiati(before, folder()), std::vector<std::string>{});
  // The next save carries the law held, whole.
  ui().reset();
  ui().file_answers = {"salvato.vrl"};
  run("WG");
  const std::vector<std::string> salvato = lines_of(slurp("salvato.vrl"));
  auto primo = std::find(salvato.begin(), salvato.end(), block_line(0, 0, 1, 0));
  ASSERT_GE(std::distance(primo, salvato.end()), 502);
  for (std::size_t i = 0; i < tenuta.size(); ++i) {
    const auto& r = tenuta[i];
    ASSERT_EQ(primo[std::ptrdiff_t(i)], block_line(r[0], r[1], r[2], r[3])) << i;
  }
  EXPECT_EQ(primo[501], std::string(FINE_LDM));

  // With room on the disk the file is read with its law whole (the law file replaced
  // keeps its permissions), and what was read saves to the same bytes at the first
  // and the second save.
  const fs::perms modo = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
  fs::permissions("legge.swp", modo);
  ASSERT_TRUE(READC21("lunga.vrl", true));
  EXPECT_EQ(slurp("legge.swp"), legge_nuova);
  EXPECT_EQ(fs::status("legge.swp").permissions(), modo);
  ASSERT_TRUE(SALVA_FILE_VRL("uno.vrl"));
  reset_all();
  ASSERT_TRUE(READC21("uno.vrl", true));
  EXPECT_EQ(slurp("legge.swp"), legge_nuova);
  ASSERT_TRUE(SALVA_FILE_VRL("due.vrl"));
  EXPECT_EQ(slurp("due.vrl"), slurp("uno.vrl"));

  // A file that brings the other long law and, after it, the law of a second driver:
  // the disk fills at the first record of the second, once the long one is written
  // whole. Neither law file is touched: the long law is held back with the other.
  spit("legge.swp", legge_tenuta);
  LEGINP.NINP(1) = 2;
  LEGINP.ITIPO(2, 1) = 1;
  LEGINP.ISOTTP(2, 1) = 2;
  LEGINP.NTRAT(2, 1) = 0;
  LEGINP.FILEIN(2, 1) = "seconda.swp";
  fio::open(4, "seconda.swp", "SEQUENTIAL", "UNFORMATTED", "UNKNOWN");
  for (const auto& r : LEGGE_TENUTA) write_law_record(4, r[0], r[1], r[2], r[3]);
  fio::close(4);
  ASSERT_TRUE(SALVA_FILE_VRL("due_leggi.vrl"));
  spit("legge.swp", legge_nuova);
  const auto prima = folder();
  ui().reset();
  fio::inject_fault(fio::Fault::Write, int(tenuta.size()) + 1, ENOSPC);
  EXPECT_FALSE(READC21("due_leggi.vrl", true));
  fio::inject_fault(fio::Fault::None, 0, 0);
  EXPECT_EQ(boxes(), (std::vector<std::string>{
                         "Errore in read_ldm_seltro (Un tasto)\n"
                         "Impossibile scrivere per intero il file della legge di moto seconda.swp (disco pieno)",
                         "Impossibile caricare due_leggi.vrl"}));
  EXPECT_EQ(cambiati(prima, folder()), std::vector<std::string>{});
}

TEST_F(RefusedRead, EveryReaderWritesEachLawThroughOneTemporaryOfItsOwn) {
  // Each form brings a law for "legge.swp"; the temporaries made while it is read are
  // one, beside the law file, of this run, and none is left.
  const std::string pid = std::to_string(::getpid());
  struct Case {
    const char* file;
    const char* keys;
  } cases[] = {{"m.vrl", "RG"}, {"m.t", "IG"}, {"m.mm", "DG"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    reset_all();
    fourbar_with_law(LEGGE_DEL_FILE);
    salva_forma(c.file);
    reset_all();
    fourbar_with_law(LEGGE_TENUTA);
    run("G");
    ui().reset();
    ui().file_answers = {c.file};
    std::vector<std::string> temporanei;
    for (const std::string& n : made_during([&] { run(c.keys); }))
      if (n.starts_with('~')) temporanei.push_back(n);
    ASSERT_EQ(temporanei.size(), 1u) << ::testing::PrintToString(temporanei);
    EXPECT_TRUE(temporanei[0].starts_with("~legge.swp." + pid + ".")) << temporanei[0];
    EXPECT_FALSE(fs::exists(temporanei[0]));
    fio::open(4, "legge.swp", "SEQUENTIAL", "UNFORMATTED", "OLD");
    std::vector<std::byte> r;
    int records = 0;
    while (fio::read_record(4, r) == 0) ++records;
    fio::close(4);
    EXPECT_EQ(records, int(LEGGE_DEL_FILE.size()));
    fs::remove(c.file);
  }
}
