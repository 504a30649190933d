#pragma once

#include "engine/scene/routine.h"
#include "engine/scene/statics.h"
#include "game/core/ui/scroll_infinite_snap.h"
#include "game/core/ui/ui_listener_handler.h"
#include "game/data/hub/shop_focus.h"

#include <functional>
#include <glm/vec2.hpp>
#include <memory>
#include <string>
#include <vector>

namespace engine::ui {
class Button;
class CanvasGroup;
class Image;
class Text;
} // namespace engine::ui

class CameraHandleMovement;
class CameraTransition;
class CardModelViewer_CharacterGacha;
class CardModelViewer_CharacterInformation;
class CardInstance;
class MessageBoxPopup;
class SaveableCharacterData;
class SaveableInstancedData;

/// The carousel that the hero and gear viewers share: a ring of `preLoadCardCount` cards shows the items
/// around the unbounded position, wrapping both ways, and the shown item's panels follow each step. A swipe
/// moves the snapping scroll a card at a time; the arrow buttons step it too. The kinds give the list, the
/// scene's name and what a step shows.
class CardModelViewer : public UIListenerHandler {
public:
    /// The scroll's content: card position n stands at n times its width.
    engine::Ref<engine::Node> cardInfoHolder;
    engine::Ref<HalvernCore::UISmoothInfiniteScrollSnap> smoothScrollSnap;
    /// Template of a carousel card.
    std::string cardTemplate;
    int preLoadCardCount = 3;
    int offset = 1;
    std::vector<engine::Ref<CardInstance>> cardList;
    /// Shown only while more than one item can be browsed.
    std::vector<engine::Ref<engine::Node>> scrollButtons;
    engine::Ref<CameraHandleMovement> cameraHandleMovement;
    engine::Ref<CameraTransition> cameraTransition;
    bool isFocus = false;
    bool canFocus = true;
    /// The stage's aim: its offset eases towards `focusOffset` (zero in focus mode) over
    /// `focusTransitionDuration` seconds when the viewer starts.
    engine::Ref<engine::Node> stageAim;
    glm::vec2 focusOffset{0, 0};
    float focusTransitionDuration = 1;
    int currentCardIndex = 0;

    enum class Direction { None, Left, Right };

    int currentCardIndexRaw() const { return rawIndex; }
    void SetCurrentCardIndexRaw(int value);
    void RefreshAllCards();
    void RefreshCurrentCard() { OnCardIndexChange(rawIndex, Direction::None); }
    void OnCardIndexChange(int index, Direction direction);
    /// The distance between two cards: the holder's width.
    float CardSpacing() const;
    /// An upgrade panel opens (true) or closes.
    void OnPopupShow(bool isShow);
    void FocusModel();
    /// Eases the stage's aim from where it is towards `target`, ending without a final snap.
    void OffsetModel(glm::vec2 target);
    /// The go-to-shop prompt of every upgrade panel.
    void RequirementFailed(const std::string& requirementName, int neededValue, bool isVc, ShopTab tabFocus,
                           ShopSection sectionFocus);
    virtual void BackButtonEvent() = 0;

    /// Wraps a position into a list of `count` (from the end for negative positions); 0 for an empty list.
    static int Wrap(int value, int count);

protected:
    /// Holds the definitions of every listed item, then builds the carousel.
    void Start() override;
    void OnDestroy() override;
    void OnButtonClick(const std::string& buttonName, const std::string& eventID) override;

    virtual int Count() const = 0;
    virtual std::shared_ptr<SaveableInstancedData> RecordAt(int index) const = 0;
    virtual int SelectedIndex() const = 0;
    /// The shown item changed: its buttons and panels.
    virtual void ShowCurrent() = 0;
    virtual void ShowInformation(bool shown) = 0;
    virtual void OnViewerButton(const std::string& buttonName) = 0;
    /// Closes through the back-action list.
    void Close();

private:
    void StartCarousel();
    void LoadCard(int position);
    void OnSnapIndexChange(int index, HalvernCore::UISmoothInfiniteScrollSnap::ScrollDirection direction);
    /// Whether the player may swipe now.
    void SetSwipeable(bool value);

    engine::Routine EaseAim(glm::vec2 target);

    int rawIndex = 0;
    std::vector<std::string> heldDefinitions;
    engine::RoutineSlot focusModelCoroutine;
};

