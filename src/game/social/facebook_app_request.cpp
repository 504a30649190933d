/*
 * Sends game invitations through the device's social login client, lists those received for this
 * app and deletes them one by one. Start logs in through a routine that waits for the client.
 * Fetching parses the answer and rebuilds the rows, and a row's button leads to the delete
 * request, whose success removes that row. Answers come back through callbacks, so each one checks
 * that the component still exists before touching it, and the outcome goes to the status text.
 */
#include "game/social/facebook_app_request.h"

#include "engine/device/device_services.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/backend/facebook_session_core.h"

#include <boost/json.hpp>
#include <fmt/format.h>
#include <spdlog/spdlog.h>

namespace Brelvik::Social {

using engine::device::GraphMethod;
using engine::device::GraphResult;
using HalvernCore::Social::FacebookSessionCore;

namespace {

engine::device::SocialLogin& Client()
{
    return engine::device::DeviceServices::Current().SocialLogin();
}

// A missing or non-string member reads as empty text, so one odd member does not reject the whole
// answer.
std::string Field(const boost::json::object& object, std::string_view key)
{
    const auto* value = object.if_contains(key);
    return value && value->is_string() ? std::string(value->get_string()) : std::string();
}

FbRequestEntity EntityOf(const boost::json::object& object, std::string_view key)
{
    const auto* value = object.if_contains(key);
    if (!value || !value->is_object())
        return {};
    return {Field(value->get_object(), "name"), Field(value->get_object(), "id")};
}

FbApp AppOf(const boost::json::object& object)
{
    const auto* value = object.if_contains("application");
    if (!value || !value->is_object())
        return {};
    const auto& app = value->get_object();
    return {Field(app, "category"), Field(app, "link"), Field(app, "name"), Field(app, "id")};
}

/// The path of a graph request with the current token; it must never reach the log.
std::string WithToken(const std::string& path)
{
    // Adds the query itself, so the path must not carry one: "/42" becomes "/42?access_token="
    // followed by the token.
    return fmt::format("{}?access_token={}", path, FacebookSessionCore::AccessTokenString());
}

} // namespace

// Nothing means the text was not an object with a "data" array; an empty vector means it was, but
// held no request for this app. FetchAppRequests relies on the difference, as the second case
// clears the rows and the first keeps them.
std::optional<std::vector<FbAppRequest>> FacebookAppRequest::ParseRequests(const std::string& json,
                                                                           const std::string& applicationId)
{
    boost::system::error_code error;
    const auto parsed = boost::json::parse(json, error);
    if (error || !parsed.is_object())
        return std::nullopt;
    const auto* data = parsed.get_object().if_contains("data");
    if (!data || !data->is_array())
        return std::nullopt;
    std::vector<FbAppRequest> requests;
    for (const auto& item : data->get_array()) {
        if (!item.is_object())
            continue;
        const auto& object = item.get_object();
        FbAppRequest request{AppOf(object),
                             Field(object, "created_time"),
                             EntityOf(object, "from"),
                             Field(object, "message"),
                             EntityOf(object, "to"),
                             Field(object, "id")};
        // Requests that belong to other applications are left out, so the list offers only this
        // one's for deletion.
        if (request.application.id == applicationId)
            requests.push_back(std::move(request));
    }
    return requests;
}

void FacebookAppRequest::Start()
{
    login = StartRoutine(Login());
}

engine::Routine FacebookAppRequest::Login()
{
    FacebookSessionCore::Init();
    // Init may return before the client is ready, so the login waits here.
    co_await engine::Until([] { return Client().IsInitialized(); });
    FacebookSessionCore::Login(false);
}

void FacebookAppRequest::Show(const std::string& status)
{
    if (log)
        log->SetText(status);
}

std::string FacebookAppRequest::Status() const
{
    return log ? log->GetText() : std::string();
}

void FacebookAppRequest::SendAppRequest()
{
    engine::Ref<FacebookAppRequest> self(this);
    Client().AppRequest(inviteMessage, inviteTitle, this, [self](const engine::device::AppRequestResult& result) {
        spdlog::info("sent app request");
        // An empty error is how the result marks success.
        if (self)
            self->Show(result.error.empty() ? std::string("sent app request") : result.error);
    });
}

void FacebookAppRequest::FetchAppRequests()
{
    engine::Ref<FacebookAppRequest> self(this);
    Client().Graph(GraphMethod::Get, WithToken("/me/apprequests"), this, [self](const GraphResult& answer) {
        // A cancelled answer changes nothing, neither the rows nor the status.
        if (answer.cancelled || !self)
            return;
        // An error answer carries no list: the rows shown stay.
        std::optional<std::vector<FbAppRequest>> requests;
        if (answer.Ok())
            requests = ParseRequests(answer.json, engine::device::SocialLogin::applicationId);
        if (!requests) {
            // An Ok answer can still fail to parse and then has no error text to show, hence the
            // fixed sentence.
            const std::string error = answer.Ok() ? std::string("The answer held no requests.") : answer.error;
            spdlog::warn("fetching app requests failed: {}", error);
            self->Show(error);
            return;
        }
        if (self->listDisplay) {
            self->listDisplay->ClearDisplay();
            for (const auto& request : *requests)
                self->listDisplay->UpdateDisplay(request, [self](engine::ui::RectTransform& row,
                                                                 const FbAppRequest& item) {
                    engine::Node& node = row.Node();
                    std::string sender = item.from.name;
                    // Spaces are dropped from the node name: the sender "Red Fox" gives
                    // "AppRequest_RedFox".
                    std::erase(sender, ' ');
                    node.SetName("AppRequest_" + sender);
                    // The children are looked up by name and may be absent: a row lacking the
                    // label or the button is still listed.
                    if (auto* text = node.FindDeep("Text"); text && text->Get<engine::ui::Text>())
                        text->Get<engine::ui::Text>()->SetText(fmt::format("{}: {}", item.application.name, item.id));
                    if (auto* button = node.FindDeep("DeleteButton"); button && button->Get<engine::ui::Button>()) {
                        // The click comes after this call has ended, so the handler copies the
                        // request and holds checked references to the row and the component.
                        engine::Ref<engine::Node> kept(&node);
                        button->Get<engine::ui::Button>()->onClick.Add(&node, [self, kept, item] {
                            if (self && kept)
                                self->DeleteAppRequest(*kept, item);
                        });
                    }
                });
        }
        spdlog::info("fetched app requests");
        self->Show("fetched app requests");
    });
}

void FacebookAppRequest::DeleteAppRequest(engine::Node& row, const FbAppRequest& request)
{
    engine::Ref<FacebookAppRequest> self(this);
    engine::Ref<engine::Node> kept(&row);
    // The id is copied because the request belongs to the row's click handler, which may be gone
    // when the answer arrives.
    const std::string id = request.id;
    Client().Graph(GraphMethod::Delete, WithToken("/" + id), this, [self, kept, id](const GraphResult& answer) {
        if (answer.cancelled || !self)
            return;
        const std::string message = answer.Ok() ? fmt::format("{}: request removed", id) : answer.error;
        spdlog::info("{}", message);
        self->Show(message);
        // The row goes only once the server has confirmed, so a failed delete leaves it there to
        // try again.
        if (answer.Ok() && kept)
            kept->Destroy();
        spdlog::info("removed app request");
        self->Show(answer.Ok() ? std::string("removed app request") : answer.error);
    });
}

} // namespace Brelvik::Social
