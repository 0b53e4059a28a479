/*
 * Runs the hero creation screen, where a carousel of portraits picks the hero and a text box holds
 * the name. `CreateLayer` turns drags into changes of the portrait angles, which `CreateScene`
 * owns and turns into position, depth and shade. A released drag either spins until its speed has
 * decayed and then snaps, or snaps at once. The snap takes the portrait in front and makes it the
 * selected hero, and the OK button sends that choice with the name.
 */
#include "Scene/Entry/CreateScene.h"

#include "Config/NameManager.h"
#include "Game/GameData.h"
#include "Game/GameMain.h"
#include "Game/Rules/DesignSize.h"
#include "Net/Senders/Player.h"
#include "Widget/UIManager.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Utf8.h"
#include "engine/controls/Button.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"

#include <cmath>
#include <fmt/format.h>

namespace {

constexpr std::string_view kAtlas = "createhero.plist";
constexpr std::string_view kAtlasPicture = "createhero.png";
constexpr engine::Point kBackgroundAt{400, 240};
constexpr engine::Point kOkAt{692, 88};
constexpr engine::Point kRandomAt{108, 88};
constexpr engine::Point kTitleAt{400, 46};
constexpr engine::Point kNameBackAt{396, 80};
constexpr engine::Size kNameBoxSize{204, 40};
constexpr engine::Color kNameColor{255, 0, 0};
constexpr int kNameBoxPriority = -129;
constexpr engine::Point kNameBoxOffset{396, 90};
constexpr float kFirstDotX = 364, kDotSpacing = 32, kDotY = 356;
constexpr float kDescriptionHeightShare = 0.815f;
constexpr float kDescriptionScale = 1.2f;
constexpr int kDescriptionDepth = 1000;

/// The entry spin starts as a drag of this length to the left would.
constexpr float kEntryDrag = 80;
constexpr std::string_view kTimerKey = "held";
constexpr std::string_view kSpinKey = "spin";
constexpr std::string_view kSnapKey = "snap";

// Looked up at each use, because the layer keeps no pointer to its owner. `GameMain` must already
// hold its create scene.
CreateScene& scene() {
    return *GameMain::Instance()->getCreateScene();
}

/// The name part of a row of the name table; empty when there is none.
std::string namePart(int id) {
    const RandomName* row = NameManager::Instance()->FindNameInfo(id);
    return row ? row->name : std::string();
}

/// A whole picture file as a frame: the name field's back is a file of its own, apart from the frame of
/// that name in the board's atlases.
engine::Ref<engine::SpriteFrame> fileFrame(std::string_view file) {
    auto texture = engine::TextureCache::shared().load(file);
    if (!texture)
        return nullptr;
    return std::make_shared<engine::SpriteFrame>(
        engine::SpriteFrame{std::string(file), texture, {{0, 0}, texture->pixelSize()}, texture->size()});
}

/// A draw among `count`, where 0 counts as 1.
int nameDraw(int count) {
    // With a count of 5, a unit of 0.1 gives 0.5, cut to 0 and raised to 1, while 0.9 gives 4.5,
    // cut to 4. A count of 0 still yields 1; should that id have no row, `namePart` makes it an
    // empty part.
    const int drawn = static_cast<int>(engine::chance().unit() * static_cast<float>(count));
    return drawn == 0 ? 1 : drawn;
}

} // namespace

// --- The carousel layer -----------------------------------------------------------------------------------

bool CreateLayer::init() {
    if (!Layer::init())
        return false;
    // The entry spin is a release before the layer has a size, so any drag is a fast flick.
    setContentSize({});
    // `setRotateAnimation` returns at once unless a drag is under way, so the flag has to be set
    // before the call. The spin itself runs later from the schedule, when `setUp` has stored this
    // layer and placed the portraits.
    dragging = true;
    dragDistance = kEntryDrag;
    setRotateAnimation();
    setTouchEnabled(true);
    return true;
}

void CreateLayer::registerForTouches() {
    engine::Director::shared().touches().add(*this, 0, false);
}

bool CreateLayer::touchBegan(const engine::Touch& touch) {
    // The down point stays fixed for the whole touch and gives the length of the drag at its end;
    // `lastPoint` follows the finger and gives each move.
    lastPoint = downPoint = touch.location;
    heldSeconds = 0;
    // Measures how long the finger is down, frame by frame. `setRotateAnimation` stops this timer
    // and uses the sum to tell a flick from a slow drag.
    schedule(std::string(kTimerKey), [this](float seconds) { heldSeconds += seconds; });
    dragging = true;
    dragDistance = 0;
    return true;
}

// Each `setUp` makes a new layer, while touches and schedules are bound to the layer that started
// them. Without this test a replaced layer would turn the portraits of the new scene.
bool CreateLayer::isCurrent() const {
    return scene().carouselLayer() == this;
}

