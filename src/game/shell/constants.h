#pragma once

#include "engine/math/color.h"

#include <cstdint>
#include <string_view>

namespace Brelvik::Tavorin {

/// Values the shell's screens share: the colours of their rich texts, the start scene and the language key.
struct Constants {
    static constexpr engine::Color black{0.0392f, 0.098f, 0.2235f, 1};
    static constexpr engine::Color blue{0.145f, 0.247f, 0.5843f, 1};
    static constexpr engine::Color teal{0.1607f, 0.945f, 0.5254f, 1};
    static constexpr engine::Color red{1, 0.1411f, 0.2039f, 1};
    static constexpr engine::Color yellow{1, 0.8117f, 0.0235f, 1};
    static constexpr engine::Color debugDark{0.4784f, 0.1686f, 0.9411f, 1};
    static constexpr engine::Color debugLight{0.5921f, 0.6352f, 0.9686f, 1};
    /// The start scene; loading it as the only scene restarts the game.
    static constexpr std::string_view INIT_SCENE_NAME = "Scene_Initialization";
    static constexpr std::string_view LANGUAGE_CODE_PREFS_KEY = "lang-code";

    enum class CurrencyCodes : std::int32_t { EN = 0, EM = 1, GM = 2 };
};

} // namespace Brelvik::Tavorin
