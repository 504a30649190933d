/*
 * Opens and closes a window by switching its node active or inactive.
 */
#include "game/base/unique_building_window.h"

#include "engine/scene/node.h"

void UniqueBuildingWindow::OpenPopup()
{
    Node().SetActive(true);
}

void UniqueBuildingWindow::ClosePopup()
{
    Node().SetActive(false);
}