void CreateLayer::touchMoved(const engine::Touch& touch) {
    if (!dragging || !isCurrent())
        return;
    // Positive when the finger moves left, the same sign as the drag length in `touchEnded`.
    const float moved = lastPoint.x - touch.location.x;
    // Returns without storing the point, so small moves add up: from 300 to 299.5 nothing happens,
    // then at 298.8 the difference of 1.2 counts.
    if (std::fabs(moved) <= 1)
        return;
    CreateScene& owner = scene();
    for (int index = 0; index < carousel::kPortraits; ++index) {
        int& angle = owner.getSpriteAngle(index);
        // Each accepted move turns every portrait by the same fixed step, however far the finger
        // went, which keeps the spacing between them.
        angle = carousel::normalised(angle + (moved > 1 ? carousel::kDragStep : -carousel::kDragStep));
    }
    owner.placePortraits();
    lastPoint = touch.location;
}

void CreateLayer::touchEnded(const engine::Touch& touch) {
    dragDistance = downPoint.x - touch.location.x;
    setRotateAnimation();
}

void CreateLayer::onExit() {
    Layer::onExit();
    // `setUp` adds the atlas again on each entry, so frames and picture can be dropped when the
    // layer leaves.
    engine::SpriteFrames::shared().removeAtlas(kAtlas);
    engine::TextureCache::shared().remove(kAtlasPicture);
}

void CreateLayer::setRotateAnimation() {
    // Clearing the flag at the end makes each drag start one animation only; a further call
    // without a new drag does nothing.
    if (!dragging)
        return;
    unschedule(std::string(kTimerKey));
    const float width = contentSize().width;
    speed = carousel::spinSpeed(dragDistance, width);
    // The spin leads to `toFront` when it runs out, so both branches end in a snap.
    if (carousel::isFlick(heldSeconds, dragDistance, width))
        schedule(std::string(kSpinKey), [this](float) { updateRotateSpeed(); });
    else
        toFront();
    dragging = false;
}

void CreateLayer::updateRotateSpeed() {
    if (!isCurrent())
        return unschedule(std::string(kSpinKey));
    CreateScene& owner = scene();
    // A negative answer means no portrait was picked; the former front then stays.
    if (const int deepest = carousel::frontPortrait(owner.portraitDepths()); deepest >= 0)
        front = deepest;
    for (int index = 0; index < carousel::kPortraits; ++index) {
        int& angle = owner.getSpriteAngle(index);
        // The sum is cut to a whole angle in each frame: 10 with a speed of 2.7 becomes 12, and
        // the fraction is not carried over.
        angle = carousel::reduced(static_cast<int>(static_cast<float>(angle) + speed));
    }
    owner.placePortraits();
    speed = carousel::decayed(speed);
    if (carousel::hasStopped(speed)) {
        // The spin is taken off before the snap is scheduled, so the two do not turn the portraits
        // together.
        unschedule(std::string(kSpinKey));
        toFront();
    }
}

void CreateLayer::toFront() {
    if (!isCurrent())
        return;
    CreateScene& owner = scene();
    if (const int deepest = carousel::frontPortrait(owner.portraitDepths()); deepest >= 0)
        front = deepest;
    // Depends on the portraits having been placed after their last turn, because `front` comes
    // from the depths stored in the sprites.
    stepTarget = carousel::snapTarget(owner.getSpriteAngle(front));
    stepCounter = 0;
    schedule(std::string(kSnapKey), [this](float) { updateSprite(); });
    // The choice changes as the snap begins, not when it comes to rest. During a spin the earlier
    // hero is still selected, and the OK button would send that one.
    owner.changePlayerIcon(front);
}

void CreateLayer::updateSprite() {
    // `stepSnap` is asked once per call, and only for the current layer; when it answers false the
    // snap is over.
    if (!isCurrent() || !carousel::stepSnap(stepTarget, stepCounter)) {
        unschedule(std::string(kSnapKey));
        return;
    }
    CreateScene& owner = scene();
    // The sign of the target gives the direction, and each call turns all portraits by a single
    // unit of angle.
    const int turn = stepTarget > 0 ? 1 : -1;
    for (int index = 0; index < carousel::kPortraits; ++index) {
        int& angle = owner.getSpriteAngle(index);
        angle = carousel::normalised(angle + turn);
    }
    owner.placePortraits();
}

// --- The scene --------------------------------------------------------------------------------------------

