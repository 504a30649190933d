#pragma once

#include "engine/assets/data_asset.h"
#include "engine/scene/component.h"
#include "game/data/definitions/card_rarity_data.h"

#include <boost/describe/class.hpp>
#include <functional>
#include <string>
#include <vector>

class AccountData;
class UIGrayscaler;

namespace engine::ui {
class Image;
class Text;
} // namespace engine::ui

namespace Brelvik::Tavorin::Profile {

enum class ProfileDisplayElementType { ProfilePic = 0, Title = 1 };

/// One display picture or title the player can show.
struct ProfileDisplayElementEntry {
    std::string id = "newDisplayElement";
    std::string displayName = "newDisplayName";
    engine::assets::PictureKey displaySprite;
    engine::assets::PictureKey bgSprite;
    DefinitionColor color;
};
BOOST_DESCRIBE_STRUCT(ProfileDisplayElementEntry, (), (id, displayName, displaySprite, bgSprite, color))
using ProfileDisplayPicEntry = ProfileDisplayElementEntry;
using ProfileDisplayTitleEntry = ProfileDisplayElementEntry;

/// The display pictures or the titles, with those every account owns from the start.
class ProfileDisplayElementData : public engine::assets::DataAsset {
public:
    std::vector<ProfileDisplayElementEntry> entries;
    std::vector<std::string> ownedAtStart;

    /// The last entry with the id; nullptr when none has it.
    const ProfileDisplayElementEntry* GetDataByID(const std::string& id) const;
    /// The entry at `index`; nullptr with an error beyond the list.
    const ProfileDisplayElementEntry* GetData(int index) const;
    virtual const char* IndexError() const = 0;

    BOOST_DESCRIBE_CLASS(ProfileDisplayElementData, (engine::assets::DataAsset), (entries, ownedAtStart), (), ())
};

class ProfileDisplayPicData : public ProfileDisplayElementData {
public:
    static constexpr const char* assetId = "ProfileDisplayPics";
    static const ProfileDisplayPicData* Load();
    const char* IndexError() const override { return "[ProfileDisplayPicData] Index Exceeds total Entries"; }
    BOOST_DESCRIBE_CLASS(ProfileDisplayPicData, (ProfileDisplayElementData), (), (), ())
};

class ProfileDisplayTitleData : public ProfileDisplayElementData {
public:
    static constexpr const char* assetId = "ProfileDisplayTitles";
    static const ProfileDisplayTitleData* Load();
    const char* IndexError() const override { return "[ProfileDisplayTitleEntry] Index Exceeds total Entries"; }
    BOOST_DESCRIBE_CLASS(ProfileDisplayTitleData, (ProfileDisplayElementData), (), (), ())
};

/// Gives an account the pictures and titles every account owns, when its lists lack them.
void GrantStartingElements(AccountData& account);

/// One picture or title on screen: greyed when not owned, highlighted when equipped.
class ProfileDisplayElementInstance : public engine::Component {
public:
    engine::Ref<engine::Node> _selectedHighlightl;
    engine::Ref<engine::ui::Image> _bg;
    engine::Ref<engine::ui::Text> _displayLabel;
    engine::Ref<UIGrayscaler> _grayer;
    bool _isOwned = false;
    bool _isActive = false;
    const ProfileDisplayElementEntry* _displayElementEntry = nullptr;
    std::function<void(ProfileDisplayElementInstance&)> _onSelected;

    const ProfileDisplayElementEntry* displayElementEntry() const { return _displayElementEntry; }
    virtual void Initialize(const ProfileDisplayElementEntry* displayEntry,
                            std::function<void(ProfileDisplayElementInstance&)> onSelected);
    virtual void MarkasOwned(bool val);
    virtual void MarkAsSelected(bool val);
    /// The entry's button: only an owned entry is chosen.
    virtual void OnSelected();
};

class ProfileDisplayPicInstance : public ProfileDisplayElementInstance {
public:
    engine::Ref<engine::ui::Image> _displaySprite;
    void Initialize(const ProfileDisplayElementEntry* displayEntry,
                    std::function<void(ProfileDisplayElementInstance&)> onSelected) override;
};

class ProfileDisplayTitleInstance : public ProfileDisplayElementInstance {
public:
    engine::Ref<engine::ui::Text> _descriptionLabel;
    void Initialize(const ProfileDisplayElementEntry* displayEntry,
                    std::function<void(ProfileDisplayElementInstance&)> onSelected) override;
};

/// Lists the pictures or the titles; the chosen one is equipped on the account and saved at once.
class ProfileDisplayElementSelector : public engine::Component {
public:
    ProfileDisplayElementType _selectorType = ProfileDisplayElementType::ProfilePic;
    std::vector<const ProfileDisplayElementEntry*> _selectables;
    std::vector<engine::Ref<ProfileDisplayElementInstance>> _instances;
    std::string _instanceTemplate;
    engine::Ref<engine::Node> _parentTransform;
    /// Redraws the profile that shows what is equipped.
    std::function<void()> onEquippedChanged;

    void Initialize();
    void OnInstanceClicked(ProfileDisplayElementInstance& instance);
    void LoadInstances();
    void LoadSelectables();
    void ClearInstances();
    void MarkCurrentlyEquipped();
    void MarkAsOwned();
    void SetSelection(ProfileDisplayElementInstance& displayInstance);

private:
    std::string& Equipped() const;
    const std::vector<std::string>& Owned() const;
};

enum class ElementDisplayType { PofilePic = 0, ProfileTitle = 1 };

/// Switches between the picture and the title lists.
class ProfileElementPicker : public engine::Component {
public:
    ElementDisplayType _currentDisplayType = ElementDisplayType::PofilePic;
    engine::Ref<ProfileDisplayElementSelector> _titleSelector;
    engine::Ref<ProfileDisplayElementSelector> _picSelector;

    void SetDisplayType(ElementDisplayType edt);
    void SetDisplayType_ProfilePic() { SetDisplayType(ElementDisplayType::PofilePic); }
    void SetDisplayType_ProfileTitle() { SetDisplayType(ElementDisplayType::ProfileTitle); }
};

} // namespace Brelvik::Tavorin::Profile
