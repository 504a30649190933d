#pragma once

struct sqlite3;
struct sqlite3_file;

namespace tavorin::service::storage {

/// The name of a file system layer over SQLite's own that gathers the frames a commit appends to the log and
/// writes them in a few large writes (64 KiB each at most) when the commit flushes the log, instead of two
/// writes for each page. Everything else passes through unchanged; the log's bytes on disk are the same.
/// Registered on first use.
const char* GatheredLogVfs();

/// The gathered log of `connection`'s main database; null when its log is not a gathered one, or not open yet.
sqlite3_file* GatheredLog(sqlite3* connection);
/// While put off, the flushes of a gathered log write what was gathered without waiting for the disk: the caller
/// flushes the log itself before it counts the commit as stored.
void PutOffSyncs(sqlite3_file* log, bool putOff);

} // namespace tavorin::service::storage
