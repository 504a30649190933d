#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"

#include <string>
#include <vector>

namespace engine::ui {
class Image;
class Text;
} // namespace engine::ui

class BuildingUpgradeRequirement;
struct Droppable_Item;
struct Droppable_StackableItem;

/// An optional part of a popup box with a header.
class PopupSubsection : public engine::Component {
public:
    engine::Ref<engine::Node> _headerBG;
    engine::Ref<engine::ui::Text> _headerLabel;

    virtual void Show();
    virtual void Hide();
    /// Sets the header's text and shows its background.
    virtual void SetHeaderLabel(std::string val);
};

/// A subsection with a body text.
class PopupSubsection_BodyText : public PopupSubsection {
public:
    engine::Ref<engine::ui::Text> _bodyLabel;

    virtual void SetBodyText(std::string val);
};

/// "Lv.3 -> Lv.4": the current level, an arrow and the next level.
class PopupSubsection_LevelProgression : public PopupSubsection {
public:
    engine::Ref<engine::ui::Text> _currentLevel_Label;
    engine::Ref<engine::ui::Image> _arrowIcon;
    engine::Ref<engine::ui::Text> _nextLevel_Label;

    /// The arrow and the next level show exactly when the two levels differ, so a pooled box used
    /// once with equal levels shows them again the next time.
    void SetLevels(int currentLevel, int nextLevel);
};

/// One row of a requirement or item list: icon, name, amount.
class PopupRPGObject : public engine::Component {
public:
    engine::Ref<engine::ui::Text> _displayLabelAmount;
    engine::Ref<engine::ui::Text> _displayLabelName;
    engine::Ref<engine::ui::Image> _displayIcon;
    engine::Color _col_RequirementMet = engine::Color::White();
    engine::Color _col_RequirementNotMet = engine::Color::White();

    engine::Color GetCostLabelColor(bool isRequirementMet) const
    {
        return isRequirementMet ? _col_RequirementMet : _col_RequirementNotMet;
    }

    /// A building level-up requirement: its name and picture, and what it asks for ("Lv. N" for a
    /// building, the duration for time, the short quantity otherwise), coloured by whether it is met.
    void Initialize_AsBuildingRequirement(const BuildingUpgradeRequirement& requirement);
    /// One of the item: its definition's name and picture, amount 1.
    void Initialize_AsDroppedItem(const Droppable_Item& item);
    /// A stack: its definition's name and picture, and its current amount.
    void Initialize_AsStackableDroppedItem(const Droppable_StackableItem& item);

private:
    void ShowItem(const Droppable_Item& item, int amount);
};

/// The requirement or item rows of a box, made from a row template under `_parent`.
class PopupRPGObjectManager : public PopupSubsection {
public:
    engine::Ref<engine::Node> _parent;
    /// Name of the row template; its root carries a PopupRPGObject.
    std::string _requirementPrefab;

    /// Also shows or hides the header's holder.
    void Show() override;
    void Hide() override;
    void Initialize() {}
    /// Destroys every row.
    void Clear();
    /// Shows the list and adds a row for a building requirement, a dropped item or a stack.
    void AddRequirement(const BuildingUpgradeRequirement& upgradeRequirement);
    void AddDroppableItem(const Droppable_Item& item);
    void AddDroppableItemStack(const Droppable_StackableItem& item);

    const std::vector<engine::Ref<PopupRPGObject>>& Instances() const { return _instances; }

private:
    void ShowHeaderHolder(bool visible);
    /// Shows the list under its header and makes a row; none when the row template is missing.
    PopupRPGObject* NewRow();

    std::vector<engine::Ref<PopupRPGObject>> _instances;
};
