#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// Where the game's baked content lives and how a content-relative path becomes a file.
namespace engine::assets {

/// The content root: $TAVORIN_CONTENT when set, else the folder "content" beside the executable,
/// else the build's own content output. SetContentRoot overrides all three (tests, tools) until
/// the world is torn down.
std::filesystem::path ContentRoot();
void SetContentRoot(std::filesystem::path root);

/// The file for a content-relative path ("definitions/heroes.json"). Absolute paths and paths
/// that leave the root ("..") are refused with an error.
std::optional<std::filesystem::path> ResolveContentPath(std::string_view relative, std::string& error);

/// The whole text of a file, or empty with a clear error naming the file.
std::optional<std::string> ReadTextFile(const std::filesystem::path& file, std::string& error);

/// ResolveContentPath then ReadTextFile.
std::optional<std::string> ReadContentText(std::string_view relative, std::string& error);

} // namespace engine::assets
