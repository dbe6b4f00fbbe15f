#pragma once
// A web page shown for the game. There is no embedded browser: loading an address
// hands it to the installed launcher (the system browser on the desktop, a
// recorder headless). Only http and https addresses are loaded.

#include "engine/scene/Node.h"

#include <string>

namespace eng::ui {

class WebView : public Node {
public:
    static WebView* create();

    // False when the address was refused or could not be opened.
    bool loadURL(const std::string& address);
    [[nodiscard]] const std::string& getUrl() const { return url_; }
    void setScalesPageToFit(bool fit) { scalesPageToFit_ = fit; }
    [[nodiscard]] bool getScalesPageToFit() const { return scalesPageToFit_; }

private:
    std::string url_;
    bool scalesPageToFit_ = false;
};

} // namespace eng::ui
