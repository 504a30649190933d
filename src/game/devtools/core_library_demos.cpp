/*
 * Forwards the data and inventory demo operations to static backend utilities and, where a handler
 * is passed, turns the answer into lines of text. Those lines go through Log to
 * DebugConsole::Report, which writes them to the log, keeps the last one and raises the event the
 * options panel listens to. The login and clock displays are driven by events instead: they
 * subscribe in OnEnable, unsubscribe in OnDisable and write text fields when a login or a tick
 * arrives. The dialogue sample raises its own event with a result and then reports itself
 * finished, after a delay or a backend answer.
 */
#include "game/devtools/core_library_demos.h"

#include "engine/device/device_services.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "game/backend/backend_calls.h"
#include "game/backend/cloud_data_utility.h"
#include "game/backend/cloud_inventory_utility.h"
#include "game/backend/facebook_session_core.h"
#include "game/backend/playfab_session_core.h"
#include "game/backend/time_manager.h"
#include "game/core/popups/loading_indicator.h"
#include "game/devtools/debug_console.h"
#include "protocol/calls/social.h"

#include <boost/json.hpp>
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <spdlog/spdlog.h>

using HalvernCore::CloudDataUtility::CloudDataUtility;
using HalvernCore::CloudInventoryUtility::CloudInventoryUtility;

namespace {

// Takes the line by value so that a freshly formatted string can be moved through to the console's
// stored report without a copy.
void Log(std::string line)
{
    DebugConsole::Report(std::move(line));
}

// Limits an entry to 160 bytes, since player data can be a whole save file. A text of 160 bytes
// comes back unchanged; one of 161 becomes its first 160 bytes plus "...", 163 in all.
std::string Shortened(const std::string& text)
{
    constexpr std::size_t most = 160;
    if (text.size() <= most)
        return text;
    return fmt::format("{}...", std::string_view(text).substr(0, most));
}

} // namespace

// --- player and title data ---

void CloudDataDemo::LoadPlayerCloudData(const std::string& filename)
{
    // The handler captures its own copy of the file name: the parameter is only a reference, and
    // the caller's string may be gone by the time an answer arrives.
    CloudDataUtility::LoadPlayerCloudData(
        filename, [filename](const std::string& text) { Log(fmt::format("{}: {}", filename, Shortened(text))); });
}

void CloudDataDemo::LoadPlayerCloudDataWithCallback(const std::string& filename,
                                                    std::function<void(const std::vector<std::string>&)> callback)
{
    // The caller's callback is moved along untouched and gets no wrapper here, so what it hears
    // comes straight from the utility; only the text handler logs.
    CloudDataUtility::LoadPlayerCloudData(
        filename, [filename](const std::string& text) { Log(fmt::format("{}: {}", filename, Shortened(text))); },
        std::move(callback));
}

void CloudDataDemo::LoadPlayerMultipleCloudData(const std::vector<std::string>& filenames)
{
    // Several keys answer with one map, so only its size is logged. SampleCallBack is passed as a
    // plain static function, which needs no component to be alive when it is called.
    CloudDataUtility::LoadPlayerCloudData(
        filenames, [](const backend::TextMap& entries) { Log(fmt::format("{} entries", entries.size())); },
        SampleCallBack);
}

void CloudDataDemo::LoadPlayerMultipleCloudDataWithCallback(
    const std::vector<std::string>& filenames, std::function<void(const std::vector<std::string>&)> callback)
{
    CloudDataUtility::LoadPlayerCloudData(
        filenames, [](const backend::TextMap& entries) { Log(fmt::format("{} entries", entries.size())); },
        std::move(callback));
}

void CloudDataDemo::LoadSpecificPlayerMultipleCloudData(const std::string& playfabId,
                                                        const std::vector<std::string>& filenames)
{
    CloudDataUtility::LoadPlayerCloudData(
        playfabId, filenames,
        [](const backend::TextMap& entries) {
            for (const auto& [key, text] : entries)
                Log(fmt::format("{}: {}", key, Shortened(text)));
        },
        SampleCallBack);
}

void CloudDataDemo::LoadSpecificPlayerCloudData(const std::string& playfabId, const std::string& filename)
{
    // Selects the overload that takes a player id before the key. Both are strings, so swapping
    // them would still compile.
    CloudDataUtility::LoadPlayerCloudData(playfabId, filename, [filename](const std::string& text) {
        Log(fmt::format("{}: {}", filename, Shortened(text)));
    });
}

void CloudDataDemo::LoadInternalCloudData(const std::string& filename)
{
    CloudDataUtility::LoadInternalCloudData(
        filename, [filename](const std::string& text) { Log(fmt::format("{}: {}", filename, Shortened(text))); }, {});
}

