#include "game/tutorials/module.h"

#include "game/data/save/account_data.h"
#include "game/tutorials/scripted_sequence_progress.h"

#include <memory>

namespace game {

namespace {

void RegisterAccountRecords()
{
    AccountData::RegisterRecord(AccountData::scriptedSequenceProgressKey, [] {
        return std::unique_ptr<JSONableData>(std::make_unique<ScriptedSequenceProgress>());
    });
}

} // namespace

Module TutorialsModule()
{
    return {.name = "tutorials", .registerAccountRecords = RegisterAccountRecords};
}

} // namespace game
