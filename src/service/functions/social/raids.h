#pragma once

#include "service/api/context.h"
#include "service/content/definitions.h"
#include "service/content/title_content.h"

namespace tavorin::service {
class CallTable;
}

namespace tavorin::service::functions {

/// The friend raids' functions and the read of a shared group.
void RegisterRaids(CallTable& table);

/// Invites a new account to the seeded friend's quest, opening a fresh one when it has none running.
void OpenSeededQuest(Context& context, const std::string& creatorId, const std::string& newcomer);

/// Reads the friendship quest templates (definitions of type "FriendshipQuestRewards"); every milestone must pay a
/// catalog item tagged "InboxGift".
void LoadFriendshipQuests(TitleContent& content, const Definitions& definitions);

} // namespace tavorin::service::functions