engine::Ref<engine::Scene> CreateScene::setUp() {
    auto made = newScene();
    // This object serves every entry into the state, so the values of the previous visit are reset
    // here.
    selected = 0;
    radius = carousel::kRadius;
    threshold = carousel::kBrightnessThreshold;
    angleStep = 90;
    portraitScale = 0.4f;
    const GameData& data = *GameData::Instance();
    const engine::Size window = data.winSize;

    auto carouselLayer = CreateLayer::create();
    // The size replaces the empty one from `init`. It must be set before the portraits are placed,
    // since `rotatePlayerIcon` reads the layer's width and height, and later drags are measured
    // against that width.
    carouselLayer->setContentSize(kDesignPage);
    carouselLayer->setIgnoreAnchorForPosition(false);
    carouselLayer->setAnchor(engine::anchors::kCenter);
    carouselLayer->setPosition(window.center());
    layer = carouselLayer.get();
    made->addChild(carouselLayer);

    engine::SpriteFrames::shared().addAtlas(kAtlas);
    auto back = engine::Sprite::create("createback.png");
    back->setPosition(kBackgroundAt);
    layer->addChild(back);
    // What stands on the background is placed on the design page; the picture is taller than the page,
    // to cover a 4:3 screen as well, and the page lies at its middle.
    auto onPage = engine::Node::create();
    onPage->setContentSize(kDesignPage);
    onPage->setPosition(back->contentSize().center() - kDesignPage.center());
    page = onPage.get();
    back->addChild(onPage);

    // Inside the lambda `made` is the button, not the scene. The button becomes a child of
    // `layer`, so `layer` must be set before the first call.
    auto button = [this](std::string_view normal, std::string_view highlighted, engine::Point at) {
        auto made = engine::Button::create(normal, highlighted);
        made->setAdjustBackgroundImage(false);
        made->setPosition(at);
        engine::Button* raw = made.get();
        layer->addChild(made);
        return raw;
    };
    okButton = button("btngo1.png", "btngo2.png", kOkAt);
    okButton->onTouchUpInside([this](engine::Button&) { touchOkAction(); });
    randomButton = button("btnrandom1.png", "btnrandom2.png", kRandomAt);
    randomButton->onTouchUpInside([this](engine::Button&) { touchRandomAction(); });

    auto heading = engine::Sprite::create("jiaosetitle.png");
    heading->setPosition(kTitleAt);
    heading->setVisible(false);
    title = heading.get();
    page->addChild(heading);
    auto nameField = engine::Sprite::create("jiaosenameback.png");
    nameField->setPosition(kNameBackAt);
    nameBack = nameField.get();
    page->addChild(nameField);

    auto edit = engine::EditBox::create(kNameBoxSize, fileFrame("charback.png"));
    edit->setFontColor(kNameColor);
    edit->setPlaceholder("");
    edit->setMaxLength(kNameCharacters);
    edit->setTouchPriority(kNameBoxPriority);
    edit->setDelegate(this);
    // The box is a child of the scene, not of the page, so it needs window coordinates. The margin
    // beside the scaled page is cut to whole units and the offset is added unscaled: a window 1000
    // wide with a scaled page 800 wide gives 100 + 396 = 496.
    edit->setPosition(
        static_cast<float>(static_cast<int>((window.width - kDesignPage.width * data.uiScale) * 0.5f)) +
            kNameBoxOffset.x,
        static_cast<float>(static_cast<int>((window.height - kDesignPage.height * data.uiScale) * 0.5f)) +
            kNameBoxOffset.y);
    nameEdit = edit.get();
    made->addChild(edit);

    for (int index = 0; index < carousel::kPortraits; ++index) {
        auto dot = engine::Sprite::create("jiaosepage1.png");
        dot->setPosition(kFirstDotX + kDotSpacing * static_cast<float>(index), kDotY);
        dots[static_cast<size_t>(index)] = dot.get();
        page->addChild(dot);
        auto portrait = engine::Sprite::create(fmt::format("jiaose{}.png", index + 1));
        portrait->setScale(portraitScale);
        portraits[static_cast<size_t>(index)] = portrait.get();
        page->addChild(portrait);
        // Portrait 0 starts at angle 0, portrait 1 at 90, portrait 2 at 180.
        angles[static_cast<size_t>(index)] = angleStep * index;
        // Called after `addChild`, so that the portrait has a parent in which its drawing order
        // can be set.
        rotatePlayerIcon(*portrait, angles[static_cast<size_t>(index)]);
    }

    auto about = engine::Sprite::create();
    about->setPosition(kDesignPage.width * 0.5f, kDesignPage.height * kDescriptionHeightShare);
    about->setScale(kDescriptionScale);
    description = about.get();
    page->addChild(about, kDescriptionDepth);

    // These calls write through the stored pointers to the description, the name box and the dots,
    // so they have to follow the creation of all three.
    setHeroMiaoShuLabel();
    getRandomName();
    changePlayerIcon(selected);
    return made;
}

void CreateScene::tick(float seconds) {
    UIManager::Instance()->updateUIlayer(seconds);
}

