package com.platform;

import java.util.function.BooleanSupplier;

/**
 * Loads the game library into this JVM and walks it through the store platform: the sign-in, the login
 * road to the character creation, a paid and a cancelled payment, a user centre that the platform
 * lacks, and the logout. Exits with a non-zero status at the first thing that is not as it should be.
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
        renderer.nativeOnPause();
        renderer.nativeOnResume();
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
