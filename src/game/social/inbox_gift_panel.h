#pragma once

#include "engine/assets/data_asset.h"
#include "engine/render/draw_list.h"
#include "game/core/ui/list_display.h"
#include "game/social/inbox_api.h"

#include <boost/describe/class.hpp>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace engine::ui {
class Button;
class Image;
class Text;
} // namespace engine::ui

namespace Brelvik::Tavorin::Inbox {

/// One row of a gift's contents: icon, name and amount.
class InboxGiftElement : public engine::Component {
public:
    engine::Ref<engine::ui::Image> icon;
    engine::Ref<engine::ui::Text> giftName;
    engine::Ref<engine::ui::Text> giftAmount;

    void SetIcon(const engine::render::Sprite& sprite);
    std::string GiftName() const;
    void SetGiftName(std::string name);
    /// The amount's text read back; 0 when it is no number.
    int GiftAmount() const;
    void SetGiftAmount(int amount);
};

/// What a gift's custom data shows in place of its container contents.
struct CustomInboxGiftDisplay {
    std::string objectId;
    int amount = 0;
};
BOOST_DESCRIBE_STRUCT(CustomInboxGiftDisplay, (), (objectId, amount))

/// The icon and name shown for one gift id.
struct InboxGiftData {
    engine::assets::PictureKey icon;
    std::string name;
};
BOOST_DESCRIBE_STRUCT(InboxGiftData, (), (icon, name))

/// Icons and names by gift id, with the entry of every id it does not list.
class InboxConfigTable : public engine::assets::DataAsset {
public:
    std::map<std::string, InboxGiftData> table;
    InboxGiftData defaultValue;

    const InboxGiftData& GetValue(const std::string& id) const;

    BOOST_DESCRIBE_CLASS(InboxConfigTable, (engine::assets::DataAsset), (table, defaultValue), (), ())
};

/// A gift's custom data read as display entries; anything but an array of them is none.
std::vector<CustomInboxGiftDisplay> ReadCustomContents(const boost::json::object& catalogItem);

/// One row of the panel before it is filled: its key (a master id or an item id) and amount.
struct GiftRow {
    std::string key;
    std::int64_t amount = 0;
};
/// The rows of the summed contents of these gifts: currencies, then items, then custom entries, each grouped in
/// order of first appearance.
std::vector<GiftRow> SumGiftContents(const std::vector<Brelvik::Social::Inbox::InboxGift>& gifts);

/// What one or several gifts hold, before they are claimed, with the claim button the caller binds.
class InboxGiftPanel : public HalvernCore::UI::ListDisplay<InboxGiftElement> {
public:
    engine::Ref<engine::ui::Button> claimButton;
    engine::render::Sprite defaultSprite;
    /// Master ids of the rows' definitions.
    std::vector<std::string> addressableIds;

    void Display(const Brelvik::Social::Inbox::InboxGift& gift, bool clear);
    void Display(const std::vector<Brelvik::Social::Inbox::InboxGift>& gifts, bool clear);
    engine::ui::Button* ClaimButton() const;
    void Hide();

protected:
    void OnDisable() override;

private:
    void Fill(InboxGiftElement& row, const GiftRow& data);
};

} // namespace Brelvik::Tavorin::Inbox
