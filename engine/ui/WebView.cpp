/*
 * Passes an address to the current launcher and stores it only on success; a refused one leaves
 * `url_` unchanged.
 */
#include "engine/ui/WebView.h"

#include "engine/base/CreateFunc.h"
#include "engine/ui/UrlLauncher.h"

namespace eng::ui {

WebView* WebView::create() { return create_func<WebView>::create(); }

bool WebView::loadURL(const std::string& address)
{
    if (!ui::UrlLauncher::current().open(address)) return false;
    url_ = address;
    return true;
}

} // namespace eng::ui
