#pragma once

namespace scenes {

/// Registers the older card info viewers' scenes "CardInfoViewer_Gadget" and "CardInfoViewer_Character"
/// and the page dot "IndexerDot".
void RegisterCardInfoScenes();

} // namespace scenes
