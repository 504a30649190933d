#pragma once

namespace scenes {

/// The older chapter popup ("LevelSelectChapterPopup") and its level row ("LevelSelectLevelPanel"), and the
/// screen that shows it over the menu on the campaign's first region ("ChapterPopupScreen", loaded additively;
/// it leaves once the popup is closed).
void RegisterChapterPopupTemplates();

inline constexpr const char* chapterPopupScreen = "ChapterPopupScreen";

inline constexpr const char* chapterPopupTemplate = "LevelSelectChapterPopup";
inline constexpr const char* levelPanelTemplate = "LevelSelectLevelPanel";

} // namespace scenes
