#include "game/battle/status/status_handler.h"

#include "engine/scene/statics.h"

namespace {
engine::Static<engine::Event<CharacterInstance*>> onCharacterDeath;
}

engine::Event<CharacterInstance*>& StatusHandler::OnCharacterDeath()
{
    return *onCharacterDeath;
}

void StatusHandler::OnDeath(CharacterInstance* unit)
{
    OnCharacterDeath().Raise(unit);
}
