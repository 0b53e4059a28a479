/*
 * Sends the hero requests, one function to a message; only the drinking game holds the screen
 * behind the waiting blanket.
 */
#include "Net/Senders/Hero.h"

#include "Net/Protocol/Hero.h"
#include "Net/Senders/Send.h"

using namespace protocol;

int NetGetHeroList() {
    return sendRequest(Client2WorldGetHeroList{});
}

int NetGetLadioffHeroList() {
    return sendRequest(Client2WorldGetLaidoffHeroList{});
}

int NetWordHero(int32_t hero) {
    return sendRequest(Client2WorldWordHero{.heroId = hero});
}

int NetLaidoffHero(int32_t hero) {
    return sendRequest(Client2WorldLaidoffHero{.heroId = hero});
}

int NetEnlistHero(int32_t heroId) {
    return sendRequest(Client2WorldEnlistHero{heroId});
}

// The mode is narrowed to 16 bits without a range check: 2 goes as 2, but 65536 would go as 0.
int NetGuessToHero(int32_t first, int32_t mode) {
    return sendBehindBlanket(Client2WorldGuessToHero{first, static_cast<int16_t>(mode)});
}

int NetGetRecruitHeroInfo() {
    return sendRequest(Client2WorldGetRecruitHeroInfo{});
}
