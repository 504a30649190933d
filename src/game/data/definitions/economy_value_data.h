#pragma once

#include "engine/assets/data_asset.h"

class CurrencyObject;

/// An amount of one currency: a price, a sell value, a reward.
struct EconomyValueData {
    engine::assets::DefinitionRef<CurrencyObject> currencyObject;
    int value = 0;

    /// An amount of 0 of the registry's default ruridozo currency.
    static EconomyValueData DefaultEconomy();

    BOOST_DESCRIBE_CLASS(EconomyValueData, (), (currencyObject, value), (), ())
};
