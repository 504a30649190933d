#pragma once

#include "engine/math/color.h"
#include "engine/scene/component.h"
#include "engine/scene/trackable.h"
#include "game/data/save/support_ally.h"

#include <string>
#include <vector>

namespace engine::ui {
class Button;
class Image;
class Text;
} // namespace engine::ui
class LevelSelectAgentPanel;
class LevelSelectAllyPanel;
class LevelSelectSupportAllyPanel;
class LevelSelectSupportPanel;

/// The labels, picture and rank stars that show one support ally: the lender's name, the hero's
/// attack and life at its level with its gear, its portrait and one star a tier.
struct SupportAllyView {
    static constexpr const char* attackFormat = "{0}\nAttack";
    static constexpr const char* healthFormat = "{0}\nHealth";

    engine::Ref<engine::ui::Image> avatar;
    engine::Ref<engine::Node> overlay;
    engine::Ref<engine::ui::Text> nameLabel;
    engine::Ref<engine::ui::Text> attackLabel;
    engine::Ref<engine::ui::Text> healthLabel;
    /// Stars are laid out by the root's layout group, one picture each.
    engine::Ref<engine::Node> starRoot;
    std::string starPicture = "art/icons/star";
    float starSize = 36;
    engine::Color starColor = engine::Color::White();
    std::vector<engine::Ref<engine::Node>> stars;

    void Show(const SupportAlly& ally);
    void SetStars(int count);
};

/// The information card of a preset ally panel.
class LevelSelectSupportAllyCard : public engine::Component {
public:
    engine::Ref<engine::ui::Button> button;
    engine::Ref<LevelSelectSupportAllyPanel> supportAllyPanel;
    SupportAllyView view;

    const SupportAlly& GetSupportAlly() const { return supportAlly; }
    void Init(const SupportAlly& ally);
    void SetPlayerName(const std::string& name);
    void SetOverlayEnabled(bool enabled);
    void SetStars(int count) { view.SetStars(count); }
    void Reset() {}

private:
    SupportAlly supportAlly;
};

/// One entry of a support list; `Panel` is the kind of list it finds among its parents.
template <class Panel> class LevelSelectSupportEntry : public engine::Component {
public:
    engine::Ref<engine::ui::Button> m_Button;
    SupportAllyView view;

    const SupportAlly& GetSupportAlly() const { return m_SupportAlly; }
    Panel* OwningPanel() const { return panel.Get(); }
    void Initialize(const SupportAlly& ally)
    {
        m_SupportAlly = ally;
        view.Show(ally);
    }
    /// One star mark a tier, the previous ones taken away first.
    void PopulateHeroStars(int count) { view.SetStars(count); }
    void DisposeStars() { view.SetStars(0); }
    void OnButtonClick() {}

protected:
    void Awake() override;

private:
    SupportAlly m_SupportAlly;
    engine::Ref<Panel> panel;
};

using LevelSelectAgent = LevelSelectSupportEntry<LevelSelectAgentPanel>;
using LevelSelectFriend = LevelSelectSupportEntry<LevelSelectSupportPanel>;
using LevelSelectAlly = LevelSelectSupportEntry<LevelSelectAllyPanel>;

extern template class LevelSelectSupportEntry<LevelSelectAgentPanel>;
extern template class LevelSelectSupportEntry<LevelSelectSupportPanel>;
extern template class LevelSelectSupportEntry<LevelSelectAllyPanel>;
