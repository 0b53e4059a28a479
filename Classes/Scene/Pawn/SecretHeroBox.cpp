/*
 * Shows a hero's portrait and name plate beside a comment on how the push for that hero went. init
 * builds the fixed parts and leaves the comment and the face empty; the two update methods fill
 * them from the stored kind and hero id. Both onEnter and setFace call these, so the content is
 * right whether the box learns its hero before or after it enters the scene.
 */
#include "Scene/Pawn/SecretHeroBox.h"

#include "Config/HeroInfoManager.h"
#include "Config/TextFormat.h"
#include "Config/UITextManager.h"
#include "Widget/UISlots.h"
#include "Widget/VoLabelTTF.h"
#include "engine/controls/Button.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"

#include <fmt/format.h>

namespace {

constexpr int kBackgroundTag = 1000;
// Positions are fractions of the background's size: on a background of 500 by 300 this one is
// (100, 180).
constexpr engine::Point kHeadAt{0.2f, 0.6f};
constexpr engine::Point kOkAt{0.7f, 0.125f};
constexpr engine::Point kCommentAt{0.78f, 0.6f};
constexpr engine::Size kCommentBox{185, 260};
constexpr engine::Point kPortraitBackAt{0.515f, 0.585f};
constexpr float kPortraitBackScale = 0.7f;
constexpr engine::Point kFaceAt{0.54f, 0.57f};
constexpr engine::Point kNamePlateAt{0.435f, 0.668f};
/// One character a line.
constexpr engine::Size kNameBox{29, 120};
constexpr int kPortraitBackDepth = 1;
constexpr int kFaceDepth = 2;
constexpr size_t kCommentLimit = 259;

} // namespace

bool SecretHeroBox::init() {
    if (!BaseUILayer::init())
        return false;
    auto back = engine::Sprite::create("sysMesBoxBack.png");
    // The member takes the plain pointer; once addChild has run, the node tree keeps the sprite
    // alive.
    background = back.get();
    setContentSize(back->contentSize());
    back->setPosition(contentSize().center());
    addChild(back, 0, kBackgroundTag);
    setLayerLocation(LOCATION_CENTER);
    const engine::Size size = background->contentSize();

    auto head = engine::Sprite::create("playerhelphead.png");
    head->setPosition(size.at(kHeadAt));
    background->addChild(head);

    auto ok = engine::Button::create("btn2Ok.png");
    ok->setAdjustBackgroundImage(false);
    ok->setTouchPriority(kButtonPriority);
    ok->setPosition(size.at(kOkAt));
    ok->onTouchUpInside([](engine::Button&) { ui::removeUI(UITYPE_SECRET_HERO); });
    background->addChild(ok);

    auto comment = VoLabelTTF::create("", kCommentBox, engine::HAlign::Center, engine::VAlign::Center,
                                      kLabelFont, FONT_SIZE_24);
    comment->setPosition(size.at(kCommentAt));
    commentLabel = comment.get();
    background->addChild(comment);

    auto portraitBack = engine::Sprite::create("playerBackGround.png");
    portraitBack->setPosition(size.at(kPortraitBackAt));
    portraitBack->setScale(kPortraitBackScale);
    background->addChild(portraitBack, kPortraitBackDepth);

    // Created without a picture; updataHeroFace gives it a frame once the hero is known.
    auto face = engine::Sprite::create();
    face->setPosition(size.at(kFaceAt));
    faceSprite = face.get();
    background->addChild(face, kFaceDepth);

    setTouchPriority(kTouchPriority);
    // Keeps the touches this box takes from going on to the layers behind it. Touch itself is on
    // only between onEnter and onExit.
    setSwallowsTouches(true);
    return true;
}

void SecretHeroBox::onEnter() {
    BaseUILayer::onEnter();
    setTouchEnabled(true);
    updataComment();
    updataHeroFace();
}

void SecretHeroBox::onExit() {
    setTouchEnabled(false);
    BaseUILayer::onExit();
}

void SecretHeroBox::setFace(int newKind, int newHeroId) {
    // A pair already stored needs no update, which saves building the name plate anew.
    if (newKind == kind && newHeroId == heroId)
        return;
    kind = newKind;
    heroId = newHeroId;
    updataComment();
    updataHeroFace();
}

void SecretHeroBox::updataComment() {
    if (!commentLabel)
        return;
    std::string text;
    // The number of the kind is part of the text's key: a kind of 2 would read secrethero2. A kind
    // outside the range, or a hero without a row, leaves the text empty and so wipes an earlier
    // comment.
    if (kind >= kWon && kind <= kKept) {
        const BaseHeroInfo* hero = HeroInfoManager::Instance()->FindHeroInfo(heroId);
        if (hero)
            text = formatTextWithin(kCommentLimit, uiText(fmt::format("secrethero{}", kind)), hero->name);
    }
    commentLabel->setString(text);
}

void SecretHeroBox::updataHeroFace() {
    const BaseHeroInfo* hero = HeroInfoManager::Instance()->FindHeroInfo(heroId);
    // Without a row for the hero the earlier portrait and plate stay as they are.
    if (!faceSprite || !hero)
        return;
    auto plate = engine::Sprite::create(fmt::format("nameback{}.png", heroId == 0 ? 0 : hero->grade));
    auto name = VoLabelTTF::create(hero->name, kNameBox, engine::HAlign::Center, engine::VAlign::Center,
                                   kLabelFont, FONT_SIZE_26);
    name->setPosition(plate->contentSize().center());
    plate->addChild(name);
    plate->setPosition(background->contentSize().at(kNamePlateAt));
    // The method runs again on each change of hero, so the old plate has to go or the names would
    // lie on top of each other.
    if (namePlate)
        namePlate->removeFromParent();
    namePlate = plate.get();
    background->addChild(plate, kFaceDepth);
    // The portrait changes only if its frame is found; otherwise the sprite keeps the one it had,
    // while the plate already shows the new name.
    if (auto frame = engine::SpriteFrames::shared().find(hero->image + ".png"))
        faceSprite->setFrame(frame);
}

const std::string& SecretHeroBox::comment() const {
    return commentLabel->getString();
}
