#pragma once

#include "engine/device/answer_queue.h"

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace engine::device {

/// How a sign-in ends.
enum class SignInOutcome {
    SignedIn,
    Failed,
    Cancelled,
};

/// One account that the sign-in sheet offers.
struct SignInAccount {
    std::string userId;
    std::string name;
};

/// What the player chose: an account (SignedIn) or a failure or cancellation.
struct SignInChoice {
    SignInOutcome outcome = SignInOutcome::SignedIn;
    /// The account signed in to; empty picks the device's own.
    std::string userId;
};

/// A sheet to show: which service asks, the accounts to pick from, and where the choice goes. The answer must be
/// called exactly once, on a later frame than the request.
struct SignInPrompt {
    std::string service;
    /// The sheet's own title when it asks for something other than a sign-in; empty for a sign-in.
    std::string title;
    std::vector<SignInAccount> accounts;
    std::function<void(const SignInChoice&)> answer;
};

/// Where the sign-ins of the stand-ins get the player's choice. A choice queued by a test or a script answers
/// first, without a sheet; otherwise the sheet that the game installed asks the player; without a sheet the
/// device's own account signs in. Answers always come on a later frame.
class SignInSheet {
public:
    using Presenter = std::function<void(SignInPrompt)>;

    SignInSheet(AnswerQueue& answers, std::string deviceUserSuffix)
        : answers(answers), deviceUserSuffix(std::move(deviceUserSuffix))
    {
    }

    /// The accounts a sheet offers for `prefix` ("user-", "player-"): the device's own account first, then two
    /// accounts that are the same on every device, so a second device can sign in to the first one's.
    std::vector<SignInAccount> Accounts(const std::string& prefix) const;

    /// Installs the game's sheet; an empty function removes it.
    void SetPresenter(Presenter value) { presenter = std::move(value); }
    /// Makes the next sign-in end this way without asking.
    void QueueChoice(SignInChoice choice) { queued.push_back(std::move(choice)); }

    /// Gets a choice for `service`; the device's own account is filled in for an empty id.
    void Choose(const std::string& service, const std::string& prefix, std::function<void(SignInChoice)> onChoice);
    /// Gets a choice among `accounts` for `service` (an invitation's recipients, say); the first account is
    /// filled in for an empty id, and an empty list fails.
    void Choose(const std::string& service, std::vector<SignInAccount> accounts,
                std::function<void(SignInChoice)> onChoice, std::string title = {});

private:
    AnswerQueue& answers;
    std::string deviceUserSuffix;
    Presenter presenter;
    std::deque<SignInChoice> queued;
};

/// The credential "<text>.<signature>", the signature being base64 HMAC-SHA256 over the text with `key`, as the
/// backend checks it.
std::string SignCredential(const std::string& text, const std::string& key);

} // namespace engine::device
