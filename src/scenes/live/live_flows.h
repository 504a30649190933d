#pragma once

#include <string>

namespace scenes::live {

/// The machine template of a flow file of content/flows/, loaded on first use; a broken file is a fault.
std::string LoadFlow(const std::string& flow);

} // namespace scenes::live
