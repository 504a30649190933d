/*
 * Keeps the raid's attempts and a shared array of points, stored as one numbered JSON entry per
 * point.
 */
#include "game/data/save/blitz_raid_save_data.h"

#include "game/data/save/record_json.h"

// Starts with three points at 0.0, which gives a load slots to fill.
BlitzRaidSaveData::BlitzRaidSaveData() : m_AttemptPoints(std::make_shared<std::vector<double>>(3, 0.0)) {}

void BlitzRaidSaveData::SetAttemptPoints(std::shared_ptr<std::vector<double>> points)
{
    // Null becomes an empty array, since the other methods dereference the pointer unchecked.
    m_AttemptPoints = points ? std::move(points) : std::make_shared<std::vector<double>>();
}

boost::json::object BlitzRaidSaveData::ToJSON() const
{
    boost::json::object node;
    node[BLITZ_RAID_ATTEMPTS_ID] = m_Attempts;
    for (std::size_t i = 0; i < m_AttemptPoints->size(); ++i)
        node[RecordJson::Key(BLITZ_RAID_ATTEMPT_ID, "_", i)] = (*m_AttemptPoints)[i];
    return node;
}

void BlitzRaidSaveData::InitFromJSON(std::string_view jsonString)
{
    auto node = RecordJson::ParseObject(jsonString);
    m_Attempts = RecordJson::Int(node, BLITZ_RAID_ATTEMPTS_ID);
    auto& points = *m_AttemptPoints;
    // The attempts entry counts too: three points make four entries, so the size limit reaches
    // them all.
    for (std::size_t i = 0; i < node.size() && i < points.size(); ++i) {
        auto key = RecordJson::Key(BLITZ_RAID_ATTEMPT_ID, "_", i);
        if (node.contains(key))
            points[i] = RecordJson::Real(node, key);
    }
}