void CloudDataDemo::LoadMultipleInternalCloudData(const std::vector<std::string>& filename)
{
    CloudDataUtility::LoadInternalCloudData(
        filename, [](const backend::TextMap& entries) { Log(fmt::format("{} title entries", entries.size())); }, {});
}

void CloudDataDemo::LoadAllInternalCloudData()
{
    CloudDataUtility::LoadAllInternalCloudData(
        [](const backend::TextMap& entries) { Log(fmt::format("{} title entries", entries.size())); }, {});
}

void CloudDataDemo::SaveSingleCloudData(const std::string& data, const std::string& fileName)
{
    // The two trailing arguments are left empty, so this demo logs no line about the save. The
    // other save and delete demos do the same.
    CloudDataUtility::SaveCloud(data, fileName, {}, {});
}

void CloudDataDemo::SaveMultipleCloudData(const backend::TextMap& saveData)
{
    CloudDataUtility::SaveCloud(saveData, {}, {});
}

void CloudDataDemo::SaveCloudSeparator(const std::vector<std::string>& seperatorKeys, const std::string& saveFile)
{
    // Only a preview: the pieces go to the console and are not handed on. The save below gets the
    // same keys and the same undivided text, and does its own splitting.
    SeparateJson(seperatorKeys, saveFile);
    CloudDataUtility::SaveCloudSeparator(seperatorKeys, saveFile, {}, {});
}

void CloudDataDemo::SaveCloudAutomaticSeperator(const std::string& saveFile)
{
    CloudDataUtility::SaveCloudSeparator(saveFile, {}, {});
}

void CloudDataDemo::SeparateJson(const std::vector<std::string>& keyToPrint, const std::string& jsonData)
{
    // Each piece is logged in full, without Shortened, so that the split can be checked to its
    // last character. A long save file therefore makes long console lines.
    CloudDataUtility::JsonSeparator(keyToPrint, jsonData, [](const backend::TextMap& pieces) {
        for (const auto& [key, piece] : pieces)
            Log(fmt::format("{0}: {1}", key, piece));
    });
}

void CloudDataDemo::DeleteCloud(const std::string& fileName)
{
    CloudDataUtility::DeleteCloud(fileName, {}, {});
}

void CloudDataDemo::DeleteMultipleCloud(const std::vector<std::string>& fileNames)
{
    CloudDataUtility::DeleteCloud(fileNames, {}, {});
}

void CloudDataDemo::GetServerTime()
{
    CloudDataUtility::GetServerTime([](const engine::DateTime& time) { Log("Server Time: " + time.ToString()); });
}

void CloudDataDemo::GetRandomIndex(int min, int max, int quantity)
{
    // Writes one line for each index, so a quantity of 3 answered with three numbers gives three
    // reports, and the console's last report is the third.
    CloudDataUtility::GetRandomIndex(min, max, quantity, [](const std::vector<int>& indexes) {
        for (int index : indexes)
            Log(fmt::format("Random number: {}", index));
    });
}

// Ignores the list it is given: the line shows that the callback ran, not which keys came back
// empty.
void CloudDataDemo::SampleCallBack(const std::vector<std::string>&)
{
    Log("Demo callback is called");
}

// --- the inventory ---

void CloudInventoryDemo::AddItem(const std::string& itemId)
{
    // The logged id is the one of the new instance, not the item id passed in. ModifyItemAmount,
    // ModifyItemData and RemoveItem take an instance id, so this line is where a tester finds the
    // value to give them.
    CloudInventoryUtility::AddItem(itemId, [](const HalvernCore::Models::Response::ItemInstanceData& item) {
        Log("Item: " + item.ItemInstanceId);
    });
}

void CloudInventoryDemo::AddItem(const std::vector<std::string>& itemIds)
{
    CloudInventoryUtility::AddItem(itemIds, [](const CloudInventoryUtility::Items& items) {
        for (const auto& item : items)
            Log("Item: " + item.ItemInstanceId);
    });
}

void CloudInventoryDemo::ModifyItemAmount(const std::string& instanceId, int amount)
{
    CloudInventoryUtility::ModifyItemAmount(instanceId, amount,
                                            [](const HalvernCore::Models::Response::ModifyItem& item) {
                                                Log(fmt::format("Remaining Uses: {}", item.RemainingUses));
                                            });
}

void CloudInventoryDemo::ModifyItemData(const std::string& instanceId,
                                        const std::map<std::string, std::string>& customData)
{
    CloudInventoryUtility::ModifyItemData(instanceId, customData, [](const std::string&) { Log("update finish"); });
}

void CloudInventoryDemo::RemoveItem(const std::string& instanceId, int amount)
{
    // The answer has the same type as the one of ModifyItemAmount and is logged with the same
    // wording, so the two operations can't be told apart in the report.
    CloudInventoryUtility::RemoveItem(instanceId, amount, [](const HalvernCore::Models::Response::ModifyItem& item) {
        Log(fmt::format("Remaining Uses: {}", item.RemainingUses));
    });
}

