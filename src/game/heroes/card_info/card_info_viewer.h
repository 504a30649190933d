#pragma once

#include "engine/scene/statics.h"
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
    /// The same once the definitions of `masterIds` have loaded; they are held until the viewer goes.
    void StartWhenLoaded(std::vector<std::string> masterIds, int selectedIndex);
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

    std::vector<std::string> heldDefinitions;
    int _currentCardIndexRaw = 0;
};

/// Opens an older viewer's scene over the current ones and closes it again, with the opener's callbacks.
void LoadCardInfoScene(const std::string& sceneName, std::function<void()> onLoadComplete);
void UnloadCardInfoScene(const std::string& sceneName, const std::function<void()>& onUnloadComplete);
/// The name of the scene that is active while a viewer opens.
std::string ActiveSceneName();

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

/// The carousel over one kind of record, with the request an opener leaves in class-wide fields for the
/// viewer to read before its first frame.
template <class Record> class CardInfoViewerOf : public CardInfoCarousel {
public:
    inline static engine::Static<std::vector<std::shared_ptr<Record>>> saveableRecords;
    /// Set once a list is handed over; without one the scene shows its samples.
    inline static engine::Static<bool> hasList;
    inline static engine::Static<std::string> partyName;
    inline static engine::Static<int> selectedIndex;
    inline static engine::Static<std::string> lastSceneName;
    inline static engine::Static<std::function<void()>> onUnloadComplete;

    int Count() const override { return static_cast<int>(saveableRecords->size()); }
    std::shared_ptr<Record> CurrentRecord() const { return RecordOf(currentCardIndex); }

protected:
    /// Keeps the records `known` accepts, stores the request and loads `sceneName`; a list left empty opens
    /// nothing.
    template <class Known>
    static void Request(const std::string& sceneName, const std::vector<std::shared_ptr<Record>>& records, int selected,
                        std::string title, std::function<void()> onLoadComplete, std::function<void()> onUnload,
                        Known known)
    {
        auto kept = KeepKnown(records, selected, known);
        if (kept.empty())
            return;
        *saveableRecords = std::move(kept);
        *hasList = true;
        *selectedIndex = selected;
        *partyName = std::move(title);
        *lastSceneName = ActiveSceneName();
        *onUnloadComplete = std::move(onUnload);
        LoadCardInfoScene(sceneName, std::move(onLoadComplete));
    }
    std::shared_ptr<Record> RecordOf(int index) const
    {
        if (index < 0 || index >= Count())
            return nullptr;
        return (*saveableRecords)[static_cast<std::size_t>(index)];
    }
    std::shared_ptr<SaveableInstancedData> RecordAt(int index) const override { return RecordOf(index); }
    void EraseRecord(const std::shared_ptr<SaveableInstancedData>& record) override
    {
        auto& list = *saveableRecords;
        std::erase_if(list, [&record](const std::shared_ptr<Record>& listed) { return listed == record; });
        SetCurrentCardIndexRaw(currentCardIndexRaw());
    }
};
