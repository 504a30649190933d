#pragma once

#include <boost/describe/enum.hpp>
#include <cstdint>

/// The main menu's sections, one per tab of the navigation bar. The hub holds the current one.
enum class NavigationMenuState : std::int32_t {
    LevelSelect = 0,
    Base = 1,
    Deck = 2,
    Shop = 3,
    Arena = 4,
    Lobby = 5,
    Battle = 6,
    Events = 7,
    None = 8
};
BOOST_DESCRIBE_ENUM(NavigationMenuState, LevelSelect, Base, Deck, Shop, Arena, Lobby, Battle, Events, None)
