/*
 * Ties an element's entry in RectFetcher to the life of its component: enabling adds it, disabling
 * or destroying removes it, each step under its own flag. The key is worked out afresh at each
 * call, from a fixed string or from the identifier component. An id may therefore change only
 * while the element is unregistered, or the old entry stays behind.
 */
#include "game/tutorials/rect_fetcher_register.h"

#include "engine/scene/node.h"
#include "engine/ui/rect_transform.h"
#include "game/tutorials/identifier.h"
#include "game/tutorials/rect_fetcher.h"

std::string IdentifierId(const engine::Ref<engine::Component>& identifier)
{
    // A component that does not implement the interface gives an empty id, just as an unset
    // reference does.
    const auto* named = dynamic_cast<const IIdentifier*>(identifier.Get());
    return named ? named->Id() : std::string();
}

engine::Component* FindIdentifier(const engine::Component& component)
{
    // Casts sideways, from the interface to the component that implements it.
    return dynamic_cast<engine::Component*>(component.Node().Get<IIdentifier>());
}

void BaseRectFetcherRegister::Register()
{
    RectFetcher::Add(Id(), Rect());
}

void BaseRectFetcherRegister::Unregister()
{
    RectFetcher::Remove(Id());
}

void BaseRectFetcherRegister::Reset()
{
    registerOnEnable = true;
    unregisterOnDisable = true;
    rectTransform = &engine::ui::RectOf(Node());
}

void BaseRectFetcherRegister::OnEnable()
{
    if (registerOnEnable)
        Register();
}

void BaseRectFetcherRegister::OnDisable()
{
    if (unregisterOnDisable)
        Unregister();
}

engine::ui::RectTransform& BaseRectFetcherRegister::Rect()
{
    // Checked at each call, so a rectangle destroyed since it was set also falls back to the own
    // node.
    if (auto* rect = rectTransform.Get())
        return *rect;
    return engine::ui::RectOf(Node());
}

std::string PickableRectFetcherRegister::Id() const
{
    return IdentifierId(identifier);
}

void PickableRectFetcherRegister::Reset()
{
    identifier = FindIdentifier(*this);
}

void PickableRectFetcherRegister::Awake()
{
    // An identifier that is already set wins over the one on the node.
    if (!identifier)
        identifier = FindIdentifier(*this);
}

std::string RectFetcherRegister::Id() const
{
    return overrideId ? id : IdentifierId(identifier);
}

void RectFetcherRegister::Register()
{
    // Read once, so that the check and the add use the same id. Without the flag a duplicate goes
    // on to Add, which logs the error.
    const std::string key = Id();
    if (canHaveDuplicates && RectFetcher::Has(key))
        return;
    RectFetcher::Add(key, Rect());
}

void RectFetcherRegister::Unregister()
{
    RectFetcher::Remove(Id());
}

void RectFetcherRegister::Reset()
{
    registerOnEnable = true;
    unregisterOnDisable = true;
    unregisterOnDestroy = true;
    rectTransform = &engine::ui::RectOf(Node());
    identifier = FindIdentifier(*this);
    overrideId = !identifier;
}

void RectFetcherRegister::OnEnable()
{
    if (registerOnEnable)
        Register();
}

void RectFetcherRegister::OnDisable()
{
    if (unregisterOnDisable)
        Unregister();
}

void RectFetcherRegister::OnDestroy()
{
    // Covers an element that stayed registered through its disabling; for an id no longer there
    // Remove just returns false.
    if (unregisterOnDestroy)
        Unregister();
}

engine::ui::RectTransform& RectFetcherRegister::Rect()
{
    if (auto* rect = rectTransform.Get())
        return *rect;
    return engine::ui::RectOf(Node());
}
