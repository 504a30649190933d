#pragma once

#include "game/backend/backend_client.h"
#include "protocol/calls/social.h"

#include <functional>
#include <optional>
#include <string>

namespace Brelvik::Social::Account {

/// A linked outside identity; present means linked.
struct UserIdentityInfo {
    std::string Id;
};

/// The account info of a player: its ids, user name and linked outside identities.
struct UserAccountInfo {
    std::string PlayFabId;
    std::string Username;
    std::string DisplayName;
    std::optional<UserIdentityInfo> FacebookInfo;
    std::optional<UserIdentityInfo> GoogleInfo;
    std::optional<UserIdentityInfo> GameCenterInfo;

    static UserAccountInfo From(const tavorin::protocol::calls::AccountInfoRecord& record);
};

/// The logged-in player's account info, whose identity entries tell which logins are linked.
class AccountDetailsAPI {
public:
    using FetchCallback = std::function<void(const UserAccountInfo&)>;

    static const std::optional<UserAccountInfo>& AccountInfo();
    static void SetAccountInfo(std::optional<UserAccountInfo> info);

    /// Stores the answer in AccountInfo, then calls `onFetch`; errors are routed by code.
    static void GetAccountInfo(FetchCallback onFetch);
    /// The account info of the player who owns a social-network user id; AccountInfo is left alone, and an
    /// id that no player owns calls nothing back.
    static void GetAccountInfoViaFacebookId(const std::string& facebookId, FetchCallback onFetch);

    static void OnPlayFabError(const backend::BackendError& error);
};

} // namespace Brelvik::Social::Account
