/*
 * Shows folder and file dialogs, walks directories, makes symbolic links and looks up folders and
 * environment values for callers that pass fixed-size character buffers. Incoming texts go through
 * trim, the work is done on std::string and std::filesystem paths, and results go back through
 * XTXT_COPY. The dialog functions fill a request, hand it to the platform layer and copy the
 * answer out once the user has chosen. The directory scan recurses through one helper that shares
 * a stop flag and a count across levels. Nothing is kept between calls.
 */
#include "wintoolkit/xfile.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include <unistd.h>

#include "platform/os.h"
#include "platform/ui.h"
#include "wintoolkit/xtxt.h"

namespace fs = std::filesystem;

namespace {

// The order matters: XTXT_USED measures just the part that XTXT_CLEN has kept, so what follows
// that cut cannot count as used text.
std::string trim(std::string_view s) {
  s = s.substr(0, std::size_t(XTXT_CLEN(s)));
  return std::string(s.substr(0, std::size_t(XTXT_USED(s))));
}

// Walks pattern and name together and recurses at a star. "*.c" against "a.c" first tries ".c" on
// "a.c", which fails, then on ".c", which matches.
bool match_from(std::string_view p, std::string_view n) {
  while (!p.empty()) {
    if (p[0] == '*') {
      p.remove_prefix(1);
      // The bound includes n.size(), so a star can also stand for nothing or swallow the whole
      // rest of the name.
      for (std::size_t k = 0; k <= n.size(); ++k)
        if (match_from(p, n.substr(k))) return true;
      return false;
    }
    if (n.empty()) return false;
    // The casts are needed because tolower is undefined for negative char values, which bytes
    // above 127 can be.
    if (p[0] != '?' && std::tolower(static_cast<unsigned char>(p[0])) != std::tolower(static_cast<unsigned char>(n[0])))
      return false;
    p.remove_prefix(1);
    n.remove_prefix(1);
  }
  // The pattern is used up, so the name must be too: "ab" does not match "abc".
  return n.empty();
}

// The entries of a folder in name order (the order the user's file system lists
// them in), "." and ".." first, as the platform's search lists them.
std::vector<std::pair<std::string, bool>> entries(const std::string& dir) {
  std::vector<std::pair<std::string, bool>> r;
  std::error_code ec;
  fs::directory_iterator it(dir.empty() ? "." : dir, ec);
  // A folder that cannot be opened gives an empty list, without even the two dot entries.
  if (ec) return r;
  r.push_back({".", true});
  r.push_back({"..", true});
  std::vector<std::pair<std::string, bool>> names;
  for (; it != fs::directory_iterator(); it.increment(ec)) {
    if (ec) break;
    // A separate error code, so that an entry whose kind cannot be told is listed as a non-folder
    // and does not end the loop.
    std::error_code e2;
    names.push_back({it->path().filename().string(), it->is_directory(e2)});
  }
  // Pairs compare by name first, byte by byte, so capitals sort before small letters.
  std::sort(names.begin(), names.end());
  r.insert(r.end(), names.begin(), names.end());
  return r;
}

// Visits the subfolders first, then this folder's own matches. stop is one variable shared by
// reference across the levels, so a nonzero answer deep down unwinds the whole recursion, while
// value is passed by copy.
int32_t scan(const std::string& dir, const std::string& pattern, const XSCAN_ROUTINE& routine, bool recursive,
             int32_t value, int32_t& stop) {
  int32_t count = 0;
  const std::vector<std::pair<std::string, bool>> list = entries(dir);
  if (recursive) {
    for (const auto& [name, is_dir] : list) {
      // Skipping names that begin with a dot keeps "." and ".." from recursing without end; it
      // also leaves out hidden folders. The pattern is not applied to folders here, so a subfolder
      // is entered even if its name does not match.
      if (!is_dir || name[0] == '.') continue;
      count += scan((fs::path(dir) / name).string(), pattern, routine, true, value, stop);
      if (stop != 0) return count;
    }
  }
  // Made after the subfolders are done, so they saw the caller's value. Changes the routine makes
  // carry over to the later entries of this folder and no further.
  int32_t mine = value;  // this level's copy
  for (const auto& e : list) {
    if (!XFILE_MATCH(pattern, e.first)) continue;
    // Counted before the routine runs, which is why the stopping entry is included. Without a
    // routine the scan just counts.
    ++count;
    std::string path = dir + "/" + e.first;
    stop = routine ? routine(path, mine) : 0;
    if (stop != 0) break;
  }
  return count;
}

// The file dialog's filter pairs from the two lists (the shorter decides); none given:
// every file.
std::vector<std::pair<std::string, std::string>> filters_of(const XFilters* names, const XFilters* patterns) {
  std::vector<std::pair<std::string, std::string>> f;
  if (!names || !patterns) return {{"All files (*.*)", "*"}};
  // "*.*" becomes "*" so that names without a dot are offered too.
  for (std::size_t i = 0; i < std::min(names->size(), patterns->size()); ++i)
    f.push_back({trim((*names)[i]), trim((*patterns)[i]) == "*.*" ? "*" : trim((*patterns)[i])});
  return f;
}

std::string current_dir() {
  std::error_code ec;
  fs::path p = fs::current_path(ec);
  return ec ? std::string() : p.string();
}

}  // namespace

