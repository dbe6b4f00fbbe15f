/*
 * Brings a started game's fields to their busiest state for the benchmarks: sheets loaded, areas
 * opened and levelled, hidden people shown. Area state goes into the shared progress store, while
 * people are reached by walking from the scene to its pages layer and on to each area's field.
 * Only people already in a field's container can be shown, so the scene and its fields must exist
 * before they are filled.
 */
#include "support/FullFields.h"

#include "field/PeoplePageLayer.h"
#include "field/PeoplesLayer.h"
#include "main/MainGameScene.h"
#include "state/Progress.h"
#include "widgets/PeopleSprite.h"
#include "widgets/TextureManager.h"

#include <vector>

namespace bench {

namespace {

constexpr const char* kSheets[] = {"Images/tex_ui_other.plist", "Images/character/tex_chara_peace_s.plist",
                                   "Images/character/tex_chara_collect.plist"};

} // namespace

void loadFieldSheets()
{
    for (const char* sheet : kSheets)
        TextureManager::getInstance()->addTexture(sheet);
}

// Every area open at a level that shows the most people.
void openEveryArea()
{
    for (int area = 1; area <= PeoplePageLayer::kPageCount; ++area) {
        progress().setAreaLevel(area, 80);
        progress().setAreaClearFlag(area, area != progress().getNowAreaNumber());
    }
}

// Brings every field to its maximum at once (they would fill at two a second).
int fillFields(MainGameScene& scene)
{
    // A scene with no pages layer under this tag counts as nobody shown.
    auto* pages = dynamic_cast<PeoplePageLayer*>(scene.getChildByTag(MainGameScene::kPagesTag));
    if (!pages) return 0;
    int shown = 0;
    for (int area = 1; area <= PeoplePageLayer::kPageCount; ++area) {
        PeoplesLayer* field = pages->getField(area);
        if (!field) continue;
        const std::vector<eng::Node*> people = field->getPeopleContainer()->getChildren();
        for (eng::Node* child : people) {
            auto* person = dynamic_cast<PeopleSprite*>(child);
            // Other children and people already out are passed over, so the result counts only
            // those brought in by this call.
            if (!person || person->getStatus() != PeopleSprite::eHidden) continue;
            person->frameIn(false);
            field->incPeopleCount();
            ++shown;
        }
    }
    return shown;
}

} // namespace bench
