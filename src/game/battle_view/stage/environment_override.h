#pragma once

#include <functional>
#include <string>

/// The battle stage a mode fought on a stage of its own names; empty keeps the level's region's. The battle's
/// environment asks it when it chooses where the battle stands.
std::function<std::string()>& EnvironmentOverride();
