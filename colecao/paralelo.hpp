#pragma once
// Work split over the processors this process may run on.

#include <cstddef>
#include <functional>
#include <span>

namespace paralelo {

// The processors this process may run on (its affinity mask), at least 1.
unsigned processadores();

// Calls `parte(inicio, fim)` over [0, n) cut into contiguous ranges of at least `minimo`
// elements, one range per processor at most, each on a thread of its own (the caller takes the
// first); returns when every range is done. A thread that cannot be started leaves its range
// to the caller. The first exception a range throws is thrown again here, after all are done.
void repartir(std::size_t n, std::size_t minimo,
              const std::function<void(std::size_t inicio, std::size_t fim)>& parte);

// Runs every task at the same time, the caller taking the first, and returns when all are done;
// the first exception a task throws is thrown again here. With `em_paralelo` false (work too
// small to pay for a thread) they run one after the other on the caller.
void juntos(std::span<const std::function<void()>> tarefas, bool em_paralelo = true);

}  // namespace paralelo
