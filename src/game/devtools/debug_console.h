#pragma once

#include "engine/events/multicast.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

/// One entry of the debug console: an operation to press, or a value to edit.
struct DebugOption {
    enum class Kind { Button, Integer, Boolean, Choice };

    std::string name;
    std::string category;
    Kind kind = Kind::Button;
    /// A button's operation.
    std::function<void()> run;
    /// A value's reading and writing; a boolean is 0 or 1, a choice the index into `choices`.
    std::function<int()> get;
    std::function<void(int)> set;
    std::vector<std::string> choices;
    /// How far one press of an integer's arrows moves it.
    int step = 1;

    static DebugOption Button(std::string name, std::string category, std::function<void()> run);
    static DebugOption Integer(std::string name, std::string category, int step, std::function<int()> get,
                               std::function<void(int)> set);
    static DebugOption Boolean(std::string name, std::string category, std::function<bool()> get,
                               std::function<void(bool)> set);
    static DebugOption Choice(std::string name, std::string category, std::vector<std::string> choices,
                              std::function<int()> get, std::function<void(int)> set);
};

/// An options object of the console: its options in the order they are listed.
struct DebugOptionObject {
    std::string name;
    std::vector<DebugOption> options;
};

/// The testers' console: the option objects it lists, grouped by category, and the last line it reported. Objects
/// come and go at run time (the tutorial's during a prologue battle); the panel that shows the console rebuilds
/// when they do.
class DebugConsole {
public:
    /// Adds an object, or replaces the one of the same name.
    static void AddOptions(DebugOptionObject object);
    static void RemoveOptions(std::string_view name);
    static bool HasOptions(std::string_view name);
    static const std::vector<DebugOptionObject>& Objects();

    /// Writes a line to the log and keeps it as the console's last report.
    static void Report(std::string line);
    static const std::string& LastReport();

    /// Raised when an object is added or removed.
    static engine::Event<>& OnObjectsChanged();
    /// Raised with each report.
    static engine::Event<const std::string&>& OnReport();

    /// The option's name as the console shows it: "UnlockAllCampaign" reads "Unlock All Campaign".
    static std::string Caption(std::string_view name);
};
