#pragma once

#include <stdexcept>

namespace tavorin::service {

/// Bad content: names the file and the key.
class ContentFault : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace tavorin::service
