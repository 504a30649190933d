/*
 * Runs an HTTP server on one polling thread and a pool of workers, passing each connection between
 * them as a unique pointer so that one side holds it at a time. Read accepts sockets and gathers
 * bytes until a request is whole, and TryDispatch queues it as a job. Work answers the job through
 * the handler or from a content file, then takes the connection's next request itself or puts the
 * connection in `returned` and wakes the reader. One mutex guards the queue, the returned list,
 * the connection counts and the stop state; a second one keeps Start and Stop apart.
 */
#include "protocol/http_server.h"

#include "protocol/http_wire.h"
#include "protocol/wire.h"

#include <algorithm>
#include <arpa/inet.h>
#include <atomic>
#include <boost/json.hpp>
#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <fcntl.h>
#include <fmt/format.h>
#include <fstream>
#include <map>
#include <mutex>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <set>
#include <sstream>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace tavorin::protocol {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

/// One client connection. The reading thread owns it while a request arrives, a worker while it is answered.
struct Connection {
    // Nothing closes this on destruction: a connection has to end in Impl::Close, which also gives
    // back its place in the counts. Dropping the pointer alone would leak the descriptor.
    int fd = -1;
    std::string address;
    // Bytes received but not yet consumed by a parsed request; it can hold the start, or the
    // whole, of the request after the current one.
    std::string input;
    // Its meaning follows the state: the end of the idle wait, of a request's arrival, or of the
    // short drain after a refusal. The reader enforces it; it is not looked at while a worker
    // holds the connection.
    Clock::time_point deadline;
    bool started = false; ///< some bytes of the next request have come.
    bool closing = false; ///< refused: what still comes is read and dropped, so the refusal is not lost.
};

using ConnectionPtr = std::unique_ptr<Connection>;

// A whole request with the connection it came on. The worker reuses the job for later requests on
// that connection by replacing only the message.
struct Job {
    ConnectionPtr connection;
    http::Message message;
};

void SetNonBlocking(int fd)
{
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL, 0) | O_NONBLOCK);
}

/// Sends all of `data` before `deadline`; false when the client stops reading or goes.
bool SendAll(int fd, std::string_view data, Clock::time_point deadline)
{
    // The deadline is looked at only when the socket would block, so a deadline of Clock::now()
    // still gives one attempt: a short refusal goes out if the socket buffer has room and is given
    // up otherwise. It is a fixed point in time, so partial sends do not renew it.
    while (!data.empty()) {
        // MSG_NOSIGNAL turns a write to a closed peer into an EPIPE error instead of a SIGPIPE
        // that would end the process.
        ssize_t sent = ::send(fd, data.data(), data.size(), MSG_NOSIGNAL);
        if (sent > 0) {
            data.remove_prefix(static_cast<std::size_t>(sent));
            continue;
        }
        if (sent < 0 && errno == EINTR)
            continue;
        if (sent < 0 && errno != EAGAIN && errno != EWOULDBLOCK)
            return false;
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0)
            return false;
        pollfd wait{fd, POLLOUT, 0};
        if (::poll(&wait, 1, static_cast<int>(left)) < 0 && errno != EINTR)
            return false;
    }
    return true;
}

// Gives the text key for the per-address count. The port is left out, so all connections from one
// host share a count; a family other than IPv4 or IPv6 gives an empty key.
std::string PeerAddress(const sockaddr_storage& peer)
{
    char text[INET6_ADDRSTRLEN] = {};
    if (peer.ss_family == AF_INET)
        ::inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in&>(peer).sin_addr, text, sizeof(text));
    else if (peer.ss_family == AF_INET6)
        ::inet_ntop(AF_INET6, &reinterpret_cast<const sockaddr_in6&>(peer).sin6_addr, text, sizeof(text));
    return text;
}

// Errors and results take the same encoding whatever the status, which lets HttpTransport::Perform
// decode the body without looking at the status.
std::string Reply(int status, const Answer& answer, bool keepAlive)
{
    return http::Response(status, "application/json", EncodeAnswer(answer), keepAlive);
}

// The default of false suits the refusals made while reading, after which the connection is
// closed; Answer passes its own value, since there the request was read whole and the connection
// can go on.
std::string Refusal(int status, ErrorCode code, std::string message, bool keepAlive = false)
{
    return Reply(status, Error::Make(code, std::move(message)), keepAlive);
}

