/*
 * Checks profile avatar ordering and lookup, the header card's reaction to a saved avatar, element
 * lookups, and the two rules for player names. Most tests build small values in memory and compare
 * results directly. The card test needs a world with the profile scenes registered, because the
 * card listens to a static event and follows it only while its node is active.
 */
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "game/data/save/account_data.h"
#include "game/social/player_name.h"
#include "game/social/profile_avatars.h"
#include "game/social/profile_elements.h"
#include "scenes/social/profile_scenes.h"

#include <gtest/gtest.h>

using namespace Brelvik::Tavorin::Profile;
using Tag = CharacterTags::CharacterTag;

namespace {

std::vector<std::string> Ids(const std::vector<ProfileAvatarData>& avatars)
{
    std::vector<std::string> ids;
    for (const auto& avatar : avatars)
        ids.push_back(avatar.id);
    return ids;
}

TEST(ProfileAvatars, SortTagsOrderThePicker)
{
    // Tags are interleaved on purpose: entries sharing a tag must keep their input order, so a1
    // stays before a2 and b1 before b2.
    const std::vector<ProfileAvatarData> avatars{{"b1", {}, {}, Tag::Set_SummerTime},
                                                 {"n1", {}, {}, Tag::Set_Default},
                                                 {"a1", {}, {}, Tag::Set_RisingSun},
                                                 {"b2", {}, {}, Tag::Set_SummerTime},
                                                 {"a2", {}, {}, Tag::Set_RisingSun}};
    struct Case {
        std::vector<Tag> tags;
        std::vector<std::string> order;
    };
    // An empty list and a single tag both leave the input order alone. With two tags the first
    // listed leads, the second goes last and untagged entries land between them: a1, a2, n1, b1,
    // b2.
    for (const Case& c :
         {Case{{}, {"b1", "n1", "a1", "b2", "a2"}}, Case{{Tag::Set_RisingSun}, {"b1", "n1", "a1", "b2", "a2"}},
          Case{{Tag::Set_RisingSun, Tag::Set_SummerTime}, {"a1", "a2", "n1", "b1", "b2"}}})
        EXPECT_EQ(Ids(OrderByTagsDescending(avatars, c.tags)), c.order) << c.tags.size() << " tags";
}

TEST(ProfileAvatars, AnUnknownIdShowsTheFirstAvatarAndALaterDuplicateWins)
{
    ProfileAvatarCollection collection;
    collection.UpdateCollection({{"one", {}, {}, Tag::Set_Default}, {"two", {}, {}, Tag::Set_Default}});
    EXPECT_EQ(collection.FetchProfileAvatarData("two").id, "two");
    EXPECT_EQ(collection.FetchProfileAvatarData("").id, "one");
    EXPECT_EQ(collection.FetchProfileAvatarData("gone").id, "one");
    // The second update replaces the first, so "one" is gone. Both new entries share an id and
    // collapse into one, and the green component of 1 shows that the later entry was kept.
    collection.UpdateCollection(
        {{"two", {}, {1, 0, 0, 1}, Tag::Set_Default}, {"two", {}, {0, 1, 0, 1}, Tag::Set_Default}});
    EXPECT_EQ(Ids(collection.FetchProfileAvatarDataCollectionAsArray()), (std::vector<std::string>{"two"}));
    EXPECT_EQ(collection.FetchProfileAvatarData("two").color.g, 1);
}

// The header's card shows a newly saved avatar at once; hidden when it was saved, it keeps the one it had.
TEST(ProfileAvatars, TheHeaderCardTakesASavedAvatarWhileItIsShown)
{
    engine::World world;
    scenes::social::RegisterProfileScenes();
    engine::Node& card = scenes::social::BuildProfileCard(world.CreateNode("Header"));
    engine::Node* avatar = card.FindDeep("CardAvatar");
    ASSERT_NE(avatar, nullptr);
    const auto* view = avatar->Get<ProfileAvatarView>();
    // The event is static, so no picker has to exist for the card's view to hear it.
    ProfileAvatarPicker::OnAvatarChanged->Raise({"bramble", {}, {}, Tag::Set_Default});
    EXPECT_EQ(view->Id, "bramble");
    // Reactivating the card does not replay what was raised while it was hidden, so the id stays
    // "bramble" and not "aster".
    card.SetActive(false);
    ProfileAvatarPicker::OnAvatarChanged->Raise({"aster", {}, {}, Tag::Set_Default});
    card.SetActive(true);
    EXPECT_EQ(view->Id, "bramble");
}

TEST(ProfileElements, LookupsByIdAndIndex)
{
    ProfileDisplayPicData pictures;
    // The repeated "dp.a" separates the two lookups: by id the last entry wins, while by index the
    // list keeps its three rows, so 1 is "Second" and 3 is already past the end.
    for (auto [id, name] : {std::pair{"dp.a", "First"}, {"dp.b", "Second"}, {"dp.a", "Later"}}) {
        ProfileDisplayElementEntry entry;
        entry.id = id;
        entry.displayName = name;
        pictures.displayPics.push_back(entry);
    }
    ASSERT_NE(pictures.GetDataByID("dp.a"), nullptr);
    EXPECT_EQ(pictures.GetDataByID("dp.a")->displayName, "Later");
    EXPECT_EQ(pictures.GetDataByID("dp.none"), nullptr);
    EXPECT_EQ(pictures.GetData(1)->displayName, "Second");
    EXPECT_EQ(pictures.GetData(3), nullptr);
    EXPECT_EQ(pictures.GetData(-1), nullptr);
}

TEST(PlayerNames, TheLengthCheckCountsCharacters)
{
    KTR::Names::PlayerNameLengthValidation check;
    // Accepted lengths run from 3 to 25. "Ève" has 3 characters in 4 bytes of UTF-8.
    for (const char* good : {"Abc", "Ève", "A name of twenty-five ch."})
        EXPECT_TRUE(check.IsValid(good)) << good;
    // "Éa" is the telling case: 2 characters but 3 bytes in UTF-8, so a byte count would let it
    // through. The last name has 26 characters, one too many.
    for (const char* bad : {"", "Ab", "Éa", "A name of twenty-six chars"})
        EXPECT_FALSE(check.IsValid(bad)) << bad;
}

TEST(PlayerNames, OnlyANewAccountStillOnItsGivenNameIsAskedForOne)
{
    constexpr const char* given = "Player 1A2B3C";
    AccountData fresh;
    AccountData played;
    // Any experience at all is meant to stand for an account in use; 40 is enough to stop the
    // question even when the name is empty.
    played.accountStats.currentXP = 40;
    struct Case {
        const char* name;
        // The name is compared with the given one as a whole: "Player 9F9F9F" has the same shape
        // as "Player 1A2B3C" but counts as chosen.
        const AccountData* account;
        bool asked;
    } cases[] = {{"", &fresh, true},           {given, &fresh, true},
                 {"Skyrunner", &fresh, false}, {"Player 9F9F9F", &fresh, false},
                 {given, &played, false},      {"", &played, false}};
    for (const auto& c : cases)
        EXPECT_EQ(KTR::Names::NeedsFirstName(c.name, given, *c.account), c.asked)
            << '"' << c.name << "\" " << (c.account == &fresh ? "fresh" : "played");
}

} // namespace
