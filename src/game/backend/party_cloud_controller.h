#pragma once

#include "engine/events/multicast.h"
#include "engine/scene/component.h"
#include "engine/scene/statics.h"
#include "game/backend/backend_client.h"
#include "game/backend/inventory_methods.h"
#include "game/core/events/party_events.h"
#include "protocol/functions/social.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class PartySaveData;
class SaveablePartyData;

namespace PartyUtility {

/// One hero of another player's party, with its equipped weapon and accessory.
struct MatchPartyData {
    ItemCustomData Character;
    ItemCustomData Weapon;
    ItemCustomData Accessory;

    static MatchPartyData From(const tavorin::protocol::functions::MatchPartySlot& slot);
};

namespace Models::Response {
/// The answer of "RetrieveMatchPartyData": the party's heroes in slot order.
struct RetrieveMatchPartyData : std::vector<MatchPartyData> {
    /// Declared for old readers; the answer never fills it.
    std::vector<MatchPartyData> MatchPartyList;
};
} // namespace Models::Response

/// The player-data gateway of the party record and of other players' match parties.
class PartyCloudUtility {
public:
    static constexpr const char* partyKey = "partyDataKey";
    using HeroIds = std::function<void(const std::vector<std::string>&)>;

    /// Writes the party record's text; `onDone` hears whether the write went through.
    static void SavePartyData(const std::string& partyData, std::function<void(bool)> onDone = {});
    /// The hero instance ids of the first stored party, in slot order; an empty list when the player has
    /// no party record or its first party holds none.
    static void GetPartyData(HeroIds OnResult);
    static void GetPartyData(const std::string& playfabId, HeroIds OnResult);
    /// Another player's first party joined with their items. No result gives OnError an empty error.
    static void RetrieveMatchPartyData(const std::string& playfabId,
                                       std::function<void(const Models::Response::RetrieveMatchPartyData&)> OnSuccess,
                                       std::function<void(const backend::BackendError&)> OnError);
};

} // namespace PartyUtility

/// Keeps the backend's copy of the player's parties in step with the local one: uploads the whole party
/// record when gear is equipped and when a check finds a party changed since the last upload. An upload
/// that failed is sent again at the next check, changed or not.
class PartyCloudController : public engine::Component {
public:
    /// Raised after every upload with the account's party record.
    inline static engine::Static<engine::Event<const PartySaveData&>> OnPartyUpdated;
    /// Raised when the player leaves the deck tab, where parties are edited: the listener compares
    /// the parties with its snapshot and uploads them when one changed. The event lives in core/ so
    /// that menus below the backend can raise it.
    inline static engine::Static<engine::Event<>>& OnCheckPartyData = PartyEvents::onCheckPartyData;

    using Parties = std::vector<std::shared_ptr<SaveablePartyData>>;
    /// Deep copies of the parties as last uploaded or loaded.
    Parties originalPartyList;
    /// The live parties as the last check found them.
    Parties partyList;
    bool hasPartyList = false;
    /// The live parties as found when the component was enabled.
    Parties source;

    void PartyInit();
    void SaveOriginalPartyList(const Parties& parties);
    /// Uploads once when any party differs from its snapshot of the same index, or when the last upload
    /// failed.
    void CheckPartyData();
    void SavePartyData();
    void GetPartyData();
    void GetPartyData(const std::string& playfabId);
    void GetMatchPartyData(const std::string& playfabId,
                           std::function<void(const PartyUtility::Models::Response::RetrieveMatchPartyData&)> OnSuccess,
                           std::function<void(const backend::BackendError&)> OnError);
    /// Whether an upload failed and none has gone through since.
    bool UploadPending() const { return uploadPending; }

private:
    void OnEnable() override;
    void OnDisable() override;

    bool uploadPending = false;
    int uploadsStarted = 0;
};
