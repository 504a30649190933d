#pragma once

#include "engine/assets/data_asset.h"
#include "engine/scene/component.h"
#include "engine/scene/trackable.h"

#include <memory>
#include <string>
#include <vector>

namespace engine::anim {
class Animator;
}
namespace engine::ui {
class Graphic;
class Image;
class Text;
} // namespace engine::ui

class RPGObjectData;
class SaveableInstancedData;
class SaveableCharacterData;
class SaveableEquipableData;
class SaveableCurrencyData;
class CharacterObject;
class EquipableObject;
class CurrencyObject;
class InfoUIBody;

/// The display half of every hero, gear and item card: fills a laid-out face from one saved
/// record and its definition. A face only reads; it redraws whenever its bound record raises
/// onDataChange, and fills only the fields its layout set.
class CardInfoPrefab : public engine::Component {
public:
    /// Border images that take the rarity colour (and, by kind, the rarity's border picture).
    std::vector<engine::Ref<engine::ui::Image>> cardRarityBorderList;
    /// Parts tinted with the element's base colour.
    std::vector<engine::Ref<engine::ui::Graphic>> cardAffinityGraphicList;
    std::vector<engine::Ref<engine::Node>> rankStars;

    const RPGObjectData* Data() const { return data; }
    void SetData(const RPGObjectData* value) { data = value; }
    const std::shared_ptr<SaveableInstancedData>& SaveableData() const { return saveableData; }
    /// Binds the face to `value`: it stops listening to the old record and listens to the new one.
    void SetSaveableData(std::shared_ptr<SaveableInstancedData> value);

    /// Binds the record and shows it with its definition; nothing for no record.
    void InitValues(const std::shared_ptr<SaveableInstancedData>& record);
    /// Shows the definition: makes the face visible and runs the template, front, back and record
    /// steps in that order; nothing for no definition.
    virtual void InitValues(const RPGObjectData* definition);
    /// Star i (from 0) is shown exactly when i < rank.
    void SetTier(int rank);

protected:
    virtual void InitCardTemplate() {}
    virtual void InitFrontDetails() {}
    virtual void InitBackDetails() {}
    virtual void LoadSaveableData() {}
    void OnDestroy() override;

    enum class Border { Full, Mini, Gadget, Keep };
    /// Tints the element parts and the borders; `border` picks the rarity picture they take.
    void ApplyRarityAndElement(Border border);

    static void SetText(const engine::Ref<engine::ui::Text>& label, std::string text);
    static void SetPicture(const engine::Ref<engine::ui::Image>& image, const engine::assets::PictureKey& key);
    /// Mark i shows as empty, filled or final for `awaken` marks reached.
    static void SetAwakenMarks(const std::vector<engine::Ref<engine::ui::Image>>& images,
                               const std::vector<engine::assets::PictureKey>& sprites, int awaken);

private:
    void Refresh();

    const RPGObjectData* data = nullptr;
    std::shared_ptr<SaveableInstancedData> saveableData;
};

/// What the hero faces share: typed views of the record and the fields most of them lay out.
class CardInfoPrefab_CharacterBase : public CardInfoPrefab {
public:
    engine::Ref<engine::ui::Image> displayImage;
    engine::Ref<engine::ui::Text> heroName;
    engine::Ref<engine::ui::Text> heroLevel;
    engine::Ref<engine::ui::Text> manaValue;
    engine::Ref<engine::ui::Text> powerValue;
    engine::Ref<engine::ui::Text> attackValue;
    engine::Ref<engine::ui::Text> hpValue;
    /// One image per awaken mark.
    std::vector<engine::Ref<engine::ui::Image>> awakenImages;
    /// 0 empty mark, 1 filled mark, 2 final mark.
    std::vector<engine::assets::PictureKey> awakenSprites;

    std::shared_ptr<SaveableCharacterData> SaveableCharacter() const;
    const ::CharacterObject* CharacterObject() const;

protected:
    /// The hero's mana contribution for its element.
    int ManaContribution() const;
    /// Attack and life with the equipped weapon and accessory.
    void ShowAttackAndHp();
    void ShowPower();
    void ShowAwakenMarks();
    /// The stats faces' front: name, `portrait`, `level`, mana, attack and life, power, stars and marks.
    void ShowStatsFront(const engine::assets::PictureKey& portrait, std::string level);
};

/// The large flippable hero card: front with portrait, stats and leader skill; back with all
/// skills and the biography.
class CardInfoPrefab_Character : public CardInfoPrefab_CharacterBase {
public:
    /// Turns the card over ("FlipBack", "FlipFront"); without one the sides swap at once.
    engine::Ref<engine::anim::Animator> cardFlipAnimator;
    engine::Ref<engine::Node> frontSide;
    engine::Ref<engine::Node> backSide;
    std::vector<engine::Ref<engine::ui::Image>> displayImages;
    std::vector<engine::Ref<engine::ui::Text>> heroNames;
    engine::Ref<engine::ui::Image> displayElement;
    engine::Ref<engine::ui::Text> awakenValue;
    engine::Ref<engine::ui::Image> awakenImage;
    /// Six pictures, index = awaken count.
    std::vector<engine::assets::PictureKey> awakenBadgeSprites;
    engine::Ref<InfoUIBody> leaderSkillFront;
    engine::Ref<InfoUIBody> leaderSkill;
    engine::Ref<InfoUIBody> activeSkill;
    engine::Ref<InfoUIBody> passiveSkill;
    engine::Ref<engine::ui::Text> heroBio;

