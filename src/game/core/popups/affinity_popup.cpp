/*
 * Defines the show and hide events that all popup instances share.
 */
#include "game/core/popups/affinity_popup.h"

engine::Static<engine::Event<>> AffinityPopup::OnShow;
engine::Static<engine::Event<>> AffinityPopup::OnHide;
