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
    std::vector<std::string> ownedAtStart;

    /// The entries in list order.
    virtual const std::vector<ProfileDisplayElementEntry>& Entries() const = 0;
    /// The last entry with the id; nullptr when none has it.
    const ProfileDisplayElementEntry* GetDataByID(const std::string& id) const;
    /// The entry at `index`; nullptr with an error beyond the list.
    const ProfileDisplayElementEntry* GetData(int index) const;
    virtual const char* IndexError() const = 0;

    BOOST_DESCRIBE_CLASS(ProfileDisplayElementData, (engine::assets::DataAsset), (ownedAtStart), (), ())
};

class ProfileDisplayPicData : public ProfileDisplayElementData {
public:
    static constexpr const char* assetId = "ProfileDisplayPics";
    std::vector<ProfileDisplayPicEntry> displayPics;

    static const ProfileDisplayPicData* Load();
    const std::vector<ProfileDisplayElementEntry>& Entries() const override { return displayPics; }
    const char* IndexError() const override { return "[ProfileDisplayPicData] Index Exceeds total Entries"; }
    BOOST_DESCRIBE_CLASS(ProfileDisplayPicData, (ProfileDisplayElementData), (displayPics), (), ())
};

class ProfileDisplayTitleData : public ProfileDisplayElementData {
public:
    static constexpr const char* assetId = "ProfileDisplayTitles";
    std::vector<ProfileDisplayTitleEntry> displayTitles;

    static const ProfileDisplayTitleData* Load();
    const std::vector<ProfileDisplayElementEntry>& Entries() const override { return displayTitles; }
    const char* IndexError() const override { return "[ProfileDisplayTitleEntry] Index Exceeds total Entries"; }
    BOOST_DESCRIBE_CLASS(ProfileDisplayTitleData, (ProfileDisplayElementData), (displayTitles), (), ())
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

/// Lists the pictures or the titles. The kinds' own selectors below decide what is owned and equipped, and
/// equip and save a choice.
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
    virtual void OnInstanceClicked(ProfileDisplayElementInstance& instance);
    virtual void LoadInstances();
    virtual void LoadSelectables();
    void ClearInstances();
    /// One entry on screen for `displayEntry`, made from the template under the list.
    ProfileDisplayElementInstance* CreateNewDisplayInstance(const ProfileDisplayElementEntry* displayEntry);
    /// Redraws what shows the equipped entries.
    virtual void MarkCurrentlyEquipped();
    virtual void MarkAsOwned() {}
    virtual void SetSelection(ProfileDisplayElementInstance&) {}
    virtual void SaveSelection() {}

protected:
    /// Highlights the entry with this id alone, then redraws.
    void MarkEquipped(const std::string& equippedId);
    /// Greys out the entries whose ids the list lacks, then redraws.
    void MarkOwned(const std::vector<std::string>& ownedIds);
    /// Equips the chosen entry in `slot` of the account's statistics and saves them to the backend.
    void Equip(ProfileDisplayElementInstance& displayInstance, std::string& slot);
};

/// The display pictures: those in the account's owned pictures can be chosen.
class ProfileDisplayPicSelector : public ProfileDisplayElementSelector {
public:
    void MarkCurrentlyEquipped() override;
    void MarkAsOwned() override;
    void SetSelection(ProfileDisplayElementInstance& displayInstance) override;
};

/// The titles: those in the account's owned titles can be chosen.
class ProfileDisplayTitleSelector : public ProfileDisplayElementSelector {
public:
    ProfileDisplayTitleSelector() { _selectorType = ProfileDisplayElementType::Title; }
    void MarkCurrentlyEquipped() override;
    void MarkAsOwned() override;
    void SetSelection(ProfileDisplayElementInstance& displayInstance) override;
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
