#pragma once

#include "protocol/record.h"

#include <boost/describe/class.hpp>
#include <concepts>
#include <string_view>

namespace tavorin::protocol {

/// A record without members, for the calls that take or give nothing: it travels as {}.
struct Nothing {};
BOOST_DESCRIBE_STRUCT(Nothing, (), ())

/// A server function, run through "ExecuteFunction" and answered as {"Result", "ScriptError", "Logs"}.
/// Each is declared once, under protocol/functions/, and used by the game's client and the service alike:
///
///     struct ConsumeEnergy : Function<ConsumeEnergyArguments, ConsumeEnergyResult> {
///         static constexpr std::string_view name = "ConsumeEnergy";
///     };
template <class ArgumentsRecord, class ResultRecord> struct Function {
    using Arguments = ArgumentsRecord;
    using Result = ResultRecord;
};

/// A plain call of the backend, answered with its result itself; declared under protocol/calls/.
template <class ArgumentsRecord, class ResultRecord> struct Call {
    using Arguments = ArgumentsRecord;
    using Result = ResultRecord;
};

template <class F>
concept FunctionDeclaration = std::derived_from<F, Function<typename F::Arguments, typename F::Result>> &&
    std::convertible_to<decltype(F::name), std::string_view>;

template <class C>
concept CallDeclaration = std::derived_from<C, Call<typename C::Arguments, typename C::Result>> &&
    std::convertible_to<decltype(C::name), std::string_view>;

} // namespace tavorin::protocol
