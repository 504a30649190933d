#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace drive {

struct DriverOptions;

/// A problem the survey may meet on a screen and tolerate, with the reason it is still there.
struct KnownProblem {
    std::string screen;
    /// "fault", "small-text" or "overflow".
    std::string kind;
    std::string reason;
};

/// Reads "SCREEN KIND  # reason" lines; blank lines and lines starting with # are skipped. A line that
/// says no kind or no reason is an error naming the line.
std::vector<KnownProblem> ParseKnownProblems(const std::string& text, std::string& error);

struct SurveyOptions {
    /// Where the screenshots go, one folder a size.
    std::filesystem::path folder;
    std::vector<KnownProblem> known;
    /// Only screens whose name holds this.
    std::string only;
    /// Of the screens, in the order they are registered, this survey takes the `shard`-th of every `shards`
    /// (from 1), so that several surveys can share the screens out.
    int shard = 1;
    int shards = 1;
};

/// Opens every registered scene and template at each of the survey's screen sizes, lets it settle and
/// checks it: no fault, no text a player must read below the least size (16 pixels at 540x960, scaled
/// with the canvas elsewhere), no text past its rectangle. Writes a screenshot of each and prints every
/// problem; returns 0 when each one found is known.
int Survey(DriverOptions options, const SurveyOptions& survey);

} // namespace drive
