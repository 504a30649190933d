#pragma once

#include "engine/scene/statics.h"
#include "engine/scene/trackable.h"

namespace KTR::Tutorials {

/// The owner of one static masker's subscriptions: hooks and events take listeners only with an
/// owner, and the maskers are classes without instances. Each masker passes its own tag.
template <class Masker> engine::Trackable& MaskerOwner()
{
    struct Token : engine::Trackable {};
    static engine::Static<Token> token;
    return *token;
}

} // namespace KTR::Tutorials
