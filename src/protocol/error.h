#pragma once

#include <string>
#include <string_view>

namespace tavorin::protocol {

/// Error codes of the backend. The game routes ConnectionError and ServiceUnavailable as network loss and
/// Maintenance as a closed service; the rest reach the caller that asked.
enum class ErrorCode : int {
    ConnectionError = 2,
    InvalidArguments = 1000,
    AccountNotFound = 1001,
    NotAuthenticated = 1002,
    UnknownCall = 1003,
    IdentityKindAlreadyLinked = 1011,
    IdentityOwnedByAnotherPlayer = 1012,
    UnknownCoupon = 1016,
    ContainerNotOwned = 1018,
    InsufficientFunds = 1059,
    ItemNotOwned = 1047,
    NameNotAvailable = 1058,
    InvalidRequest = 1071,
    RequestTooLarge = 1080,
    MalformedRequest = 1081,
    ServiceUnavailable = 1123,
    /// A store receipt whose signature or contents do not hold.
    InvalidReceipt = 1150,
    /// A store receipt that was validated before, by this player or another.
    ReceiptAlreadyUsed = 1151,
    Maintenance = 1191,
    CouponAlreadyUsed = 1226,
    /// No guild has that name or key.
    GroupNotFound = 1340,
    GroupNameNotAvailable = 1341,
    /// The caller's role in the guild does not allow the call.
    NotAuthorized = 1342,
    /// The player already belongs to a guild.
    AlreadyInGroup = 1343,
    StorageError = 1500,
    InternalError = 1501,
};

/// The symbolic name of a code as it travels beside the number ("InvalidArguments").
std::string_view ErrorName(ErrorCode code);

/// A failed call: the numeric code, its name and a message meant for the log or a popup.
struct Error {
    int code = 0;
    std::string name;
    std::string message;

    static Error Make(ErrorCode code, std::string message);

    bool Is(ErrorCode other) const { return code == static_cast<int>(other); }
    /// True for the codes that the game treats as a lost connection.
    bool IsNetwork() const { return Is(ErrorCode::ConnectionError) || Is(ErrorCode::ServiceUnavailable); }
};

} // namespace tavorin::protocol
