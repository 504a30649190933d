/*
 * Turns the build's TAVORIN_SOURCE_CONTENT_DIR macro into one shared constant.
 */
#include "test_content_dir.h"

const char* const tavorin::test::sourceContentDir = TAVORIN_SOURCE_CONTENT_DIR;
