#pragma once

namespace tavorin::service::storage {

/// Gives SQLite an allocator that keeps a few freed blocks of each larger size on the thread that freed them,
/// for the next statement that asks; smaller blocks go to the C library as before. Must be called before SQLite
/// starts; false when it had already started.
bool InstallBlockCache();

} // namespace tavorin::service::storage
