/*
 * Drives a text field through direct keyboard calls and taps on the scene, then checks the stored
 * string, the current text receiver and the delegate callbacks. Each test starts with an empty
 * field, limited to 16 characters, already in the running scene. The recording delegate keeps its
 * callbacks in one ordered list, so a missing, repeated or misplaced callback fails the
 * comparison.
 */
#include "engine/ui/TextField.h"

#include "WidgetFixture.h"
#include "engine/ui/TextInput.h"

#include <vector>

namespace eng::ui {
namespace {

class Notes final : public TextFieldDelegate {
public:
    std::vector<std::string> calls;
    void textFieldEditingDidBegin(TextField*) override { calls.push_back("begin"); }
    // Takes the string as it stands during the callback, so a test sees what a delegate would read
    // at that moment.
    void textFieldEditingDidEnd(TextField* field) override { calls.push_back("end " + field->getString()); }
    void textFieldReturn(TextField*) override { calls.push_back("return"); }
};

class TextFieldTest : public testing::WidgetTest {
protected:
    void SetUp() override
    {
        WidgetTest::SetUp();
        field = TextField::create(Size(300.f, 50.f), "", 30.f);
        ASSERT_NE(field, nullptr);
        field->setMaxLength(16);
        // The delegate is a fixture member, so it is still alive when TearDown resets the
        // Director.
        field->setDelegate(&notes);
        field->setPosition(320.f, 500.f);
        scene->addChild(field);
    }

    Notes notes;
    TextField* field = nullptr;
};

TEST_F(TextFieldTest, TheLimitCountsCharactersNotBytes)
{
    field->openKeyboard();
    field->insertText("ぴーすぴーすぴーす"); // 9 characters, 27 bytes
    // Nine characters are in, so 16 - 9 = 7 go in and the rest are cut off; the insert is not
    // refused as a whole.
    field->insertText("ABCDEFGHIJ");         // only 7 fit
    EXPECT_EQ(field->getString(), "ぴーすぴーすぴーすABCDEFG");
    field->insertText("Z");
    EXPECT_EQ(field->getString(), "ぴーすぴーすぴーすABCDEFG");
    field->deleteBackward();
    field->insertText("ん");
    EXPECT_EQ(field->getString(), "ぴーすぴーすぴーすABCDEFん");
}

TEST_F(TextFieldTest, EditingBeginsOnATapAndEndsWithTheTextOnce)
{
    tap({320.f, 500.f});
    EXPECT_TRUE(field->isEditing());
    EXPECT_EQ(ui::TextInput::receiver(), field);
    field->insertText("HELLO");
    tap({100.f, 100.f}); // elsewhere
    tap({100.f, 100.f});
    EXPECT_FALSE(field->isEditing());
    EXPECT_EQ(notes.calls, (std::vector<std::string>{"begin", "end HELLO"}));
}

TEST_F(TextFieldTest, UncommittedCompositionIsDroppedWhenEditingEnds)
{
    field->openKeyboard();
    field->insertText("AB");
    field->setComposition("ぴー");
    EXPECT_EQ(field->getString(), "AB");
    field->pressReturn();
    // The return callback comes before the one for the end of editing, and the end reports only
    // the committed "AB".
    EXPECT_EQ(notes.calls, (std::vector<std::string>{"begin", "return", "end AB"}));
    EXPECT_TRUE(field->getComposition().empty());
}

TEST_F(TextFieldTest, OneFieldEditsAtATime)
{
    TextField* other = TextField::create(Size(300.f, 50.f), "", 30.f);
    scene->addChild(other);
    field->openKeyboard();
    other->openKeyboard();
    EXPECT_FALSE(field->isEditing());
    EXPECT_EQ(TextField::getEditing(), other);
    other->removeFromParent();
    EXPECT_EQ(ui::TextInput::receiver(), nullptr);
    // The second field has no delegate, so only the first one's calls show up; its text is empty,
    // which leaves "end " with a trailing space.
    EXPECT_EQ(notes.calls, (std::vector<std::string>{"begin", "end "}));
}

} // namespace
} // namespace eng::ui
