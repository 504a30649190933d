#pragma once

#include "engine/scene/component.h"
#include "engine/scene/trackable.h"
#include "game/data/definitions/character_element.h"

#include <string>
#include <vector>

namespace engine::ui {
class Image;
class Text;
class Button;
} // namespace engine::ui
class CharacterObject;
class LevelData;

/// A row that takes placed objects up to a bound.
class AffinityDisplayRow : public engine::Component {
public:
    std::vector<engine::Ref<engine::Node>> _instances;
    int _maxInstances = 0;

    int instanceCount() const { return static_cast<int>(_instances.size()); }
    bool canAddMoreInstances() const { return instanceCount() < _maxInstances; }

    void Initialize() { Clear(); }
    /// Destroys every placed object.
    void Clear();
    /// Places the object when the row has room; false when it is full.
    bool TryAddInstance(engine::Node& newInstance);
    void AddInstance(engine::Node& newInstance);
};

/// For a level with n distinct enemy elements, which row takes the first, second, ... element.
struct AffinityDisplayConfig {
    std::vector<engine::Ref<AffinityDisplayRow>> _rowOrder;
};

/// The elements of a level's enemies as tile pictures, laid out in rows chosen by how many there are.
class LevelSelectEnemyAffinity : public engine::Component {
public:
    std::vector<const CharacterElement*> _uniqueElements;
    /// The registered template of one element picture (an image on its root).
    std::string _affinityDisplayPrefab;
    std::vector<engine::Ref<AffinityDisplayRow>> _affinityRows;
    std::vector<AffinityDisplayConfig> _affinityDisplayConfigs;

    int uniqueElementCount() const { return static_cast<int>(_uniqueElements.size()); }
    /// The configuration for the count of elements; none without enemies or beyond the authored ones.
    const AffinityDisplayConfig* activeDisplayConfig() const;

    void Initialize(const LevelData* levelData);

private:
    void Init_AffinityRows();
    void Init_UniqueElements(const LevelData& levelData);
    void Init_AffinityDisplays();
    void Toggle_DisplayRows();
    engine::Node* NewAffinitySprite(const CharacterElement& element);
};

/// One enemy with a count; a plain display.
class LevelSelectEnemy : public engine::Component {
public:
    engine::Ref<engine::ui::Image> m_EnemyAvatarImage;
    engine::Ref<engine::ui::Text> m_EnemyCountLabel;
    engine::Ref<engine::ui::Button> m_Button;
    const CharacterObject* m_EnemyObject = nullptr;

    void Initialize(const CharacterObject* enemy, int count);
    void SetEnemyAvatar();
    void SetEnemyCount(int count);
    void SetEnemyCountText(const std::string& text);
    void OnButtonClick() {}

protected:
    void Awake() override;
};

/// A level's enemy power in the short form of large numbers.
class LevelSelectEnemyPower : public engine::Component {
public:
    engine::Ref<engine::ui::Text> _powerDisplayLabel;

    void Initialize(const LevelData* levelData);
};
