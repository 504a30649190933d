/*
 * Holds the one callback that a sign-in prompt brings and spends it once: Pick and Cancel both go
 * through Answer, and OnDestroy reports a cancel if the callback is still held.
 */
#include "game/shell/sign_in_sheet_view.h"

#include "engine/scene/node.h"
#include "engine/ui/text.h"

namespace Brelvik::Tavorin::Account {

using engine::device::SignInChoice;
using engine::device::SignInOutcome;

void SignInSheetView::Show(const engine::device::SignInPrompt& prompt)
{
    answer = prompt.answer;
    if (title)
        title->SetText(prompt.title.empty() ? "Sign in: " + prompt.service : prompt.title);
}

void SignInSheetView::Pick(const std::string& userId)
{
    Answer({SignInOutcome::SignedIn, userId});
}

void SignInSheetView::Cancel()
{
    Answer({SignInOutcome::Cancelled, ""});
}

void SignInSheetView::Answer(const SignInChoice& choice)
{
    if (!answer)
        return;
    // Moved out and cleared before the call, so neither a callback that comes back into the sheet
    // nor a later OnDestroy finds an answer left to send.
    auto send = std::move(answer);
    answer = nullptr;
    send(choice);
    Node().Destroy();
}

// A sheet closed with its scene still owes the sign-in an answer.
void SignInSheetView::OnDestroy()
{
    if (!answer)
        return;
    auto send = std::move(answer);
    answer = nullptr;
    send({SignInOutcome::Cancelled, ""});
}

} // namespace Brelvik::Tavorin::Account
