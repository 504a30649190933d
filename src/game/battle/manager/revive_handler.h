#pragma once

#include "engine/scene/component.h"

class ReviveDataObject;
struct ReviveData;

/// Continues a lost battle: once per battle after a rewarded video, or any number of times for
/// gems, which the backend charges. A revive restores the party by its rules and hands the battle
/// back to the player on a fresh turn.
class ReviveHandler : public engine::Component {
public:
    static constexpr int MAX_REVIVES_WITH_ADS = 1;

    /// The two sets of rules, from the scene data.
    const ReviveDataObject* _reviveWithGems_Data = nullptr;
    const ReviveDataObject* _reviveWithAds_Data = nullptr;

    /// The live handler, or nullptr.
    static ReviveHandler* Instance();

    /// No advert revive used yet and no revive under way.
    bool canReviveWithAds() const;
    /// The account holds the price and no revive is under way.
    bool canReviveWithGems() const;
    int costToReviveWithGems() const;
    bool adRevivesUsed() const { return _revivewsWithAds >= MAX_REVIVES_WITH_ADS; }
    bool isReviving() const { return currentlyReviving; }
    int revivesWithGems() const { return _revivesWithGems; }
    /// The cost currency's master id; empty without gem rules.
    std::string costCurrencyID() const;

    /// Ignored while a revive is under way or once the advert revive was used.
    void TryRevive_Ads();
    /// Ignored while a revive is under way; the affordability check is the caller's.
    void TryRevive_Gems();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnAdShown();
    void OnAdFailed();
    static void ApplyRevive(const ReviveDataObject* rules);

    int _revivesWithGems = 0;
    int _revivewsWithAds = 0;
    bool currentlyReviving = false;
};
