// A hero who joins while the board stands, recruited or returning to the reserve, is shown in the
// mysterious general's box: his face, his name and the box's comment, as the screen shows them.

#include "shell/ShellFixture.h"

#include "Config/HeroInfoManager.h"
#include "Config/TextFormat.h"
#include "Config/UITextManager.h"
#include "Game/Player/UpdateType.h"
#include "Net/Protocol/Codec.h"
#include "Net/Protocol/Hero.h"
#include "Net/Receivers/Hero.h"
#include "Scene/Pawn/SecretHeroBox.h"

namespace {

constexpr int32_t kNewHero = 5, kNextHero = 6;
constexpr uint16_t kAdded = 1;

void recruit(int32_t heroId) {
    protocol::World2ClientUpdateHeroInfoResult push{kAdded, {}};
    push.hero.heroId = heroId;
    push.hero.level = 1;
    ProcessUpdateHeroInfoResult(protocol::encode(push));
}

class NewHeroBox : public ShellFixture {};

TEST_F(NewHeroBox, ShowsTheFaceNameAndCommentOfTheHeroWhoJoined) {
    ASSERT_NO_FATAL_FAILURE(reachBoard());
    const BaseHeroInfo& hero = *HeroInfoManager::Instance()->FindHeroInfo(kNewHero);
    const std::string comment = formatText(uiText("secrethero1"), hero.name);
    struct Road {
        const char* name;
        std::function<void()> push;
    };
    const Road roads[] = {
        {"a hero recruited", [] { recruit(kNewHero); }},
        {"a hero put in the reserve",
         [] {
             protocol::World2ClientUpdateLaidoffHeroInfoResult push{kAdded, {}};
             push.hero.heroId = kNewHero;
             push.hero.level = 1;
             ProcessUpdateLaidoffHeroInfoResult(protocol::encode(push));
         }},
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.name);
        // Each road starts with a player who has not got the hero.
        protocol::World2ClientUpdateHeroInfoResult gone{static_cast<uint16_t>(UpdateType::Delete), {}};
        gone.hero.heroId = kNewHero;
        ProcessUpdateHeroInfoResult(protocol::encode(gone));
        protocol::World2ClientUpdateLaidoffHeroInfoResult left{static_cast<uint16_t>(UpdateType::Delete), {}};
        left.hero.heroId = kNewHero;
        ProcessUpdateLaidoffHeroInfoResult(protocol::encode(left));

        road.push();
        session->frames(kSettleFrames);
        ASSERT_TRUE(isOpen(UITYPE_SECRET_HERO)) << sight();
        EXPECT_TRUE(imageAt(hero.image + ".png")) << "the face\n" << sight();
        EXPECT_TRUE(showsText(hero.name)) << "the name\n" << sight();
        EXPECT_TRUE(showsText(comment)) << "the comment\n" << sight();
        UIManager::Instance()->removeUI(UITYPE_SECRET_HERO);
        session->frames(2);
    }
}

// A second hero who joins while the box still shows the first takes his place in it, name and all.
TEST_F(NewHeroBox, ASecondHeroWhoJoinsWhileItIsOpenTakesTheFirstOnesPlace) {
    ASSERT_NO_FATAL_FAILURE(reachBoard());
    const BaseHeroInfo& first = *HeroInfoManager::Instance()->FindHeroInfo(kNewHero);
    const BaseHeroInfo& next = *HeroInfoManager::Instance()->FindHeroInfo(kNextHero);
    recruit(kNewHero);
    session->frames(kSettleFrames);
    ASSERT_TRUE(showsText(first.name)) << sight();
    recruit(kNextHero);
    session->frames(kSettleFrames);
    ASSERT_TRUE(isOpen(UITYPE_SECRET_HERO)) << sight();
    EXPECT_TRUE(showsText(next.name)) << sight();
    EXPECT_TRUE(imageAt(next.image + ".png")) << sight();
    EXPECT_FALSE(showsText(first.name)) << sight();
}

} // namespace