bool XFILE_MATCH(std::string_view PATTERN, std::string_view NAME) {
  // Taken literally the pattern would demand a dot and miss a name such as "README".
  if (PATTERN == "*.*") return true;
  return match_from(PATTERN, NAME);
}

// folder carries the starting folder into the dialog and the chosen one out of it; a cancel blanks
// PATH.
int32_t XBROWSE_FOLDER(int32_t, std::span<char> PATH, OptInt FLAGS, OptInt, std::optional<std::string_view> CAPTION,
                       OptInt, OptInt) {
  std::string caption = CAPTION ? trim(*CAPTION) : "Browse";
  if (caption.size() > 63) caption.resize(63);
  std::string folder = trim(std::string_view(PATH.data(), PATH.size()));
  if (folder.size() > 259) folder.resize(259);
  const bool chosen = platform::ui().browse_folder(caption, folder);
  // A computer has no file-system path: the result is 0 whatever was picked.
  if (FLAGS && (*FLAGS & BIF_BROWSEFORCOMPUTER)) {
    // Just the last component of the choice is handed back as the name.
    XTXT_COPY(PATH, chosen ? fs::path(folder).filename().string() : std::string());
    return 0;
  }
  XTXT_COPY(PATH, chosen ? folder : std::string());
  return chosen ? 1 : 0;
}

int32_t XFILE_OPEN(int32_t, std::span<char> DIRECTORY, int32_t& COUNT, std::span<std::span<char>> FILES,
                   int32_t* FLAGS, const XFilters* NAMES, const XFilters* PATTERNS,
                   std::optional<std::string_view> CAPTION, OptInt, OptInt) {
  // A caller's flags are extended, not replaced. The size of FILES decides on multiple selection
  // just when no FLAGS are given; otherwise the caller's own bit does.
  int32_t flags = FLAGS ? (*FLAGS | OFN_EXPLORER | OFN_ENABLEHOOK)
                        : (OFN_EXPLORER | OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST | OFN_ENABLEHOOK |
                           (FILES.size() > 1 ? OFN_ALLOWMULTISELECT : 0));
  platform::Ui::FileRequest req;
  req.title = CAPTION ? trim(*CAPTION) : "Open";
  req.filters = filters_of(NAMES, PATTERNS);
  std::string dir = trim(std::string_view(DIRECTORY.data(), DIRECTORY.size()));
  req.initial_dir = dir.empty() ? current_dir() : dir;
  if (!FILES.empty()) {
    std::string first = trim(std::string_view(FILES[0].data(), FILES[0].size()));
    if (first.size() >= 2) req.initial_name = first.substr(0, 1023);  // one character is no name
  }
  req.open = true;
  std::vector<std::string> chosen;
  bool ok;
  if (flags & OFN_ALLOWMULTISELECT) {
    ok = platform::ask_files(req, chosen);
  } else {
    std::string one;
    ok = platform::ask_file(req, one);
    if (ok) chosen = {one};
  }
  // Returning before the first write leaves DIRECTORY, COUNT, FILES and FLAGS as they were on a
  // cancel.
  if (!ok || chosen.empty()) return 0;
  COUNT = 0;
  // The folder of the first choice stands for the whole selection, since the names are stored
  // without one.
  XTXT_COPY(DIRECTORY, fs::path(chosen[0]).parent_path().string());
  for (const std::string& c : chosen) {
    std::string name = fs::path(c).filename().string();
    if (name.size() < 2) break;  // a one-character name ends the list
    ++COUNT;
    // COUNT may exceed the slots: five choices with three slots give COUNT 5 and three stored
    // names.
    if (std::size_t(COUNT) <= FILES.size()) XTXT_COPY(FILES[std::size_t(COUNT - 1)], name);
  }
  if (FLAGS) *FLAGS = flags;
  return 1;
}

