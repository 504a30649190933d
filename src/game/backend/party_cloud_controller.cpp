/*
 * Uploads the player's party record to the backend and reads party data back. An upload starts
 * from a gear, party-change or check event, goes through the controller's SavePartyData to the
 * gateway and ends in a stored-or-not answer that steers the retry flag. Changes are found by
 * comparing the account's live parties with deep copies taken when the component is enabled and
 * whenever an upload starts, so those copies must stay separate from the live objects. Reads go
 * the other way: the gateway loads the record's text and hands on the hero ids of its first party.
 */
#include "game/backend/party_cloud_controller.h"

#include "game/backend/backend_calls.h"
#include "game/backend/cloud_data_utility.h"
#include "game/data/hub/rpg_game_data.h"
#include "game/data/save/account_data.h"
#include "game/data/save/saveable_character_data.h"
#include "game/heroes/loadout_display.h"
#include "protocol/functions/social.h"

#include <boost/json.hpp>
#include <spdlog/spdlog.h>

namespace json = boost::json;
using HalvernCore::CloudDataUtility::CloudDataUtility;

namespace PartyUtility {

namespace {

engine::Static<std::string> lastPartyText;

// Walks down to the first party's id object and returns its string values:
// {"party.0":{"masterCharacterIDKey":{"0":"a","1":"b"}}} gives a, b. This overload of parse
// reports malformed text through the error code instead of throwing, so bad text, a wrong type and
// a missing key all end in the same warning and an empty list.
std::vector<std::string> FirstPartyHeroes(const std::string& text)
{
    std::vector<std::string> heroes;
    std::error_code failure;
    auto record = json::parse(text, failure);
    // The name "party.0" is one literal member name, not a path. Type and pointer are tested at
    // every step because get_object does not check the type itself.
    const auto* party = !failure && record.is_object() ? record.get_object().if_contains("party.0") : nullptr;
    const auto* ids = party && party->is_object() ? party->get_object().if_contains("masterCharacterIDKey") : nullptr;
    if (!ids || !ids->is_object()) {
        spdlog::warn("the stored party record has no first party; no heroes are handed on");
        return heroes;
    }
    // A value that is not a string is skipped without leaving a gap, so a, null, c yields two ids
    // and c moves up to second place.
    for (const auto& entry : ids->get_object())
        if (entry.value().is_string())
            heroes.emplace_back(entry.value().get_string());
    return heroes;
}

void ReadParty(const std::string& playfabId, PartyCloudUtility::HeroIds OnResult)
{
    const std::vector<std::string> keys{PartyCloudUtility::partyKey};
    auto answer = [OnResult](const backend::TextMap& map) {
        if (const auto* text = map.Find(PartyCloudUtility::partyKey))
            *lastPartyText = *text;
        if (OnResult)
            OnResult(FirstPartyHeroes(*lastPartyText));
    };
    // A player without a party record still gets an answer (an empty list) through `answer`.
    auto missing = [](const std::vector<std::string>&) {};
    // A blank id selects the player's own record; the GetPartyData overload without an id relies
    // on this by passing {}.
    if (playfabId.empty())
        CloudDataUtility::LoadPlayerCloudData(keys, answer, missing);
    else
        CloudDataUtility::LoadPlayerCloudData(playfabId, keys, answer, missing);
}

// The values are matched by position, so their order here has to follow ItemCustomData. The casts
// are spelled out because braces reject an implicit narrowing conversion.
ItemCustomData Item(const tavorin::protocol::functions::MatchPartyItem& item)
{
    return {item.masterId,
            item.instanceId,
            item.weaponId,
            item.accessoryId,
            static_cast<int>(item.xpTotalKey),
            static_cast<int>(item.tierKey),
            static_cast<int>(item.awakenKey)};
}

} // namespace

MatchPartyData MatchPartyData::From(const tavorin::protocol::functions::MatchPartySlot& slot)
{
    return {Item(slot.Character), Item(slot.Weapon), Item(slot.Accessory)};
}

// Folds the two outcomes of the write into one flag; the error's details are dropped here. Both
// paths test onDone first, since calling an empty std::function throws.
void PartyCloudUtility::SavePartyData(const std::string& partyData, std::function<void(bool)> onDone)
{
    CloudDataUtility::SaveCloud(
        partyData, partyKey,
        [onDone] {
            if (onDone)
                onDone(true);
        },
        [onDone](const backend::BackendError&) {
            if (onDone)
                onDone(false);
        });
}

void PartyCloudUtility::GetPartyData(HeroIds OnResult)
{
    ReadParty({}, std::move(OnResult));
}

void PartyCloudUtility::GetPartyData(const std::string& playfabId, HeroIds OnResult)
{
    ReadParty(playfabId, std::move(OnResult));
}

void PartyCloudUtility::RetrieveMatchPartyData(
    const std::string& playfabId, std::function<void(const Models::Response::RetrieveMatchPartyData&)> OnSuccess,
    std::function<void(const backend::BackendError&)> OnError)
{
    using tavorin::protocol::functions::RetrieveMatchPartyData;
    backend::Execute<RetrieveMatchPartyData>(
        {playfabId}, true,
        [OnSuccess, OnError](const backend::FunctionAnswer<RetrieveMatchPartyData>& result) {
            // A request can succeed and still carry no result. That case is turned into a failure
            // here, so the caller hears OnError and not an empty party.
            if (!result.Result) {
                spdlog::error("RetrieveMatchPartyData result is ");
                if (OnError)
                    OnError(backend::BackendError{});
                return;
            }
            Models::Response::RetrieveMatchPartyData party;
            for (const auto& slot : *result.Result)
                party.push_back(MatchPartyData::From(slot));
            if (OnSuccess)
                OnSuccess(party);
        },
        OnError);
}

} // namespace PartyUtility

