#pragma once

namespace scenes {

/// The older chapter popup ("LevelSelectChapterPopup") and its level row ("LevelSelectLevelPanel").
void RegisterChapterPopupTemplates();

inline constexpr const char* chapterPopupTemplate = "LevelSelectChapterPopup";
inline constexpr const char* levelPanelTemplate = "LevelSelectLevelPanel";

} // namespace scenes
