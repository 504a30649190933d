#pragma once

#include "game/battle_view/hud/character_info_ui.h"

#include <string>
#include <vector>

class InfoUIBody;

/// The skills of a held unit, one row each: its leader skill at its awaken level, its active
/// skill and its passive skill, those it has. A unit with none leaves the list hidden.
class CharacterSkillsInfoUI : public CharacterGameInfoUI {
public:
    /// The row template (an InfoUIBody) and where rows go.
    std::string bodyPref;
    engine::Ref<engine::Node> bodyParent;
    std::vector<engine::Ref<InfoUIBody>> bodyList;

    static CharacterSkillsInfoUI* Instance();

    void Show(CharacterInstance& data) override;
    void Hide(float delay, std::function<void()> onHideAction = {}) override;
    int usedBodyCount() const { return _usedBodyCount; }

protected:
    void Awake() override;

private:
    InfoUIBody& GetUnusedBody();
    int _usedBodyCount = 0;
};
