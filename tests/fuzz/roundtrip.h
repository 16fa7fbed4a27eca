#pragma once
// The checks of the round-trip fuzz targets. A read that succeeded is written back,
// read again and written again: both writes must be the same bytes. A read that
// failed must leave every byte of the state it could touch as it was.
//
// Targets of readers outside the mechanism files start with avvio(), which gives them
// a working directory of their own and the scripted user; the targets built on
// harness.h use its frame and only these checks.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <type_traits>

#include "app/fileio.h"
#include "app/scratch.h"
#include "platform/script/script_ui.h"
#include "platform/settings.h"
#include "platform/ui.h"
#include "platform/units.h"
#include "run_dir.h"

namespace giro {

namespace fs = std::filesystem;

// The bytes of a table, padding included: a failed read must not touch any.
template <class T>
std::string byte_di(const T& t) {
  static_assert(std::is_trivially_copyable_v<T>, "compared byte by byte");
  return std::string(reinterpret_cast<const char*>(&t), sizeof t);
}

// Numbers as the bytes of their values, -0 and 0 as one value: what a read back must
// give again.
template <class T>
void valore(std::string& s, T v) {
  static_assert(std::is_arithmetic_v<T>, "a number");
  if constexpr (std::is_floating_point_v<T>) v = v + T(0);
  s.append(reinterpret_cast<const char*>(&v), sizeof v);
}

template <class... T>
std::string valori(T... v) {
  std::string s;
  (valore(s, v), ...);
  return s;
}

[[noreturn]] inline void fallito(const char* lettore, const char* cosa) {
  std::fprintf(stderr, "%s: %s\n", lettore, cosa);
  fuzz_run::remove_dir();
  std::abort();
}

inline void richiedi(bool ok, const char* lettore, const char* cosa) {
  if (!ok) fallito(lettore, cosa);
}

// The whole file; empty when it is missing.
inline std::string contenuto(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

inline void scrivi(const fs::path& p, const std::string& testo) {
  std::ofstream f(p, std::ios::binary | std::ios::trunc);
  f.write(testo.data(), std::streamsize(testo.size()));
}

inline void scrivi(const fs::path& p, const uint8_t* data, size_t size) {
  scrivi(p, std::string(reinterpret_cast<const char*>(data), size));
}

// The names in the working directory, to check that a failed read leaves no file.
inline std::set<std::string> nomi() {
  std::set<std::string> r;
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(fs::current_path(), ec)) r.insert(e.path().filename().string());
  return r;
}

inline bool aperta(int u) {
  fio::UnitInfo info;
  return fio::inquire_unit(u, info) == 0 && info.opened;
}

// The working directory of the run, made on the first input.
inline const fs::path& cartella() {
  static const fs::path d = [] {
    fs::path p = fuzz_run::make_dir("varlo-giro");
    fs::current_path(p);
    platform::set_settings_folder(p / "config");
    ::unsetenv("V_ARCH");
    ::unsetenv("V_BIN");
    platform::set_ui(nullptr);
    platform::script_ui().reset();
    INIT_SCRATCH_NAMES();
    return p;
  }();
  return d;
}

// Before every input: no unit open, nothing recorded, an empty directory.
inline void avvio() {
  const fs::path& d = cartella();
  fio::close_all();
  platform::script_ui().reset();
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(d, ec)) fs::remove_all(e.path(), ec);
}

// True when a message box was shown since the last reset.
inline bool messaggio() {
  for (const auto& s : platform::script_ui().shown)
    if (s.kind == "box") return true;
  return false;
}

}  // namespace giro
