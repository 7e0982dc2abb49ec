#pragma once

namespace app {

// The process's allocator policy, set once at start-up before any other work.
void preparar_memoria();

}  // namespace app
