#pragma once

#include "engine/scene/component.h"
#include "engine/scene/trackable.h"

namespace engine::ui {
class Text;
}

/// The base of the cards screen's list controllers: the count of cards they hold.
class BaseCardsManager : public engine::Component {
public:
    engine::Ref<engine::ui::Text> cardsCount;

    /// "count/limit".
    virtual void UpdateCardCount(int count, int limit);
    /// The count alone.
    virtual void UpdateCardCount(int count);
};

/// The hero page's controller; it adds nothing to the base.
class CharacterCardsManager : public BaseCardsManager {};
