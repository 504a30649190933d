#pragma once

#include "engine/scene/component.h"
#include "game/backend/backend_client.h"
#include "game/core/events/serializable_event.h"
#include "protocol/calls/inventory.h"

#include <boost/describe/class.hpp>
#include <boost/json/object.hpp>
#include <functional>
#include <string>
#include <vector>

namespace Brelvik::Social::Inbox {

/// What notices and gifts share: a title, a second line, a date already written for display and a read flag.
struct InboxMail {
    std::string id;
    std::string header;
    std::string subheader;
    std::string timestamp;
    std::string iconId;
    bool isSeen = false;
};
BOOST_DESCRIBE_STRUCT(InboxMail, (), (id, header, subheader, timestamp, iconId, isSeen))

/// A notice the operators publish to every player, with the text it opens on.
struct InboxNotice : InboxMail {
    std::string message;
};
BOOST_DESCRIBE_STRUCT(InboxNotice, (InboxMail), (message))

/// A gift container of the player's inventory and its catalog item.
struct InboxGift : InboxMail {
    std::string containerId;
    boost::json::object catalogItem;
};

/// The stored read flag of one notice.
struct InboxNoticeState {
    std::string id;
    bool isSeen = false;

    InboxNoticeState() = default;
    InboxNoticeState(const InboxNotice& notice) : id(notice.id), isSeen(notice.isSeen) {}
};
BOOST_DESCRIBE_STRUCT(InboxNoticeState, (), (id, isSeen))

/// Notices from title data with the player's read flags, and gift containers from the inventory. Holds nothing
/// itself: it reads through the cached player data, title data, catalog and inventory, so calls within their
/// cache lifetime send no request. A failed read calls none of the callbacks.
class InboxAPI {
public:
    static constexpr const char* KEY = "notices";
    using Items = std::vector<boost::json::object>;

    static void GetNotices(std::function<void(std::vector<InboxNotice>)> onNotices);
    /// Stores the read flags of exactly these notices; sends them to the backend only with `postData`.
    static void UpdateUserNoticeStates(const std::vector<InboxNotice>& notices, bool postData);
    static void CheckUnreadNotices(std::function<void(bool)> onChecked);

    static void GetGifts(std::function<void(std::vector<InboxGift>)> onGifts, const std::vector<std::string>& tags);
    /// As GetGifts, after fetching the catalog and then the inventory again.
    static void FetchGifts(std::function<void(Items)> onItems, const std::vector<std::string>& tags);
    static void FetchGifts(std::function<void(std::vector<InboxGift>)> onGifts, const std::vector<std::string>& tags);
    static Items FilterGifts(const std::vector<std::string>& itemClasses);
    static Items FilterGiftsByTag(const std::vector<std::string>& tags);
    static std::vector<InboxGift> GetGiftDetails(const Items& items);
    static std::string CreateGiftSubheader(const boost::json::object& item, const boost::json::object& catalogItem);
    static void ClaimGift(const std::string& containerId,
                          std::function<void(const tavorin::protocol::calls::UnlockContainerResult&)> onSuccess,
                          std::function<void(const backend::BackendError&)> onError);
    /// Adds the heroes and gear that a claim granted to the local records, as the next inventory sync would.
    static void AddGrantedItems(const tavorin::protocol::calls::UnlockContainerResult& result);
};

/// The first item id of a container's contents, else its first currency code, else "".
std::string FirstElementId(const boost::json::object& catalogItem);
/// Notices read from a stored text: anything but an array of notices is no notice.
std::vector<InboxNotice> ReadNotices(const boost::json::value& value);
std::vector<InboxNoticeState> ReadNoticeStates(const boost::json::value& value);

/// Reports, as one flag, whether unread notices or gifts wait; the scene wires it to the inbox badge.
class UnreadNoticeSensor : public engine::Component {
public:
    static inline const std::vector<std::string> GIFT_TAGS{"InboxGift"};

    VexaEvents::B onCheck;
    bool hasGifts = false;
    bool hasUnread = false;

    bool ShouldEnableIcon() const { return hasGifts || hasUnread; }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnPlayerDataUpdated(const std::string& key);
    void CheckNotices();
    void CheckGifts();
};

} // namespace Brelvik::Social::Inbox
