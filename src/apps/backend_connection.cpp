#include "apps/backend_connection.h"

#include "engine/assets/content.h"
#include "engine/assets/local_files.h"
#include "protocol/http_transport.h"
#include "protocol/in_process_transport.h"
#include "scenes/launch.h"
#include "service/service.h"
#include "service/storage/database.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <fmt/format.h>
#include <functional>
#include <iostream>
#include <mutex>
#include <optional>
#include <random>
#include <sodium.h>
#include <stdexcept>

namespace apps {

using tavorin::protocol::Answer;
using tavorin::protocol::Error;
using tavorin::protocol::ErrorCode;
using tavorin::protocol::Request;
using tavorin::protocol::Transport;

/// Passes calls on while online; offline it answers them with a lost connection. Answers keep request order
/// across the switch.
class SwitchableTransport final : public Transport {
public:
    explicit SwitchableTransport(std::unique_ptr<Transport> inner) : inner(std::move(inner)) {}

    void SetOnline(bool value) { online = value; }
    void EndProcessOnAnswerTo(std::string call) { dyingCall = std::move(call); }

    void Send(Request request, Callback done) override
    {
        auto entry = std::make_shared<Entry>();
        entry->done = std::move(done);
        entries.push_back(entry);
        if (!online) {
            entry->answer = Error::Make(ErrorCode::ConnectionError, "the device has no network connection");
            return;
        }
        const bool dies = !dyingCall.empty() && CallName(request) == dyingCall;
        inner->Send(std::move(request), [entry, dies](Answer answer) {
            // The backend has committed the call: the device dies before the game hears of it.
            if (dies) {
                // What the run printed is kept; nothing else is closed or saved.
                std::cout.flush();
                std::fflush(nullptr);
                std::_Exit(endedOnAnswer);
            }
            entry->answer = std::move(answer);
        });
    }

    int Deliver() override
    {
        inner->Deliver();
        int ran = 0;
        while (!entries.empty() && entries.front()->answer) {
            auto entry = entries.front();
            entries.pop_front();
            ++ran;
            if (entry->done)
                entry->done(std::move(*entry->answer));
        }
        return ran;
    }

    int Pending() const override { return static_cast<int>(entries.size()); }
    int Unanswered() const override { return inner->Unanswered(); }

private:
    struct Entry {
        std::optional<Answer> answer;
        Callback done;
    };

    // A server function is named by its function, other calls by their own name.
    static std::string CallName(const Request& request)
    {
        if (request.name != "ExecuteFunction" || !request.arguments.is_object())
            return request.name;
        const auto* function = request.arguments.as_object().if_contains("FunctionName");
        return function && function->is_string() ? std::string(function->as_string()) : request.name;
    }

