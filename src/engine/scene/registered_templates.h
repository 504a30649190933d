#pragma once

#include <string>
#include <vector>

namespace engine {

/// The names of all registered templates, sorted, for tools that go through every one of them.
std::vector<std::string> RegisteredTemplates();

} // namespace engine
