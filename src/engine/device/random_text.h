#pragma once

#include <string>

namespace engine {
class Random;
}

namespace engine::device {

/// `count` lowercase hex digits drawn from `random`: nonces, tokens, transaction ids.
std::string RandomHex(Random& random, int count);

} // namespace engine::device
