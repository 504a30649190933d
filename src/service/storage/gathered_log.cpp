#include "service/storage/gathered_log.h"

#include <algorithm>
#include <cstddef>
#include <new>
#include <sqlite3.h>
#include <vector>

namespace tavorin::service::storage {

namespace {

/// A commit writes each page to the log as a frame header and the page, at the end of the log one after the
/// other. They are gathered here and written together when the log is flushed at the end of the commit, which
/// SQLite does before it lets any other connection see the new frames; anything else done to the log (a read, a
/// truncation, a question about its size) writes what was gathered first, so the file always reads the same.
struct LogFile {
    sqlite3_file base;
    sqlite3_file* real = nullptr;
    std::vector<char> gathered;
    sqlite3_int64 gatheredAt = 0;
    /// While set, a flush writes without waiting for the disk.
    bool putOffSync = false;
};

/// What is gathered past this length is written at once, so that a long transaction holds little in memory.
constexpr std::size_t gatherLimit = std::size_t{1} << 20;
/// The most one write of SQLite's own layer is given: it writes less than 128 KiB in one go.
constexpr std::size_t writeLimit = std::size_t{1} << 16;

constexpr std::size_t RealFileOffset()
{
    return (sizeof(LogFile) + alignof(std::max_align_t) - 1) / alignof(std::max_align_t) * alignof(std::max_align_t);
}

LogFile& Log(sqlite3_file* file)
{
    return *reinterpret_cast<LogFile*>(file);
}

const sqlite3_io_methods* Real(LogFile& log)
{
    return log.real->pMethods;
}

int WriteThrough(LogFile& log, const char* bytes, std::size_t size, sqlite3_int64 offset)
{
    for (std::size_t done = 0; done < size;) {
        const auto part = std::min(size - done, writeLimit);
        const auto at = offset + static_cast<sqlite3_int64>(done);
        if (int result = Real(log)->xWrite(log.real, bytes + done, static_cast<int>(part), at); result != SQLITE_OK)
            return result;
        done += part;
    }
    return SQLITE_OK;
}

int WriteGathered(LogFile& log)
{
    if (log.gathered.empty())
        return SQLITE_OK;
    int result = WriteThrough(log, log.gathered.data(), log.gathered.size(), log.gatheredAt);
    log.gathered.clear();
    return result;
}

int Close(sqlite3_file* file)
{
    auto& log = Log(file);
    int written = WriteGathered(log);
    int closed = Real(log)->xClose(log.real);
    log.~LogFile();
    return written != SQLITE_OK ? written : closed;
}

int Read(sqlite3_file* file, void* data, int amount, sqlite3_int64 offset)
{
    auto& log = Log(file);
    if (int written = WriteGathered(log); written != SQLITE_OK)
        return written;
    return Real(log)->xRead(log.real, data, amount, offset);
}

int Write(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset)
{
    auto& log = Log(file);
    const auto size = static_cast<std::size_t>(amount);
    const bool follows = offset == log.gatheredAt + static_cast<sqlite3_int64>(log.gathered.size());
    if (log.gathered.empty() || !follows || log.gathered.size() + size > gatherLimit) {
        if (int written = WriteGathered(log); written != SQLITE_OK)
            return written;
        if (size >= gatherLimit)
            return WriteThrough(log, static_cast<const char*>(data), size, offset);
        log.gatheredAt = offset;
    }
    const auto* bytes = static_cast<const char*>(data);
    log.gathered.insert(log.gathered.end(), bytes, bytes + size);
    return SQLITE_OK;
}

int Truncate(sqlite3_file* file, sqlite3_int64 size)
{
    auto& log = Log(file);
    if (int written = WriteGathered(log); written != SQLITE_OK)
        return written;
    return Real(log)->xTruncate(log.real, size);
}

int Sync(sqlite3_file* file, int flags)
{
    auto& log = Log(file);
    if (int written = WriteGathered(log); written != SQLITE_OK)
        return written;
    if (log.putOffSync)
        return SQLITE_OK;
    return Real(log)->xSync(log.real, flags);
}

int FileSize(sqlite3_file* file, sqlite3_int64* size)
{
    auto& log = Log(file);
    if (int written = WriteGathered(log); written != SQLITE_OK)
        return written;
    return Real(log)->xFileSize(log.real, size);
}

int Lock(sqlite3_file* file, int level)
{
    auto& log = Log(file);
    return Real(log)->xLock(log.real, level);
}

int Unlock(sqlite3_file* file, int level)
{
    auto& log = Log(file);
    return Real(log)->xUnlock(log.real, level);
}

int CheckReservedLock(sqlite3_file* file, int* reserved)
{
    auto& log = Log(file);
    return Real(log)->xCheckReservedLock(log.real, reserved);
}

int FileControl(sqlite3_file* file, int operation, void* argument)
{
    auto& log = Log(file);
    if (int written = WriteGathered(log); written != SQLITE_OK)
        return written;
    return Real(log)->xFileControl(log.real, operation, argument);
}

int SectorSize(sqlite3_file* file)
{
    auto& log = Log(file);
    return Real(log)->xSectorSize(log.real);
}

int DeviceCharacteristics(sqlite3_file* file)
{
    auto& log = Log(file);
    return Real(log)->xDeviceCharacteristics(log.real);
}

// The log is never mapped into memory nor used for the shared index, which belong to the database file: the
// first version of the methods is all it needs.
const sqlite3_io_methods logMethods = {1,
                                       Close,
                                       Read,
                                       Write,
                                       Truncate,
                                       Sync,
                                       FileSize,
                                       Lock,
                                       Unlock,
                                       CheckReservedLock,
                                       FileControl,
                                       SectorSize,
                                       DeviceCharacteristics,
                                       nullptr,
                                       nullptr,
                                       nullptr,
                                       nullptr,
                                       nullptr,
                                       nullptr};

sqlite3_vfs* Base(sqlite3_vfs* vfs)
{
    return static_cast<sqlite3_vfs*>(vfs->pAppData);
}

int Open(sqlite3_vfs* vfs, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags)
{
    auto* base = Base(vfs);
    // Only the log is wrapped; every other file is the base's own, opened in the same memory.
    if ((flags & SQLITE_OPEN_WAL) == 0)
        return base->xOpen(base, name, file, flags, outFlags);
    auto* log = new (file) LogFile{};
    log->real = reinterpret_cast<sqlite3_file*>(reinterpret_cast<char*>(file) + RealFileOffset());
    int result = base->xOpen(base, name, log->real, flags, outFlags);
    if (result != SQLITE_OK || log->real->pMethods == nullptr) {
        if (log->real->pMethods != nullptr)
            log->real->pMethods->xClose(log->real);
        log->~LogFile();
        file->pMethods = nullptr;
        return result != SQLITE_OK ? result : SQLITE_CANTOPEN;
    }
    log->base.pMethods = &logMethods;
    return SQLITE_OK;
}

int Delete(sqlite3_vfs* vfs, const char* name, int syncDirectory)
{
    return Base(vfs)->xDelete(Base(vfs), name, syncDirectory);
}

int Access(sqlite3_vfs* vfs, const char* name, int flags, int* result)
{
    return Base(vfs)->xAccess(Base(vfs), name, flags, result);
}

int FullPathname(sqlite3_vfs* vfs, const char* name, int size, char* out)
{
    return Base(vfs)->xFullPathname(Base(vfs), name, size, out);
}

void* DlOpen(sqlite3_vfs* vfs, const char* name)
{
    return Base(vfs)->xDlOpen(Base(vfs), name);
}

void DlError(sqlite3_vfs* vfs, int size, char* message)
{
    Base(vfs)->xDlError(Base(vfs), size, message);
}

void (*DlSym(sqlite3_vfs* vfs, void* library, const char* symbol))(void)
{
    return Base(vfs)->xDlSym(Base(vfs), library, symbol);
}

void DlClose(sqlite3_vfs* vfs, void* library)
{
    Base(vfs)->xDlClose(Base(vfs), library);
}

int Randomness(sqlite3_vfs* vfs, int size, char* out)
{
    return Base(vfs)->xRandomness(Base(vfs), size, out);
}

int Sleep(sqlite3_vfs* vfs, int microseconds)
{
    return Base(vfs)->xSleep(Base(vfs), microseconds);
}

int CurrentTime(sqlite3_vfs* vfs, double* now)
{
    return Base(vfs)->xCurrentTime(Base(vfs), now);
}

int GetLastError(sqlite3_vfs* vfs, int size, char* message)
{
    return Base(vfs)->xGetLastError ? Base(vfs)->xGetLastError(Base(vfs), size, message) : 0;
}

int CurrentTimeInt64(sqlite3_vfs* vfs, sqlite3_int64* now)
{
    return Base(vfs)->xCurrentTimeInt64(Base(vfs), now);
}

sqlite3_vfs* Register()
{
    auto* base = sqlite3_vfs_find(nullptr);
    if (base == nullptr || base->iVersion < 2)
        return nullptr;
    static sqlite3_vfs vfs{};
    vfs.iVersion = 2;
    vfs.szOsFile = static_cast<int>(RealFileOffset()) + base->szOsFile;
    vfs.mxPathname = base->mxPathname;
    vfs.zName = "tavorin-gathered-log";
    vfs.pAppData = base;
    vfs.xOpen = Open;
    vfs.xDelete = Delete;
    vfs.xAccess = Access;
    vfs.xFullPathname = FullPathname;
    vfs.xDlOpen = DlOpen;
    vfs.xDlError = DlError;
    vfs.xDlSym = DlSym;
    vfs.xDlClose = DlClose;
    vfs.xRandomness = Randomness;
    vfs.xSleep = Sleep;
    vfs.xCurrentTime = CurrentTime;
    vfs.xGetLastError = GetLastError;
    vfs.xCurrentTimeInt64 = CurrentTimeInt64;
    if (sqlite3_vfs_register(&vfs, 0) != SQLITE_OK)
        return nullptr;
    return &vfs;
}

} // namespace

const char* GatheredLogVfs()
{
    static sqlite3_vfs* registered = Register();
    return registered ? registered->zName : nullptr;
}

sqlite3_file* GatheredLog(sqlite3* connection)
{
    sqlite3_file* file = nullptr;
    if (sqlite3_file_control(connection, "main", SQLITE_FCNTL_JOURNAL_POINTER, &file) != SQLITE_OK || file == nullptr ||
        file->pMethods != &logMethods)
        return nullptr;
    return file;
}

void PutOffSyncs(sqlite3_file* log, bool putOff)
{
    Log(log).putOffSync = putOff;
}

} // namespace tavorin::service::storage
