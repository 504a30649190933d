#pragma once

#include "engine/scene/component.h"
#include "engine/scene/trackable.h"

#include <string>

namespace engine::ui {
class Image;
class Text;
} // namespace engine::ui

/// How full the base's gold and rerozode storage is: amount over cap, redrawn when either changes.
class BaseStorageDisplay : public engine::Component {
public:
    struct Line {
        explicit Line(std::string currency) : currencyID(std::move(currency)) {}

        std::string currencyID;
        engine::Ref<engine::ui::Text> label;
        engine::Ref<engine::ui::Image> fill;
        long long shownAmount = -1;
        long long shownCap = -1;
    };

    Line gold = Line("Gold");
    Line rerozode = Line("Rerozode");

protected:
    void Update() override;

private:
    static void Refresh(Line& line, long long amount, long long cap);
};
