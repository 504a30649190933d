#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

class CharacterObject;

namespace KTR::Codex {

/// One hero's codex entry: per rank (1 to 6), whether it is still locked, reached with its collection reward
/// waiting, or collected. A rank the entry does not list is locked.
class CodexItemData {
public:
    enum class Status { locked = 0, newlyUnlocked = 1, unlocked = 2 };

    std::string CharacterID;
    std::map<int, Status> TiersUnlocked;

    CodexItemData() = default;
    CodexItemData(std::string masterID, const std::map<int, int>& tiersUnlocked);

    /// The hero's definition, looked up again whenever the id changed; nullptr when it is not loaded.
    const ::CharacterObject* CharacterObject() const;
    Status GetTierStatus(int tier) const;

private:
    mutable const ::CharacterObject* _CharacterObject = nullptr;
};

/// The stored codex: a JSON array of {"CharacterID", "TiersUnlocked": {"1": 2, ...}}.
struct CodexItemDataJsonReader {
    std::vector<CodexItemData> codexItemDataList;

    /// Reads the stored array; entries that are not such records, and anything that is not an array, give
    /// nothing.
    static CodexItemDataJsonReader InitFromJson(std::string_view json);
};

} // namespace KTR::Codex
