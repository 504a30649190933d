#pragma once

#include "engine/events/multicast.h"

#include <string>

/// Something a tutorial names by a text id (a widget, a map camera) rather than by reference.
class IIdentifier {
public:
    virtual ~IIdentifier() = default;
    virtual const std::string& Id() const = 0;
    virtual void SetId(std::string value) = 0;
};

/// An input source whose own gate, asked with the source, decides whether it may act.
template <class T> class IPickable {
public:
    virtual ~IPickable() = default;
    virtual engine::Predicate<T&>& OnPicked() = 0;
};
