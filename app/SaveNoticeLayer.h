#pragma once
// A small notice above every scene that tells the player what happened to the save:
// a file restored from its previous generation, a part rebuilt, a save that could
// not be read at all, a file the permissions keep closed, or saving failing
// (once per streak of failures, naming the folder, and again whenever an exit is
// refused because its save failed), and what the options did (an export written,
// an import refused, the settings file set aside). It watches the store a few times
// a second and shows one banner at a time for a few seconds.

#include "engine/scene/Node.h"

#include <string>

class SaveNoticeLayer : public eng::Node {
public:
    static constexpr int kBannerTag = 1;
    static constexpr float kShownSeconds = 6.f;

    static SaveNoticeLayer* create();
    bool init() override;

    // Shows `text` in the banner of the notice above the scenes (the director's
    // notification node), in place of one already shown; nothing without it.
    static void tell(const std::string& text);

    // The text of the banner now shown; empty when none is.
    [[nodiscard]] std::string getShownText() const;

    static std::string restoredText();
    static std::string rebuiltText();
    static std::string startedOverText(const std::string& folder);
    static std::string closedText(const std::string& folder);
    static std::string saveFailedText(const std::string& folder);

private:
    void watchStore(float dt);
    void show(const std::string& text);

    bool failing_ = false;
};
