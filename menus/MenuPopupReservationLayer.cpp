/*
 * Takes a typed code and, when it is right, swaps the input panel for a result panel under the
 * same tag. The text travels from the field through the delegate call at the end of editing into
 * entered_, and onOk compares only that copy. field_ is set while the input panel stands and null
 * once the result has replaced it, so its users check it first. closing_ stops the buttons and the
 * delayed keyboard from acting during the fade.
 */
#include "menus/MenuPopupReservationLayer.h"

#include "engine/action/Actions.h"
#include "engine/base/CreateFunc.h"
#include "engine/event/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "services/SoundManager.h"
#include "state/GameData.h"
#include "state/GameManager.h"
#include "state/GameSettings.h"
#include "state/Inventory.h"
#include "state/Progress.h"
#include "widgets/GameEvents.h"
#include "widgets/MenuParts.h"
#include "widgets/PopupFrame.h"
#include "widgets/VisibleScreen.h"

namespace {

// Space between the field's frame and its text, each side, in the frame's points.
constexpr float kFieldPadding = 56.f;

constexpr int kGatRewardGiven = 285;
constexpr eng::Color3B kErrorRed{255, 0, 0};

// Shared by both panels, so the result appears where the input stood. A visible area of 640 by
// 1136 gives the point (320, 748).
eng::Vec2 panelPosition()
{
    const eng::Size visible = screen::visibleSize();
    return {visible.width / 2.f, visible.height / 2.f + 180.f};
}

} // namespace

MenuPopupReservationLayer* MenuPopupReservationLayer::create()
{
    return create_func<MenuPopupReservationLayer>::create();
}

MenuPopupReservationLayer::~MenuPopupReservationLayer()
{
    // The field holds a plain pointer to this popup as its delegate. It is cleared before the base
    // class is torn down, so the field cannot report to a half-destroyed object.
    if (field_) field_->setDelegate(nullptr);
}

bool MenuPopupReservationLayer::init()
{
    if (!initFrame()) return false;
    entered_.clear();
    addInputPanel();
    return true;
}

void MenuPopupReservationLayer::onEnter()
{
    PopupFrame::onEnter();
    // As if the field had been tapped, as soon as the panel has grown to its size, so
    // the input method's window opens beside the field and not where it began.
    runAction(eng::Sequence::create(eng::DelayTime::create(menu::kGrowInSeconds * 1.5f), eng::CallFunc::create([this] {
                                        // Within the delay the popup may have begun to close, or
                                        // the result panel may have replaced the field, so both
                                        // are checked when the call runs and not when it is set
                                        // up.
                                        if (field_ && !closing_) field_->openKeyboard();
                                    })));
}

void MenuPopupReservationLayer::addInputPanel()
{
    eng::Sprite* panel = addWindow(kSmallWindowFile, kPanelTag, this, panelPosition());
    const eng::Size size = panel->getContentSize();
    const float middle = size.height / 2.f;

    // Without the frame there is no field either; the prompt, the error and the buttons are still
    // built, and field_ stays null.
    if (eng::Sprite* frame = eng::Sprite::createWithSpriteFrameName("btn_l_on.png")) {
        // Lets the frame's fading reach the field inside it, which would otherwise stay fully
        // opaque while the popup fades out.
        frame->setCascadeOpacityEnabled(true);
        frame->setScale(0.8f);
        // Anchored at its lower edge, the frame ends 20 above the centre of the error line,
        // whatever its height.
        frame->setAnchorPoint({0.5f, 0.f});
        frame->setPosition(size.width / 2.f, middle - 10.f);
        panel->addChild(frame);
        addField(*frame);
    }
    menu::addLabel(*panel, gameTexts().get(TextKey::MenuReservationInfo), 24, menu::kBrown,
                   {size.width / 2.f, middle + 110.f}, menu::Align::CENTER);
    // Centred under the centred prompt and field.
    if (eng::Label* error = menu::addLabel(*panel, gameTexts().get(TextKey::MenuReservationResultError), 24, kErrorRed,
                                           {size.width / 2.f, middle - 30.f}, menu::Align::CENTER)) {
        error->setTag(kErrorTag);
        error->setName("reservation_error");
        error->setVisible(false);
    }
    addPanelClose(*panel);

    eng::ui::Button* ok = menu::sheetButton("btn_s_on.png", "btn_s_off.png");
    ok->setTitleFontName(GameManager::fontName());
    ok->setTitleFontSize(32.f);
    ok->setTitleText("OK");
    ok->setPosition(size.width / 2.f, middle - 90.f);
    ok->addClickEventListener([this](eng::Ref*) { onOk(); });
    ok->setPressedByKeys({eng::KeyCode::KEY_ENTER, eng::KeyCode::KEY_SPACE});
    ok->setName("reservation_ok");
    panel->addChild(ok, 0, kOkTag);
    menu::growIn(*panel);
}