bool ValidCallName(std::string_view name)
{
    // The ranges are spelled out so that the locale has no say. A name of 64 characters passes and
    // one of 65 does not; a slash fails, so "/call/a/b" is refused.
    return !name.empty() && name.size() <= 64 && std::ranges::all_of(name, [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
    });
}

} // namespace

struct HttpServer::Impl {
    // Called by several workers at the same time without a lock held here, so it has to cope with
    // concurrent calls.
    Handler handler;
    Options options;
    fs::path root;
    std::set<std::string> contentFiles;

    // Set by Bind; once the reader runs, the reader closes it and sets it back to -1 on its way
    // out.
    int listener = -1;
    // An eventfd that the reader polls beside the sockets, so that a returned connection or a stop
    // interrupts its wait.
    int wake = -1;
    std::atomic<int> port{0};
    std::string failure;

    // Guards the fields from `jobs` to `stopDeadline`. It is not recursive, and Close and
    // WriteDeadline take it, so neither may be called with it held.
    std::mutex mutex;
    std::condition_variable work;
    std::condition_variable finished;
    std::deque<Job> jobs;
    std::vector<ConnectionPtr> returned;
    std::map<std::string, int> perAddress;
    // Counts accepted connections until Close, including those queued or held by a worker.
    int open = 0;
    bool stopping = false;
    bool running = false;
    Clock::time_point stopDeadline = Clock::time_point::max();

    std::thread reader;
    std::vector<std::thread> workers;
    // Held through the whole of Start and Stop, and taken before `mutex` where both are needed.
    std::mutex stopMutex;

    bool Bind();
    void Launch();
    void Read();
    void Work();
    /// Takes the next request of a connection just answered when it is already there or comes within the
    /// linger; false leaves the connection to the reader.
    bool NextRequest(Job& job);
    void Wake() const;

    void Accept(std::vector<ConnectionPtr>& reading);
    /// Reads what has come; false when the connection is done with (closed or handed to a worker).
    bool Receive(ConnectionPtr& connection);
    /// Looks for a whole request in the input; hands it on, refuses it, or leaves it to wait for more.
    bool TryDispatch(ConnectionPtr& connection);
    void Close(ConnectionPtr connection);
    std::string Answer(const http::Message& message, bool keepAlive);
    std::string Content(const http::Message& message, bool keepAlive);
    Clock::time_point WriteDeadline();
};

void HttpServer::Impl::Wake() const
{
    std::uint64_t one = 1;
    // Several wakes before the reader looks add up in the counter and are cleared by one read. The
    // write can be ignored when it fails on a full counter, because the descriptor is then
    // readable anyway.
    [[maybe_unused]] auto written = ::write(wake, &one, sizeof(one));
}

bool HttpServer::Impl::Bind()
{
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_PASSIVE | AI_NUMERICSERV;
    addrinfo* found = nullptr;
    const std::string service = std::to_string(options.port);
    if (int problem = ::getaddrinfo(options.host.c_str(), service.c_str(), &hints, &found); problem != 0) {
        failure = fmt::format("cannot resolve {}: {}", options.host, ::gai_strerror(problem));
        return false;
    }
    // Frees the address list on every return below; only its first entry is tried.
    std::unique_ptr<addrinfo, decltype(&::freeaddrinfo)> addresses(found, ::freeaddrinfo);
    int fd = ::socket(found->ai_family, found->ai_socktype | SOCK_CLOEXEC, found->ai_protocol);
    if (fd < 0) {
        failure = std::strerror(errno);
        return false;
    }
    // Only the address may be reused, for a quick restart: never the port, which would let a second server share
    // it and split the players' connections between the two.
    int yes = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof(yes));
    if (::bind(fd, found->ai_addr, found->ai_addrlen) != 0 || ::listen(fd, SOMAXCONN) != 0) {
        // errno is read before the close, which could overwrite it.
        failure = errno == EADDRINUSE ? fmt::format("port {} is already in use", options.port) : std::strerror(errno);
        ::close(fd);
        return false;
    }
    sockaddr_storage bound{};
    socklen_t length = sizeof(bound);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&bound), &length);
    // Read back from the socket because with port 0 the system picks the number. It is atomic so
    // that Port can be called while another thread is inside Run.
    port = ntohs(bound.ss_family == AF_INET6 ? reinterpret_cast<sockaddr_in6&>(bound).sin6_port
                                             : reinterpret_cast<sockaddr_in&>(bound).sin_port);
    // Accept loops until there is nothing left to take; on a blocking listener its last call would
    // hang the reader and every connection with it.
    SetNonBlocking(fd);
    listener = fd;
    failure.clear();
    return true;
}

