/*
 * Types into text fields and edit boxes through the shared text input, and works a switch by tap
 * and drag. The input serves one client at a time, so starting one field ends another. The fixture
 * is the edit box's delegate and writes each callback into the journal, which lets the tests check
 * the callbacks' order as well as the text.
 */
#include "engine/controls/TextField.h"
#include "engine/controls/Switch.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Stage.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;

namespace {

void addFrame(const std::string& name, Size size) {
    SpriteFrames::shared().add(
        std::make_shared<SpriteFrame>(SpriteFrame{name, nullptr, {{0, 0}, size}, size}));
}

class Fields : public Stage, public EditBoxDelegate {
protected:
    Fields() {
        addFrame("field.png", {200, 40});
        addFrame("mask.png", {80, 30});
        addFrame("on.png", {80, 30});
        addFrame("off.png", {80, 30});
        addFrame("thumb.png", {30, 30});
    }
    ~Fields() override { SpriteFrames::shared().clear(); }

    void editingBegan(EditBox&) override { journal.push_back("began"); }
    void editingEnded(EditBox&) override { journal.push_back("ended"); }
    // The new text itself is the entry, so an edit that changes nothing would show up as a
    // repeated one.
    void textChanged(EditBox&, std::string_view text) override { journal.push_back(std::string(text)); }
    void returnPressed(EditBox&) override { journal.push_back("return"); }

    TextInput& input = Director::shared().textInput();
};

} // namespace

TEST_F(Fields, ATextFieldShowsItsPlaceholderTakesWholeCharactersAndLetsGoOnExit) {
    auto field = TextField::create("name", "", 20);
    scene->addChild(field);
    EXPECT_EQ(field->string(), "name");
    field->attach();
    input.insert("关");
    input.insert("羽");
    // Removes the whole last character, which is three bytes long, and not just its final byte.
    input.deleteBackward();
    EXPECT_EQ(field->text(), "关");
    EXPECT_EQ(field->string(), "关");

    // An owner that handles the typing itself, as a masked field does.
    field->onInsert = [&](std::string_view typed) {
        field->setString(std::string(field->text().size() + typed.size(), '*'));
        // Returning true tells the field that the typing was handled, so its text stays as it was
        // and only the shown string changes. That string has four stars because sizes are in
        // bytes: 3 for the character and 1 for the x.
        return true;
    };
    input.insert("x");
    EXPECT_EQ(field->text(), "关");
    EXPECT_EQ(field->string(), "****");

    field->removeFromParent();
    // Leaving the scene must detach the field, or later typing would go to a field that is no
    // longer shown.
    EXPECT_FALSE(input.isActive());
}

TEST_F(Fields, AnEditBoxIsLimitedInCharacters) {
    auto box = EditBox::create(Size{200, 40}, "field.png");
    box->setDelegate(this);
    box->setMaxLength(4);
    box->setPosition(400, 240);
    scene->addChild(box);

    Director::shared().touches().tap({400, 240});
    ASSERT_TRUE(box->isEditing());
    EXPECT_EQ(input.client(), box.get());
    // Four characters are kept, though they take 8 bytes. The q then finds the box full and is
    // dropped without a callback, as the journal below shows.
    input.insert("ab关羽xyz");
    input.insert("q");
    EXPECT_EQ(box->text(), "ab关羽");
    input.deleteBackward();
    EXPECT_EQ(box->text(), "ab关");
    input.returnPressed();
    EXPECT_FALSE(box->isEditing());
    EXPECT_THAT(journal, ElementsAre("began", "ab关羽", "ab关", "return", "ended"));

    // Text set by the program is cut to the same limit as typed text.
    box->setText("123456");
    EXPECT_EQ(box->text(), "1234");
}

TEST_F(Fields, ATapElsewhereOrAnotherFieldEndsTheEditing) {
    auto box = EditBox::create(Size{200, 40}, "field.png");
    box->setDelegate(this);
    box->setPosition(400, 240);
    scene->addChild(box);
    box->beginEditing();
    // The box covers 300 to 500 by 220 to 260, so this tap misses it.
    Director::shared().touches().tap({10, 10});
    EXPECT_FALSE(box->isEditing());

    box->beginEditing();
    auto other = TextField::create("", "", 20);
    scene->addChild(other);
    // Attaching takes the input over from the box, which hears that its editing ended.
    other->attach();
    EXPECT_FALSE(box->isEditing());
    EXPECT_THAT(journal, ElementsAre("began", "ended", "began", "ended"));
}

TEST_F(Fields, ASwitchTogglesOnATapAndFollowsADrag) {
    // An 80 wide mask and a 30 wide thumb leave 50 to slide. The switch starts on, as the first
    // tap turns it off.
    auto toggle = Switch::create("mask.png", "on.png", "off.png", "thumb.png");
    toggle->setPosition(400, 240); // 80 x 30 about its centre
    scene->addChild(toggle);
    int changes = 0;
    toggle->onChanged([&](Switch&) { ++changes; });
    auto& touches = Director::shared().touches();

    touches.tap({400, 240});
    EXPECT_FALSE(toggle->isOn());
    // Gives the thumb time to come to rest before the drag takes hold of it at its off end.
    frames(10);
    touches.began({1, {370, 240}});
    touches.moved({1, {380, 240}});
    touches.moved({1, {400, 240}});
    touches.ended({1, {400, 240}}); // dragged 30 of its 50 towards on
    // 30 of 50 is past the middle, so letting go there settles on. The tap and the drag count as
    // one change each, however many moves the drag had.
    EXPECT_TRUE(toggle->isOn());
    EXPECT_EQ(changes, 2);

    toggle->setEnabled(false);
    touches.tap({400, 240});
    EXPECT_TRUE(toggle->isOn());
    EXPECT_EQ(toggle->travel(), 50);
}
