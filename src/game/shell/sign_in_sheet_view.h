#pragma once

#include "engine/device/sign_in_sheet.h"
#include "engine/scene/component.h"

#include <functional>
#include <string>

namespace engine::ui {
class Text;
}

namespace Brelvik::Tavorin::Account {

/// The desktop's sign-in sheet: the accounts a sign-in offers and Cancel. It answers exactly once: with the
/// player's pick, or as cancelled when it closes any other way.
class SignInSheetView : public engine::Component {
public:
    engine::Ref<engine::ui::Text> title;
    /// Where the scene puts one button per account.
    engine::Ref<engine::Node> accountList;

    void Show(const engine::device::SignInPrompt& prompt);
    void Pick(const std::string& userId);
    void Cancel();
    bool Answered() const { return !answer; }

protected:
    void OnDestroy() override;

private:
    void Answer(const engine::device::SignInChoice& choice);

    std::function<void(const engine::device::SignInChoice&)> answer;
};

} // namespace Brelvik::Tavorin::Account