void HttpServer::Impl::Launch()
{
    wake = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    {
        // Reset before any thread starts: values left from an earlier Stop would make the new
        // reader and workers leave at once.
        std::lock_guard lock(mutex);
        stopping = false;
        running = true;
        stopDeadline = Clock::time_point::max();
    }
    reader = std::thread([this] { Read(); });
    // A setting of zero or less still gives one worker, without which queued requests would never
    // be answered.
    for (int i = 0; i < std::max(1, options.workers); ++i)
        workers.emplace_back([this] { Work(); });
}

// Takes ownership, and does nothing for null. Each call undoes the counting done in Accept, and an
// address whose count reaches zero leaves the map, so the map holds only addresses with open
// connections.
void HttpServer::Impl::Close(ConnectionPtr connection)
{
    if (!connection)
        return;
    ::close(connection->fd);
    std::lock_guard lock(mutex);
    --open;
    if (--perAddress[connection->address] <= 0)
        perAddress.erase(connection->address);
}

void HttpServer::Impl::Accept(std::vector<ConnectionPtr>& reading)
{
    while (true) {
        sockaddr_storage peer{};
        socklen_t length = sizeof(peer);
        int fd = ::accept4(listener, reinterpret_cast<sockaddr*>(&peer), &length, SOCK_NONBLOCK | SOCK_CLOEXEC);
        // Normally EAGAIN, meaning that the waiting connections have all been taken.
        if (fd < 0)
            return;
        auto connection = std::make_unique<Connection>();
        connection->fd = fd;
        connection->address = PeerAddress(peer);
        connection->deadline = Clock::now() + options.idleTimeout;
        int yes = 1;
        ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &yes, sizeof(yes));
        bool full = false;
        {
            std::lock_guard lock(mutex);
            // A refused connection is counted too, because Close will subtract it. With a limit of
            // 128 and 128 open, the next one is found full, raises the count to 129 and brings it
            // back to 128 when closed.
            full = open >= options.maxConnections || perAddress[connection->address] >= options.connectionsPerAddress;
            ++open;
            ++perAddress[connection->address];
        }
        if (full) {
            // Said at once and without waiting: the client sends the call again a little later.
            SendAll(fd, Refusal(503, ErrorCode::ServiceUnavailable, "the server is busy; send the call again"),
                    Clock::now());
            Close(std::move(connection));
            continue;
        }
        reading.push_back(std::move(connection));
    }
}

// True keeps the connection with the reader; false means that the pointer has been moved into a
// job or into Close, and the caller drops the empty slot.
bool HttpServer::Impl::TryDispatch(ConnectionPtr& connection)
{
    http::Message message;
    auto parsed = http::Parse(connection->input, message);
    if (parsed.state == http::ParseState::Incomplete)
        return true;
    if (parsed.state == http::ParseState::Bad) {
        // Closing at once, with the rest of the request unread, would reset the connection and lose the refusal
        // on its way: the client gets it, and its remaining bytes are read and dropped for a moment.
        auto code = parsed.status == 413 ? ErrorCode::RequestTooLarge : ErrorCode::MalformedRequest;
        SendAll(connection->fd, Refusal(parsed.status, code, parsed.message), Clock::now() + options.writeTimeout);
        ::shutdown(connection->fd, SHUT_WR);
        // From here Receive discards what arrives. `started` is cleared so that the two-second
        // deadline ends the connection silently instead of sending a 408 after the refusal.
        connection->closing = true;
        connection->started = false;
        connection->input.clear();
        connection->deadline = Clock::now() + std::chrono::seconds(2);
        return true;
    }
    // Only the parsed request is removed. If 300 bytes came and the request took 200, the other
    // 100 stay and begin the next request.
    connection->input.erase(0, parsed.consumed);
    std::unique_lock lock(mutex);
    if (static_cast<int>(jobs.size()) >= options.queueLimit) {
        // Released before the refusal, since Close locks the same mutex and a send should not hold
        // up the workers.
        lock.unlock();
        SendAll(connection->fd, Refusal(503, ErrorCode::ServiceUnavailable, "the server is busy; send the call again"),
                Clock::now());
        Close(std::move(connection));
        return false;
    }
    jobs.push_back({std::move(connection), std::move(message)});
    lock.unlock();
    work.notify_one();
    return false;
}

