/*
 * Declares two scene components that present player data: a full statistics page and a compact
 * card. Both reach their text, slider and avatar widgets through public engine::Ref fields and
 * hook into the scene through Start, OnEnable and OnDisable. The page divides its drawing among
 * several Set methods, while the card's Refresh leads back to one full redraw, ShowSimpleProfile.
 */
#pragma once

#include "engine/scene/component.h"
#include "game/social/profile_avatars.h"
#include "game/social/profile_main.h"

#include <array>
#include <map>
#include <memory>
#include <string>

namespace engine::ui {
// Forward declarations are enough here because both widgets are named just as the target of a Ref;
// code that calls into them needs their full headers.
class Slider;
class Text;
} // namespace engine::ui

namespace Brelvik::Tavorin::Profile {

/// The player's statistics page: name and level, experience to the next level, player id, avatar and one row
/// per game statistic.
class ProfileView : public engine::Component {
public:
    // The placeholders follow .NET composite formatting, where #,0 groups thousands: the name Ann
    // at level 1250 reads "Ann LV1,250". The fmt library does not accept that specifier.
    static constexpr const char* NAME_FORMAT = "{0} LV{1:#,0}";
    static constexpr const char* LOCALIZATION_PREFIX = "playerprofile/";
    // This key differs from "story_missions" in statisticNames, so requesting that list does not
    // ask for a value under this name.
    static constexpr const char* FINISH_STORY_MISSIONS = "finish_story_missions";
    /// The statistics the page asks for, in this order.
    static constexpr std::array<const char*, 13> statisticNames{"story_missions",
                                                                "blitz_points_max",
                                                                "friendship_quests_started",
                                                                "friendship_quests_joined",
                                                                "friendship_quests_finished",
                                                                "pvp_battles",
                                                                "pvp_wins",
                                                                "pvp_losses",
                                                                "pvp_streak",
                                                                "pvp_damage_max",
                                                                "affinity_missions",
                                                                "ruridozo_missions",
                                                                "experience_missions"};

    engine::Ref<engine::ui::Text> nameAndLevelText;
    engine::Ref<engine::ui::Text> toNextLevelText;
    engine::Ref<engine::ui::Text> playerIdText;
    engine::Ref<engine::ui::Slider> toNextLevelSlider;
    engine::Ref<ProfileAvatarView> profileAvatar;
    // A std::map iterates in key order, not in the order of statisticNames; code that needs the
    // request order has to walk the array.
    std::map<std::string, engine::Ref<ProfileDataEntry>> profileDataEntries;

    int ProfileXp() const;
    void GetPlayerStatistics();
    void SetRetrievedStatistics(const std::vector<std::pair<std::string, int>>& statistics);
    void SetNameAndXp();
    void SetToNextLevel();
    void SetPlayerId();
    void SetAvatar();
    void HandleNameChange(const std::string& newName);
    int CountLevelsFinished() const;

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
};

/// The header's profile card: name, level, avatar and experience bar of the player.
class ProfileDisplaySimple : public engine::Component {
public:
    ProfileDisplaySimple();
    ~ProfileDisplaySimple() override;

    engine::Ref<engine::ui::Text> _accountNameLabel;
    engine::Ref<engine::ui::Text> _accounTLevelLabel;
    engine::Ref<ProfileAvatarView> avatarView;
    engine::Ref<engine::ui::Slider> _accountXPSlider;
    bool initOnStart = true;
    std::string avatarId;

    std::string accountName() const;
    std::string levelString() const;
    std::string progressToNextLevelString() const;
    const ProfileDisplayElementEntry* profileDisplayPicEntry() const;
    const ProfileDisplayElementEntry* profileDisplayTitleEntry() const;

    void ShowSimpleProfile_Mine();
    /// Shows another account from its stored account statistics, kept apart from the player's own.
    void ShowSimpleProfile_Other(const std::string& otherProfileJSONString);
    void ShowSimpleProfile();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // The string argument is dropped, so this can answer an event that carries text as well as a
    // plain call; what is shown comes from current state, not from the argument.
    void Refresh(const std::string& = {}) { ShowSimpleProfile(); }

    // This raw pointer keeps nothing alive. If it refers to the object held by otherAccount, it
    // must be moved away before that object is released.
    const AccountData* loadedAccount = nullptr;
    std::shared_ptr<AccountData> otherAccount;
};

} // namespace Brelvik::Tavorin::Profile
