/*
 * Settles which account a sign-in uses, trying a queued choice first, then the presenter, then a
 * default choice. All three routes go through the answer queue to fill, which completes the choice
 * before the caller sees it.
 */
#include "engine/device/sign_in_sheet.h"

#include "engine/device/billing.h"

namespace engine::device {

std::vector<SignInAccount> SignInSheet::Accounts(const std::string& prefix) const
{
    // The device's own player has to stay first, because Choose takes the front entry as the
    // default.
    return {{prefix + deviceUserSuffix, "This device's player"},
            {prefix + "mira-stone", "Mira Stone"},
            {prefix + "tomas-reed", "Tomas Reed"}};
}

void SignInSheet::Choose(const std::string& service, const std::string& prefix,
                         std::function<void(SignInChoice)> onChoice)
{
    Choose(service, Accounts(prefix), std::move(onChoice));
}

void SignInSheet::Choose(const std::string& service, std::vector<SignInAccount> accounts,
                         std::function<void(SignInChoice)> onChoice, std::string title)
{
    // Copied here because accounts is moved into the prompt further down.
    std::string own = accounts.empty() ? std::string() : accounts.front().userId;
    auto fill = [own, onChoice = std::move(onChoice)](SignInChoice choice) {
        // With no id chosen and no account to fall back on, the sign-in fails instead of passing
        // on an empty id.
        if (choice.outcome == SignInOutcome::SignedIn && choice.userId.empty() && own.empty())
            choice.outcome = SignInOutcome::Failed;
        if (choice.outcome == SignInOutcome::SignedIn && choice.userId.empty())
            choice.userId = own;
        onChoice(choice);
    };
    if (!queued.empty()) {
        // Taken at the call, not when the answer runs, so two calls in one frame use two different
        // queued choices.
        SignInChoice choice = std::move(queued.front());
        queued.pop_front();
        answers.Post(nullptr, [fill, choice] { fill(choice); });
        return;
    }
    if (presenter) {
        // The sheet answers through the queue too, so a choice made inside a frame never runs inside the tap.
        auto* queue = &answers;
        presenter(
            SignInPrompt{service, std::move(title), std::move(accounts), [queue, fill](const SignInChoice& choice) {
                             queue->Post(nullptr, [fill, choice] { fill(choice); });
                         }});
        return;
    }
    answers.Post(nullptr, [fill] { fill(SignInChoice{}); });
}

std::string SignCredential(const std::string& text, const std::string& key)
{
    return text + "." + Billing::Sign(text, key);
}

} // namespace engine::device