bool HttpServer::Impl::Receive(ConnectionPtr& connection)
{
    char buffer[16384];
    while (true) {
        ssize_t got = ::recv(connection->fd, buffer, sizeof(buffer), 0);
        if (got > 0 && connection->closing)
            continue;
        if (got > 0) {
            // Set once, on the first byte, so a client that trickles bytes cannot push its
            // deadline further out.
            if (!connection->started) {
                connection->started = true;
                connection->deadline = Clock::now() + options.requestDeadline;
            }
            connection->input.append(buffer, static_cast<std::size_t>(got));
            // Keeps a fast sender from growing the input without end inside this loop; TryDispatch
            // judges what is there, and the rest waits in the socket for a later poll.
            if (connection->input.size() > http::maxHeaderBytes + maxRequestBytes)
                break;
            continue;
        }
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            break;
        // Reached on an orderly end (0 bytes) or a hard error.
        Close(std::move(connection));
        return false;
    }
    return connection->closing || TryDispatch(connection);
}

void HttpServer::Impl::Read()
{
    std::vector<ConnectionPtr> reading;
    std::vector<pollfd> polled;
    while (true) {
        {
            std::lock_guard lock(mutex);
            if (stopping)
                break;
            for (auto& connection : returned)
                reading.push_back(std::move(connection));
            returned.clear();
        }
        // A connection handed back may already hold its next request.
        for (auto& connection : reading)
            if (connection && !connection->closing && !connection->input.empty() && !TryDispatch(connection))
                connection.reset();
        std::erase(reading, nullptr);

        auto now = Clock::now();
        auto next = now + std::chrono::seconds(1);
        // The first two entries are fixed, so connection i sits at index i + 2. `reading` must not
        // change order or lose entries between here and the loop that uses that offset.
        polled.assign({{wake, POLLIN, 0}, {listener, POLLIN, 0}});
        for (const auto& connection : reading) {
            polled.push_back({connection->fd, POLLIN, 0});
            next = std::min(next, connection->deadline);
        }
        auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(next - now).count();
        // The cast drops fractions of a millisecond, so one is added: a deadline 0.4 ms away gives
        // 0 + 1 = 1 ms instead of a zero wait that would spin until it passed.
        if (::poll(polled.data(), polled.size(), static_cast<int>(std::max<std::int64_t>(wait, 0) + 1)) < 0 &&
            errno != EINTR)
            break;
        // Reading resets the counter; left alone, it would make every later poll return at once.
        if (polled[0].revents) {
            std::uint64_t count = 0;
            [[maybe_unused]] auto drained = ::read(wake, &count, sizeof(count));
        }
        for (std::size_t i = 0; i < reading.size(); ++i)
            if (polled[i + 2].revents && !Receive(reading[i]))
                reading[i].reset();
        std::erase(reading, nullptr);
        // Accepting comes after the loop above because it appends connections that have no entry
        // in `polled`.
        if (polled[1].revents & POLLIN)
            Accept(reading);

        now = Clock::now();
        for (auto& connection : reading)
            if (connection->deadline <= now) {
                // A request that has not come whole in time is refused; an idle connection simply ends.
                if (connection->started)
                    SendAll(connection->fd,
                            Refusal(408, ErrorCode::MalformedRequest, "the request did not arrive in time"), now);
                Close(std::move(connection));
            }
        std::erase(reading, nullptr);
    }
    ::close(listener);
    listener = -1;
    for (auto& connection : reading)
        Close(std::move(connection));
    // Connections that workers handed back just before the stop; Close takes the lock itself.
    std::vector<ConnectionPtr> handedBack;
    {
        std::lock_guard lock(mutex);
        // Swapped out under the lock and closed outside it. Workers add to `returned` only while
        // `stopping` is false, and the reader leaves its loop normally only after seeing it true,
        // so nothing is added after this.
        handedBack.swap(returned);
    }
    for (auto& connection : handedBack)
        Close(std::move(connection));
}

