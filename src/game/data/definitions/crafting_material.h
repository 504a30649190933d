#pragma once

#include "engine/assets/data_asset.h"

#include <string>
#include <vector>

class CraftingMaterial;

/// An amount of one material that a recipe consumes.
struct CraftingIngredient {
    engine::assets::DefinitionRef<CraftingMaterial> ingredient;
    int count = 0;

    BOOST_DESCRIBE_CLASS(CraftingIngredient, (), (ingredient, count), (), ())
};

/// How a crafting material is shown.
struct CraftingMaterial_Display {
    std::string itemID;
    std::string displayName;
    engine::assets::PictureKey displaySprite;

    BOOST_DESCRIBE_CLASS(CraftingMaterial_Display, (), (itemID, displayName, displaySprite), (), ())
};

/// What a crafting material is made of; a base material is made of nothing.
struct CraftingMaterial_CraftingTree {
    bool isBaseMaterial = false;
    std::vector<CraftingIngredient> ingredients;

    BOOST_DESCRIBE_CLASS(CraftingMaterial_CraftingTree, (), (isBaseMaterial, ingredients), (), ())
};

/// A material made from other materials.
class CraftingMaterial : public engine::assets::DataAsset {
public:
    CraftingMaterial_Display displayValues;
    CraftingMaterial_CraftingTree craftingTree;

    BOOST_DESCRIBE_CLASS(CraftingMaterial, (engine::assets::DataAsset), (displayValues, craftingTree), (), ())
};

/// One recipe: the ingredients and the material they make.
struct CraftingEvent {
    std::vector<CraftingIngredient> ingredients;
    engine::assets::DefinitionRef<CraftingMaterial> result;

    BOOST_DESCRIBE_CLASS(CraftingEvent, (), (ingredients, result), (), ())
};
