/*
 * Fills a popup window with a title, a list of rows and two buttons, and hides the ads for as long
 * as the popup exists. The rows and the note live in a node of their own, so showRows() can
 * replace them without touching the title or the buttons. Both buttons and the close-all event end
 * in close(), which acts once and starts the fade. The ads come back in the destructor, not when
 * the fade begins.
 */
#include "widgets/SummaryPopup.h"

#include "engine/base/CreateFunc.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "services/AdManager.h"
#include "services/SoundManager.h"
#include "state/GameManager.h"
#include "widgets/MenuParts.h"

#include <algorithm>

namespace {

constexpr float kTitleSize = 34.f;
constexpr float kRowSize = 24.f;
constexpr float kNoteSize = 22.f;
constexpr float kSideMargin = 50.f;
constexpr float kTitleDrop = 80.f;
// Drops are measured down from the window's top edge to a label, so the third row stands 170 + 2 *
// 48 = 266 below it.
constexpr float kFirstRowDrop = 170.f;
constexpr float kRowPitch = 48.f;

} // namespace

SummaryPopup* SummaryPopup::create(const std::string& title, const std::vector<Row>& rows, const std::string& note)
{
    return create_func<SummaryPopup>::create(title, rows, note);
}

SummaryPopup::~SummaryPopup()
{
    AdManager* ads = AdManager::getInstance();
    ads->iconAdHidden(false);
    // During an event the banner and the wall button stay hidden; only the icon ad is shown again.
    if (!GameManager::isEvent()) {
        ads->bannerAdHidden(false);
        ads->wallAdHidden(false);
    }
}

bool SummaryPopup::init(const std::string& title, const std::vector<Row>& rows, const std::string& note)
{
    if (!initFrame()) return false;
    // The tall window reaches under the banner and the wall button on the short
    // screen: they step aside while it is open, as for the other tall popups.
    AdManager* ads = AdManager::getInstance();
    ads->iconAdHidden(true);
    ads->bannerAdHidden(true);
    ads->wallAdHidden(true);
    // The window must exist before the title, the rows and the buttons, which all take their
    // places from its size.
    window_ = addWindow(kWindowFile, kWindowTag);
    const eng::Size w = window_->getContentSize();
    menu::addLabel(*window_, title, kTitleSize, menu::kBrown, {w.width / 2, w.height - kTitleDrop}, menu::Align::CENTER,
                   kTitleTag);
    rows_ = eng::Node::create();
    // Passes the popup's fade on to the labels inside.
    rows_->setCascadeOpacityEnabled(true);
    window_->addChild(rows_);
    showRows(rows, note);
    addButtons();
    closeOnCloseAll([this] { close(); });
    menu::growIn(*window_);
    return true;
}

void SummaryPopup::showRows(const std::vector<Row>& rows, const std::string& note)
{
    rows_->removeAllChildren();
    const eng::Size w = window_->getContentSize();
    // Rows past kMaxRows are dropped without notice.
    const size_t count = std::min<size_t>(rows.size(), kMaxRows);
    for (size_t i = 0; i < count; ++i) {
        const float y = w.height - kFirstRowDrop - kRowPitch * static_cast<float>(i);
        // The third row gets tags 3104 and 3105.
        const int tag = kFirstRowTag + 2 * static_cast<int>(i);
        eng::Label* caption =
            menu::addLabel(*rows_, rows[i].first, kRowSize, menu::kBrown, {kSideMargin, y}, menu::Align::LEFT, tag);
        // In a window 500 wide with a caption of 150, the value may take 500 - 100 - 150 - 16 =
        // 234.
        eng::Label* value = menu::addLabel(*rows_, rows[i].second, kRowSize, menu::kBrown, {w.width - kSideMargin, y},
                                           menu::Align::RIGHT, tag + 1);
        // A long value keeps clear of its caption.
        if (caption && value) menu::fitWidth(value, w.width - 2 * kSideMargin - caption->getContentSize().width - 16);
    }
    if (note.empty()) return;
    // Half a row below the last one: with three rows, 170 + 2.5 * 48 = 290 under the top edge, and
    // the note starts 8 lower. With no rows the note moves up to 146 + 8.
    const float below = w.height - kFirstRowDrop - kRowPitch * (static_cast<float>(count) - 0.5f);
    eng::Label* label =
        menu::addLabel(*rows_, note, kNoteSize, menu::kBrown, {w.width / 2, 0.f}, menu::Align::CENTER, kNoteTag);
    if (!label) return;
    label->setHorizontalAlignment(eng::TextHAlignment::CENTER);
    // The note hangs under the last row, above the button.
    label->setAnchorPoint({0.5f, 1.f});
    label->setPosition(w.width / 2, below - 8);
    // A note wider than the space between the side margins is fitted to it.
    menu::fitWidth(label, w.width - 2 * kSideMargin);
}

void SummaryPopup::addButtons()
{
    const eng::Size w = window_->getContentSize();
    eng::ui::Button* ok = menu::sheetButton("btn_m_on.png", "btn_m_off.png");
    ok->setPosition(w.width / 2, 110.f);
    menu::setButtonTitle(*ok, kOkTitle, 32);
    // The sound belongs to the buttons, so a close-all event closes the popup silently.
    ok->addClickEventListener([this](eng::Ref*) {
        SoundManager::getInstance()->playClose();
        close();
    });
    ok->setName("summary_ok");
    window_->addChild(ok, 0, kOkButtonTag);
    eng::ui::Button* cross = menu::addCloseButton(*window_);
    cross->addClickEventListener([this](eng::Ref*) {
        SoundManager::getInstance()->playClose();
        close();
    });
}

void SummaryPopup::close()
{
    // A second tap, or a close-all event during the fade, must not start another fade and removal.
    if (closing_) return;
    closing_ = true;
    ignoreCloseAll();
    menu::fadeOutAndRemove(*this);
}
