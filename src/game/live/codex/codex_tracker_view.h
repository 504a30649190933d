#pragma once

#include "engine/events/multicast.h"
#include "game/core/ui/ui_listener_handler.h"
#include "game/live/codex_item_data.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class OriginData;
class SaveableCharacterData;
class CharacterCardSelectableDraggableCodex;
namespace engine {
class Pool;
namespace ui {
class Image;
class ScrollRect;
class Text;
} // namespace ui
} // namespace engine

namespace KTR::Codex {

class CodexTrackerView;

/// One origin's page of the codex: a card per hero and rank, sorted by name, then rank.
class CodexTabItem : public engine::Component {
public:
    const ::OriginData* _originData = nullptr;
    const ::OriginData* OriginData() const { return _originData; }
    std::vector<engine::Ref<engine::ui::Image>> originIcons;
    engine::Ref<engine::ui::Text> originLabel;
    std::string selecteableCardPref;
    engine::Ref<engine::Node> cardParent;
    engine::Ref<engine::ui::ScrollRect> scrollRect;
    engine::Ref<engine::Pool> spawnPool;
    engine::Ref<engine::Node> notif;
    engine::Ref<engine::ui::Text> unlockCountLabel;
    std::vector<std::shared_ptr<SaveableCharacterData>> saveableCharacters;
    std::vector<engine::Ref<CharacterCardSelectableDraggableCodex>> loadedCards;
    engine::Ref<CodexTrackerView> tracker;

    void InitValues(const std::vector<const CodexItemData*>& entries);
    void CheckNewlyUnlockedCharacters();
    void Show();
    /// Shows the shown cards again with their current statuses, keeping the page where it was.
    void ShowAgain();

protected:
    void Start() override;

private:
    void AddCard(const std::shared_ptr<SaveableCharacterData>& record, CodexItemData::Status status);
    void OnCardClicked(int cardIndex);
};

/// The codex screen, an additive scene over the menu: a tab per hero origin, filled from the player's
/// "codexKey". Its back button unloads it.
class CodexTrackerView : public UIListenerHandler {
public:
    static constexpr const char* sceneName = "CodexScene";
    static constexpr std::string_view events = "codex";

    engine::Ref<engine::Node> waitingOverlay;
    std::vector<engine::Ref<CodexTabItem>> codexTabItems;
    std::map<std::string, CodexItemData> codexItemDataDict;
    std::vector<std::string> masterIds;
    engine::Ref<CodexTabItem> SelectedCodexTabItem;

    static CodexTrackerView* Instance();
    /// Opens the codex over the current scenes; `onUnloadComplete` runs when it closes.
    static void Load(std::function<void()> onLoadComplete, std::function<void()> onUnloadComplete);

    static std::string Key(const ::OriginData* originData, const std::string& masterID);
    CodexItemData::Status GetCodexCharacterStatus(const ::OriginData* originData, const std::string& masterID,
                                                  int tier) const;
    void SetCodexCharacterStatus(const ::OriginData* originData, const std::string& masterID, int tier,
                                 CodexItemData::Status status);
    /// Reads "codexKey" and tells whether a rank waits for its reward; no answer when it cannot be read.
    static void CheckHasNewlyUnlocked_Cloud(std::function<void(bool)> hasNewlyUnlocked);
    /// The same over the open codex.
    static void CheckHasNewlyUnlocked_Local(std::function<void(bool)> hasNewlyUnlocked);
    /// Every tab's records whose rank is not locked, tab by tab.
    std::vector<std::shared_ptr<SaveableCharacterData>> GetUnlockedSaveableCharacters() const;
    void RefreshView();
    void BackButtonEvent();

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;
    void OnButtonClick(const std::string& buttonName, const std::string& eventID) override;

private:
    void OnCodexLoaded(const std::string& json);
    void BuildTabs();
    bool started = false;
};

/// The codex's badge: its icon follows the shared flag of a rank waiting for its reward.
class CodexNotification : public engine::Component {
public:
    engine::Ref<engine::Node> notificationIcon;
    /// Ask the backend when enabled.
    bool doInitialize = true;

    static bool hasNotification();
    /// Raises onNotificationValueChange only when the value changes.
    static void SetHasNotification(bool value);
    static engine::Event<bool>& onNotificationValueChange();

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void ShowNotificationIcon(bool value);
};

} // namespace KTR::Codex
