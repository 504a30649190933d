#pragma once

#include "engine/scene/statics.h"
#include "game/data/save/saveable_character_data.h"
#include "game/heroes/card_info/card_info_viewer.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine::ui {
class Button;
class Image;
} // namespace engine::ui

class CharacterObject;

/// The older hero card info viewer: heroes in the endless carousel with their power level and sell price,
/// and the power-up, rank-up and awaken panels, which change the local records and write the new experience
/// total or awakening level to the hero's backend item. A sale goes through the backend.
class CardInfoViewer_Character : public CardInfoViewerOf<SaveableCharacterData> {
public:
    static constexpr const char* sceneName = "CardInfoViewer_Character";

    inline static engine::Static<engine::Ref<CardInfoViewer_Character>> Instance;

    std::vector<const CharacterObject*> sampleCharacters;
    engine::Ref<engine::ui::Text> powerLabel;
    engine::Ref<engine::ui::Image> sellIcon;
    engine::Ref<engine::ui::Button> powerUpButton;
    engine::Ref<engine::ui::Button> rankUpButton;
    engine::Ref<engine::ui::Button> awakenButton;

    static void LoadCharacters(const std::vector<std::shared_ptr<SaveableCharacterData>>& characters, int selectedIndex,
                               std::string partyName, std::function<void()> onLoadComplete,
                               std::function<void()> onUnloadComplete);
    std::shared_ptr<SaveableCharacterData> CurrentViewedCharacter() const;
    void BackButtonEvent() override;
    /// Refuses heroes in a party and the last hero; with five heroes left it asks and sells on "YES".
    bool CanSellCard();
    void SellCurrentCard();

protected:
    void Awake() override { *Instance = this; }
    void Start() override;
    void OnButtonClick(const std::string& buttonName, const std::string& eventID) override;
    void ShowDetails() override;

private:
    void BuildList();
};
