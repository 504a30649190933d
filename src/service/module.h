#pragma once

#include <span>
#include <string_view>

namespace tavorin::service {

class CallTable;
struct Context;
struct TitleContent;
struct TitleSource;

/// What one subsystem gives the service: its calls and server functions, and the reading of its title data. A
/// new subsystem is a folder under functions/ with its own module.cpp, and one line in modules.cpp.
struct Module {
    std::string_view name;
    void (*registerCalls)(CallTable& table) = nullptr;
    /// Reads its files of content/title/ into `content`, after the modules listed before it (throws ContentFault).
    void (*loadTitleContent)(TitleContent& content, const TitleSource& title) = nullptr;
    /// Pays what has fallen due since the service last looked (the rewards of leaderboard periods that ended),
    /// inside the call that shows a player his gifts. Runs for everyone at once and pays each reward once.
    void (*settleDue)(Context& context) = nullptr;
};

/// Every module of the service, in the order they register.
std::span<const Module> Modules();

} // namespace tavorin::service
