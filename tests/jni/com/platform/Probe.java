package com.platform;

/** What the test looks at and presses inside the game. */
final class Probe {
    static native int gameState();
    static native void enterServer();
    static native void pay(int index);
    static native void enterPlatform();
    /** Notes every touch that reaches the game, ahead of its own handlers. */
    static native void watchTouches();
    /** The touches noted, "id what at x,y from x,y" each in design units, joined by "; ". */
    static native String touchesSeen();
    /** Leaves the game as the quit box's confirm button does. */
    static native void quit();
    static native double clock();
    static native void setPlatformKind(int kind);
    static native String pendingSerials();
    static native int awaitedRequest();
    static native String deviceText();
    static native void watchLog();
    static native boolean logContains(String text);
    static native void pinSeed(int seed);
    static native boolean serverCommand(String line);
    static native void watchNotification(String name);
    static native int notificationsSeen();
    static native int picturesDrawn();
    static native int drawCalls();
    static native boolean music();
    static native boolean effect();
    static native boolean moneyTip();
    static native boolean musicPlaying();
    static native void switchOff();
    static native String setting(String key);
    static native int gold();
    static native int playerId();
    static native String protectPassword(String password);
    static native String revealPassword(String stored);
    /** Keeps an account and its password as the account login scene does with "remember" on. */
    static native void rememberAccount(String account, String password);
    /** The account and the password that the game-data store holds. */
    static native String account();
    static native String password();
    /** The open UITYPEs, as a JSON list. */
    static native String layers();
}