void CreateScene::rotatePlayerIcon(engine::Sprite& portrait, int angle) {
    const engine::Size size = layer->contentSize();
    const carousel::Placement placement = carousel::place(angle, size.width, radius, threshold);
    portrait.setPosition(placement.x, size.height * 0.5f);
    // The depth is kept twice: as vertex Z, from which `portraitDepths` reads it back, and as the
    // child order, which decides which portrait overlaps which.
    portrait.setVertexZ(static_cast<float>(placement.depth));
    if (portrait.parent())
        portrait.parent()->reorderChild(&portrait, placement.depth);
    // The cast to a byte expects a grey from 0 to 255. Equal channels darken the picture without
    // tinting it.
    const auto grey = static_cast<uint8_t>(placement.grey);
    portrait.setColor(engine::Color{grey, grey, grey});
}

void CreateScene::placePortraits() {
    for (int index = 0; index < carousel::kPortraits; ++index)
        rotatePlayerIcon(*portraits[static_cast<size_t>(index)], angles[static_cast<size_t>(index)]);
}

std::array<int, carousel::kPortraits> CreateScene::portraitDepths() const {
    // Reports the last placement. Angles changed since then do not show until `placePortraits` has
    // run.
    std::array<int, carousel::kPortraits> depths{};
    for (int index = 0; index < carousel::kPortraits; ++index)
        depths[static_cast<size_t>(index)] =
            static_cast<int>(portraits[static_cast<size_t>(index)]->vertexZ());
    return depths;
}

void CreateScene::changePlayerIcon(int index) {
    // Set first, because the label below builds its file name from it. The index must be that of a
    // portrait; any other would light no dot.
    selected = index;
    for (int dot = 0; dot < carousel::kPortraits; ++dot)
        dots[static_cast<size_t>(dot)]->setFrame(dot == index ? "jiaosepage2.png" : "jiaosepage1.png");
    setHeroMiaoShuLabel();
}

void CreateScene::setHeroMiaoShuLabel() {
    // Picture names count from 1, the selection from 0.
    description->setFrame(fmt::format("{}{}.png", "zhujiaojieshao", selected + 1));
}

void CreateScene::getRandomName() {
    // The name table is read as three blocks of ids in a row. With counts of 100, 50 and 30, ids 1
    // to 100 are the first block, 101 to 150 the second and 151 to 180 the third.
    const NameManager::TypeCounts& counts = NameManager::Instance()->GetNameType();
    const int first = counts[0], second = counts[1], third = counts[2];
    const float pick = engine::chance().unit();
    std::string name;
    // A pick below 0.5 doubles to less than 1 and is cut to 0, which gives a name of two parts;
    // otherwise it has three.
    if (static_cast<int>(pick + pick) == 0) {
        // The second part comes from the second and third blocks together: with the counts above,
        // a draw of 60 gives id 160, in the third.
        const int given = nameDraw(first), family = nameDraw(second + third);
        name = fmt::format("{}{}", namePart(given), namePart(first + family));
    } else {
        // Middle and last are separate draws from the second block, so they can be the same part.
        const int given = nameDraw(first), middle = nameDraw(second), last = nameDraw(second);
        name = fmt::format("{}{}{}", namePart(given), namePart(first + middle), namePart(first + last));
    }
    engine::logInfo("random name {}", name);
    nameEdit->setText(name);
}

void CreateScene::touchRandomAction() {
    getRandomName();
}

// The server judges the name: an empty one goes as it is.
void CreateScene::touchOkAction() {
    UIManager::Instance()->createUI(UITYPE_CONNECT_BLANK, engine::Director::shared().runningScene());
    const std::string& name = nameEdit->text();
    // Only the local copy is cut to the byte limit; the message below carries the text as it
    // stands in the box.
    GameData::Instance()->roleName = std::string(engine::cutToBytes(name, GameData::kRoleNameLimit));
    // Heroes count from 1 in the message, so the first portrait is sent as 1.
    NetChangeName(static_cast<uint8_t>(selected + 1), name);
}

void CreateScene::gotoGame() {
    // The OK button only sends the name; the game moves on when this is called.
    GameMain::Instance()->changeState(GameMain::GAMESTATE_GETMAPINFO);
}

// The four edit callbacks only log. The text is read from the box when OK is pressed, so no copy
// has to be kept in step.
void CreateScene::editingBegan(engine::EditBox&) {
    engine::logInfo("the name field opens");
}

void CreateScene::editingEnded(engine::EditBox&) {
    engine::logInfo("the name field closes");
}

void CreateScene::textChanged(engine::EditBox&, std::string_view) {
    engine::logInfo("the name changed");
}

void CreateScene::returnPressed(engine::EditBox&) {
    engine::logInfo("the name is done");
}
