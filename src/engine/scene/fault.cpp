/*
 * Counts and logs faults; the count is atomic, so threads may report at once.
 */
#include "engine/scene/fault.h"

#include <atomic>
#include <spdlog/spdlog.h>

namespace engine {
namespace {
std::atomic<int> faults{0};
}

void ReportFault(std::string_view where, std::string_view what)
{
    ++faults;
    spdlog::error("fault in {}: {}", where, what);
}

void ReportCurrentException(std::string_view where)
{
    try {
        // Rethrows the exception in flight to learn its type; with none in flight this ends the
        // program.
        throw;
    } catch (const std::exception& e) {
        ReportFault(where, e.what());
    } catch (...) {
        ReportFault(where, "unknown exception");
    }
}

int FaultCount()
{
    return faults.load();
}
void ResetFaultCount()
{
    faults = 0;
}

} // namespace engine
