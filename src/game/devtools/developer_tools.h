#pragma once

/// The local switch that turns on development aids (keyboard shortcuts and the like); off unless
/// the preference "developer_tools" is 1.
class DeveloperTools {
public:
    static bool Enabled();
    static void SetEnabled(bool value);
};
