/*
 * Checks how parties keep heroes and gear in numbered slots, how they are written to JSON, and how
 * the selected party is limited to those that exist. A slot's position carries meaning, so the
 * tests compare whole lists: adding fills a gap, removing leaves one, and the list keeps its
 * length. PartySaveData then holds several parties, each with one list for heroes and one for
 * gadgets, and answers questions about selection and membership. No world or definitions are
 * needed, because slots hold plain instance ids.
 */
#include "game/data/save/party_save_data.h"

#include <gtest/gtest.h>

namespace {

using Slots = std::vector<std::string>;

// Fills the list directly, since Add_SaveableInstance only uses slots that already exist and could
// not create them.
SaveablePartyCharacterData Heroes(Slots slots)
{
    SaveablePartyCharacterData heroes;
    heroes.idList = std::move(slots);
    return heroes;
}

// `index` is stored in the party itself and is separate from its position in savedParties: the
// tests number from 1, the list from 0.
std::shared_ptr<SaveablePartyData> Party(int index, std::string name, Slots heroes, Slots gear)
{
    auto party = std::make_shared<SaveablePartyData>(index, std::move(name));
    party->saveableCharacters.idList = std::move(heroes);
    party->saveableGadgets.idList = std::move(gear);
    return party;
}

} // namespace

TEST(SaveablePartySubclass, AddRemoveAndSwapKeepSlotsConsistent)
{
    // Three slots with a gap in the middle: the new id must land in slot 1, not at the end.
    auto heroes = Heroes({"h1", "", "h3"});
    heroes.Add_SaveableInstance("h2");
    EXPECT_EQ(heroes.idList, (Slots{"h1", "h2", "h3"}));
    heroes.Add_SaveableInstance("h4"); // no slot left
    heroes.Add_SaveableInstance("h1"); // already there
    EXPECT_EQ(heroes.idList, (Slots{"h1", "h2", "h3"}));

    heroes.Swap_SaveableInstances("h1", "h3");
    EXPECT_EQ(heroes.idList, (Slots{"h3", "h2", "h1"}));
    // If either id is missing the swap does nothing, so no id is lost or doubled.
    heroes.Swap_SaveableInstances("h1", "nobody");
    EXPECT_EQ(heroes.idList, (Slots{"h3", "h2", "h1"}));

    // Removing blanks the slot and does not close the gap, so "h1" stays in slot 2. An unknown id
    // changes nothing.
    heroes.Remove_SaveableInstance("h2");
    heroes.Remove_SaveableInstance("nobody");
    EXPECT_EQ(heroes.idList, (Slots{"h3", "", "h1"}));

    // Slots written outside the list are ignored; a fresh record has an empty list.
    heroes.SetDataByIndex("x", 3);
    heroes.SetDataByIndex("x", -1);
    EXPECT_EQ(heroes.idList, (Slots{"h3", "", "h1"}));
    SaveablePartyGadgetData fresh;
    EXPECT_FALSE(fresh.hasEmptySlot());
    fresh.Add_SaveableInstance("g1");
    EXPECT_TRUE(fresh.idList.empty());
}

TEST(SaveablePartySubclass, BlankPaddedSlotsCountAsEmptyAndKeepTheirText)
{
    auto heroes = Heroes({"h1", " ", ""});
    // The slot with a single space is the first free one and is overwritten by the next add.
    EXPECT_EQ(heroes.nextEmptySlot(), 1);
    heroes.Add_SaveableInstance("h2");
    EXPECT_EQ(heroes.idList, (Slots{"h1", "h2", ""}));

    SaveablePartyCharacterData read;
    read.InitFromJSON(R"({"id.0":" ","id.1":"h9"})");
    // The blank slot is found as an empty one, yet it is written back with its space, so reading
    // and saving leaves the stored text unchanged.
    EXPECT_EQ(read.indexOfID(""), 0);
    EXPECT_EQ(read.ToJSONString(), R"({"id.0":" ","id.1":"h9"})");
}

