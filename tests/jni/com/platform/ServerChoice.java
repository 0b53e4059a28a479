package com.platform;

/**
 * The Java host names a game server in place of the practice server inside: the library reaches for that
 * one, and says so with the box of an unreachable login server when nothing answers there.
 *
 * Arguments: the library, an address where nothing listens.
 */
public final class ServerChoice {
    private static final String UNREACHABLE_LOGIN_SERVER = "57";

    public static void main(String[] args) {
        System.load(args[0]);
        Probe.watchLog();
        check(Surface.open(800, 480), "a graphics context to draw in");
        final GameRenderer renderer = new GameRenderer();
        renderer.nativeSetServer(args[1]);
        renderer.nativeInit(800, 480);
        renderer.nativeSetServer("");
        for (int frame = 0; frame < 400 && !Probe.layers().contains(UNREACHABLE_LOGIN_SERVER); ++frame)
            renderer.nativeRender();
        check(Probe.layers().contains(UNREACHABLE_LOGIN_SERVER), "the box of an unreachable login server");
        final String port = args[1].substring(args[1].indexOf(':') + 1);
        check(Probe.logContains("port1 ================= " + port), "the login server named is the one tried");
        check(PlatformSDK.logins == 0, "no sign-in without a login server");
        renderer.nativeOnDestroy();
        System.out.println("the Java host chose its own server");
    }

    private static void check(boolean holds, String what) {
        if (!holds) {
            System.err.println("FAILED: " + what);
            System.exit(1);
        }
    }
}
