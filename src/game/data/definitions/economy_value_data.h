#pragma once

#include "engine/assets/data_asset.h"
#include "game/data/definitions/curve_min_max.h"

#include <optional>

class CurrencyObject;

/// An amount of one currency: a price, a sell value, a reward.
struct EconomyValueData {
    engine::assets::DefinitionRef<CurrencyObject> currencyObject;
    int value = 0;

    /// An amount of 0 of the registry's default ruridozo currency.
    static EconomyValueData DefaultEconomy();

    BOOST_DESCRIBE_CLASS(EconomyValueData, (), (currencyObject, value), (), ())
};

/// A currency whose amount is meant to follow a curve by level.
struct EconomyCurveValueData {
    engine::assets::DefinitionRef<CurrencyObject> currencyObject;
    CurveMinMaxByExp_Character valueCurveByLevel;

    /// The entry's amount, made once with this currency and value 0; the level is not used.
    const EconomyValueData& GetEconomyData(int level) const;

    BOOST_DESCRIBE_CLASS(EconomyCurveValueData, (), (currencyObject, valueCurveByLevel), (), ())

private:
    mutable std::optional<EconomyValueData> economyValueData;
};