void CloudInventoryDemo::AddCurrency(const std::string& virtualCurrency, int amount)
{
    // The answer is read only for its balance, so the handler keeps a copy of the currency code to
    // name it in the line.
    CloudInventoryUtility::AddCurrency(
        virtualCurrency, amount, [virtualCurrency](const HalvernCore::Models::Response::Currency& currency) {
            Log(fmt::format("{0} Remaining Uses: {1}", virtualCurrency, currency.Balance));
        });
}

void CloudInventoryDemo::SubtractCurrency(const std::string& virtualCurrency, int amount)
{
    CloudInventoryUtility::RemoveCurrency(
        virtualCurrency, amount, [virtualCurrency](const HalvernCore::Models::Response::Currency& currency) {
            Log(fmt::format("{0} Remaining Uses: {1}", virtualCurrency, currency.Balance));
        });
}

void CloudInventoryDemo::GetInventory()
{
    CloudInventoryUtility::RetrieveCloudInventory(
        [](const tavorin::protocol::calls::GetInventoryResult& inventory) {
            std::vector<std::string> ids;
            // Items are raw JSON objects. if_contains gives null for a missing key, and the type
            // is tested before get_string, so an entry without a textual ItemId is left out of the
            // list instead of ending the loop.
            for (const auto& item : inventory.Inventory)
                if (const auto* id = item.if_contains("ItemId"); id && id->is_string())
                    ids.emplace_back(id->get_string());
            // The joined list is shortened as a whole, prefix included, so a large inventory shows
            // only its first ids. With no ids the line ends after the colon.
            Log(Shortened(fmt::format("User Inventory: {}", fmt::join(ids, ", "))));
        },
        [](int) { Log("User Inventory Empty!"); });
}

void CloudInventoryDemo::GetCatalog()
{
    CloudInventoryUtility::RetrieveCatalog([](const boost::json::object& catalog) {
        // The demo's sample entry; a catalog without it logs nothing.
        const auto* item = catalog.if_contains("Character_Alice_Calibur");
        // Each level is checked before it is read: as_object and get_string require the value to
        // have the matching type. An entry whose ItemClass is missing or not a string logs nothing
        // either.
        if (item && item->is_object())
            if (const auto* itemClass = item->as_object().if_contains("ItemClass"); itemClass && itemClass->is_string())
                Log(fmt::format("User Inventory: {}", std::string_view(itemClass->get_string())));
    });
}

// --- the login display ---

namespace HalvernCore::Social::Demo {

// A text field that isn't wired is skipped, as in the setters below, so a scene may show only some
// of the values.
void PlayfabLoginDemo::SetPlayfabId(const std::string& value)
{
    if (auto* text = playfabId.Get())
        text->SetText(value);
}

void PlayfabLoginDemo::SetDeviceId(const std::string& value)
{
    if (auto* text = deviceId.Get())
        text->SetText(value);
}

void PlayfabLoginDemo::SetFbId(const std::string& value)
{
    if (auto* text = fbId.Get())
        text->SetText(value);
}

void PlayfabLoginDemo::SetFbFullname(const std::string& value)
{
    if (auto* text = fbFullname.Get())
        text->SetText(value);
}

void PlayfabLoginDemo::SetFbEmail(const std::string& value)
{
    if (auto* text = fbEmail.Get())
        text->SetText(value);
}

// Enabling only subscribes and writes no field itself; the texts change when a login event is
// raised. Each Add here needs its Remove in OnDisable with the same object and method, or the
// event would keep calling a disabled component.
void PlayfabLoginDemo::OnEnable()
{
    PlayfabSessionCore::OnLoginSuccess().Add(this, &PlayfabLoginDemo::UpdatePlayfabDisplay);
    FacebookSessionCore::OnLoginSuccess().Add(this, &PlayfabLoginDemo::UpdateFacebookDisplay);
}

void PlayfabLoginDemo::OnDisable()
{
    PlayfabSessionCore::OnLoginSuccess().Remove(this, &PlayfabLoginDemo::UpdatePlayfabDisplay);
    FacebookSessionCore::OnLoginSuccess().Remove(this, &PlayfabLoginDemo::UpdateFacebookDisplay);
}

// Uses the result only as a signal and reads the id from the session, so the session must have
// stored its new id before it raises the event.
void PlayfabLoginDemo::UpdatePlayfabDisplay(const backend::LoginResult&)
{
    SetPlayfabId(PlayfabSessionCore::PlayfabId());
    SetDeviceId(engine::device::DeviceServices::Current().DeviceUniqueIdentifier());
}

void PlayfabLoginDemo::UpdateFacebookDisplay()
{
    SetFbFullname(FacebookSessionCore::FacebookFullname());
    SetFbId(FacebookSessionCore::FacebookId());
    SetFbEmail(FacebookSessionCore::FacebookEmail());
}

} // namespace HalvernCore::Social::Demo