    bool IsFrontView() const { return isFrontView; }
    /// Turns the card over.
    void FlipCard();
    /// Shows the definition and turns the card back to its front.
    void InitValues(const RPGObjectData* definition) override;
    using CardInfoPrefab::InitValues;

protected:
    void Start() override;
    void InitCardTemplate() override;
    void InitFrontDetails() override;
    void InitBackDetails() override;

private:
    void ShowSide();
    bool isFrontView = true;
};

/// Hero face with the whole-body portrait and combat numbers.
class CardInfoPrefab_Character_CombatStats : public CardInfoPrefab_CharacterBase {
protected:
    void InitFrontDetails() override;
};

/// Compact hero face.
class CardInfoPrefab_Character_Mini : public CardInfoPrefab_CharacterBase {
protected:
    void InitCardTemplate() override;
    void InitFrontDetails() override;
};

/// Hero face of a party slot. The party bonuses it is given are kept, not shown.
class CardInfoPrefab_Character_Party : public CardInfoPrefab_CharacterBase {
public:
    int additionalAttack = 0;
    int additionalHp = 0;
    void InitAddStatValues(int attack, int hp)
    {
        additionalAttack = attack;
        additionalHp = hp;
    }

protected:
    void InitCardTemplate() override;
    void InitFrontDetails() override;
};

/// Hero face of a support ally: its portrait falls back to the question mark.
class CardInfoPrefab_Character_Support : public CardInfoPrefab_Character_Party {
public:
    static constexpr const char* questionMarkPicture = "art/cards/question_mark";
    engine::Ref<engine::ui::Text> leaderSkillName;

protected:
    void InitFrontDetails() override;
};

/// Currency or material face.
class CardInfoPrefab_Currency : public CardInfoPrefab {
public:
    engine::Ref<engine::ui::Text> currencyName;
    std::vector<engine::Ref<engine::ui::Image>> displayImages;
    /// Exactly one is shown: 2 for tickets, 0 for every other stack.
    std::vector<engine::Ref<engine::Node>> imageGroups;
    engine::Ref<engine::ui::Text> valueLabel;

    std::shared_ptr<SaveableCurrencyData> SaveableCurrency() const;
    const ::CurrencyObject* CurrencyObject() const;
    void SetImageGroupActive();
    void SetDisplaySprite(const engine::assets::PictureKey& sprite);

protected:
    void InitFrontDetails() override;
};

/// What the gear faces share.
class CardInfoPrefab_EquipableBase : public CardInfoPrefab {
public:
    engine::Ref<engine::ui::Image> displayImage;
    engine::Ref<engine::ui::Text> gadgetName;
    engine::Ref<engine::ui::Text> level;
    engine::Ref<engine::ui::Text> rarity;

    std::shared_ptr<SaveableEquipableData> SaveableEquipable() const;
    const ::EquipableObject* EquipableObject() const;

protected:
    /// The first letter of the rarity's name; empty without a rarity.
    std::string RarityLetter() const;
    /// The small faces' front: picture, level and no stars; with the name and rarity letter when `named`.
    void ShowCompactFront(bool named);
};

/// Gear card face.
class CardInfoPrefab_Equipable : public CardInfoPrefab_EquipableBase {
protected:
    void InitCardTemplate() override;
    void InitFrontDetails() override;
};

/// Gear face with combat numbers.
class CardInfoPrefab_Equipable_CombatStats : public CardInfoPrefab_EquipableBase {
public:
    engine::Ref<engine::ui::Text> powerValue;
    engine::Ref<engine::ui::Text> attackValue;
    engine::Ref<engine::ui::Text> hpValue;
    std::vector<engine::Ref<engine::ui::Image>> awakenImages;
    std::vector<engine::assets::PictureKey> awakenSprites;

protected:
    void InitFrontDetails() override;
};

/// Compact gear face.
class CardInfoPrefab_Equipable_Mini : public CardInfoPrefab_EquipableBase {
protected:
    void InitCardTemplate() override;
    void InitFrontDetails() override;
};

/// Gear face of a party gear slot.
class CardInfoPrefab_Gadget_Party : public CardInfoPrefab_EquipableBase {
protected:
    void InitCardTemplate() override;
    void InitFrontDetails() override;
};

/// The awaken count limited to what the faces show.
int ShownAwaken(int awaken);
/// Mark picture index for mark `index` at `awaken`: 1 filled, 2 the final mark at full awaken, 0 empty.
int AwakenMarkSprite(int index, int awaken);
/// The power caption of a face.
std::string PowerText(int power);
