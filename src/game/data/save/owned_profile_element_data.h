#pragma once

#include "game/data/save/jsonable_data.h"

#include <string>
#include <vector>

/// Ids of the profile display elements that the player owns.
class OwnedProfileElementData : public JSONableData {
public:
    std::vector<std::string> ownedElementIDs;

    /// The prefix of the stored keys: "" here, "profilePic." and "profileTitle." in the kinds.
    virtual std::string baseIDKey() const { return {}; }

    boost::json::object ToJSON() const override;
    /// Replaces the list with every stored value, in stored order, whatever its key.
    void InitFromJSON(std::string_view jsonString) override;
};

class OwnedProfilePicData : public OwnedProfileElementData {
public:
    std::string baseIDKey() const override { return "profilePic."; }
};

class OwnedProfileTitleData : public OwnedProfileElementData {
public:
    std::string baseIDKey() const override { return "profileTitle."; }
};
