#pragma once

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace engine::assets {

/// Writes `text` to `file` through a temporary file that is synced and then renamed over it, so a crash
/// leaves either the old or the new file. False, with the reason in `error`, when it could not.
bool WriteFileAtomically(const std::filesystem::path& file, const std::string& text, std::string& error);

/// The SHA-256 of a file's bytes in lower-case hex, or nothing when it cannot be read.
std::optional<std::string> FileDigest(const std::filesystem::path& file);

/// Moves a file that cannot be used out of the way as "<file>.<tag>", or "<file>.<tag>.2", ".3" ... when
/// that name is taken: a file set aside is never overwritten. Each companion (a suffix such as "-wal") moves
/// with it, "<file><companion>" to "<new name><companion>". Returns the new name, or an empty path when the
/// file could not be moved (it is then left as it was).
std::filesystem::path SetAside(const std::filesystem::path& file, std::string_view tag,
                               std::initializer_list<std::string_view> companions = {});

} // namespace engine::assets
