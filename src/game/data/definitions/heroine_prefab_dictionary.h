#pragma once

#include "engine/assets/data_asset.h"

#include <string>
#include <vector>

/// The heroes whose battle models come in themed skins.
enum class SkinOwner { Ellie, Lexy, Rado, Angel, Hale };
BOOST_DESCRIBE_ENUM(SkinOwner, Ellie, Lexy, Rado, Angel, Hale)

enum class ThemedSkinType { Default, Schoolgirl, Japan, Idol, Summer };
BOOST_DESCRIBE_ENUM(ThemedSkinType, Default, Schoolgirl, Japan, Idol, Summer)

/// One hero's battle models of ranks 1 to 6 in one skin; a hero definition copies them with
/// CharacterObject::SetWorldAssets.
struct RankedSkin_DictionaryEntry {
    SkinOwner skinOwner = SkinOwner::Ellie;
    std::string prefab_Rank1, prefab_Rank2, prefab_Rank3, prefab_Rank4, prefab_Rank5, prefab_Rank6;

    /// The model of ranks 1 to 6; empty for any other rank.
    std::string GetPrefabAtRank(int rank) const;
    bool areAnyPrefabsMissing() const;

    BOOST_DESCRIBE_CLASS(RankedSkin_DictionaryEntry, (),
                         (skinOwner, prefab_Rank1, prefab_Rank2, prefab_Rank3, prefab_Rank4, prefab_Rank5,
                          prefab_Rank6),
                         (), ())
};

/// Every hero's skin of one theme.
struct ThemedSkins_DictionaryEntry {
    ThemedSkinType theme = ThemedSkinType::Default;
    std::vector<RankedSkin_DictionaryEntry> rankedSkins;

    /// The model of the last skin of that hero; empty when the theme has none for it.
    std::string GetPrefab_OfCharacter_AtRank(SkinOwner owner, int rank) const;
    /// The colour that marks the theme in developer listings.
    std::string debug_Theme_color() const;
    std::string COLOR_TAG_START() const { return "<color=" + debug_Theme_color() + ">"; }
    static std::string COLOR_TAG_END() { return "</color>"; }

    BOOST_DESCRIBE_CLASS(ThemedSkins_DictionaryEntry, (), (theme, rankedSkins), (), ())
};

/// The themed skins of the heroes.
class HeroinePrefabDictionary : public engine::assets::DataAsset {
public:
    std::vector<ThemedSkins_DictionaryEntry> themedSkins;

    /// The first entry of that theme; nullptr without one.
    const ThemedSkins_DictionaryEntry* GetThemedEntry(ThemedSkinType theme) const;
    /// The model from the last entry of that theme; empty when no entry has the theme.
    std::string GetPrefab_OfGirl_OfTheme_AtRank(SkinOwner owner, ThemedSkinType theme, int rank) const;

    BOOST_DESCRIBE_CLASS(HeroinePrefabDictionary, (engine::assets::DataAsset), (themedSkins), (), ())
};
