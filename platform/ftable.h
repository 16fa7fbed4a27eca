#pragma once
// Tables with the index ranges the system counts with (nodes 1..300, levels 1..4,
// spare level 0, JAC rows 1..230). Storage is in column order, first index fastest,
// so a whole table written as one record has the layout of the stored files.
// Indices are checked in debug and sanitizer builds.
#include <array>
#include <cstddef>
#include <cstdio>
#include <cstdlib>

#if defined(VARLO_BOUNDS_CHECK)
#define VARLO_INDEX_CHECK(cond, i, lo, hi)                                           \
  do {                                                                               \
    if (!(cond)) {                                                                   \
      std::fprintf(stderr, "table index %d outside %d..%d\n", int(i), int(lo), int(hi)); \
      std::abort();                                                                  \
    }                                                                                \
  } while (0)
#else
#define VARLO_INDEX_CHECK(cond, i, lo, hi) ((void)0)
#endif

// One index range lo..hi.
template <int Lo, int Hi>
struct Dim {
  static_assert(Hi >= Lo, "empty index range");
  static constexpr int lo = Lo;
  static constexpr int hi = Hi;
  static constexpr std::size_t n = std::size_t(Hi - Lo + 1);
};

// FArray<float, Dim<1,300>, Dim<1,4>> XM;  XM(i, LIVELLO) = 0;
template <class T, class... D>
class FArray {
 public:
  static constexpr std::size_t size = (D::n * ...);
  static constexpr int rank = sizeof...(D);

  template <class... I>
  T& operator()(I... i) {
    static_assert(sizeof...(I) == sizeof...(D), "wrong number of indices");
    return v_[offset(int(i)...)];
  }
  template <class... I>
  const T& operator()(I... i) const {
    static_assert(sizeof...(I) == sizeof...(D), "wrong number of indices");
    return v_[offset(int(i)...)];
  }

  void fill(const T& x) { v_.fill(x); }
  T* data() { return v_.data(); }
  const T* data() const { return v_.data(); }
  static constexpr std::size_t bytes() { return size * sizeof(T); }

  // Lower and upper bound of dimension k (1-based, as LBOUND/UBOUND).
  static constexpr int lbound(int k) { return bounds(k, true); }
  static constexpr int ubound(int k) { return bounds(k, false); }

 private:
  std::array<T, size> v_{};

  static constexpr int bounds(int k, bool low) {
    int los[] = {D::lo...};
    int his[] = {D::hi...};
    return low ? los[k - 1] : his[k - 1];
  }

  static std::size_t offset(auto... i) {
    std::size_t off = 0, stride = 1;
    int idx[] = {i...};
    int los[] = {D::lo...};
    int his[] = {D::hi...};
    for (int k = 0; k < rank; ++k) {
      VARLO_INDEX_CHECK(idx[k] >= los[k] && idx[k] <= his[k], idx[k], los[k], his[k]);
      off += std::size_t(idx[k] - los[k]) * stride;
      stride *= std::size_t(his[k] - los[k] + 1);
    }
    return off;
  }
};
