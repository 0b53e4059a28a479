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
}
