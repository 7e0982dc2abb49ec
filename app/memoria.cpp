#include "app/memoria.hpp"

#include <malloc.h>

namespace app {

namespace {
// glibc's largest fixed threshold: every buffer of a save (a collection file of tens of
// megabytes, its read-back) comes from the heap instead of fresh mappings.
constexpr int LIMIAR_MMAP = 32 * 1024 * 1024;
constexpr int LIMIAR_DEVOLUCAO = 256 * 1024 * 1024;
}  // namespace

// A save of a large collection builds, parses and reads back texts of tens of megabytes.
// With glibc's default sliding thresholds those buffers are mapped and unmapped, or the heap
// trimmed, at every save, and each page is faulted in again: that costs more than the save's
// own work. Keeping freed memory in the heap lets the next save reuse it.
void preparar_memoria() {
  ::mallopt(M_MMAP_THRESHOLD, LIMIAR_MMAP);
  ::mallopt(M_TRIM_THRESHOLD, LIMIAR_DEVOLUCAO);
}

}  // namespace app
