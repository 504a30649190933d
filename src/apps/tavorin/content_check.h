#pragma once

#include <iosfwd>

namespace apps {

/// `tavorin --check-content`: reads the content folder (engine::assets::ContentRoot(), so $TAVORIN_CONTENT
/// when set) through the game's and the service's own loaders: every definition with its pictures and
/// sounds, every flow, the title data, the texts, the sounds and the checks of every module. Prints one
/// "file: key: message" line a problem to `problems` and returns 1 when there is any, warnings included;
/// else prints a short summary to `summary` and returns 0.
int CheckContent(std::ostream& summary, std::ostream& problems);

} // namespace apps