Clock::time_point HttpServer::Impl::WriteDeadline()
{
    std::lock_guard lock(mutex);
    // `stopDeadline` is the maximum time until Stop sets it, so normally the write timeout
    // decides. With the default 5 s timeout and a stop begun 0.5 s ago, an answer gets 1.5 s. A
    // send already under way keeps the deadline it started with.
    return std::min(Clock::now() + options.writeTimeout, stopDeadline);
}

bool HttpServer::Impl::NextRequest(Job& job)
{
    auto& connection = *job.connection;
    if (connection.input.empty()) {
        // A client that goes on playing sends its next call as soon as it has read this answer.
        pollfd wait{connection.fd, POLLIN, 0};
        // Microseconds to nanoseconds: 500 becomes 500,000. The field has to stay below one
        // second, so the linger must be under 1,000,000 microseconds.
        const timespec linger{0, options.linger.count() * 1000};
        if (::ppoll(&wait, 1, &linger, nullptr) <= 0 || !(wait.revents & POLLIN))
            return false;
        char buffer[16384];
        ssize_t got = ::recv(connection.fd, buffer, sizeof(buffer), 0);
        if (got <= 0)
            return false; // the reader sees the end or the failure and closes
        connection.input.append(buffer, static_cast<std::size_t>(got));
    }
    http::Message message;
    auto parsed = http::Parse(connection.input, message);
    // A request still coming, or a bad one, goes back to the reader, which waits for the rest or refuses it.
    if (parsed.state != http::ParseState::Complete)
        return false;
    connection.input.erase(0, parsed.consumed);
    // Replaced only once a whole request is parsed; on the false paths the bytes stay in the input
    // for the reader to parse again.
    job.message = std::move(message);
    return true;
}

void HttpServer::Impl::Work()
{
    while (true) {
        std::unique_lock lock(mutex);
        work.wait(lock, [this] { return stopping || !jobs.empty(); });
        // An empty queue here means a stop. While jobs remain a worker goes on taking them, so
        // calls queued before the stop are still handled.
        if (jobs.empty())
            return;
        Job job = std::move(jobs.front());
        jobs.pop_front();
        lock.unlock();

        // The worker answers the requests that follow on the same connection while they come at once, and hands
        // the connection back to the reader once it falls quiet.
        while (true) {
            lock.lock();
            // Decided before answering, so the response itself tells the client whether the
            // connection stays open, and a stop ends it after this answer.
            bool keepAlive = job.message.keepAlive && !stopping;
            lock.unlock();
            std::string response = Answer(job.message, keepAlive);
            bool sent = SendAll(job.connection->fd, response, WriteDeadline());
            if (!sent || !keepAlive) {
                Close(std::move(job.connection));
                break;
            }
            if (NextRequest(job))
                continue;
            lock.lock();
            // Checked under the lock that also covers the push below: after a stop the reader may
            // already have emptied `returned`, and a connection added then would never be closed.
            if (stopping) {
                lock.unlock();
                Close(std::move(job.connection));
                break;
            }
            // Leftover bytes count as a request under way. With the defaults the rest of it gets
            // 10 s, while an empty input gets the 15 s idle wait.
            job.connection->started = !job.connection->input.empty();
            job.connection->deadline =
                Clock::now() + (job.connection->started ? options.requestDeadline : options.idleTimeout);
            returned.push_back(std::move(job.connection));
            lock.unlock();
            // Without this the reader, asleep on its old set of sockets, could take up to about a
            // second to notice the connection.
            Wake();
            break;
        }
    }
}

std::string HttpServer::Impl::Answer(const http::Message& message, bool keepAlive)
{
    // A std::exception from the handler or the parsing becomes a 500 answer; escaping the thread
    // function, it would end the process.
    try {
        constexpr std::string_view call = "/call/";
        constexpr std::string_view content = "/content/";
        if (message.method == "POST" && message.target.starts_with(call)) {
            Request request;
            request.name = message.target.substr(call.size());
            if (!ValidCallName(request.name))
                return Refusal(404, ErrorCode::MalformedRequest, "request refused with HTTP status 404", keepAlive);
            request.sessionToken = message.Header(sessionHeader);
            request.requestId = message.Header(requestIdHeader);
            if (request.requestId.size() > maxRequestIdLength)
                return Refusal(400, ErrorCode::MalformedRequest, "the request id is too long", keepAlive);
            // A call without arguments may leave out the body; the handler then sees an empty
            // object instead of a parse error.
            if (message.body.empty()) {
                request.arguments = boost::json::object{};
            } else {
                auto parsed = ParseJson(message.body);
                if (auto* error = std::get_if<Error>(&parsed))
                    return Reply(400, *error, keepAlive);
                request.arguments = std::move(std::get<boost::json::value>(parsed));
            }
            // The HTTP status is 200 even when the handler answers with an Error: that outcome
            // travels in the body.
            return Reply(200, handler(request), keepAlive);
        }
        if (message.method == "GET" && message.target.starts_with(content))
            return Content(message, keepAlive);
        return Refusal(404, ErrorCode::MalformedRequest, "request refused with HTTP status 404", keepAlive);
    } catch (const std::exception&) {
        return Refusal(500, ErrorCode::InternalError, "the server failed on this request", keepAlive);
    }
}

