#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tavorin::service {

// A friend link carries tag lines: tag names joined by '|'. On a player's link to another player, "Requester"
// means the other sent the request, "Requestee" that the player sent it, and "Acquaintance" that it is pending.
inline constexpr std::string_view requesterLine = "Requester|Acquaintance";
inline constexpr std::string_view requesteeLine = "Requestee|Acquaintance";

/// The stored form of a link's tag lines (a JSON list of texts).
std::string TagLines(const std::vector<std::string>& lines);
std::string TagLines(const std::vector<std::string_view>& lines);
/// The tag lines of a stored link; a damaged record reads as no lines.
std::vector<std::string> ReadTagLines(const std::string& stored);
/// Whether some line holds every one of `tags`.
bool Holds(const std::vector<std::string>& lines, const std::vector<std::string_view>& tags);
/// The lines with `tag` taken off each.
std::vector<std::string> WithoutTag(const std::vector<std::string>& lines, std::string_view tag);
/// True for a line of known tag names only, as a client may send it.
bool ValidTagLine(std::string_view line);

} // namespace tavorin::service
