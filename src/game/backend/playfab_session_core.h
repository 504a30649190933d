#pragma once

#include "engine/events/multicast.h"
#include "game/backend/backend_client.h"
#include "game/backend/network_methods.h"
#include "protocol/calls/login.h"
#include "protocol/calls/social.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace backend {

/// A player's public profile as the backend returns it.
struct PlayerProfileModel {
    std::string PlayerId;
    std::string DisplayName;
    std::string AvatarUrl;
    std::vector<Brelvik::Social::StatisticModel> Statistics;

    static PlayerProfileModel From(const tavorin::protocol::calls::PlayerProfileRecord& record);
    static PlayerProfileModel From(const tavorin::protocol::calls::ListedProfile& record);
};

/// The answer of a login.
struct LoginResult {
    std::string PlayFabId;
    bool NewlyCreated = false;
    std::string SessionTicket;

    static LoginResult From(const tavorin::protocol::calls::LoginResult& record);
};

/// The answer of a profile request.
struct GetPlayerProfileResult {
    PlayerProfileModel PlayerProfile;
};

} // namespace backend

namespace HalvernCore::Social {

/// A backend entity key: an id and its kind.
struct GenericEntityKey {
    std::string Id;
    std::string Type;
};

/// The answer of an entity-token request.
struct GetEntityTokenResponse {
    std::string EntityToken;
    GenericEntityKey Entity;
};

/// The one backend session of the running game: logins, links, the entity key, the profile and account
/// lookups. Answers arrive on later frames through the backend client.
class PlayfabSessionCore {
public:
    using LookupCallback = std::function<void(bool)>;
    using ProfileCallback = std::function<void(const backend::GetPlayerProfileResult&)>;

    // --- state ---
    /// True when the device is reachable and the backend client holds a session.
    static bool IsLoggedIn();
    static const std::string& PlayfabId();
    static void SetPlayfabId(std::string id);
    static const std::string& EntityToken();
    static void SetEntityToken(std::string token);
    static const GenericEntityKey& EntityKey();
    static bool HasEntityKey();
    static const std::optional<backend::PlayerProfileModel>& PlayerProfile();
    static void SetPlayerProfile(std::optional<backend::PlayerProfileModel> profile);
    static bool IsLoggingIn();

    // --- events; each starts with a handler of its own that runs before any added one ---
    static engine::Event<const backend::LoginResult&>& OnLoginSuccess();
    static engine::Event<const backend::BackendError&>& OnLoginError();
    static engine::Event<const GetEntityTokenResponse&>& OnAuthenticate();
    static engine::Event<const backend::BackendError&>& OnError();
    /// Raised with the answer's kind by the profile and display-name handlers.
    static engine::Event<const std::string&>& GenericResult();

    // --- logins ---
    /// Logs in with the device's own identifier, creating the account when needed.
    static void Login();
    static void LoginAndroid(const std::string& id, bool createAccount);
    static void LoginIos(const std::string& id, bool createAccount);
    static void LoginCustom(const std::string& id, bool createAccount);
    /// Sent only while the social network reports a login.
    static void LoginFb(const std::string& atoken, bool createAccount);
    static void LoginGoogle(const std::string& authCode, bool createAccount);
    /// Not on this platform: logs and sends nothing.
    static void LoginGameCenter(const std::string& id, bool createAccount);

    // --- links; failures go to OnError ---
    static void LinkFb(const std::string& atoken, bool forceLink);
    static void LinkGoogle(const std::string& authCode, bool forceLink);
    static void LinkGameCenter(const std::string& id, bool forceLink);
    static void LinkDeviceId(bool forceLink);
    static void LinkAndroidId(const std::string& id, bool forceLink);
    static void LinkIosId(const std::string& id, bool forceLink);
    static void LinkCustomId(const std::string& id, bool forceLink);

    // --- account lookups: true when the identity already has an account ---
    static void FacebookAccountExists(const std::string& facebookId, LookupCallback onResult);
    static void GoogleAccountExists(const std::string& googleId, LookupCallback onResult);
    static void GameCenterAccountExists(const std::string& gameCenterId, LookupCallback onResult);

    // --- profile, name and entity token ---
    /// Fetches the own profile; the caller's callback runs before PlayerProfile changes.
    static void GetPlayerProfile(ProfileCallback onResult = {});
    /// Fetches any player's profile; nothing is stored.
    static void GetPlayerProfile(const std::string& id, ProfileCallback onResult);
    static void UpdatePlayerDisplayName(const std::string& displayName, std::function<void()> onResult = {});
    /// The name a new account is given until its player chooses one: "Player " and six characters of its entity id.
    static std::string GivenDisplayName(std::string_view entityId);
    static void GetEntityToken(std::function<void(const GetEntityTokenResponse&)> onResult = {});
};

/// Sets the player's display name.
class PlayfabProfileCore {
public:
    static const std::string& PlayfabId() { return PlayfabSessionCore::PlayfabId(); }
    static void SetDisplayName(const std::string& displayName);
};

} // namespace HalvernCore::Social