TEST(SaveablePartySubclass, WritesEverySlotAndRebuildsFromEntries)
{
    // Empty slots are written too; without them the reader could not tell a trailing gap from a
    // shorter list.
    auto heroes = Heroes({"h1", "", "h3"});
    EXPECT_EQ(heroes.ToJSONString(), R"({"id.0":"h1","id.1":"","id.2":"h3"})");
    SaveablePartyCharacterData back;
    back.InitFromJSON(heroes.ToJSONString());
    EXPECT_EQ(back.idList, heroes.idList);

    // A gap reads as an empty slot; anything but an object gives no slots.
    back.InitFromJSON(R"({"id.0":"a","x":1,"id.2":7})");
    // The highest number decides the length: "id.2" gives three slots although only two are named.
    // The key "x" is dropped and the number 7 becomes text.
    EXPECT_EQ(back.idList, (Slots{"a", "", "7"}));
    // `back` still holds slots from the read before, so the first pass also shows that a failed
    // read clears the old list.
    for (const char* text : {"null", "", "[\"a\"]", "{\"id.0\":"}) {
        back.InitFromJSON(text);
        EXPECT_TRUE(back.idList.empty()) << text;
    }
}

TEST(PartySaveData, RoundTripsItsExactJson)
{
    PartySaveData parties;
    parties.savedParties = {Party(1, "Main", {"h1", "", "h3", "", ""}, {"g1", "", "", "", ""}),
                            Party(2, "Spare", {"h4", "", "", "", ""}, {"", "", "", "", ""})};
    // Compared as text, so the key order counts: gadgets, heroes, name, index. The outer keys
    // count from 0 while the stored index is the party's own, here 1 and 2.
    const std::string expected =
        R"({"party.0":{"saveableGadgetsKey":{"id.0":"g1","id.1":"","id.2":"","id.3":"","id.4":""},)"
        R"("masterCharacterIDKey":{"id.0":"h1","id.1":"","id.2":"h3","id.3":"","id.4":""},)"
        R"("partyDisplayNameKey":"Main","partyindexKey":1},)"
        R"("party.1":{"saveableGadgetsKey":{"id.0":"","id.1":"","id.2":"","id.3":"","id.4":""},)"
        R"("masterCharacterIDKey":{"id.0":"h4","id.1":"","id.2":"","id.3":"","id.4":""},)"
        R"("partyDisplayNameKey":"Spare","partyindexKey":2}})";
    EXPECT_EQ(parties.ToJSONString(), expected);

    PartySaveData back;
    back.SetCurrentPartyIndex(5);
    back.InitFromJSON(expected);
    ASSERT_EQ(back.savedParties.size(), 2u);
    EXPECT_EQ(back.ToJSONString(), expected);
    EXPECT_EQ(back.CurrentPartyIndex(), 0); // set while empty, so -1 was stored; reading limits it again
    // Past the end selects the last of the two parties, index 1.
    back.SetCurrentPartyIndex(7);
    EXPECT_EQ(back.CurrentPartyIndex(), 1);
    EXPECT_EQ(back.CurrentSelectedParty()->partyDisplayName, "Spare");

    SaveablePartyData missing;
    // Missing keys read as an empty name and index 0, not as an error.
    missing.InitFromJSON("{}");
    EXPECT_EQ(missing.partyDisplayName, "");
    EXPECT_EQ(missing.partyindex, 0);
}

TEST(PartySaveData, SelectionAndMembershipQueries)
{
    PartySaveData parties;
    // With no parties there is nothing to select: the index is −1 and the party null, which
    // callers have to expect.
    EXPECT_EQ(parties.CurrentPartyIndex(), -1);
    EXPECT_EQ(parties.CurrentSelectedParty(), nullptr);

    parties.savedParties = {Party(1, "A", {"h1", "", ""}, {"g1", "", ""}), Party(2, "B", {"h2", "", ""}, {"h5"}),
                            Party(3, "C", {"", "", ""}, {"", "", ""})};
    // The index is limited when it is set, so the parties have to be in place first. With three of
    // them 7 becomes 2, and −4 becomes 0 rather than −1.
    parties.SetCurrentPartyIndex(7);
    EXPECT_EQ(parties.CurrentPartyIndex(), 2);
    parties.SetCurrentPartyIndex(-4);
    EXPECT_EQ(parties.CurrentPartyIndex(), 0);

    // The first party is selected here, but "h2" is in the second: the query looks through all
    // parties.
    EXPECT_TRUE(parties.IsCharacterInstanceInParty("h2"));
    EXPECT_FALSE(parties.IsCharacterInstanceInParty("h5")); // only a gear slot holds it
    EXPECT_TRUE(parties.IsGadgetInstanceInParty("h5"));
    // Blank ids are never members, although the parties are full of blank slots that would match
    // them.
    EXPECT_FALSE(parties.IsCharacterInstanceInParty(""));
    EXPECT_FALSE(parties.IsGadgetInstanceInParty(" "));
}
