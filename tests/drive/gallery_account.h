#pragma once

#include "engine/scene/routine.h"

#include <memory>
#include <string>
#include <vector>

class AccountData;
class SaveableCharacterData;

namespace engine {
class Trackable;
}

namespace drive {

/// Signs `player` in; ends once the backend has sent the profile.
engine::Routine SignInAs(std::string player);

/// The hero `id` of the account, made of `master` the first time it is asked for.
std::shared_ptr<SaveableCharacterData> GiveHero(AccountData& account, const char* master, int xp, int awaken,
                                                const char* id);

/// The definitions that the owned heroes' cards read, followed by `extra`.
std::vector<std::string> OwnedHeroDefinitions(std::vector<std::string> extra = {});

/// Loads the definitions `ids` for `owner`; ends once they are in memory.
engine::Routine LoadDefinitions(std::vector<std::string> ids, const engine::Trackable* owner);

} // namespace drive
