#pragma once

// The system and other pages against the practice server: the building pages' practice stage, with the
// confirmations of these pages, the server's clock, and the missions and gifts that the passed-map
// request brings.

#include "Scene/UILayer/PagePractice.h"

#include "Net/Senders/MapState.h"
#include "Net/Senders/UserInfo.h"
#include "Scene/UILayer/SysUILayer/SystemPages.h"
#include "Widget/MessageBoxLayer.h"
#include "Widget/UIHooks.h"

class SystemPractice : public PagePractice {
protected:
    /// As `enter`, then what the loading chain asks after the first lists.
    void enterWithAll(const std::string& address, const std::string& account,
                      const std::vector<std::string>& prepare = {}) {
        enter(address, account, prepare);
        addSystemPageConfirmations(stage.ui().hooks());
        linkSystemPages();
        NetGetServerTime();
        NetGetPassedMapInfo();
        ASSERT_TRUE(untilSent(protocol::MsgId::GetPassedMapInfo, 1));
    }

    /// Changes the server's record of the player; what the change sends reaches the client.
    void change(const std::function<void(practice::PlayerState&, practice::Link&)>& what) {
        ASSERT_TRUE(
            server->changePlayer(accountOf(), [&](practice::PlayerState& player, practice::Link* online) {
                ASSERT_NE(online, nullptr);
                what(player, *online);
            }));
        stage.frames(4);
    }

    BaseUILayer& open(UITYPE kind) {
        stage.ui().createUI(kind, stage.scene.get());
        stage.frames(2);
        BaseUILayer* page = stage.ui().getLayer(kind);
        EXPECT_NE(page, nullptr);
        return *page;
    }

    /// Taps the button showing that picture, then lets the answers come.
    void press(engine::Node& page, std::string_view frame, int frames = 2) {
        ASSERT_TRUE(stage.tap(stage.button(page, frame))) << frame;
        stage.frames(frames);
    }
    /// Taps OK on the open confirmation box.
    void confirm() {
        MessageBoxLayer* box = stage.ui().getMessageBoxLayer();
        ASSERT_NE(box, nullptr);
        ASSERT_TRUE(stage.tap(box->okButton()));
        stage.frames(2);
    }
    /// Asserts that nothing more went to the server and a floating text shows.
    void expectRefused(size_t before, std::string_view text) {
        stage.frames(8);
        EXPECT_EQ(sentCount(), before) << "a refusal sends nothing";
        EXPECT_TRUE(stage.shows(*stage.scene, text)) << text;
        stage.ui().removeAllMsgHover(stage.scene.get());
    }

    static const protocol::PlayerBaseInfo& base() { return Player::Instance()->getPlayerBaseInfo(); }
    static uint32_t info(UserInfoType id) { return Player::Instance()->GetUserInfo(id); }

private:
    uint32_t accountOf() const { return server->store().findAccount(name).value_or(0); }
};
