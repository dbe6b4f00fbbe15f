// The markup of the label's texts: tags become instructions bound to positions of
// the plain text, or are replaced by game values.

#include "engine/base/CreateFunc.h"
#include "state/GameData.h"
#include "state/GameManager.h"
#include "state/GameNumbers.h"
#include "state/Inventory.h"
#include "state/NumberFormat.h"
#include "state/Progress.h"
#include "state/RareProgress.h"
#include "widgets/EventLabel.h"
#include "widgets/LabelEvents.h"
#include "widgets/LabelTags.h"

#include <algorithm>
#include <cstdlib>
#include <string_view>

namespace {

// Bytes of the UTF-8 character that starts with `lead`.
size_t characterLength(unsigned char lead)
{
    if (lead < 0x80) return 1;
    if (lead < 0xE0) return 2;
    if (lead < 0xF0) return 3;
    return 4;
}

// Glyphs `text` adds to the label: every character but a line break.
int glyphCount(const std::string& text)
{
    int count = 0;
    for (size_t at = 0; at < text.size(); at += characterLength(static_cast<unsigned char>(text[at])))
        if (text[at] != '\n') ++count;
    return count;
}

template <class T> EventBase* make(int index, const std::string& tag) { return create_func<T>::create(index, tag); }

bool startsWith(const std::string& tag, std::string_view prefix) { return tag.compare(0, prefix.size(), prefix) == 0; }

std::string itemParameterText(const std::string& tag)
{
    const auto usedBefore = [](ItemKind item) {
        return inventory().getItemUse(item) != 0 ? inventory().getItemUse(item) - 1 : 0;
    };
    const auto boost = [](int uses) {
        return GameManager::insComma(static_cast<long long>(std::min(10 * uses, 400) + 100));
    };
    if (tag == "[PARAM=ITEM1]") return std::to_string(inventory().getItemUse(ItemKind::Guard));
    if (tag == "[PARAM=ITEM2_1]") return boost(usedBefore(ItemKind::Boost));
    if (tag == "[PARAM=ITEM2_2]") return boost(inventory().getItemUse(ItemKind::Boost));
    if (tag == "[PARAM=ITEM3_1]") return GameManager::insComma(10LL * usedBefore(ItemKind::RareCall));
    if (tag == "[PARAM=ITEM3_2]") return GameManager::insComma(10LL * inventory().getItemUse(ItemKind::RareCall));
    return {};
}

bool isItemParameterTag(const std::string& tag)
{
    for (const char* known :
         {"[PARAM=ITEM1]", "[PARAM=ITEM2_1]", "[PARAM=ITEM2_2]", "[PARAM=ITEM3_1]", "[PARAM=ITEM3_2]"}) {
        if (tag == known) return true;
    }
    return false;
}

// The text that replaces a substitution tag; false for a tag that is none.
bool substitution(const std::string& tag, std::string& text)
{
    if (startsWith(tag, "[PAR")) {
        if (!isItemParameterTag(tag)) return false;
        text = itemParameterText(tag);
    } else if (startsWith(tag, "[STAG")) {
        text = gameData().getAreaName(progress().getNowAreaNumber() - 1);
    } else if (startsWith(tag, "[ITEM")) {
        if (tag != "[ITEM1]" && tag != "[ITEM2]" && tag != "[ITEM3]") return false;
        text = gameData().getItemName(itemKindFromNumber(tag[5] - '0'));
    } else if (startsWith(tag, "[TWT")) {
        text = formatDuration(gameData().getTimeTwAmp());
    } else if (startsWith(tag, "[TWA")) {
        text = std::to_string(gameData().getTwAmp());
    } else if (startsWith(tag, "[RAREAR")) {
        text = gameData().getAreaName(rareProgress().getMessRareArea());
    } else if (startsWith(tag, "[RARENA")) {
        text = gameData().getRareName(rareProgress().getMessRareNumber());
    } else {
        return false;
    }
    return true;
}

// The instruction a tag stands for, or null for a tag that is none: the label's own
// first, then those the screens registered.
EventBase* instruction(const std::string& tag, int index)
{
    using Maker = EventBase* (*)(int, const std::string&);
    static const std::pair<std::string_view, Maker> kOwn[] = {
        {"[COL", make<EventColor>},
        {"[SCA", make<EventScale>},
        {"[SHA", make<EventShake>},
        {"[WAI", make<EventWait>},
    };
    for (const auto& [prefix, maker] : kOwn) {
        if (startsWith(tag, prefix)) return maker(index, tag);
    }
    return label_tags::make(tag, index);
}

} // namespace

bool EventLabel::readTag(const std::string& tag, int& index, std::string& plain)
{
    if (EventBase* attribute = instruction(tag, index)) {
        addAttribute(attribute);
        return true;
    }
    std::string text;
    if (substitution(tag, text)) {
        plain += text;
        // Later tags bind to the text as shown, so a name longer or shorter than its
        // tag moves them with it.
        index += glyphCount(text);
        return true;
    }
    if (startsWith(tag, "[GAT")) {
        gatNumber_ = std::atoi(EventBase::getPara(tag).c_str());
        return true;
    }
    return false;
}

std::string EventLabel::makeAttr(const std::string& text)
{
    std::string plain;
    plain.reserve(text.size());
    int index = 0;
    size_t at = 0;
    while (at < text.size()) {
        if (text[at] == '[') {
            const size_t close = text.find(']', at);
            if (close == std::string::npos) break; // an unmatched "[" drops the rest
            readTag(text.substr(at, close - at + 1), index, plain);
            at = close + 1;
            continue;
        }
        const size_t length = std::min(characterLength(static_cast<unsigned char>(text[at])), text.size() - at);
        plain.append(text, at, length);
        if (text[at] != '\n') ++index;
        at += length;
    }
    return plain;
}
