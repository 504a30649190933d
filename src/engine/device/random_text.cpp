/*
 * Builds the text one draw per digit, using the low four bits as an index into the digits: a draw
 * of 0x2B gives 'b'.
 */
#include "engine/device/random_text.h"

#include "engine/math/random.h"

namespace engine::device {

std::string RandomHex(Random& random, int count)
{
    static constexpr char digits[] = "0123456789abcdef";
    std::string out;
    out.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        out.push_back(digits[random.Next() & 0xF]);
    return out;
}

} // namespace engine::device
