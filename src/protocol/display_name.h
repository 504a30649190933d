#pragma once

#include <string_view>

namespace tavorin::protocol {

/// Whether a display name holds a control character: a C0 code, DEL, or a C1 code in UTF-8 form. Such a
/// name shows as nothing, breaks the line it stands in, or hides what follows, wherever others see it.
bool HasControlCharacter(std::string_view name);

} // namespace tavorin::protocol
