/*
 * Gives error codes their text form and builds Error records from them. Make takes the number and
 * the name from one code, so the two agree, while the message is the caller's own.
 */
#include "protocol/error.h"

namespace tavorin::protocol {

std::string_view ErrorName(ErrorCode code)
{
    // With no default label, compilers that check enum switches can warn about an enumerator
    // without a case. A new code needs its case here, or it travels as "Unknown".
    switch (code) {
    case ErrorCode::ConnectionError:
        return "ConnectionError";
    case ErrorCode::InvalidArguments:
        return "InvalidArguments";
    case ErrorCode::AccountNotFound:
        return "AccountNotFound";
    case ErrorCode::NotAuthenticated:
        return "NotAuthenticated";
    case ErrorCode::UnknownCall:
        return "UnknownCall";
    case ErrorCode::IdentityKindAlreadyLinked:
        return "IdentityKindAlreadyLinked";
    case ErrorCode::IdentityOwnedByAnotherPlayer:
        return "IdentityOwnedByAnotherPlayer";
    case ErrorCode::UnknownCoupon:
        return "UnknownCoupon";
    case ErrorCode::ContainerNotOwned:
        return "ContainerNotOwned";
    case ErrorCode::InsufficientFunds:
        return "InsufficientFunds";
    case ErrorCode::ItemNotOwned:
        return "ItemNotOwned";
    case ErrorCode::NameNotAvailable:
        return "NameNotAvailable";
    case ErrorCode::InvalidRequest:
        return "InvalidRequest";
    case ErrorCode::RequestTooLarge:
        return "RequestTooLarge";
    case ErrorCode::MalformedRequest:
        return "MalformedRequest";
    case ErrorCode::ServiceUnavailable:
        return "ServiceUnavailable";
    case ErrorCode::Maintenance:
        return "Maintenance";
    case ErrorCode::InvalidReceipt:
        return "InvalidReceipt";
    case ErrorCode::ReceiptAlreadyUsed:
        return "ReceiptAlreadyUsed";
    case ErrorCode::CouponAlreadyUsed:
        return "CouponAlreadyUsed";
    case ErrorCode::GroupNotFound:
        return "GroupNotFound";
    case ErrorCode::GroupNameNotAvailable:
        return "GroupNameNotAvailable";
    case ErrorCode::NotAuthorized:
        return "NotAuthorized";
    case ErrorCode::AlreadyInGroup:
        return "AlreadyInGroup";
    case ErrorCode::StorageError:
        return "StorageError";
    case ErrorCode::InternalError:
        return "InternalError";
    }
    // Reached by a number outside the enumerators, such as static_cast<ErrorCode>(7), which the
    // int-based enum can hold.
    return "Unknown";
}

Error Error::Make(ErrorCode code, std::string message)
{
    // The values follow the member order of Error: code, name, message. Maintenance gives 1191 and
    // "Maintenance", and Is later compares that number.
    return Error{static_cast<int>(code), std::string(ErrorName(code)), std::move(message)};
}

} // namespace tavorin::protocol