// --- the clock display ---

namespace HalvernCore::TimeManagement::Demo {

namespace {

// An unset reference reads as an empty string, so callers can't tell a missing field from a blank
// one.
std::string TextOf(const engine::Ref<engine::ui::Text>& text)
{
    return text ? text->GetText() : std::string();
}

void Write(const engine::Ref<engine::ui::Text>& text, const std::string& value)
{
    if (auto* target = text.Get())
        target->SetText(value);
}

} // namespace

std::string TimeManagerDisplay::CurrentTimeText() const
{
    return TextOf(currentTimeTextContainer);
}

void TimeManagerDisplay::SetCurrentTimeText(const std::string& value)
{
    Write(currentTimeTextContainer, value);
}

std::string TimeManagerDisplay::LastEventTimeText() const
{
    return TextOf(lastEventTimeTextContainer);
}

void TimeManagerDisplay::SetLastEventTimeText(const std::string& value)
{
    Write(lastEventTimeTextContainer, value);
}

std::string TimeManagerDisplay::CachedTimeText() const
{
    return TextOf(cachedTimeTextContainer);
}

void TimeManagerDisplay::SetCachedTimeText(const std::string& value)
{
    Write(cachedTimeTextContainer, value);
}

void TimeManagerDisplay::OnEnable()
{
    TimeManager::OnUpdate().Add(this, &TimeManagerDisplay::UpdateDisplay);
}

void TimeManagerDisplay::OnDisable()
{
    TimeManager::OnUpdate().Remove(this, &TimeManagerDisplay::UpdateDisplay);
}

// Ignores the time it is handed and only schedules the write. The single slot is restarted by each
// tick, so a later tick takes over the pending write rather than adding a second one.
void TimeManagerDisplay::UpdateDisplay(const engine::DateTime&)
{
    pending.Restart(this, WriteAtFrameEnd());
}

engine::Routine TimeManagerDisplay::WriteAtFrameEnd()
{
    // The values are read after this wait, so they show the state at the end of the frame,
    // including changes made after the tick.
    co_await engine::EndOfFrame{};
    SetCurrentTimeText(TimeManager::Time().ToString());
    // Without an interval event only the current time is written, and the other two fields keep
    // their text. With one, its key selects the cached time to show.
    if (auto* interval = intervalEvent.Get()) {
        SetLastEventTimeText(interval->LastEventTime().ToString());
        SetCachedTimeText(IntervalUtility::CacheValue(interval->Key()).ToString());
    }
}

} // namespace HalvernCore::TimeManagement::Demo

namespace HalvernCore::Dialogue::Demo {

// Connects the sample's own event to the console, so the delayed test and the backend test both
// report through this one handler.
void DialogueActionSample::Start()
{
    onSuccessfulAction.Add(this, [](const std::string& text) { Log("Dialogue action done: " + text); });
}

std::string DialogueActionSample::InputText() const
{
    return inputField ? inputField->Text() : std::string();
}

void DialogueActionSample::TestAsyncAction()
{
    asyncTask.Restart(this, AsyncAction());
}

engine::Routine DialogueActionSample::AsyncAction()
{
    // The indicator is optional: with an empty template the routine skips it, but still waits and
    // finishes. A template without a LoadingIndicator in it is shown without an animation being
    // started.
    if (!loadingIndicatorTemplate.empty()) {
        engine::Node& indicator = engine::World::Current().Instantiate(loadingIndicatorTemplate, target.Get());
        if (auto* spinner = indicator.GetInChildren<UI::LoadingIndicator>(true))
            spinner->PlayAnimation();
    }
    co_await engine::RealSeconds{testAsyncDelay};
    // The input is read after the delay, so text typed while waiting still counts. Listeners hear
    // the result before ReportFinished, since the dialogue waits for that report and may move on
    // once it comes.
    onSuccessfulAction.Raise(InputText());
    ReportFinished();
}

void DialogueActionSample::TestApiAction()
{
    // The answer can arrive after this component is gone. The handler therefore holds a Ref and
    // tests it before use, where a captured `this` would dangle.
    const engine::Ref<DialogueActionSample> self(this);
    backend::Call<tavorin::protocol::calls::UpdateDisplayName>(
        {InputText()},
        [self](const tavorin::protocol::calls::UpdateDisplayNameResult& result) {
            if (!self)
                return;
            self->onSuccessfulAction.Raise(result.DisplayName);
            self->ReportFinished();
        },
        [](const backend::BackendError& error) { spdlog::error("{}", error.message); });
}

} // namespace HalvernCore::Dialogue::Demo
