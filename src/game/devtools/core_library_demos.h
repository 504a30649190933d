#pragma once

#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "engine/time/date_time.h"
#include "game/backend/text_map.h"
#include "game/tutorials/dialogue/dialogue_screen.h"

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace engine::ui {
class InputField;
class Text;
} // namespace engine::ui

namespace HalvernCore::TimeManagement {
class IntervalEvent;
}

namespace backend {
struct LoginResult;
}

// The core library's demos: small components whose operations a demo scene wires to buttons, showing how a caller
// uses each service (which form of a call, which callbacks, what an answer carries). What they learn goes to the
// log, and to the debug console's report, which the demo scene shows.

/// The player-data and title-data gateway.
class CloudDataDemo : public engine::Component {
public:
    void LoadPlayerCloudData(const std::string& filename);
    void LoadPlayerCloudDataWithCallback(const std::string& filename,
                                         std::function<void(const std::vector<std::string>&)> callback);
    void LoadPlayerMultipleCloudData(const std::vector<std::string>& filenames);
    /// The caller's callback hears the keys that came back empty.
    void LoadPlayerMultipleCloudDataWithCallback(const std::vector<std::string>& filenames,
                                                 std::function<void(const std::vector<std::string>&)> callback);
    void LoadSpecificPlayerCloudData(const std::string& playfabId, const std::string& filename);
    /// Another player's entries, each logged with its key.
    void LoadSpecificPlayerMultipleCloudData(const std::string& playfabId, const std::vector<std::string>& filenames);
    void LoadInternalCloudData(const std::string& filename);
    void LoadMultipleInternalCloudData(const std::vector<std::string>& filename);
    void LoadAllInternalCloudData();
    void SaveSingleCloudData(const std::string& data, const std::string& fileName);
    void SaveMultipleCloudData(const backend::TextMap& saveData);
    void SaveCloudSeparator(const std::vector<std::string>& seperatorKeys, const std::string& saveFile);
    /// Every member of the save file becomes a key of its own.
    void SaveCloudAutomaticSeperator(const std::string& saveFile);
    static void DeleteCloud(const std::string& fileName);
    static void DeleteMultipleCloud(const std::vector<std::string>& fileNames);
    void GetServerTime();
    void GetRandomIndex(int min, int max, int quantity);
    /// Hears the keys that came back empty.
    static void SampleCallBack(const std::vector<std::string>& emptyKeyList);

private:
    void SeparateJson(const std::vector<std::string>& keyToPrint, const std::string& jsonData);
};

/// The inventory gateway.
class CloudInventoryDemo : public engine::Component {
public:
    static void AddItem(const std::string& itemId);
    static void AddItem(const std::vector<std::string>& itemIds);
    void ModifyItemAmount(const std::string& instanceId, int amount);
    void ModifyItemData(const std::string& instanceId, const std::map<std::string, std::string>& customData);
    void RemoveItem(const std::string& instanceId, int amount);
    void AddCurrency(const std::string& virtualCurrency, int amount);
    void SubtractCurrency(const std::string& virtualCurrency, int amount);
    void GetInventory();
    void GetCatalog();
};

namespace HalvernCore::Social::Demo {

/// Shows who the backend logged in, and who the social network did.
class PlayfabLoginDemo : public engine::Component {
public:
    engine::Ref<engine::ui::Text> playfabId;
    engine::Ref<engine::ui::Text> deviceId;
    engine::Ref<engine::ui::Text> fbId;
    engine::Ref<engine::ui::Text> fbFullname;
    engine::Ref<engine::ui::Text> fbEmail;

    void SetPlayfabId(const std::string& value);
    void SetDeviceId(const std::string& value);
    void SetFbId(const std::string& value);
    void SetFbFullname(const std::string& value);
    void SetFbEmail(const std::string& value);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void UpdatePlayfabDisplay(const backend::LoginResult&);
    void UpdateFacebookDisplay();
};

} // namespace HalvernCore::Social::Demo

namespace HalvernCore::TimeManagement::Demo {

/// Shows the synced clock, an interval event's last time and the time cached under its key, at each tick.
class TimeManagerDisplay : public engine::Component {
public:
    engine::Ref<engine::ui::Text> currentTimeTextContainer;
    engine::Ref<engine::ui::Text> lastEventTimeTextContainer;
    engine::Ref<engine::ui::Text> cachedTimeTextContainer;
    engine::Ref<IntervalEvent> intervalEvent;

    std::string CurrentTimeText() const;
    void SetCurrentTimeText(const std::string& value);
    std::string LastEventTimeText() const;
    void SetLastEventTimeText(const std::string& value);
    std::string CachedTimeText() const;
    void SetCachedTimeText(const std::string& value);

    /// The clock's handler: writes the three times at the end of the frame.
    void UpdateDisplay(const engine::DateTime& time);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine WriteAtFrameEnd();
    engine::RoutineSlot pending;
};

} // namespace HalvernCore::TimeManagement::Demo

namespace HalvernCore::Dialogue::Demo {

/// A dialogue action to try the dialogue player with: the dialogue waits on it until it reports that it finished.
/// `TestAsyncAction` shows a loading indicator and finishes after a delay of real time; `TestApiAction` asks the
/// backend to take the input field's text as the player's display name, and finishes with the name it answers.
class DialogueActionSample : public DialogueAction {
public:
    /// The loading indicator's template, made under `target`.
    std::string loadingIndicatorTemplate;
    engine::Ref<engine::Node> target;
    engine::Ref<engine::ui::InputField> inputField;
    float testAsyncDelay = 1;
    engine::Event<const std::string&> onSuccessfulAction;

    void TestAsyncAction();
    void TestApiAction();

protected:
    void Start() override;

private:
    engine::Routine AsyncAction();
    std::string InputText() const;
    engine::RoutineSlot asyncTask;
};

} // namespace HalvernCore::Dialogue::Demo
