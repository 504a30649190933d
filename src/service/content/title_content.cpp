/*
 * Fills one TitleContent by walking the module list and giving each module's loadTitleContent hook
 * the same object and the same source. Load and Check take the same walk; the problem list that
 * Check puts in the source makes a failed Read step a kept message instead of the end of the walk.
 * The lookups scan the filled vectors and return pointers into them, or null for an unknown name,
 * so a pointer lasts only while its vector is neither changed nor destroyed.
 */
#include "service/content/title_content.h"

#include "rules/progression.h"
#include "service/module.h"

#include <algorithm>
#include <boost/json.hpp>
#include <cstdio>
#include <fmt/format.h>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <system_error>

namespace tavorin::service {

TitleContent::TitleContent() = default;
TitleContent::~TitleContent() = default;
TitleContent::TitleContent(TitleContent&&) noexcept = default;
TitleContent& TitleContent::operator=(TitleContent&&) noexcept = default;

TitleContent TitleContent::Load(const std::filesystem::path& folder, const std::filesystem::path& settingsOverride)
{
    std::error_code missing;
    // With an error_code, a path that cannot be examined reads as not existing instead of
    // throwing, so settings.json is used.
    const bool overridden = !settingsOverride.empty() && std::filesystem::exists(settingsOverride, missing);
    // For content/title this reads content/definitions. Pass `folder` without a trailing
    // separator: the parent of "content/title/" is "content/title" itself.
    const auto definitions = Definitions::Load(folder.parent_path() / "definitions");
    const TitleSource title{folder, overridden ? settingsOverride : folder / "settings.json", definitions};
    TitleContent content;
    for (const auto& module : Modules())
        if (module.loadTitleContent)
            module.loadTitleContent(content, title);
    return content;
}

std::vector<std::string> TitleContent::Check(const std::filesystem::path& folder)
{
    std::vector<std::string> problems;
    try {
        const auto definitions = Definitions::Load(folder.parent_path() / "definitions");
        const TitleSource title{folder, folder / "settings.json", definitions, &problems};
        TitleContent content;
        for (const auto& module : Modules())
            if (module.loadTitleContent)
                module.loadTitleContent(content, title);
    } catch (const ContentFault& fault) {
        // A fault that no Read step kept lands here and ends the walk, so the modules after it
        // report nothing in this run.
        problems.emplace_back(fault.what());
    }
    return problems;
}

const Coupon* TitleContent::FindCoupon(const std::string& code) const
{
    // Codes match exactly, case included, and the first of two equal codes wins.
    auto found = std::ranges::find(coupons, code, &Coupon::code);
    return found == coupons.end() ? nullptr : &*found;
}

const StatisticDefinition* TitleContent::Statistic(const std::string& name) const
{
    auto found = std::ranges::find(statistics, name, &StatisticDefinition::name);
    return found == statistics.end() ? nullptr : &*found;
}

const CatalogItem* TitleContent::Item(const std::string& itemId) const
{
    auto found = std::ranges::find(catalog, itemId, &CatalogItem::itemId);
    return found == catalog.end() ? nullptr : &*found;
}

const Currency* TitleContent::FindCurrency(const std::string& code) const
{
    auto found = std::ranges::find(currencies, code, &Currency::code);
    return found == currencies.end() ? nullptr : &*found;
}

const RewardBundle* TitleContent::Bundle(const std::string& bundleId) const
{
    auto found = std::ranges::find(bundles, bundleId, &RewardBundle::bundleId);
    return found == bundles.end() ? nullptr : &*found;
}

const Store* TitleContent::FindStore(const std::string& storeId) const
{
    auto found = std::ranges::find(stores, storeId, &Store::storeId);
    return found == stores.end() ? nullptr : &*found;
}

const PurchaseLimit* TitleContent::Limit(const std::string& itemId) const
{
    auto found = std::ranges::find(purchaseLimits, itemId, &PurchaseLimit::itemId);
    return found == purchaseLimits.end() ? nullptr : &*found;
}

const DungeonPass* TitleContent::Pass(const std::string& keyObject) const
{
    auto found = std::ranges::find(passes, keyObject, &DungeonPass::keyObject);
    return found == passes.end() ? nullptr : &*found;
}

int TitleContent::AccountLevel(std::int64_t experience) const
{
    // The namespace is spelled out because a bare AccountLevel would find this member function and
    // not the shared rule.
    return tavorin::rules::AccountLevel(accountLevelXp, experience);
}

} // namespace tavorin::service
