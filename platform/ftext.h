#pragma once
// Fixed-length, blank-padded texts. Assignment follows Fortran: a longer value is
// cut, a shorter one is padded with blanks. A NUL inside the field, where present,
// ends the used part for the routines that say so.
#include <algorithm>
#include <cstring>
#include <span>
#include <string>
#include <string_view>

template <int N>
class FText {
  static_assert(N > 0);

 public:
  static constexpr int LEN = N;

  FText() { std::memset(c_, ' ', N); }
  FText(std::string_view s) { assign(s); }  // NOLINT: Fortran assignment
  FText(const char* s) { assign(s); }       // NOLINT
  template <int M>
  FText(const FText<M>& o) { assign(o.view()); }  // NOLINT

  FText& operator=(std::string_view s) { assign(s); return *this; }
  FText& operator=(const char* s) { assign(s); return *this; }
  template <int M>
  FText& operator=(const FText<M>& o) { assign(o.view()); return *this; }

  void assign(std::string_view s) {
    std::size_t k = std::min<std::size_t>(s.size(), N);
    std::memmove(c_, s.data(), k);
    std::memset(c_ + k, ' ', N - k);
  }

  // 1-based character access, as the routines count.
  char& operator()(int i) { return c_[i - 1]; }
  char operator()(int i) const { return c_[i - 1]; }

  std::string_view view() const { return {c_, std::size_t(N)}; }
  operator std::string_view() const { return view(); }  // NOLINT
  std::span<char> span() { return {c_, std::size_t(N)}; }
  operator std::span<char>() { return span(); }  // NOLINT

  // The text without trailing blanks (NULs count as characters).
  std::string trimmed() const {
    int n = N;
    while (n > 0 && c_[n - 1] == ' ') --n;
    return std::string(c_, std::size_t(n));
  }
  // The text up to its first NUL, without trailing blanks.
  std::string str() const {
    std::string_view v = view();
    if (auto p = v.find('\0'); p != std::string_view::npos) v = v.substr(0, p);
    while (!v.empty() && v.back() == ' ') v.remove_suffix(1);
    return std::string(v);
  }

  char* data() { return c_; }
  const char* data() const { return c_; }
  static constexpr int size() { return N; }

  friend bool operator==(const FText& a, const FText& b) { return std::memcmp(a.c_, b.c_, N) == 0; }

 private:
  char c_[N];
};

// Compares two texts as Fortran does: the shorter one is padded with blanks.
inline bool ftext_equal(std::string_view a, std::string_view b) {
  std::size_t n = std::max(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    char ca = i < a.size() ? a[i] : ' ';
    char cb = i < b.size() ? b[i] : ' ';
    if (ca != cb) return false;
  }
  return true;
}
