// The one main of every benchmark program: they measure under the program's own allocator
// policy, which the application sets at start-up.

#include <benchmark/benchmark.h>

#include "app/memoria.hpp"

int main(int argc, char** argv) {
  app::preparar_memoria();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
