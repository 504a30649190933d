#pragma once

#include "game/data/save/jsonable_data.h"

#include <set>
#include <span>
#include <string>
#include <string_view>

class AccountData;

/// The ids of the scripted sequences the player has completed; each plays once per player.
class ScriptedSequenceProgress : public JSONableData {
public:
    static constexpr const char* CompletedKey = "CompletedKey";

    std::set<std::string, std::less<>> completed;

    /// The account's record, kept under AccountData::scriptedSequenceProgressKey (the tutorials' module
    /// registers it).
    static ScriptedSequenceProgress& Of(const AccountData& account);

    bool IsSkipped(std::string_view sequenceId) const { return completed.contains(sequenceId); }
    /// Keeps exactly the completed ids that `exclude` lists; all go without a list.
    void ResetCompleted(std::span<const std::string> exclude = {});

    /// One member, "CompletedKey", whose value is the text of a JSON array of the ids.
    boost::json::object ToJSON() const override;
    /// Adds the stored ids to those already completed.
    void InitFromJSON(std::string_view jsonString) override;
};
