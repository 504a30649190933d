#pragma once

#include <exception>
#include <string_view>

namespace engine {

/// Logs an error that the game survived but that is a bug: a thrown exception caught at an engine
/// callback, a missing object, broken content. Every fault fails a test.
void ReportFault(std::string_view where, std::string_view what);

/// Reports the exception in flight (call from a catch block).
void ReportCurrentException(std::string_view where);

/// Faults reported since the process started or since the last ResetFaultCount().
int FaultCount();
void ResetFaultCount();

/// Runs `f`, turning anything it throws into a fault reported against `where`.
template <class Where, class F> void Guarded(const Where& where, F&& f)
{
    try {
        f();
    } catch (...) {
        ReportCurrentException(where());
    }
}

} // namespace engine