    std::unique_ptr<Transport> inner;
    std::deque<std::shared_ptr<Entry>> entries;
    bool online = true;
    std::string dyingCall;
};

namespace {

constexpr const char* signInKeyVariable = "TAVORIN_SIGN_IN_KEY";

// The key set in `variable`; else, when `make`, a random key for the run, left in `variable` so that whatever this
// process starts later finds the same one; else none.
std::string KeyOf(const char* variable, bool make)
{
    if (const char* key = std::getenv(variable); key && *key)
        return key;
    if (!make)
        return {};
    if (sodium_init() < 0)
        throw std::runtime_error("libsodium could not start");
    unsigned char bytes[16];
    randombytes_buf(bytes, sizeof bytes);
    char hex[sizeof bytes * 2 + 1];
    sodium_bin2hex(hex, sizeof hex, bytes, sizeof bytes);
    std::string key = hex;
    setenv(variable, key.c_str(), 1);
    return key;
}

// The key that the device's sign-in stand-ins sign their credentials with and the service checks them by. A run
// that names none makes one for itself, so the service inside the game and the stand-ins of this process agree; a
// server and the games that use it must be given the same one.
std::string SignInKey(bool inProcess)
{
    return KeyOf(signInKeyVariable, inProcess);
}

// The key that the device's test store signs its receipts with and the service checks them by, made for the run
// like the sign-in key when none is set.
std::string StoreKey()
{
    return KeyOf("TAVORIN_STORE_KEY", true);
}

#ifdef TAVORIN_DEVELOPER_BUILD
constexpr bool developerBuild = true;
#else
constexpr bool developerBuild = false;
#endif

// The title content the service reads is the game's own baked content.
std::filesystem::path ContentDir()
{
    return engine::assets::ContentRoot();
}

/// Dice of the service seeded from `seed`: a number in [0, bound).
std::function<std::uint32_t(std::uint32_t)> SeededDraw(std::uint64_t seed)
{
    struct Dice {
        std::mutex mutex;
        std::mt19937_64 engine;
    };
    auto dice = std::make_shared<Dice>();
    dice->engine.seed(seed);
    return [dice](std::uint32_t bound) {
        std::lock_guard lock(dice->mutex);
        return bound == 0 ? 0u : std::uniform_int_distribution<std::uint32_t>(0, bound - 1)(dice->engine);
    };
}

} // namespace

BackendConnection::BackendConnection(const std::filesystem::path& dataDir, const std::string& serverUrl,
                                     std::optional<std::uint64_t> backendSeed)
    : clockOffset(std::make_shared<std::atomic<std::int64_t>>(0))
{
    std::unique_ptr<tavorin::protocol::Transport> inner;
    if (!serverUrl.empty()) {
        inner = std::make_unique<tavorin::protocol::HttpTransport>(serverUrl);
    } else {
        std::filesystem::create_directories(dataDir);
        auto offset = clockOffset;
        std::shared_ptr<tavorin::service::Service> service;
        try {
            tavorin::service::Service::Options settings{
                dataDir,
                ContentDir(),
                [offset] {
                    auto now = std::chrono::system_clock::now().time_since_epoch();
                    return std::chrono::duration_cast<std::chrono::seconds>(now).count() + offset->load();
                },
                SignInKey(true),
            };
            if (backendSeed)
                settings.draw = SeededDraw(*backendSeed);
            settings.storeKey = StoreKey();
            settings.developerFunctions = developerBuild;
            service = std::make_shared<tavorin::service::Service>(std::move(settings));
        } catch (const tavorin::service::storage::StorageFault& fault) {
            throw SaveUnusable(fault.what());
        }
        // The transport holds the service, so its worker never calls a service that is gone.
        inner = std::make_unique<tavorin::protocol::InProcessTransport>(
            [service](const Request& request) { return service->Call(request); });
    }
    transport = std::make_shared<SwitchableTransport>(std::move(inner));
}

BackendConnection::~BackendConnection() = default;

std::shared_ptr<tavorin::protocol::Transport> BackendConnection::Transport() const
{
    return transport;
}

void BackendConnection::EndProcessOnAnswerTo(std::string call)
{
    transport->EndProcessOnAnswerTo(std::move(call));
}

void BackendConnection::SetOnline(bool online)
{
    transport->SetOnline(online);
}

void BackendConnection::ShiftClock(std::int64_t seconds)
{
    *clockOffset += seconds;
}

std::int64_t BackendConnection::ClockOffset() const
{
    return *clockOffset;
}

std::filesystem::path BackendConnection::SaveFile(const std::filesystem::path& dataDir)
{
    return dataDir / "tavorin.db";
}

std::filesystem::path BackendConnection::SetSaveAside(const std::filesystem::path& dataDir)
{
    const auto file = SaveFile(dataDir);
    auto aside = engine::assets::SetAside(file, "unusable", {"-wal", "-shm", "-journal"});
    if (aside.empty())
        throw std::runtime_error(fmt::format("{} cannot be moved aside", file.string()));
    return aside;
}

void Connect(std::unique_ptr<BackendConnection>& backend, scenes::LaunchOptions& launch)
{
    launch.saveProblem.clear();
    launch.startNewSave = nullptr;
    try {
        backend = std::make_unique<BackendConnection>(launch.dataDir, launch.serverUrl, launch.backendSeed);
        launch.transport = backend->Transport();
        return;
    } catch (const SaveUnusable& fault) {
        launch.transport = nullptr;
        launch.saveProblem = fmt::format("Your saved game cannot be opened.\n\n{}", fault.what());
    }
    launch.startNewSave = [&backend, &launch] {
        BackendConnection::SetSaveAside(launch.dataDir);
        backend = std::make_unique<BackendConnection>(launch.dataDir, launch.serverUrl, launch.backendSeed);
        launch.transport = backend->Transport();
        // A later start of this run (a restart) goes the usual way.
        launch.saveProblem.clear();
        return launch.transport;
    };
}

} // namespace apps