int32_t XFILE_SAVE(int32_t, std::span<char> DIRECTORY, std::span<char> FILE, OptInt, const XFilters* NAMES,
                   const XFilters* PATTERNS, std::optional<std::string_view> CAPTION, OptInt, OptInt) {
  platform::Ui::FileRequest req;
  req.title = CAPTION ? trim(*CAPTION) : "Save";
  req.filters = filters_of(NAMES, PATTERNS);
  std::string dir = trim(std::string_view(DIRECTORY.data(), DIRECTORY.size()));
  req.initial_dir = dir.empty() ? current_dir() : dir;
  req.initial_name = trim(std::string_view(FILE.data(), FILE.size()));
  req.open = false;
  req.confirm_overwrite = true;
  // The default extension from the first description.
  if (NAMES && !NAMES->empty()) {
    std::string d = trim((*NAMES)[0]);
    auto dot = d.find('.');
    // "Text (*.txt)" gives "txt"; a description without a dot gives its first three characters.
    std::string ext = dot == std::string::npos ? d.substr(0, 3) : d.substr(dot + 1, 3);
    if (ext != "*") req.default_ext = ext;
  }
  std::string chosen;
  if (!platform::ask_file(req, chosen)) return 0;
  // The chosen path must fit the two texts together.
  if (chosen.size() > DIRECTORY.size() + FILE.size()) return 0;
  fs::path p(chosen);
  XTXT_COPY(FILE, p.filename().string());
  XTXT_COPY(DIRECTORY, p.parent_path().string());
  return 1;
}

int32_t XFILE_SCAN(std::string_view DIRECTORY, std::string_view PATTERN, const XSCAN_ROUTINE& ROUTINE,
                   OptInt RECURSIVE, OptInt VALUE) {
  int32_t stop = 0;
  // The stop value stays in here; the caller learns just the count.
  return scan(trim(DIRECTORY), trim(PATTERN), ROUTINE, RECURSIVE && *RECURSIVE != 0, VALUE.value_or(0), stop);
}

int32_t XSHELL_LINK(std::string_view TARGET, std::string_view LINKFILE, std::optional<std::string_view>,
                    std::optional<std::string_view>, std::optional<std::string_view>, OptInt,
                    std::optional<std::string_view>) {
  std::error_code ec;
  const fs::path link(trim(LINKFILE));
  // Creating a link fails when the name is taken, so an old link is removed first. An ordinary
  // file of that name is left alone, and the creation then reports the error.
  if (fs::is_symlink(fs::symlink_status(link, ec))) fs::remove(link, ec);
  fs::create_symlink(trim(TARGET), link, ec);
  return ec ? (ec.value() ? ec.value() : 1) : 0;
}

int32_t XSHELL_FOLDER(int32_t, int32_t FOLDERID, std::span<char> PATH) {
  // Blanked first, so that the early returns below leave no old text behind.
  XTXT_COPY(PATH, "");
  std::string home;
  if (!platform::os::get_env("HOME", home) || home.empty()) return 0;
  std::string p;
  switch (FOLDERID) {
    case 0: p = fs::is_directory(fs::path(home) / "Desktop") ? (fs::path(home) / "Desktop").string() : home; break;
    case 5:
    case 40: p = home; break;
    case 26: {
      std::string x;
      p = platform::os::get_env("XDG_CONFIG_HOME", x) && !x.empty() ? x : (fs::path(home) / ".config").string();
      break;
    }
    default: return 0;
  }
  XTXT_COPY(PATH, p);
  return 1;
}

int32_t XENV_GET(std::string_view NAME, std::span<char> VALUE) {
  const std::string name = trim(NAME);
  std::string v;
  bool unknown = false;
  if (name.empty()) {
    std::error_code ec;
    // On Linux this link names the running program's file. If it cannot be read the path is empty
    // and the call ends in the 0 result below.
    v = fs::read_symlink("/proc/self/exe", ec).string();
  } else if (name.find('%') == std::string::npos) {
    if (!platform::os::get_env(name, v)) v.clear();
  } else {
    // %NAME% references expanded; an unknown one stays as written.
    std::size_t i = 0;
    while (i < name.size()) {
      std::size_t a = name.find('%', i);
      std::size_t b = a == std::string::npos ? std::string::npos : name.find('%', a + 1);
      // No complete pair of percent signs is left, so the rest is copied as it stands, a single
      // "%" included.
      if (b == std::string::npos) {
        v += name.substr(i);
        break;
      }
      v += name.substr(i, a - i);
      std::string val;
      // The length test keeps "%%" from being looked up as a variable with an empty name.
      if (b > a + 1 && platform::os::get_env(name.substr(a + 1, b - a - 1), val)) {
        v += val;
      } else {
        v += name.substr(a, b - a + 1);
      }
      i = b + 1;
    }
    // Unchanged text means that nothing was expanded, which counts as not found. With one known
    // and one unknown reference the text differs, so the result is 1 and the unknown one stays in
    // it.
    unknown = v == name;
  }
  if (v.empty() || unknown) {
    XTXT_COPY(VALUE, "");
    return 0;
  }
  // A value of ten characters needs a VALUE of at least eleven.
  if (v.size() >= VALUE.size()) {  // the platform needs room for the terminator
    XTXT_COPY(VALUE, "TOO SMALL");
    return 0;
  }
  XTXT_COPY(VALUE, v);
  return 1;
}
