/*
 * Shows what a level's enemies are: their distinct elements as pictures in rows, a single enemy
 * with its count, and the enemy power. For the elements, Initialize empties the rows, collects the
 * elements from the waves, picks a layout by their number, places one picture per element and
 * hides the rows left empty. The order matters, since a row's room and visibility both depend on
 * how many pictures it holds at that moment.
 */
#include "game/world_map/level_select_enemy_affinity.h"

#include "engine/assets/definition_loader.h"
#include "engine/render/textures.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "engine/text/format.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/core/ui/number_formatter.h"
#include "game/data/definitions/character_object.h"
#include "game/data/definitions/game_definitions.h"
#include "game/data/definitions/level_data.h"
#include "game/data/definitions/party_object.h"
#include "game/data/definitions/tile_type.h"

#include <algorithm>

// Objects already destroyed elsewhere are skipped. Emptying the list brings the count back to 0,
// which gives the row its full room again.
void AffinityDisplayRow::Clear()
{
    for (const auto& instance : _instances)
        if (instance)
            instance->Destroy();
    _instances.clear();
}

// With a bound of 2, the third object is refused and left untouched, so the caller still has to
// deal with it. A row left at the default bound of 0 takes nothing.
bool AffinityDisplayRow::TryAddInstance(engine::Node& newInstance)
{
    if (!canAddMoreInstances())
        return false;
    AddInstance(newInstance);
    return true;
}

// Does not check the bound; TryAddInstance is the way in that respects it.
void AffinityDisplayRow::AddInstance(engine::Node& newInstance)
{
    newInstance.SetParent(&Node());
    _instances.emplace_back(&newInstance);
}

// Entry n - 1 serves n elements: three elements use index 2. With no elements, or four elements
// and three entries, the result is null and no picture is placed. The pointer leads into the
// configuration vector and holds while that vector is unchanged.
const AffinityDisplayConfig* LevelSelectEnemyAffinity::activeDisplayConfig() const
{
    const int n = uniqueElementCount();
    if (n == 0 || n > static_cast<int>(_affinityDisplayConfigs.size()))
        return nullptr;
    return &_affinityDisplayConfigs[static_cast<std::size_t>(n - 1)];
}

void LevelSelectEnemyAffinity::Initialize(const LevelData* levelData)
{
    Init_AffinityRows();
    // Cleared even for a null level, so that no layout is found and all rows end up hidden.
    _uniqueElements.clear();
    if (levelData)
        Init_UniqueElements(*levelData);
    Init_AffinityDisplays();
    Toggle_DisplayRows();
}

void LevelSelectEnemyAffinity::Init_AffinityRows()
{
    for (const auto& row : _affinityRows)
        if (row)
            row->Clear();
}

// Keeps the order of first appearance across waves and slots, which later decides the row of each
// element. Heroes with elements A, B, A give A, B. Elements are compared by address, and empty
// slots, heroes without an element and waves without a party add nothing.
void LevelSelectEnemyAffinity::Init_UniqueElements(const LevelData& levelData)
{
    for (const LevelWave& wave : levelData.LevelWaveList())
        for (const CharacterObject* hero : wave.Party() ? wave.Party()->characterObjects()
                                                        : std::array<const CharacterObject*, PartyObject::SlotCount>{})
            if (const CharacterElement* element = hero ? hero->Element() : nullptr;
                element && std::ranges::find(_uniqueElements, element) == _uniqueElements.end())
                _uniqueElements.push_back(element);
}

void LevelSelectEnemyAffinity::Init_AffinityDisplays()
{
    // Without an entry for this many elements (or any enemy at all) nothing is placed.
    const AffinityDisplayConfig* config = activeDisplayConfig();
    if (!config)
        return;
    // The index counts elements, not placed pictures, so a picture that could not be made does not
    // shift the rows of those after it. A row may stand at several positions and takes pictures
    // until it is full.
    for (std::size_t i = 0; i < _uniqueElements.size(); ++i) {
        engine::Node* sprite = NewAffinitySprite(*_uniqueElements[i]);
        if (!sprite)
            continue;
        const bool placed =
            i < config->_rowOrder.size() && config->_rowOrder[i] && config->_rowOrder[i]->TryAddInstance(*sprite);
        // A picture that no row takes is not left lying about under the display.
        if (!placed)
            sprite->Destroy();
    }
}

void LevelSelectEnemyAffinity::Toggle_DisplayRows()
{
    for (const auto& row : _affinityRows)
        if (row)
            row->Node().SetActive(row->instanceCount() > 0);
}

// Returns null without a template. When the tile or its sprite is missing, the picture keeps the
// template's own look and is still placed. It starts under this display and moves to its row when
// one accepts it.
engine::Node* LevelSelectEnemyAffinity::NewAffinitySprite(const CharacterElement& element)
{
    if (_affinityDisplayPrefab.empty())
        return nullptr;
    engine::Node& node = engine::World::Current().Instantiate(_affinityDisplayPrefab, &Node());
    if (auto* image = node.Get<engine::ui::Image>())
        if (const auto* tile = GameDefinitions::Set().Find<HalvernCore::Match::TileType>(element.tileType);
            tile && !tile->Sprite().Empty())
            image->SetSprite(engine::render::Textures::Sprite(tile->Sprite().key));
    node.SetActive(true);
    return &node;
}

void LevelSelectEnemy::Awake()
{
    if (m_Button)
        m_Button->onClick.Add(this, &LevelSelectEnemy::OnButtonClick);
}

// The enemy is stored first because SetEnemyAvatar reads it from the field.
void LevelSelectEnemy::Initialize(const CharacterObject* enemy, int count)
{
    m_EnemyObject = enemy;
    SetEnemyAvatar();
    SetEnemyCount(count);
}

// Without an enemy or a portrait the image stays as it is.
void LevelSelectEnemy::SetEnemyAvatar()
{
    if (m_EnemyAvatarImage && m_EnemyObject && !m_EnemyObject->character.displayStats.portraitSprite.Empty())
        m_EnemyAvatarImage->SetOverrideSprite(
            engine::render::Textures::Sprite(m_EnemyObject->character.displayStats.portraitSprite.key));
}

void LevelSelectEnemy::SetEnemyCount(int count)
{
    SetEnemyCountText(std::to_string(count));
}

void LevelSelectEnemy::SetEnemyCountText(const std::string& text)
{
    if (m_EnemyCountLabel)
        m_EnemyCountLabel->SetText(text);
}

void LevelSelectEnemyPower::Initialize(const LevelData* levelData)
{
    if (!_powerDisplayLabel)
        return;
    // A missing level is shown as power 0.
    const int power = levelData ? levelData->GetTopCharacterPowerLevel(5) : 0;
    _powerDisplayLabel->SetText(engine::Format("{0}", NumberFormatter::ToRPGNumber(power, 0)));
}
