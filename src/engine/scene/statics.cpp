#include "engine/scene/statics.h"

#include <vector>

namespace engine {
namespace {
std::vector<std::function<void()>>& Resets()
{
    static std::vector<std::function<void()>> resets;
    return resets;
}
} // namespace

namespace detail {
void RegisterStaticReset(std::function<void()> reset)
{
    Resets().push_back(std::move(reset));
}
} // namespace detail

void ResetStatics()
{
    // Reset in reverse order of first use; a reset may touch an earlier Static, never a later one.
    auto& resets = Resets();
    for (auto it = resets.rbegin(); it != resets.rend(); ++it)
        (*it)();
}

} // namespace engine