std::string HttpServer::Impl::Content(const http::Message& message, bool keepAlive)
{
    // The decoded path must equal a listed one exactly, so "a%20b" finds "a b", while "x/../b" is
    // refused even if "b" is listed.
    auto relative = http::PercentDecoded(std::string_view(message.target).substr(std::string_view("/content/").size()));
    // Only the files that the game downloads: the title data beside them stays the server's.
    if (root.empty() || !relative || !contentFiles.contains(*relative))
        return Refusal(404, ErrorCode::InvalidRequest, "no such content file", keepAlive);
    std::ifstream in(root / *relative, std::ios::binary);
    if (!in)
        return Refusal(404, ErrorCode::InvalidRequest, "no such content file", keepAlive);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return http::Response(200, "application/octet-stream", bytes.str(), keepAlive);
}

HttpServer::HttpServer(Handler handler, Options options) : impl(std::make_unique<Impl>())
{
    impl->handler = std::move(handler);
    impl->options = std::move(options);
    std::error_code failure;
    // On failure this overload returns an empty path, and Content then refuses every file.
    if (!impl->options.contentRoot.empty())
        impl->root = fs::weakly_canonical(impl->options.contentRoot, failure);
    for (const auto& file : impl->options.contentFiles) {
        fs::path path(file);
        // Absolute paths and paths with a ".." part are left out. The rest are stored normalised:
        // "./maps//a.bin" becomes "maps/a.bin", which is how a request has to spell it.
        if (!path.is_absolute() && std::ranges::find(path, fs::path("..")) == path.end())
            impl->contentFiles.insert(path.lexically_normal().generic_string());
    }
}

HttpServer::~HttpServer()
{
    // The threads use Impl through a raw pointer, so they must be joined before it is destroyed.
    Stop();
}

bool HttpServer::Start()
{
    std::lock_guard lock(impl->stopMutex);
    // `running` is written only with `stopMutex` held, so reading it here without `mutex` is
    // enough. Starting a running server returns false and leaves Failure as it was.
    if (impl->running || !impl->Bind())
        return false;
    impl->Launch();
    return true;
}

bool HttpServer::Run()
{
    if (!Start())
        return false;
    std::unique_lock lock(impl->mutex);
    // The condition is the flag and not the notification alone, so a Stop that finishes before
    // this wait begins is not missed.
    impl->finished.wait(lock, [this] { return !impl->running; });
    return true;
}

void HttpServer::Stop()
{
    std::lock_guard stopLock(impl->stopMutex);
    {
        std::lock_guard lock(impl->mutex);
        if (!impl->running)
            return;
        // Set under the mutex so that a worker between testing its condition and falling asleep
        // cannot miss the notification below.
        impl->stopping = true;
        // Calls already whole are answered; a client that reads its answer too slowly is not waited for long.
        impl->stopDeadline = Clock::now() + std::chrono::seconds(2);
    }
    impl->Wake();
    impl->work.notify_all();
    // The joins come before the eventfd is closed: the reader polls it and workers write to it,
    // and a closed number could by then belong to another descriptor.
    impl->reader.join();
    for (auto& worker : impl->workers)
        worker.join();
    impl->workers.clear();
    ::close(impl->wake);
    impl->wake = -1;
    {
        std::lock_guard lock(impl->mutex);
        // Cleared last, so Run returns, and a new Start can succeed, only when the old threads are
        // gone.
        impl->running = false;
    }
    impl->finished.notify_all();
}

int HttpServer::Port() const
{
    return impl->port;
}

std::string HttpServer::Failure() const
{
    return impl->failure;
}

} // namespace tavorin::protocol
