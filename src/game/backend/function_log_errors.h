#pragma once

#include "game/backend/backend_client.h"

#include <vector>

namespace backend {

/// The refusals a server function reported: one error of `code` per log line of level "Error" that carries no
/// data, in log order. None unless the answer carries a script error.
inline std::vector<BackendError> ErrorLogLines(const ExecuteFunctionResult& result, tavorin::protocol::ErrorCode code)
{
    std::vector<BackendError> errors;
    if (!result.Error)
        return errors;
    for (const auto& line : result.Logs)
        if (line.Level == "Error" && !line.Data)
            errors.push_back(BackendError::Make(code, line.Message));
    return errors;
}

} // namespace backend
