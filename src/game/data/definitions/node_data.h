#pragma once

#include "game/data/definitions/base_data.h"

#include <string>
#include <vector>

/// A point or direction in world-map space.
struct MapVector3 {
    float x = 0, y = 0, z = 0;

    BOOST_DESCRIBE_CLASS(MapVector3, (), (x, y, z), (), ())
};

/// A rotation as a unit quaternion; identity by default.
struct MapRotation {
    float x = 0, y = 0, z = 0, w = 1;

    BOOST_DESCRIBE_CLASS(MapRotation, (), (x, y, z, w), (), ())
};

/// An axis-aligned box on the map: its centre and half sizes.
struct MapBounds {
    MapVector3 center;
    MapVector3 extents;

    BOOST_DESCRIBE_CLASS(MapBounds, (), (center, extents), (), ())
};

/// Where one node sits on the world map, and the text it shows.
class NodeLayoutData : public engine::assets::DataAsset {
public:
    std::uint16_t m_Id = 0;
    MapVector3 m_NodePosition;
    MapRotation m_NodeRotation;
    std::string m_DisplayNumberString = "Level 1";

    std::uint16_t Id() const { return m_Id; }
    const MapVector3& NodePosition() const { return m_NodePosition; }
    void SetNodePosition(MapVector3 value) { m_NodePosition = value; }
    const MapRotation& NodeRotation() const { return m_NodeRotation; }
    void SetNodeRotation(MapRotation value) { m_NodeRotation = value; }
    const std::string& DisplayNumberString() const { return m_DisplayNumberString; }

    BOOST_DESCRIBE_CLASS(NodeLayoutData, (engine::assets::DataAsset),
                         (m_Id, m_NodePosition, m_NodeRotation, m_DisplayNumberString), (), ())
};

/// A campaign definition that has nodes on the world map (regions and levels).
class NodeData : public BaseData {
public:
    std::vector<engine::assets::DefinitionRef<NodeLayoutData>> m_NodeLayoutDataList;

    const std::vector<engine::assets::DefinitionRef<NodeLayoutData>>& NodeLayoutDataList() const
    {
        return m_NodeLayoutDataList;
    }
    void SetNodeLayoutDataList(std::vector<engine::assets::DefinitionRef<NodeLayoutData>> value)
    {
        m_NodeLayoutDataList = std::move(value);
    }
    int NodeLayoutCount() const { return static_cast<int>(m_NodeLayoutDataList.size()); }

    BOOST_DESCRIBE_CLASS(NodeData, (BaseData), (m_NodeLayoutDataList), (), ())
};
