#pragma once

#include "game/data/save/jsonable_data.h"

#include <string>

/// The account's experience total and profile choices.
class AccountStats : public JSONableData {
public:
    static constexpr const char* currentXPKey = "currentXPKey";
    static constexpr const char* displayPicIDKey = "displayPicIDKey";
    static constexpr const char* displayTitleIDKey = "displayTitleIDKey";
    /// The stored key ends in a lower-case "key".
    static constexpr const char* displayNameKey = "displayNamekey";

    int currentXP = 0;
    std::string displayPicID = "dp.default";
    std::string displayTitleID = "title.default";
    std::string displayName = "New Account";

    /// Adds to the total only: no event, no backend call.
    void AddXP(int val);

    boost::json::object ToJSON() const override;
    void InitFromJSON(std::string_view jsonString) override;
};
