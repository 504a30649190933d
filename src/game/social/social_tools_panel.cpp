/*
 * Runs a page, loaded as an additive scene, that lists friend links and lets each be removed,
 * accepted or rejected. Enabling the page registers a back handler and starts a fetch, whose
 * answer fills the rows. A row's button passes its request to Ask, which shows the shared
 * confirmation panel; confirming runs the request, and its answer triggers a new Refresh.
 * Callbacks hold a Ref to the panel and test it first, since the page may be gone by the time they
 * run.
 */
#include "game/social/social_tools_panel.h"

#include "engine/render/textures.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/backend/playfab_session_core.h"
#include "game/shell/app_event_listener.h"
#include "game/social/friends_api.h"
#include "game/social/friends_list_panel.h"

#include <fmt/format.h>

namespace Brelvik::Tavorin::Friends {

using Social::Friends::FriendExtensions;
using Social::Friends::FriendFetch;
using Social::Friends::FriendInfo;
using Social::Friends::FriendsAPI;
using Social::Friends::FriendTags;
using Trellick::Social::Friends::FriendListElement;

namespace {

// A link without tags counts as not pending, so AddRow gives it the remove button.
bool IsPending(const FriendInfo& link)
{
    return link.Tags && FriendExtensions::Flagged(*link.Tags, std::string_view("Acquaintance"));
}

std::vector<engine::render::Sprite> Icons(std::initializer_list<const char*> names)
{
    std::vector<engine::render::Sprite> sprites;
    for (const char* name : names)
        sprites.push_back(engine::render::Textures::Sprite(std::string("art/icons/") + name));
    return sprites;
}

} // namespace

void SocialToolsPanel::Open()
{
    auto& world = engine::World::Current();
    // Additive loading would put a second copy of the page beside the first, so a scene that is
    // already loaded is left alone.
    if (world.FindScene(SCENE_NAME) == nullptr)
        world.LoadScene(SCENE_NAME, engine::LoadMode::Additive);
}

void SocialToolsPanel::Close()
{
    AppEventListener::Instance().RemovePopupBackButtonEvent(this);
    engine::World::Current().UnloadScene(SCENE_NAME);
}

void SocialToolsPanel::OnEnable()
{
    AppEventListener::Instance().AddPopupBackButtonEvent(this, [self = engine::Ref<SocialToolsPanel>(this)] {
        if (!self)
            return;
        // Back peels off one layer at a time: an open confirmation is hidden first, and the next
        // press closes the page.
        if (self->confirmation && self->confirmation->Node().ActiveSelf())
            self->confirmation->Node().SetActive(false);
        else
            self->Close();
    });
    Refresh();
}

void SocialToolsPanel::OnDisable()
{
    AppEventListener::Instance().RemovePopupBackButtonEvent(this);
}

void SocialToolsPanel::SetStatus(const std::string& text)
{
    if (status)
        status->SetText(text);
}

void SocialToolsPanel::Refresh()
{
    ClearDisplay();
    SetStatus("Fetching friends...");
    engine::Ref<SocialToolsPanel> self(this);
    FriendsAPI::FetchFriends(FriendFetch::All, [self](std::vector<FriendInfo> links) {
        if (!self)
            return;
        // Cleared again because two refreshes can overlap; without this, the rows of the second
        // answer would be appended to those of the first.
        self->ClearDisplay();
        for (const auto& link : links)
            self->AddRow(link);
        self->SetStatus(links.empty() ? "No friend links." : fmt::format("{} friend links.", links.size()));
    });
}

void SocialToolsPanel::AddRow(const FriendInfo& link)
{
    engine::Ref<SocialToolsPanel> self(this);
    UpdateDisplay(link, [self](FriendListElement& row, const FriendInfo& item) {
        const std::string name = FriendsListPanel::NameOf(item);
        // The button handlers run long after this callback has returned, so they capture copies of
        // the id and name rather than the item reference.
        const std::string id = item.FriendPlayerId;
        row.Node().SetName("Link_" + name);
        row.SetPlayerName(name);
        row.SetStatValue(item.Profile ? FriendsListPanel::GetLevel(*item.Profile) : 1);
        auto remove = [self, id, name] {
            if (self)
                self->Ask(
                    "Remove Friend?", fmt::format("Remove {} from your friends?", name), name,
                    [id](auto done) { FriendsAPI::RemoveFriend(id, [done](const auto&) { done(); }); },
                    fmt::format("Removed {}.", name));
        };
        auto accept = [self, id, name] {
            if (self)
                self->Ask(
                    "Accept Request?", fmt::format("Accept {} as a friend?", name), name,
                    [id](auto done) { FriendsAPI::AcceptFriendRequest(id, [done](const auto&) { done(); }); },
                    fmt::format("Accepted {}.", name));
        };
        auto reject = [self, id, name] {
            if (self)
                self->Ask(
                    "Reject Request?", fmt::format("Reject the request of {}?", name), name,
                    [id](auto done) { FriendsAPI::RejectFriendRequest(id, [done](const auto&) { done(); }); },
                    fmt::format("Rejected {}.", name));
        };
        // Listeners and icons are matched by position, so both lists must keep the same order. A
        // pending link tagged Requester gets accept and reject; a pending link without that tag
        // gets a single "back" button, which runs the same reject request.
        if (!IsPending(item)) {
            row.SetButtonListeners({remove});
            row.SetButtonIcons(Icons({"close"}));
        } else if (FriendExtensions::Flagged(item, FriendTags::Requester)) {
            row.SetButtonListeners({accept, reject});
            row.SetButtonIcons(Icons({"check", "close"}));
        } else {
            row.SetButtonListeners({reject});
            row.SetButtonIcons(Icons({"back"}));
        }
        row.Node().SetActive(true);
    });
}

void SocialToolsPanel::Ask(const std::string& header, const std::string& message, const std::string& playerName,
                           std::function<void(std::function<void()>)> action, std::string done)
{
    // Without a confirmation panel nothing is asked and the action does not run.
    if (!confirmation)
        return;
    auto& panel = *confirmation;
    panel.SetHeader(header);
    panel.SetMessage(message);
    panel.PlayerName = playerName;
    engine::Ref<SocialToolsPanel> self(this);
    if (auto* yes = panel.PrimaryButton()) {
        // The panel is reused for each question. If the player dismisses "remove A" and then
        // confirms "remove B", a leftover listener would remove A as well.
        yes->onClick.RemoveAll(this);
        yes->onClick.Add(this, [self, action, done] {
            if (!self)
                return;
            if (self->confirmation)
                self->confirmation->Node().SetActive(false);
            self->SetStatus("Working...");
            action([self, done] {
                if (!self)
                    return;
                self->Refresh();
                // Must follow Refresh, which sets its own "Fetching friends..." text. The message
                // stays until the fetch answers and puts the link count in its place.
                self->SetStatus(done);
            });
        });
    }
    panel.Node().SetActive(true);
}

} // namespace Brelvik::Tavorin::Friends
