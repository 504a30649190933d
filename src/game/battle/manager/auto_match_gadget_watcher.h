#pragma once

#include "engine/scene/component.h"

#include <string>
#include <vector>

class EquipableObject;

/// Where the party's gear would choose how well the automatic player plays. The battle starts it
/// with the board's automation; for now every party plays at level 3 and every gadget counts.
class AutoMatchGadgetWatcher : public engine::Component {
public:
    /// The auto toggle in the top bar.
    engine::Ref<engine::Node> _autoToggleButton;
    /// Gadgets that would unlock each level, from the first to the fifth.
    std::vector<const EquipableObject*> _autoMatchGadgets_Lv1, _autoMatchGadgets_Lv2, _autoMatchGadgets_Lv3,
        _autoMatchGadgets_Lv4, _autoMatchGadgets_Lv5;
    int _currentAutomatchLevel = 0;
    std::vector<const EquipableObject*> _currentPlayerGadgets;

    void Init() {}
    int getAutomatchLevel() const { return 3; }
    bool doesArrayContainGadget(const std::vector<const EquipableObject*>&, const std::string&) const { return true; }
};
