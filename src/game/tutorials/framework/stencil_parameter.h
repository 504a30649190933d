#pragma once

#include "engine/assets/data_asset.h"
#include "engine/scene/trackable.h"

#include <cstddef>
#include <memory>
#include <typeinfo>
#include <unordered_set>

namespace engine {
class Node;
}

namespace KTR::Tutorials {

/// The name of one maskable item of one item family (an interface element, a level node, a region
/// node, a building, the base camera). Parameters are values compared by their family's key: equal
/// parameters hash alike, so they serve in hash sets and as map keys.
class StencilParameter {
public:
    virtual ~StencilParameter() = default;

    /// True only for a parameter of the same runtime class whose family key is equal.
    virtual bool Equals(const StencilParameter& other) const = 0;
    virtual std::size_t GetHashCode() const = 0;
    /// Hands this parameter to its family's visual masker.
    virtual void ApplyVisualStencil() const = 0;
    /// Hands this parameter to its family's touch masker.
    virtual void ApplyTouchStencil() const = 0;
    /// The scene object of the item this parameter names, or an empty Ref.
    virtual engine::Ref<engine::Node> FetchSceneObject() const = 0;

protected:
    /// The start of every typed comparison: the very same instance is equal, a different runtime
    /// class never is. Returns the other as P, or nullptr when the classes differ.
    template <class P> static const P* SameClass(const P& self, const StencilParameter& other)
    {
        if (typeid(self) != typeid(other))
            return nullptr;
        return static_cast<const P*>(&other);
    }
};

/// Parameters are shared and immutable once made.
using StencilParameterPtr = std::shared_ptr<const StencilParameter>;

struct StencilParameterHash {
    std::size_t operator()(const StencilParameterPtr& p) const { return p ? p->GetHashCode() : 0; }
};

struct StencilParameterEqual {
    bool operator()(const StencilParameterPtr& a, const StencilParameterPtr& b) const
    {
        if (!a || !b)
            return a == b;
        return a.get() == b.get() || a->Equals(*b);
    }
};

/// A set of parameters under their family's equality.
using StencilParameterSet = std::unordered_set<StencilParameterPtr, StencilParameterHash, StencilParameterEqual>;

/// A parameter kept as a definition, which tutorial templates name by its master id.
class SerializedStencilParameter : public engine::assets::DataAsset {
public:
    virtual StencilParameterPtr GetParameter() const = 0;
    BOOST_DESCRIBE_CLASS(SerializedStencilParameter, (engine::assets::DataAsset), (), (), ())
};

} // namespace KTR::Tutorials
