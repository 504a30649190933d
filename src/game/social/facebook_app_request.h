#pragma once

#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/scene/routine.h"
#include "game/core/ui/list_display.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine::ui {
class Text;
}

namespace Brelvik::Social {

/// The application an invitation is for, as the social network names it.
struct FbApp {
    std::string category;
    std::string link;
    std::string name;
    std::string id;
};

/// A user on either end of an invitation.
struct FbRequestEntity {
    std::string name;
    std::string id;
};

/// One invitation the player received on the social network.
struct FbAppRequest {
    FbApp application;
    std::string created_time;
    FbRequestEntity from;
    std::string message;
    FbRequestEntity to;
    std::string id;
};

/// Invites the player's contacts on the social network to play, and lists and removes the invitations he
/// received for this game. The outcome of each step shows in a status line. The access token rides in the
/// graph paths, so no path is ever written to the log.
class FacebookAppRequest : public engine::Component {
public:
    /// The registered template of one received request: a "Text" child and a "DeleteButton" child.
    static constexpr const char* rowTemplate = "AppRequestRow";
    static constexpr const char* inviteMessage = "Come and build a party with me in Tavorin!";
    static constexpr const char* inviteTitle = "Invite friends to Tavorin";

    engine::Ref<engine::ui::Text> log;
    engine::Ref<HalvernCore::UI::ListDisplayOfRects> listDisplay;

    /// Reads an answer of "/me/apprequests": its requests for `applicationId`, in answer order; none when the
    /// text is no such answer.
    static std::optional<std::vector<FbAppRequest>> ParseRequests(const std::string& json,
                                                                  const std::string& applicationId);

    void SendAppRequest();
    void FetchAppRequests();
    void DeleteAppRequest(engine::Node& row, const FbAppRequest& request);
    /// The status line's text.
    std::string Status() const;

protected:
    void Start() override;

private:
    engine::Routine Login();
    void Show(const std::string& status);

    engine::RoutineHandle login;
};

} // namespace Brelvik::Social
