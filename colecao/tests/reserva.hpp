#pragma once
// Replaces the test program's global allocation with `reserva::pedir(n)`, which the one file
// that includes this header defines: it sees every size asked for and may refuse one by
// throwing std::bad_alloc. Include it in a single file of the program.

#include <cstddef>
#include <cstdlib>
#include <new>

namespace reserva {

void* pedir(std::size_t n);

// The plain allocation that `pedir` ends with.
inline void* de_malloc(std::size_t n) {
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}

}  // namespace reserva

void* operator new(std::size_t n) {
  return reserva::pedir(n);
}
void* operator new[](std::size_t n) {
  return reserva::pedir(n);
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete[](void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
  std::free(p);
}
