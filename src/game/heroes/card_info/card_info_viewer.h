#pragma once

#include "game/core/ui/scroll_infinite_snap.h"
#include "game/core/ui/ui_listener_handler.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine::ui {
class Text;
}

class CardInstance;
class Indexer;
class SaveableInstancedData;

/// The endless sideways carousel that the older card info viewers share: `preLoadCardCount` card copies
/// under the holder, which the swipe control moves one holder width a step, show the cards around the
/// unbounded position; the kinds give the list and what the current card shows.
class CardInfoCarousel : public UIListenerHandler {
public:
    using ScrollDirection = HalvernCore::UISmoothInfiniteScrollSnap::ScrollDirection;

    /// Template of a card copy.
    std::string cardInfoPrefab;
    engine::Ref<engine::Node> cardInfoHolder;
    engine::Ref<HalvernCore::UISmoothInfiniteScrollSnap> smoothScrollSnap;
    engine::Ref<Indexer> indexer;
    int preLoadCardCount = 3;
    /// Scale of the card copies inside their cells.
    float cardScale = 1;
    engine::Ref<engine::ui::Text> sellLabel;
    engine::Ref<engine::ui::Text> partyNameLabel;
    int currentCardIndex = 0;
    int offset = 1;
    std::vector<engine::Ref<CardInstance>> cardList;

    int currentCardIndexRaw() const { return _currentCardIndexRaw; }
    /// Also wraps the value into the list for `currentCardIndex` (-1 is the last card).
    void SetCurrentCardIndexRaw(int value);
    /// Closes the viewer once no card is left.
    void RefreshAllCards();
    void RefreshCurrentCard() { OnCardIndexChange(_currentCardIndexRaw, ScrollDirection::NONE); }
    void OnCardIndexChange(int index, ScrollDirection scrollDirection);
    void LoadCard(int cardNumber, std::shared_ptr<SaveableInstancedData> record, float x);
    /// The shortage box with the way to the shop.
    void RequirementFailed(const std::string& requirementName, int neededValue);
    virtual void BackButtonEvent() = 0;
    virtual int Count() const = 0;

protected:
    /// Builds the card copies and shows the list from the selected position; the kind has its list ready.
    void StartCarousel(int selectedIndex);
    void OnDestroy() override;
    virtual std::shared_ptr<SaveableInstancedData> RecordAt(int index) const = 0;
    virtual void EraseRecord(const std::shared_ptr<SaveableInstancedData>& record) = 0;
    /// The current card changed: its labels, buttons and panels.
    virtual void ShowDetails() = 0;
    /// Sells the current card on the backend; on its answer the earnings are added, `dropLocal` takes the
    /// record from the account and the card leaves the list.
    void SellOnBackend(std::function<void(const std::shared_ptr<SaveableInstancedData>&)> dropLocal);
    /// Runs the back action through the pop-up back-action list.
    void Close();
    /// "Sell {0}" with the first sell entry's value; returns that entry's currency icon key.
    std::string ShowSellPrice(const SaveableInstancedData& record);

private:
    float Step() const;

    int _currentCardIndexRaw = 0;
};

/// Opens an older viewer's scene over the current ones and closes it again, with the opener's callbacks.
void LoadCardInfoScene(const std::string& sceneName, std::function<void()> onLoadComplete);
void UnloadCardInfoScene(const std::string& sceneName, const std::function<void()>& onUnloadComplete);

/// Keeps the records for which `known` holds, and lowers `selectedIndex` by the dropped ones before it.
template <class Record, class Known>
std::vector<std::shared_ptr<Record>> KeepKnown(const std::vector<std::shared_ptr<Record>>& records, int& selectedIndex,
                                               Known known)
{
    std::vector<std::shared_ptr<Record>> kept;
    int dropped = 0;
    for (std::size_t i = 0; i < records.size(); ++i)
        if (records[i] && known(*records[i]))
            kept.push_back(records[i]);
        else if (static_cast<int>(i) < selectedIndex)
            ++dropped;
    selectedIndex -= dropped;
    return kept;
}
