#include "game/core/popups/popup_subsection.h"

#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

#include <spdlog/spdlog.h>

void PopupSubsection::Show()
{
    Node().SetActive(true);
}

void PopupSubsection::Hide()
{
    Node().SetActive(false);
}

void PopupSubsection::SetHeaderLabel(std::string val)
{
    _headerLabel->SetText(std::move(val));
    _headerBG->SetActive(true);
}

void PopupSubsection_BodyText::SetBodyText(std::string val)
{
    _bodyLabel->SetText(std::move(val));
}

void PopupSubsection_LevelProgression::SetLevels(int currentLevel, int nextLevel)
{
    _currentLevel_Label->SetText("Lv." + std::to_string(currentLevel));
    _nextLevel_Label->SetText("Lv." + std::to_string(nextLevel));
    const bool differ = currentLevel != nextLevel;
    _nextLevel_Label->Node().SetActive(differ);
    _arrowIcon->Node().SetActive(differ);
}

void PopupRPGObjectManager::Show()
{
    Node().SetActive(true);
    ShowHeaderHolder(true);
}

void PopupRPGObjectManager::Hide()
{
    Node().SetActive(false);
    ShowHeaderHolder(false);
}

void PopupRPGObjectManager::ShowHeaderHolder(bool visible)
{
    if (engine::Node* bg = _headerBG.Get())
        if (engine::Node* holder = bg->Parent())
            holder->SetActive(visible);
}

void PopupRPGObjectManager::Clear()
{
    for (const auto& row : _instances)
        if (PopupRPGObject* r = row.Get())
            r->Node().Destroy();
    spdlog::info("[PopupRequirementManager] Destroyed {} Requirement Instances", _instances.size());
    _instances.clear();
}
