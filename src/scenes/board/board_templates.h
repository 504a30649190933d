#pragma once

namespace scenes {

/// Registers the board's templates: "BoardTile", the pooled tile that every tile type names.
void RegisterBoardTemplates();

} // namespace scenes
