#pragma once
// Memory for the word graph's large arrays (tens of megabytes, filled right after they are made): elements made
// without a value are left as they come, so a file read into the array is written once rather than zeroed first,
// and on Linux the array asks for huge pages, so that filling it takes a few dozen page faults instead of
// thousands.

#include <cstddef>
#include <cstdlib>
#include <new>
#include <utility>

#if __has_include(<sys/mman.h>)
#include <sys/mman.h>
#endif

namespace kw::finder {

template <class T>
struct Grossspeicher {
  using value_type = T;

  Grossspeicher() = default;
  template <class U>
  Grossspeicher(const Grossspeicher<U>&) noexcept {}

  T* allocate(std::size_t n) {
    if (n > std::size_t(-1) / sizeof(T)) throw std::bad_array_new_length();
    const std::size_t bytes = n * sizeof(T);
    if (bytes < kGross) return static_cast<T*>(::operator new(bytes));
    // aligned_alloc wants a multiple of the alignment.
    void* p = std::aligned_alloc(kSeite, (bytes + kSeite - 1) / kSeite * kSeite);
    if (p == nullptr) throw std::bad_alloc();
#if defined(MADV_HUGEPAGE)
    ::madvise(p, bytes, MADV_HUGEPAGE);  // only a wish: without huge pages the array works as well
#endif
    return static_cast<T*>(p);
  }
  void deallocate(T* p, std::size_t n) noexcept {
    if (n * sizeof(T) < kGross) {
      ::operator delete(p);
    } else {
      std::free(p);
    }
  }

  // Made without a value: left as it comes.
  template <class U>
  void construct(U* p) noexcept {
    ::new (static_cast<void*>(p)) U;
  }
  template <class U, class... A>
  void construct(U* p, A&&... a) {
    ::new (static_cast<void*>(p)) U(std::forward<A>(a)...);
  }

  friend bool operator==(const Grossspeicher&, const Grossspeicher&) { return true; }

 private:
  static constexpr std::size_t kSeite = std::size_t{2} << 20;  // a huge page
  static constexpr std::size_t kGross = 4 * kSeite;
};

}  // namespace kw::finder
