/*
 * Keeps the console's option objects and last report in one shared state, and raises an event
 * whenever either changes. Other code builds DebugOption values through the factories, groups them
 * in a named object and adds it; the options panel reads the list and rebuilds on the event. Every
 * value kind is reduced to a getter and a setter of int, so a row can edit integers, booleans and
 * choices through the same two functions.
 */
#include "game/devtools/debug_console.h"

#include "engine/scene/statics.h"

#include <algorithm>
#include <cctype>
#include <spdlog/spdlog.h>

namespace {

struct ConsoleState {
    std::vector<DebugOptionObject> objects;
    std::string lastReport;
    engine::Event<> objectsChanged;
    engine::Event<const std::string&> report;
};

// A function-local static is built at the first call, so options can be added from another file's
// static initialisation without depending on its order.
ConsoleState& State()
{
    static engine::Static<ConsoleState> state;
    return *state;
}

} // namespace

// Leaves `kind` at its default, and `get` and `set` empty. The panel's row relies on an empty
// `get` to know that there is no value to show.
DebugOption DebugOption::Button(std::string name, std::string category, std::function<void()> run)
{
    DebugOption option;
    option.name = std::move(name);
    option.category = std::move(category);
    option.run = std::move(run);
    return option;
}

DebugOption DebugOption::Integer(std::string name, std::string category, int step, std::function<int()> get,
                                 std::function<void(int)> set)
{
    DebugOption option;
    option.name = std::move(name);
    option.category = std::move(category);
    option.kind = Kind::Integer;
    option.step = step;
    option.get = std::move(get);
    option.set = std::move(set);
    return option;
}

DebugOption DebugOption::Boolean(std::string name, std::string category, std::function<bool()> get,
                                 std::function<void(bool)> set)
{
    DebugOption option;
    option.name = std::move(name);
    option.category = std::move(category);
    option.kind = Kind::Boolean;
    // Both functions must be callable: the wrapping lambdas are never empty, so a caller's check
    // of `option.get` would not notice an empty function inside. Any number but 0 is written as
    // true.
    option.get = [get = std::move(get)] { return get() ? 1 : 0; };
    option.set = [set = std::move(set)](int value) { set(value != 0); };
    return option;
}

DebugOption DebugOption::Choice(std::string name, std::string category, std::vector<std::string> choices,
                                std::function<int()> get, std::function<void(int)> set)
{
    DebugOption option;
    option.name = std::move(name);
    option.category = std::move(category);
    option.kind = Kind::Choice;
    option.choices = std::move(choices);
    option.get = std::move(get);
    option.set = std::move(set);
    return option;
}

void DebugConsole::AddOptions(DebugOptionObject object)
{
    auto& objects = State().objects;
    // The name is the key. A replaced object keeps its place in the list, a new one goes to the
    // end, and the event is raised in both cases.
    auto same = std::ranges::find(objects, object.name, &DebugOptionObject::name);
    if (same != objects.end())
        *same = std::move(object);
    else
        objects.push_back(std::move(object));
    State().objectsChanged.Raise();
}

void DebugConsole::RemoveOptions(std::string_view name)
{
    auto& objects = State().objects;
    // Raises the event only if something was erased, so removing an unknown name doesn't make the
    // panel rebuild.
    if (std::erase_if(objects, [name](const DebugOptionObject& object) { return object.name == name; }) > 0)
        State().objectsChanged.Raise();
}

bool DebugConsole::HasOptions(std::string_view name)
{
    return std::ranges::find(State().objects, name, &DebugOptionObject::name) != State().objects.end();
}

const std::vector<DebugOptionObject>& DebugConsole::Objects()
{
    return State().objects;
}

void DebugConsole::Report(std::string line)
{
    // Logged first, because the next line moves the text away. Handlers then get a reference to
    // the stored report, which a further Report from inside a handler would overwrite.
    spdlog::info("[Debug] {}", line);
    State().lastReport = std::move(line);
    State().report.Raise(State().lastReport);
}

const std::string& DebugConsole::LastReport()
{
    return State().lastReport;
}

engine::Event<>& DebugConsole::OnObjectsChanged()
{
    return State().objectsChanged;
}

engine::Event<const std::string&>& DebugConsole::OnReport()
{
    return State().report;
}

std::string DebugConsole::Caption(std::string_view name)
{
    std::string caption;
    for (std::size_t i = 0; i < name.size(); ++i) {
        // The character functions are undefined for negative values, which a plain char can hold
        // for bytes beyond ASCII; hence the unsigned type.
        const auto c = static_cast<unsigned char>(name[i]);
        if (c == '_') {
            caption += ' ';
            continue;
        }
        // The first character has no predecessor and gets '\0', which is not a small letter, so a
        // caption never starts with an added space. Only small-to-capital steps split: "AddHPNow"
        // reads "Add HPNow", and "Add100Gold" stays whole.
        const auto before = i > 0 ? static_cast<unsigned char>(name[i - 1]) : '\0';
        // A capital after a small letter starts a word.
        const bool startsWord = std::isupper(c) && std::islower(before);
        if (startsWord && !caption.empty() && caption.back() != ' ')
            caption += ' ';
        caption += static_cast<char>(c);
    }
    return caption;
}
