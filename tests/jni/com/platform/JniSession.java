package com.platform;

import java.util.function.BooleanSupplier;

/**
 * Loads the game library into this JVM and walks it through the store platform: the sign-in, the login
 * road to the character creation, a paid and a cancelled payment, a user centre that the platform
 * lacks, the logout and the quit. Exits with a non-zero status at the first thing that is not as it should be.
 */
public final class JniSession {
    private static final int SERVER_LIST = 3;
    private static final int LOGO = 1;
    private static final int CREATION = 7;
    private static final int CONFIRM_ORDER = 0x421d;
    private static final int QUOR = 1;
    private static final int PELM = 0;
    private static final String TICKET = "sid-7f3a-never-logged";
    private static final String IMSI = "460001234567890";

    private static final GameRenderer renderer = new GameRenderer();

    public static void main(String[] args) {
        System.load(args[0]);
        Probe.watchLog();
        check(Surface.open(800, 480), "a graphics context to draw in");
        check(!renderer.nativeSetFilesFolder(null), "no folder is no files folder");
        check(!renderer.nativeSetFilesFolder("files"), "a folder relative to who knows where is refused");
        renderer.nativeInit(800, 480);

        frames("the platform's sign-in", () -> PlatformSDK.logins == 1);
        // A user number beyond a signed 32-bit value.
        PlatformSDK.callServerLogin("3000000001", TICKET);
        frames("the server list", () -> Probe.gameState() == SERVER_LIST);
        check(Probe.logContains("Quor uin(3000000001)"), "the user number goes unsigned");

        Probe.enterPlatform();
        check(Probe.gameState() == SERVER_LIST, "a missing user centre changes nothing");
        renderer.nativeInit(800, 480);
        check(Probe.gameState() == SERVER_LIST, "a second start of the renderer launches no second game");

        Probe.enterServer();
        frames("the character creation", () -> Probe.gameState() == CREATION);
        check(Probe.deviceText().equals("TestOS|17|Loopback Mobile||" + IMSI),
                "the device text: " + Probe.deviceText());

        // This edition's platform: the order names the player and the game server.
        Probe.pay(0);
        check(PlatformSDK.orders.size() == 1, "the recharge row is paid for");
        final String order = PlatformSDK.orders.get(0);
        check(order.matches("\\d+#127\\.0\\.0\\.\\d+#\\d+"), "the order text: " + order);
        check(PlatformSDK.prices.get(0) > 0, "the row's price");
        PlatformSDK.paySerialCallBack(order, true);
        check(Probe.awaitedRequest() == CONFIRM_ORDER, "a paid order goes to the server to be checked");
        frames("the server's answer", () -> Probe.awaitedRequest() == 0);

        // The other platform's serials wait in a slot until the platform or the server settles them.
        Probe.setPlatformKind(PELM);
        Probe.pay(0);
        final String paid = PlatformSDK.orders.get(1);
        check(paid.matches("[0-9a-f]{32}"), "a serial: " + paid);
        check(Probe.pendingSerials().startsWith(paid + ","), "the serial waits: " + Probe.pendingSerials());
        PlatformSDK.paySerialCallBack(paid, true);
        check(Probe.awaitedRequest() == CONFIRM_ORDER, "the paid serial goes to the server");
        frames("the server's answer", () -> Probe.awaitedRequest() == 0);

        Probe.pay(0);
        final String cancelled = PlatformSDK.orders.get(2);
        check(Probe.pendingSerials().contains(cancelled), "the second serial waits");
        PlatformSDK.paySerialCallBack(cancelled, false);
        check(!Probe.pendingSerials().contains(cancelled), "a cancelled payment frees its slot at once");
        Probe.pay(99);
        check(PlatformSDK.orders.size() == 3, "no row, no payment");
        Probe.setPlatformKind(QUOR);

        PlatformSDK.callLogout();
        frames("the logo after the logout", () -> Probe.gameState() == LOGO);
        frames("the next sign-in", () -> PlatformSDK.logins == 2);

        check(!Probe.logContains(TICKET), "the ticket stays out of the log");
        check(!Probe.logContains(IMSI), "the IMSI stays out of the log");
        // The background stops the frames and the music; the foreground starts both again.
        check(Probe.musicPlaying(), "the logo's music plays");
        final double running = Probe.clock();
        renderer.nativeOnPause();
        renderer.nativeRender();
        check(Probe.clock() == running && !Probe.musicPlaying(), "a game in the background stands still");
        renderer.nativeOnResume();
        renderer.nativeRender();
        check(Probe.clock() > running && Probe.musicPlaying(), "back in the foreground it goes on");

        // Several fingers as the view reports them: a move and a cancel carry every pointer that is down,
        // in surface pixels from the top left. Pointers that are not down, and arrays that do not match,
        // come to nothing.
        Probe.watchTouches();
        renderer.nativeTouchBegan(5, 100, 100);
        renderer.nativeTouchBegan(6, 700, 400);
        renderer.nativeTouchesMoved(new int[] {5, 6, 9}, new float[] {120, 700, 1}, new float[] {110, 400, 1});
        renderer.nativeTouchesMoved(null, new float[] {1}, new float[] {1});
        renderer.nativeTouchesMoved(new int[] {5, 6}, new float[] {140}, new float[] {130, 1});
        renderer.nativeTouchEnded(6, 710, 410);
        renderer.nativeTouchesCancelled(new int[] {5}, new float[] {150}, new float[] {140});
        renderer.nativeTouchesMoved(new int[] {5}, new float[] {160}, new float[] {150});
        check(Probe.touchesSeen().equals("5 began at 100,380 from 100,380; 6 began at 700,80 from 700,80; "
                + "5 moved at 120,370 from 100,380; 5 moved at 140,350 from 120,370; "
                + "6 ended at 710,70 from 700,80; 5 cancelled at 150,340 from 140,350"),
                "the fingers: " + Probe.touchesSeen());

        // The quit box's Quit: the platform hears it, and the game takes no step after it.
        Probe.quit();
        check(PlatformSDK.exits == 1, "the platform hears that the game is left");
        final double left = Probe.clock();
        renderer.nativeRender();
        renderer.nativeOnPause();
        renderer.nativeOnResume();
        renderer.nativeRender();
        check(Probe.clock() == left, "a game that was left stands still: " + (Probe.clock() - left) + " s on");
        renderer.nativeOnDestroy();
        System.out.println("the Java host went through the login, two payments and the logout");
    }

    private static void frames(String what, BooleanSupplier done) {
        for (int frame = 0; frame < 2000 && !done.getAsBoolean(); ++frame)
            renderer.nativeRender();
        check(done.getAsBoolean(), "never came: " + what);
    }

    private static void check(boolean holds, String what) {
        if (!holds) {
            System.err.println("FAILED: " + what);
            System.exit(1);
        }
    }
}