/// Turns the hero viewer's carousel into a banner that moves by itself, in the recruitment preview only.
class CardModelViewAutoScrollController : public engine::Component {
public:
    engine::Ref<CardModelViewer> _assignedCardModelViewer;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    engine::Ref<HalvernCore::UIInfiniteAutoScroll> _autoScroll;
};

/// The hero viewer: browses heroes handed to it by the screen that opened it, and opens their power-up,
/// rank-up and awaken panels.
class CardModelViewer_Character : public CardModelViewer {
public:
    enum class CharacterView { Normal = 0, Codex = 1, Gacha = 2 };
    static constexpr const char* sceneName = "CardModelViewer_Character";

    inline static engine::Static<engine::Ref<CardModelViewer_Character>> Instance;
    inline static engine::Static<std::vector<std::shared_ptr<SaveableCharacterData>>> saveableCharacters;
    inline static engine::Static<CharacterView> characterViewer;
    inline static engine::Static<std::string> storeName;
    inline static engine::Static<std::string> partyName;
    inline static engine::Static<int> selectedIndex;
    inline static engine::Static<std::function<void()>> onUnloadComplete;

    engine::Ref<engine::ui::Button> powerUpButton;
    engine::Ref<engine::ui::Button> rankUpButton;
    engine::Ref<engine::ui::Button> awakenButton;
    /// Says why Rank Up or Awaken is not offered yet, for the shown hero.
    engine::Ref<engine::ui::Text> actionHint;
    /// What the shown hero lacks for the rank-up and the awakening ("" when both are open).
    static std::string UpgradeHint(int level, int tier, int awaken);
    /// The shown hero's information and gear slots; hidden while a panel is open.
    engine::Ref<CardModelViewer_CharacterInformation> characterCardInformation;
    engine::Ref<engine::Node> informationPanel;
    /// Shown instead of the information in the recruitment preview.
    engine::Ref<CardModelViewer_CharacterGacha> characterCardGachaInfo;
    /// Shown only in Normal mode.
    std::vector<engine::Ref<engine::Node>> nonInformationObjects;
    /// The whole interface, faded out while the illustration is previewed.
    engine::Ref<engine::ui::CanvasGroup> mainCanvasGroup;
    /// The full-screen black of the preview's cross-fade.
    engine::Ref<engine::ui::Image> blackImage;
    /// The full illustration of the shown hero over its background; a tap anywhere ends the preview.
    engine::Ref<engine::Node> illustrationPreview;
    engine::Ref<engine::ui::Image> illustrationImage;
    engine::Ref<engine::ui::Image> illustrationBackground;
    bool isHiddenUI = false;
    bool isAnimatingUI = false;

    /// Drops heroes without a definition or a world model, keeps the selected one selected, and loads the scene over
    /// the current ones. An empty list (or one left empty) opens nothing.
    static void LoadCharacters(const std::vector<std::shared_ptr<SaveableCharacterData>>& characters, int selectedIndex,
                               std::string partyName, std::function<void()> onLoadComplete,
                               std::function<void()> onUnloadComplete, CharacterView view = CharacterView::Normal,
                               std::string storeName = {});
    std::shared_ptr<SaveableCharacterData> CurrentViewedCharacter() const;
    void BackButtonEvent() override;
    /// Whether the shown hero may be dismissed; the refusals and the five-Angels warning are boxes.
    bool CanSellCard();
    /// Asks, then turns the shown hero into fragments on the backend.
    void SellCurrentCard();
    /// Ends a shown illustration preview unless its cross-fade runs.
    void EndPreview();
    /// The recruitment preview shows its own panel; the action buttons belong to the Normal mode only.
    void ShowNonInformationObjects();

protected:
    void Awake() override;
    void OnDestroy() override;
    int Count() const override;
    std::shared_ptr<SaveableInstancedData> RecordAt(int index) const override;
    int SelectedIndex() const override { return *selectedIndex; }
    void ShowCurrent() override;
    void ShowInformation(bool shown) override;
    void OnViewerButton(const std::string& buttonName) override;

    void Update() override;

private:
    void Dismiss(std::shared_ptr<SaveableCharacterData> hero);
    /// Cross-fades through black into (or out of) the illustration of the shown hero.
    engine::Routine PreviewIllustration(bool isShow);
    engine::Routine FadeBlack(float from, float to);

    engine::RoutineSlot preview;
};
