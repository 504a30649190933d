/*
 * Gives the key enums their text through Boost.Describe; a value outside the described enumerators
 * gives an empty view.
 */
#include "game/backend/inventory_keys.h"

#include <boost/describe/enum_to_string.hpp>

std::string_view KeyName(ItemCustomDataKeys key)
{
    return boost::describe::enum_to_string(key, "");
}

std::string_view KeyName(BuildingCustomDataKeys key)
{
    return boost::describe::enum_to_string(key, "");
}

std::string_view KeyName(VirtualCurrencyKeys key)
{
    return boost::describe::enum_to_string(key, "");
}
