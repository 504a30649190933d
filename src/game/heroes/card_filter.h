#pragma once

#include <functional>
#include <vector>

class OriginData;
class SaveableCharacterData;
class SaveableEquipableData;

/// What the filter pop-up's toggles look at on a card, a hero's or a piece of gear's: its tier and
/// its origin. Heroes and gear are filtered by the same predicates through it.
struct FilterSubject {
    int tier = 0;
    const OriginData* origin = nullptr;

    static FilterSubject Of(const SaveableCharacterData& hero);
    /// A piece of gear's tier is its definition's (its rarity).
    static FilterSubject Of(const SaveableEquipableData& gear);
};

/// A view predicate: true keeps the card in view. An empty entry is no filter.
using CardFilter = std::function<bool(const FilterSubject&)>;
using CardFilterList = std::vector<CardFilter>;

/// Whether `subject` passes every filter of `list` (none passes all).
bool PassesFilters(const CardFilterList* list, const FilterSubject& subject);
