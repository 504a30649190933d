#include "engine/flow/actions/node_actions.h"

#include "engine/flow/machine.h"
#include "engine/scene/fault.h"
#include "engine/scene/world.h"

#include <map>

namespace engine::flow {
namespace {

Node* Resolve(Action& action, Node& owner, const std::string& path, bool fromWorld)
{
    Node* node = path.empty() ? &owner : fromWorld ? World::Current().Find(path) : owner.Find(path);
    if (!node)
        ReportFault(action.Describe(), "no node \"" + path + "\"");
    return node;
}

// Method names are registered by code and outlive the world, so this is not a Static.
std::map<std::string, detail::MethodCall, std::less<>>& MethodCalls()
{
    static std::map<std::string, detail::MethodCall, std::less<>> calls;
    return calls;
}

} // namespace

void ActivateNode::OnEnter()
{
    changed.Reset();
    if (Node* node = Resolve(*this, Owner(), *path, *fromWorld)) {
        changed = node;
        wasActive = node->ActiveSelf();
        node->SetActive(*active);
    }
    Finish();
}

void ActivateNode::OnExit()
{
    if (*resetOnExit)
        if (Node* node = changed.Get())
            node->SetActive(wasActive);
}

void CallMethod::OnEnter()
{
    const std::string name = *method;
    const detail::MethodCall* call = detail::FindMethodCall(name);
    if (!call)
        ReportFault(Describe(), "no flow method \"" + name + "\"");
    else if (Node* node = Resolve(*this, Owner(), *path, false); node && !(*call)(*node))
        ReportFault(Describe(), node->Path() + " has no component for \"" + name + "\"");
    Finish();
}

void detail::RegisterMethodCall(std::string name, MethodCall call)
{
    MethodCalls()[std::move(name)] = std::move(call);
}

const detail::MethodCall* detail::FindMethodCall(std::string_view name)
{
    auto it = MethodCalls().find(name);
    return it == MethodCalls().end() ? nullptr : &it->second;
}

} // namespace engine::flow