namespace {

// Copies the index, the name and the two id lists, nothing else. A field added to Differs must be
// copied here too, or the snapshot would hold its default and the party would keep looking
// changed.
std::shared_ptr<SaveablePartyData> DeepCopy(const SaveablePartyData& party)
{
    auto copy = std::make_shared<SaveablePartyData>(party.partyindex, party.partyDisplayName);
    copy->saveableCharacters.idList = party.saveableCharacters.idList;
    copy->saveableGadgets.idList = party.saveableGadgets.idList;
    return copy;
}

// Leaves the index out because CheckPartyData has already matched it. Equipped gear is not
// compared either; the equip events upload directly.
bool Differs(const SaveablePartyData& a, const SaveablePartyData& b)
{
    return a.saveableCharacters.idList != b.saveableCharacters.idList || a.partyDisplayName != b.partyDisplayName ||
           a.saveableGadgets.idList != b.saveableGadgets.idList;
}

PartySaveData& AccountParties()
{
    return RPGGameData::Instance().AccountData().partySaveData;
}

} // namespace

// The events are static and outlive the component, so each Add here needs its matching Remove in
// OnDisable.
void PartyCloudController::OnEnable()
{
    OnCheckPartyData->Add(this, &PartyCloudController::CheckPartyData);
    SaveableCharacterData::OnWeaponEquipped->Add(this, &PartyCloudController::SavePartyData);
    SaveableCharacterData::OnAccessoryEquipped->Add(this, &PartyCloudController::SavePartyData);
    LoadoutDisplayEditableDraggable::onPartyChanges->Add(this, &PartyCloudController::SavePartyData);
    PartyInit();
}

void PartyCloudController::OnDisable()
{
    OnCheckPartyData->Remove(this, &PartyCloudController::CheckPartyData);
    SaveableCharacterData::OnWeaponEquipped->Remove(this, &PartyCloudController::SavePartyData);
    SaveableCharacterData::OnAccessoryEquipped->Remove(this, &PartyCloudController::SavePartyData);
    LoadoutDisplayEditableDraggable::onPartyChanges->Remove(this, &PartyCloudController::SavePartyData);
}

void PartyCloudController::PartyInit()
{
    // Copies only the shared pointers, so source still refers to the account's own party objects;
    // the next line makes the independent copies.
    source = AccountParties().savedParties;
    SaveOriginalPartyList(source);
    spdlog::info("Init");
}

// The old snapshots are dropped first, so the argument must not be originalPartyList itself. Every
// pointer in the list is dereferenced and must not be null.
void PartyCloudController::SaveOriginalPartyList(const Parties& parties)
{
    originalPartyList.clear();
    for (const auto& party : parties)
        originalPartyList.push_back(DeepCopy(*party));
}

void PartyCloudController::CheckPartyData()
{
    partyList = AccountParties().savedParties;
    hasPartyList = true;
    if (!originalPartyList.empty())
        spdlog::info("{}", originalPartyList.front()->partyDisplayName);
    bool uploaded = false;
    for (const auto& current : partyList)
        for (std::size_t i = 0; i < originalPartyList.size() && !uploaded; ++i) {
            const auto& original = *originalPartyList[i];
            if (current->partyindex != original.partyindex || !Differs(*current, original))
                continue;
            spdlog::info("PARTY {}",
                         current->saveableCharacters.idList == original.saveableCharacters.idList ? "True" : "False");
            // One upload carries the whole record, so the first difference is enough. The call
            // also rebuilds originalPartyList and destroys the object that original refers to, so
            // nothing may read original after this point.
            SavePartyData();
            uploaded = true;
        }
    if (!uploaded && uploadPending) {
        spdlog::info("the last party upload failed; sending it again");
        SavePartyData();
    }
}

void PartyCloudController::SavePartyData()
{
    // Numbers the uploads so that a late answer cannot hide a newer failure. With 1 and 2 under
    // way, if 2 fails and 1 then succeeds, 1 is not the latest number and the flag stays set.
    const int upload = ++uploadsStarted;
    // The answer may arrive after the component is gone, so the callback holds a checked reference
    // instead of this.
    engine::Ref<PartyCloudController> self(this);
    PartyUtility::PartyCloudUtility::SavePartyData(AccountParties().ToJSONString(), [self, upload](bool stored) {
        if (!self)
            return;
        if (!stored)
            self->uploadPending = true;
        else if (upload == self->uploadsStarted)
            self->uploadPending = false;
    });
    if (OnPartyUpdated->HasListeners())
        OnPartyUpdated->Raise(AccountParties());
    // The snapshot moves on before the backend has answered. After a failed upload the comparison
    // therefore finds no difference, and uploadPending alone makes the next check send the record
    // again.
    SaveOriginalPartyList(hasPartyList ? partyList : AccountParties().savedParties);
}

void PartyCloudController::GetPartyData()
{
    PartyUtility::PartyCloudUtility::GetPartyData([](const std::vector<std::string>&) {});
}

void PartyCloudController::GetPartyData(const std::string& playfabId)
{
    PartyUtility::PartyCloudUtility::GetPartyData(playfabId, [](const std::vector<std::string>&) {});
}

void PartyCloudController::GetMatchPartyData(
    const std::string& playfabId,
    std::function<void(const PartyUtility::Models::Response::RetrieveMatchPartyData&)> OnSuccess,
    std::function<void(const backend::BackendError&)> OnError)
{
    PartyUtility::PartyCloudUtility::RetrieveMatchPartyData(playfabId, std::move(OnSuccess), std::move(OnError));
}
