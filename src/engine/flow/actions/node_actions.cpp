/*
 * Switches a node on or off on entry and, if asked, puts its former activity back on exit.
 */
#include "engine/flow/actions/node_actions.h"

#include "engine/flow/machine.h"
#include "engine/scene/fault.h"
#include "engine/scene/world.h"

namespace engine::flow {
namespace {

Node* Resolve(Action& action, Node& owner, const std::string& path, bool fromWorld)
{
    Node* node = path.empty() ? &owner : fromWorld ? World::Current().Find(path) : owner.Find(path);
    if (!node)
        ReportFault(action.Describe(), "no node \"" + path + "\"");
    return node;
}

} // namespace

void ActivateNode::OnEnter()
{
    // Forgets the node of an earlier entry, so that after a failed lookup OnExit has nothing to
    // restore.
    changed.Reset();
    if (Node* node = Resolve(*this, Owner(), *path, *fromWorld)) {
        changed = node;
        // Must be read before SetActive overwrites it.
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

} // namespace engine::flow
