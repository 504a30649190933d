#pragma once

#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/scene/routine.h"
#include "engine/scene/trackable.h"

#include <memory>
#include <string>
#include <vector>

class AccountData;
class SaveableCharacterData;

namespace engine {
class Scene;
}

namespace drive {

/// Signs `player` in; ends once the backend has sent the profile.
engine::Routine SignInAs(std::string player);

/// Clears the prologue's levels in the local record, as a player who has played it has them: the map
/// screens then open on the first region after it.
void PassPrologue(AccountData& account);

/// The hero `id` of the account, made of `master` the first time it is asked for.
std::shared_ptr<SaveableCharacterData> GiveHero(AccountData& account, const char* master, int xp, int awaken,
                                                const char* id);

/// The definitions that the owned heroes' cards read, followed by `extra`.
std::vector<std::string> OwnedHeroDefinitions(std::vector<std::string> extra = {});

/// Loads the definitions `ids` for `owner`; ends once they are in memory.
engine::Routine LoadDefinitions(std::vector<std::string> ids, const engine::Trackable* owner);

/// A gallery canvas's set-up: `Run` signs in and builds the page, over as many frames as it needs, once
/// the component starts.
class GallerySetUp : public engine::Component {
public:
    engine::Ref<engine::Node> canvas;

protected:
    void Start() override { routine.Restart(this, Run()); }
    virtual engine::Routine Run() = 0;

private:
    engine::RoutineSlot routine;
};

/// A gallery scene's canvas, over the menu's backdrop.
engine::Node& GalleryCanvas(engine::Scene& scene);

/// A new gallery canvas of `scene`, which the set-up `SetUp` fills.
template <class SetUp> SetUp& AddGallerySetUp(engine::Scene& scene)
{
    engine::Node& canvas = GalleryCanvas(scene);
    auto& setUp = canvas.Add<SetUp>();
    setUp.canvas = engine::Ref<engine::Node>(&canvas);
    return setUp;
}

} // namespace drive
