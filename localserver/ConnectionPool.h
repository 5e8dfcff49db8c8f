#pragma once
// The workers that serve the local server's connections: at most a fixed number at once, each
// made when a connection finds no idle one, so a few stalled clients hold a worker each while the
// others keep being served. Connections beyond the bound wait their turn in arrival order.
#include <atomic>
#include <cstddef>

namespace httplib {
class TaskQueue;
}

namespace localserver {

// A new pool for httplib's server (which owns and deletes it when its accept loop ends); each
// connection it is given adds one to accepted.
httplib::TaskQueue* NewConnectionPool(std::size_t maxWorkers, std::atomic<std::size_t>& accepted);

}  // namespace localserver
