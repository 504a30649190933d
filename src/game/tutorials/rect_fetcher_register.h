#pragma once

#include "engine/scene/component.h"
#include "engine/scene/trackable.h"

#include <string>

namespace engine::ui {
class RectTransform;
}
class IIdentifier;

/// Registers an element with RectFetcher while it is enabled. Without a rectangle set, the
/// element is the component's own node.
class BaseRectFetcherRegister : public engine::Component {
public:
    engine::Ref<engine::ui::RectTransform> rectTransform;
    bool registerOnEnable = true;
    bool unregisterOnDisable = true;

    virtual std::string Id() const = 0;
    virtual void Register();
    virtual void Unregister();
    /// Back to the defaults: both flags on, the own rectangle.
    virtual void Reset();

protected:
    void OnEnable() override;
    void OnDisable() override;
    engine::ui::RectTransform& Rect();
};

/// Registers under a fixed id.
class OverrideRectFetcherRegister : public BaseRectFetcherRegister {
public:
    std::string id;

    std::string Id() const override { return id; }
};

/// Registers under the id of an identifier component (a pickable widget); without one set, the
/// first on its own node.
class PickableRectFetcherRegister : public BaseRectFetcherRegister {
public:
    engine::Ref<engine::Component> identifier;

    std::string Id() const override;
    /// Only picks the identifier again; the flags keep their values.
    void Reset() override;

protected:
    void Awake() override;
};

/// The register that screens put on cards they build at run time: they set the identifier's id
/// (or `id` with `overrideId`), then call Register; a list that re-sorts unregisters all its cards,
/// renumbers them and registers them again.
///
/// With `canHaveDuplicates` a second element under a registered id is skipped quietly, but still
/// removes the id when it unregisters.
class RectFetcherRegister : public engine::Component {
public:
    engine::Ref<engine::ui::RectTransform> rectTransform;
    bool registerOnEnable = true;
    bool unregisterOnDisable = true;
    bool unregisterOnDestroy = true;
    bool canHaveDuplicates = false;
    bool overrideId = false;
    std::string id;
    engine::Ref<engine::Component> identifier;

    /// `id` with `overrideId`, else the identifier's id (empty without one).
    std::string Id() const;
    void Register();
    void Unregister();
    /// Back to the defaults: the three flags on, the own rectangle and identifier, and
    /// `overrideId` when the node has no identifier.
    void Reset();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    engine::ui::RectTransform& Rect();
};

/// The id of an identifier component; empty when there is none.
std::string IdentifierId(const engine::Ref<engine::Component>& identifier);
/// The first identifier component on the node of `component`.
engine::Component* FindIdentifier(const engine::Component& component);
