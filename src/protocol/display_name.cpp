/*
 * Scans the bytes of a UTF-8 name and stops at the first control code.
 */
#include "protocol/display_name.h"

namespace tavorin::protocol {

bool HasControlCharacter(std::string_view name)
{
    for (std::size_t i = 0; i < name.size(); ++i) {
        // Where char is signed, a byte such as 0xC3 would be negative and pass for a C0 code.
        const auto byte = static_cast<unsigned char>(name[i]);
        if (byte < 0x20 || byte == 0x7F)
            return true;
        // U+0080..U+009F are written 0xC2 0x80..0x9F.
        if (byte == 0xC2 && i + 1 < name.size()) {
            const auto next = static_cast<unsigned char>(name[i + 1]);
            if (next >= 0x80 && next <= 0x9F)
                return true;
        }
    }
    return false;
}

} // namespace tavorin::protocol
