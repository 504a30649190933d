#include "engine/device/device_settings.h"

#include <cstdlib>
#include <string_view>

namespace engine::device {
namespace {

const char* Env(const char* name)
{
    const char* v = std::getenv(name);
    return v && *v ? v : nullptr;
}

} // namespace

DeviceSettings DeviceSettings::FromEnvironment()
{
    DeviceSettings s;
#ifdef TAVORIN_VERSION
    s.applicationVersion = TAVORIN_VERSION;
#endif
    if (const char* v = Env("TAVORIN_APP_VERSION"))
        s.applicationVersion = v;
    if (const char* v = Env("TAVORIN_OPEN_URLS"))
        s.openUrls = std::string_view(v) == "1";
    if (const char* v = Env("TAVORIN_SOCIAL_LOGIN"))
        s.socialLogin = std::string_view(v) != "0";
    if (const char* v = Env("TAVORIN_SIGN_IN_KEY"))
        s.signInKey = v;
    if (const char* v = Env("TAVORIN_BILLING"))
        s.billing = std::string_view(v) != "0";
    if (const char* v = Env("TAVORIN_STORE_KEY"))
        s.storeKey = v;
    s.confirmPurchases = true;
    if (const char* v = Env("TAVORIN_BILLING_SHEET"))
        s.confirmPurchases = std::string_view(v) != "0";
    if (const char* v = Env("TAVORIN_AD_SECONDS"))
        s.adSeconds = std::strtof(v, nullptr);
    if (const char* v = Env("TAVORIN_PUSH")) {
        const std::string_view answer = v;
        s.push = answer == "fail" ? PushAnswer::Fail : answer == "refuse" ? PushAnswer::Refuse : PushAnswer::Grant;
    }
    return s;
}

} // namespace engine::device
