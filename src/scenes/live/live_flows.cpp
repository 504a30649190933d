/*
 * Turns a flow name into a loaded template through the shared library, touching the disk only when
 * the name is not found there.
 */
#include "scenes/live/live_flows.h"

#include "engine/assets/content.h"
#include "engine/flow/template_library.h"
#include "engine/scene/fault.h"

namespace scenes::live {

std::string LoadFlow(const std::string& flow)
{
    if (engine::flow::Templates().Find(flow) == nullptr) {
        auto path = engine::assets::ContentRoot() / "flows" / flow;
        // Plain += adds no separator, so the flow "intro" ends as flows/intro.json.
        path += ".json";
        for (const std::string& error : engine::flow::Templates().LoadFile(path.string()))
            engine::ReportFault("live", error);
    }
    // The name comes back even when loading reported errors.
    return flow;
}

} // namespace scenes::live
