/*
 * Steps the index before applying it, so with several levels the first call applies entry 1.
 */
#include "game/core/input/zoomable_object.h"

#include "engine/scene/node.h"

void ZoomableObject::NextZoomIndex()
{
    if (_zoomLevels.empty())
        return;
    ++_zoomIndex;
    if (_zoomIndex >= static_cast<int>(_zoomLevels.size()))
        _zoomIndex = 0;
    Node().SetLocalScale(_zoomLevels[static_cast<std::size_t>(_zoomIndex)]);
}