void MenuPopupReservationLayer::addField(eng::Node& frame)
{
    // Sizes here are the frame's own, before its scale of 0.8. A frame 500 wide leaves 500 - 2 *
    // 56 = 388 for the field, about 310 on the panel.
    const eng::Size size = frame.getContentSize();
    // The frame's round ends take the first letters' room: the text starts clear of them.
    field_ = eng::ui::TextField::create({size.width - 2.f * kFieldPadding, size.height}, GameManager::fontName(), 30.f);
    if (!field_) return;
    field_->setPosition(size.width / 2.f, size.height / 2.f);
    field_->setFontColor(menu::kCream);
    field_->setPlaceholderFontColor(menu::kCream);
    field_->setMaxLength(kMaxLength);
    field_->setReturnType(eng::ui::TextField::ReturnType::DONE);
    field_->setInputMode(eng::ui::TextField::InputMode::ANY);
    field_->setDelegate(this);
    field_->setName("reservation_field");
    frame.addChild(field_, 0, kFieldTag);
}

void MenuPopupReservationLayer::addPanelClose(eng::Node& panel)
{
    eng::ui::Button* button = menu::addCloseButton(panel);
    button->setTag(kCloseTag);
    button->setName("reservation_close");
    button->addClickEventListener([this, button](eng::Ref*) {
        // The input panel and the result panel share this handler. Besides the check, the button
        // is made inactive, so a second press during the fade does not repeat the sound.
        if (closing_) return;
        menu::setButtonActive(*button, false);
        SoundManager::getInstance()->playClose();
        close();
    });
}

void MenuPopupReservationLayer::onOk()
{
    if (closing_) return;
    // A desktop click on OK does not pass by the field first, so editing that is
    // still running ends here, as the phone's keyboard ends it on a tap elsewhere.
    if (field_ && field_->isEditing()) field_->closeKeyboard();
    // entered_ is current only because closing the keyboard above makes the field report the end
    // of editing. A wrong code leaves the panel in place for another try.
    if (!GameSettings::get().isRewardCode(entered_)) {
        setVisibleMessage(true);
        return;
    }
    // The result is shown for a right code even when the reward was taken before; only the grant
    // depends on the flag. With 5 boosts the first entry makes 8, and a second leaves 8.
    openResult();
    if (progress().getGameFlag(7) == 0) {
        gameData().sendGatEvent(kGatRewardGiven);
        // The flag must be set before the item count, since that call does the saving. The other
        // order could store the boosts without the flag.
        progress().setGameFlag(7, 1);
        // Saves the store, the flag with it.
        inventory().setItemCount(ItemKind::Boost, inventory().getItemCount(ItemKind::Boost) + kRewardBoosts);
    }
    // Sent after the count has changed, so listeners that read it get the new value.
    eng::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(events::kStatusRowChanged, -1);
}

void MenuPopupReservationLayer::openResult()
{
    if (eng::Node* input = getChildByTag(kPanelTag)) {
        // The field is a descendant of the panel about to be removed. The delegate is cleared
        // first, so that an editing ended by the removal is not reported, and field_ is reset so
        // that close() does not use a dangling pointer.
        if (field_) field_->setDelegate(nullptr);
        field_ = nullptr;
        // Removed before the new panel is added, so kPanelTag names a single child.
        input->removeFromParent();
    }
    eng::Sprite* panel = addWindow(kSmallWindowFile, kPanelTag, this, panelPosition());
    const eng::Size size = panel->getContentSize();
    if (eng::Label* text = menu::addLabel(*panel, gameTexts().get(TextKey::MenuReservationResult), 30, menu::kBrown,
                                          {60.f, size.height / 2.f - 30.f}, menu::Align::LEFT)) {
        // Leaves 60 free on each side. With the anchor at the lower left, further lines grow
        // upwards, away from the pictures below.
        text->setMaxLineWidth(size.width - 120.f);
        text->setAnchorPoint({0.f, 0.f});
    }
    // The three golden apples of the reward, under the text.
    const std::string apple = gameData().getItemFileName(ItemKind::Boost);
    for (int i = 0; i < kRewardBoosts; ++i) {
        eng::Sprite* picture = eng::Sprite::createWithSpriteFrameName(apple);
        if (!picture) break;
        picture->setScale(0.8f);
        // The offsets for i = 0, 1, 2 are -110, 0 and 110. The i - 1 centres exactly three
        // pictures, so another kRewardBoosts needs another formula.
        picture->setPosition(size.width / 2.f + 110.f * static_cast<float>(i - 1), size.height / 2.f - 100.f);
        panel->addChild(picture);
    }
    addPanelClose(*panel);
}

// The result panel has no error label, so there this does nothing.
void MenuPopupReservationLayer::setVisibleMessage(bool visible)
{
    eng::Node* panel = getChildByTag(kPanelTag);
    if (eng::Node* error = panel ? panel->getChildByTag(kErrorTag) : nullptr) error->setVisible(visible);
}

void MenuPopupReservationLayer::close()
{
    if (closing_) return;
    closing_ = true;
    // Comes after closing_ is set and before the fade, so editing ends while the popup still
    // exists to take the text.
    if (field_) field_->closeKeyboard();
    menu::fadeOutAndRemove(*this);
}

void MenuPopupReservationLayer::textFieldEditingDidBegin(eng::ui::TextField* /*field*/) { setVisibleMessage(false); }

void MenuPopupReservationLayer::textFieldEditingDidEnd(eng::ui::TextField* field) { entered_ = field->getString(); }
