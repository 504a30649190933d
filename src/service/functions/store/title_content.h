#pragma once

#include "service/content/title_content.h"

namespace tavorin::service::functions {

/// Reads the store subsystem's title data: stores.json and coupons.json; checks the catalog's recruitments.
void LoadStoreTitle(TitleContent& content, const TitleSource& title);

} // namespace tavorin::service::functions
