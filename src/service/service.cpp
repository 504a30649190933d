#include "service/service.h"

#include "protocol/functions/shell.h"
#include "protocol/wire.h"
#include "service/api/call_table.h"
#include "service/api/login.h"
#include "service/social/seeded_players.h"
#include "service/storage/answered_requests.h"
#include "service/storage/database.h"

#include <boost/json.hpp>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <fmt/format.h>
#include <mutex>
#include <optional>
#include <pthread.h>
#include <spdlog/spdlog.h>
#include <thread>
#include <tuple>
#include <vector>

namespace tavorin::service {

namespace json = boost::json;
using protocol::Answer;
using protocol::Error;
using protocol::ErrorCode;

struct Service::Impl {
    TitleContent content;
    storage::Database database;
    std::function<std::int64_t()> clock;
    std::string signInKey;
    std::function<std::uint32_t(std::uint32_t)> draw;
    std::string storeKey;

    Impl(const Options& options)
        : content(TitleContent::Load(options.contentDir / "title", options.dataDir / "settings.json")),
          database(options.dataDir / "tavorin.db"), clock(options.clock), signInKey(options.signInKey),
          draw(options.draw), storeKey(options.storeKey)
    {
        if (options.developerFunctions)
            content.settings.developerFunctions = true;
        storage::Transaction transaction(database);
        std::vector<storage::KeyValue> title;
        for (const auto& [key, value] : content.titleData)
            title.push_back({key, value, 0, ""});
        std::vector<storage::KeyValue> catalog;
        for (const auto& item : content.catalog)
            catalog.push_back({item.itemId, json::serialize(item.json), 0, ""});
        storage::KeyValues(database).ReplaceTitle(title, catalog);
        Context context(database, content, Now(), "");
        SeedPlayers(context);
        transaction.Commit();
    }

    std::int64_t Now() const
    {
        if (clock)
            return clock();
        return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count();
    }

    /// A call waiting in the queue, and its answer once its batch has committed.
    struct Waiting {
        Waiting(const protocol::Request& request, std::string tokenHash)
            : request(&request), tokenHash(std::move(tokenHash))
        {
        }
        const protocol::Request* request;
        /// The session token as the sessions are stored, hashed by the caller before it queues the call.
        std::string tokenHash;
        std::optional<Answer> answer;
        /// Whether the call changed something, known once it has run.
        bool changed = false;
        /// Set once the batch's commit is on disk, or has failed: the answer may leave.
        bool stored = false;
        /// Wakes this caller alone, once its answer may leave.
        std::condition_variable wake;
    };
    static constexpr std::size_t maxBatch = 256;
    /// How long the answer of a committed call is kept for a client that sends it again: a client repeats a
    /// call within seconds, and only while it runs.
    static constexpr std::int64_t keepAnswersSeconds = 10 * 60;
    /// The most answers that one batch forgets.
    static constexpr int forgetAtOnce = 256;

    std::mutex queueMutex;
    std::condition_variable queued;
    std::condition_variable committed;
    std::deque<Waiting*> queue;
    /// The calls of the batches committed whose flush is still to come.
    std::vector<Waiting*> unflushed;
    bool stopCommitting = false;
    bool stopFlushing = false;
    // One thread runs every batch, so the connection and its caches stay with one processor; another flushes.
    std::thread committer;
    std::thread flusher;

    /// The committer's loop: runs the calls waiting as one batch, again and again.
    void Commit();
    /// The flusher's loop: flushes what was committed, in one go however many batches it holds, and lets their
    /// answers leave.
    void Flush();
    void Start()
    {
        // Named, so that a profile or a bench can tell the serial path's threads from the callers'.
        committer = std::thread([this] {
            NameThread("committer");
            Commit();
        });
        flusher = std::thread([this] {
            NameThread("flusher");
            Flush();
        });
    }
    static void NameThread(const char* name)
    {
#ifdef __linux__
        pthread_setname_np(pthread_self(), name);
#else
        (void)name;
#endif
    }
    /// Lets the committer finish the calls it has, then the flusher flush them.
    void Stop()
    {
        for (auto [flag, wake, thread] :
             {std::tuple{&stopCommitting, &queued, &committer}, std::tuple{&stopFlushing, &committed, &flusher}}) {
            {
                std::lock_guard lock(queueMutex);
                *flag = true;
            }
            wake->notify_all();
            if (thread->joinable())
                thread->join();
        }
    }
    ~Impl()
    {
        Stop();
    }
    std::int64_t nextForget = 0;
    std::int64_t nextAnswers = 0;

