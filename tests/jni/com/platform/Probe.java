package com.platform;

/** What the test looks at and presses inside the game. */
final class Probe {
    static native int gameState();
    static native void enterServer();
    static native void pay(int index);
    static native void enterPlatform();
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
    static native boolean moneyTip();
    static native void switchOff();
    static native String setting(String key);
    static native int gold();
    static native int playerId();
    static native String protectPassword(String password);
    static native String revealPassword(String stored);
    /** The open UITYPEs, as a JSON list. */
    static native String layers();
}
