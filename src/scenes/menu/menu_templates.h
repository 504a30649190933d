#pragma once

#include <string_view>

namespace scenes {

/// The event ids the main menu's pieces broadcast their buttons under.
inline constexpr std::string_view navigationEvents = "navigation";
inline constexpr std::string_view sidebarEvents = "sidebar";

/// Template names: the bottom bar, the side menu and the header with energy, gems and rerozode.
inline constexpr const char* navigationMenuTemplate = "NavigationMenu";
inline constexpr const char* sidebarMenuTemplate = "SidebarMenu";
inline constexpr const char* currencyHeaderTemplate = "CurrencyHeader";

/// Registers the main menu's templates.
void RegisterMenuTemplates();

} // namespace scenes
