#pragma once

#include "engine/scene/component.h"
#include "engine/scene/trackable.h"

#include <string>

namespace engine::ui {
class Text;
}
class LevelSelectNode;

/// The chapter header of the older level display: the active chapter's number and name.
class LevelSelectChapterData : public engine::Component {
public:
    engine::Ref<engine::ui::Text> _chapterLabel_Number;
    engine::Ref<engine::ui::Text> _chapterLabel_DisplayName;
    engine::Ref<engine::ui::Text> _levelLabel_Number;

    /// Shows the hub's active chapter; the node itself is not read, nor is the level label written.
    void Initialize(const LevelSelectNode* node);
    /// The active chapter's subtitle, its title, and its layout's level text; empty without one.
    std::string activeChapterNumber() const;
    std::string activeChapterDisplay() const;
    std::string activeLevelDisplay() const;
};
