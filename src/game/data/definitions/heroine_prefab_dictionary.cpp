/*
 * Resolves a battle model in three steps: the theme entry, the hero's skin within it, then the
 * field of the rank. A miss at any step gives an empty string. Duplicates are settled by position,
 * so the order of both lists matters.
 */
#include "game/data/definitions/heroine_prefab_dictionary.h"

#include <algorithm>
#include <array>
#include <ranges>

std::string RankedSkin_DictionaryEntry::GetPrefabAtRank(int rank) const
{
    // The array holds pointers, so only the chosen string is copied; rank 1 is index 0.
    const std::array ranks{&prefab_Rank1, &prefab_Rank2, &prefab_Rank3, &prefab_Rank4, &prefab_Rank5, &prefab_Rank6};
    return rank >= 1 && rank <= 6 ? *ranks[static_cast<std::size_t>(rank - 1)] : std::string();
}

bool RankedSkin_DictionaryEntry::areAnyPrefabsMissing() const
{
    for (int rank = 1; rank <= 6; ++rank)
        if (GetPrefabAtRank(rank).empty())
            return true;
    return false;
}

std::string ThemedSkins_DictionaryEntry::GetPrefab_OfCharacter_AtRank(SkinOwner owner, int rank) const
{
    // Searching the reversed list makes the last of several skins of one hero win.
    const auto last =
        std::ranges::find(rankedSkins | std::views::reverse, owner, &RankedSkin_DictionaryEntry::skinOwner);
    return last == std::ranges::end(rankedSkins | std::views::reverse) ? std::string() : last->GetPrefabAtRank(rank);
}

std::string ThemedSkins_DictionaryEntry::debug_Theme_color() const
{
    switch (theme) {
    case ThemedSkinType::Default:
        return "black";
    case ThemedSkinType::Schoolgirl:
        return "red";
    case ThemedSkinType::Japan:
        return "green";
    case ThemedSkinType::Idol:
        return "purple";
    case ThemedSkinType::Summer:
        return "yellow";
    }
    return "white";
}

const ThemedSkins_DictionaryEntry* HeroinePrefabDictionary::GetThemedEntry(ThemedSkinType theme) const
{
    const auto it = std::ranges::find(themedSkins, theme, &ThemedSkins_DictionaryEntry::theme);
    return it == themedSkins.end() ? nullptr : &*it;
}

std::string HeroinePrefabDictionary::GetPrefab_OfGirl_OfTheme_AtRank(SkinOwner owner, ThemedSkinType theme,
                                                                     int rank) const
{
    std::string result;
    // There is no early exit: a later entry of the same theme replaces the result, even with an
    // empty string when it lacks the hero.
    for (const auto& entry : themedSkins)
        if (entry.theme == theme)
            result = entry.GetPrefab_OfCharacter_AtRank(owner, rank);
    return result;
}