    Answer Run(const protocol::Request& request);
    /// Runs the calls and commits them without waiting for the disk; false when nothing was committed.
    bool RunBatch(const std::vector<Waiting*>& batch);
    /// Waits for the batch's commit to reach the disk; the calls that changed something fail when it cannot.
    void SyncBatch(const std::vector<Waiting*>& batch);
    /// Lets the answers of the batch leave; under the queue's lock.
    static void Release(const std::vector<Waiting*>& batch);
    /// The answer of every call of the batch that changed something, or that has none yet, becomes a failure.
    static void FailChanges(const std::vector<Waiting*>& batch);
    void AnswerAsPopulation(std::int64_t now);
    Answer RunOne(const Waiting& call, std::int64_t now,
                  const std::shared_ptr<const storage::Statistics::Versions>& versions, bool& changed);
    json::value Dispatch(Context& context, const Waiting& call, const json::object& arguments, bool& keep);
};

namespace {

json::value FunctionAnswer(std::optional<json::value> result)
{
    json::object answer{{"Logs", json::array{}}};
    if (result)
        answer["Result"] = std::move(*result);
    return answer;
}

json::value FunctionRefusal(const Error& error)
{
    return json::object{
        {"ScriptError", json::object{{"Name", error.name}, {"Message", error.message}, {"StackTrace", ""}}},
        {"Logs", json::array{json::object{{"Level", "Error"}, {"Message", error.message}}}}};
}

/// Calls that still work while the service is closed for maintenance.
bool OpenDuringMaintenance(const protocol::Request& request)
{
    if (request.name.starts_with("Login"))
        return true;
    const auto* arguments = request.arguments.if_object();
    const auto* function = arguments ? arguments->if_contains("FunctionName") : nullptr;
    return request.name == "ExecuteFunction" && function && function->is_string() &&
           function->get_string() == protocol::functions::CheckApplicationVersion::name;
}

} // namespace

json::value Service::Impl::Dispatch(Context& context, const Waiting& call, const json::object& arguments, bool& keep)
{
    const auto& request = *call.request;
    const IdentityKeys keys{database.Pepper(), signInKey};
    if (auto login = Logins().find(request.name); login != Logins().end())
        return login->second(context, keys, arguments);
    auto player =
        request.sessionToken.empty() ? std::nullopt : context.accounts.SessionPlayer(call.tokenHash, context.now);
    if (request.sessionToken.empty() || !player)
        Refuse(ErrorCode::NotAuthenticated, "this call needs a valid session; log in again");
    context.playerId = *player;
    if (auto identity = IdentityCalls().find(request.name); identity != IdentityCalls().end())
        return identity->second(context, keys, arguments);
    if (request.name == "ExecuteFunction") {
        auto name = args::Text(arguments, "FunctionName", 64);
        auto found = Functions().find(name);
        if (found == Functions().end())
            Refuse(ErrorCode::UnknownCall, fmt::format("no server function {}", name));
        const auto* parameter = arguments.if_contains("FunctionParameter");
        static const json::object none;
        const json::object& input = parameter && parameter->is_object() ? parameter->get_object() : none;
        if (parameter && !parameter->is_object() && !parameter->is_null())
            Refuse(ErrorCode::InvalidArguments, "argument FunctionParameter must be an object");
        try {
            auto result = found->second(context, input);
            keep = result.has_value();
            return FunctionAnswer(std::move(result));
        } catch (const CallError& refused) {
            keep = false;
            return FunctionRefusal(refused.error);
        }
    }
    auto found = Calls().find(request.name);
    if (found == Calls().end())
        Refuse(ErrorCode::UnknownCall, fmt::format("no call {}", request.name));
    return found->second(context, arguments);
}

Answer Service::Impl::Run(const protocol::Request& request)
{
    if (content.settings.maintenance && !OpenDuringMaintenance(request))
        return Error::Make(ErrorCode::Maintenance, "the game is closed for maintenance");
    if (!request.arguments.is_object() && !request.arguments.is_null())
        return Error::Make(ErrorCode::InvalidArguments, "the arguments must be a JSON object");
    if (request.requestId.size() > protocol::maxRequestIdLength)
        return Error::Make(ErrorCode::InvalidArguments, "the request id is too long");

    // Group commit: the committer takes every call waiting, runs each as its own savepoint inside one transaction
    // and commits them together; the callers wait for their answer. A commit costs one flush to disk however many
    // calls it holds, and no answer leaves before its commit is durable. The flush is the flusher's: the
    // committer runs the calls that came meanwhile as the next batch while the disk takes this one's.
    // The pepper is read once when the database opens, so any thread may hash with it.
    Waiting mine(request,
                 request.sessionToken.empty() ? std::string() : HashSecret(database.Pepper(), request.sessionToken));
    std::unique_lock lock(queueMutex);
    queue.push_back(&mine);
    if (queue.size() == 1)
        queued.notify_one();
    mine.wake.wait(lock, [&] { return mine.stored; });
    return std::move(*mine.answer);
}

void Service::Impl::Release(const std::vector<Waiting*>& batch)
{
    for (auto* call : batch) {
        call->stored = true;
        call->wake.notify_one();
    }
}

void Service::Impl::Commit()
{
    std::unique_lock lock(queueMutex);
    while (true) {
        queued.wait(lock, [this] { return stopCommitting || !queue.empty(); });
        if (queue.empty())
            return;
        std::vector<Waiting*> batch;
        while (!queue.empty() && batch.size() < maxBatch) {
            batch.push_back(queue.front());
            queue.pop_front();
        }
        lock.unlock();
        bool written = RunBatch(batch);
        lock.lock();
        if (!written) {
            Release(batch);
            continue;
        }
        unflushed.insert(unflushed.end(), batch.begin(), batch.end());
        committed.notify_one();
    }
}

void Service::Impl::Flush()
{
    std::unique_lock lock(queueMutex);
    while (true) {
        committed.wait(lock, [this] { return stopFlushing || !unflushed.empty(); });
        if (unflushed.empty())
            return;
        std::vector<Waiting*> batch;
        batch.swap(unflushed);
        lock.unlock();
        SyncBatch(batch);
        lock.lock();
        Release(batch);
    }
}

bool Service::Impl::RunBatch(const std::vector<Waiting*>& batch)
{
    try {
        storage::Transaction transaction(database);
        const auto now = Now();
        // The seeded players look at their requests now and then, before the calls that may ask about them.
        if (now >= nextAnswers) {
            AnswerAsPopulation(now);
            nextAnswers = now + 5;
        }
        // Every call of the batch runs at the same time, so in the same period of each statistic.
        const auto versions = StatisticVersions(content, now);
        for (auto* call : batch) {
            bool changes = false;
            call->answer = RunOne(*call, now, versions, changes);
            call->changed = changes;
        }
        if (now >= nextForget) {
            // A few at a time, while there are more, so that no batch waits for a minute's answers to go.
            const int forgotten = storage::AnsweredRequests(database).Forget(now - keepAnswersSeconds, forgetAtOnce);
            nextForget = forgotten < forgetAtOnce ? now + 1 : now;
        }
        transaction.CommitUnsynced();
        return true;
    } catch (const std::exception& failure) {
        // Nothing of the batch was stored: every call that would have changed something fails whole.
        spdlog::error("storage failed committing {} calls: {}", batch.size(), failure.what());
        FailChanges(batch);
        return false;
    }
}

void Service::Impl::SyncBatch(const std::vector<Waiting*>& batch)
{
    try {
        database.SyncLog();
    } catch (const std::exception& failure) {
        spdlog::error("storage failed flushing {} calls: {}", batch.size(), failure.what());
        FailChanges(batch);
    }
}

void Service::Impl::FailChanges(const std::vector<Waiting*>& batch)
{
    for (auto* call : batch)
        if (call->changed || !call->answer)
            call->answer = Error::Make(ErrorCode::StorageError, "the call could not be stored");
}

void Service::Impl::AnswerAsPopulation(std::int64_t now)
{
    try {
        storage::Savepoint step(database);
        Context context(database, content, now, "");
        AnswerFriendRequests(context);
        step.Release();
    } catch (const CallError& refused) {
        spdlog::warn("a seeded player could not answer a request: {}", refused.error.message);
    }
}

Answer Service::Impl::RunOne(const Waiting& call, std::int64_t now,
                             const std::shared_ptr<const storage::Statistics::Versions>& versions, bool& changed)
{
    const auto& request = *call.request;
    static const json::object empty;
    const json::object& arguments = request.arguments.is_object() ? request.arguments.get_object() : empty;
    storage::AnsweredRequests answers(database);
    try {
        storage::Savepoint step(database);
        if (!request.requestId.empty())
            if (auto first = answers.Find(request.requestId)) {
                if (first->name != request.name)
                    Refuse(ErrorCode::InvalidRequest, "this request id belongs to another call");
                return protocol::DecodeAnswer(first->answer);
            }
        const int before = database.Changes();
        Context context(database, content, now, "", versions);
        if (draw)
            context.dice = &draw;
        context.storeKey = &storeKey;
        bool keep = true;
        json::value answer = Dispatch(context, call, arguments, keep);
        if (!keep)
            return answer;
        changed = database.Changes() != before;
        if (changed && !request.requestId.empty())
            answers.Store(request.requestId, {request.name, protocol::EncodeData(answer)}, now);
        step.Release();
        return answer;
    } catch (const CallError& refused) {
        return refused.error;
    } catch (const std::exception& failure) {
        changed = false;
        if (storage::IsStorageFailure(failure)) {
            spdlog::error("storage failed in {}: {}", request.name, failure.what());
            return Error::Make(ErrorCode::StorageError, "the call could not be stored");
        }
        spdlog::error("call {} failed: {}", request.name, failure.what());
        return Error::Make(ErrorCode::InternalError, "the call failed on the server");
    }
}

Service::Service(Options options) : impl(std::make_unique<Impl>(options))
{
    impl->Start();
}

Service::~Service() = default;

Answer Service::Call(const protocol::Request& request)
{
    return impl->Run(request);
}

} // namespace tavorin::service

namespace tavorin::service {

std::vector<std::string> Service::DownloadableFiles() const
{
    std::vector<std::string> files;
    for (const auto& [label, listed] : impl->content.downloads.labels)
        for (const auto& file : listed)
            files.push_back(file.path);
    return files;
}

} // namespace tavorin::service
