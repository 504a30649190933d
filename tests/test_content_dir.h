#pragma once

/// The source tree's content folder, which the test suites and benches read. Its path is built into one
/// small object of each program, so that the other objects are the same in every checkout.
namespace tavorin::test {
extern const char* const sourceContentDir;
} // namespace tavorin::test

#define TAVORIN_CONTENT_DIR (::tavorin::test::sourceContentDir)
