package com.platform;

import java.io.FileInputStream;
import java.io.FileOutputStream;
import java.io.IOException;
import java.util.Properties;
import java.util.function.BooleanSupplier;

/**
 * Two runs of the Java host on one files folder, each in a JVM of its own. The first switches the music and
 * the gold confirmation off, plays into the board, leaves a payment unconfirmed and notes what it saw; the
 * second finds the switches, the last account and server, the pending serial, and the same practice
 * account with the same gold.
 *
 * Arguments: the library, "first" or "second", the files folder, the file of the first run's notes.
 */
public final class RestartSession {
    private static final int SERVER_LIST = 3;
    private static final int BOARD = 6;
    private static final int CREATION = 7;
    private static final int PELM = 0;
    private static final int SETTLE_FRAMES = 60;
    private static final int KEPT_GOLD = 4321;
    private static final String PASSWORD = "plum-blossom-7";

    private static final GameRenderer renderer = new GameRenderer();
    private static int loginsAnswered;
    private static boolean namedAgain;

    public static void main(String[] args) throws IOException {
        System.load(args[0]);
        final boolean first = args[1].equals("first");
        check(Surface.open(800, 480), "a graphics context to draw in");
        check(renderer.nativeSetFilesFolder(args[2]), "the files folder is taken");
        renderer.nativeInit(800, 480);
        check(!renderer.nativeSetFilesFolder(args[2]), "the folder is named once, before the start");
        final Properties notes = new Properties();
        if (first) {
            check(Probe.music() && Probe.moneyTip(), "a new installation plays music and asks before spending");
            Probe.switchOff();
            notes.setProperty("password", Probe.protectPassword(PASSWORD));
        } else {
            try (FileInputStream in = new FileInputStream(args[3])) {
                notes.load(in);
            }
            check(!Probe.music(), "the music stays off");
            check(!Probe.moneyTip(), "the gold confirmation stays off");
            check(Probe.revealPassword(notes.getProperty("password")).equals(PASSWORD),
                    "the password's key is the one the first run made");
            check(Probe.pendingSerials().startsWith(notes.getProperty("serial") + ","),
                    "the unconfirmed payment waits: " + Probe.pendingSerials());
            for (String key : new String[] {"myId", "myServer"})
                check(Probe.setting(key).equals(notes.getProperty(key)), "the last " + key + ": "
                        + Probe.setting(key) + " after " + notes.getProperty(key));
        }

        frames("the server list", () -> Probe.gameState() == SERVER_LIST);
        settle();
        tap(688, 84);
        if (first) {
            frames("the character creation", () -> Probe.gameState() == CREATION);
            settle();
            tap(692, 88);
        }
        frames("the board", () -> Probe.gameState() == BOARD && Probe.gold() > 0);
        check(first || Probe.gold() == Integer.parseInt(notes.getProperty("gold")),
                "the practice account keeps its gold: " + Probe.gold());
        check(first || !namedAgain, "the player's character is not made again");
        check(first || Probe.playerId() == Integer.parseInt(notes.getProperty("player")),
                "the same practice account: " + Probe.playerId());

        if (first) {
            // The practice server's account gets gold that no new account has.
            check(Probe.serverCommand("set 1 gold " + KEPT_GOLD), "the practice server takes the gold");
            // The other platform's payment waits in its slot until the platform or the server settles it.
            Probe.setPlatformKind(PELM);
            Probe.pay(0);
            final String serial = PlatformSDK.orders.get(0);
            notes.setProperty("serial", serial);
            notes.setProperty("gold", Integer.toString(KEPT_GOLD));
            notes.setProperty("player", Integer.toString(Probe.playerId()));
            notes.setProperty("myId", Probe.setting("myId"));
            notes.setProperty("myServer", Probe.setting("myServer"));
            check(!Probe.setting("myServer").isEmpty(), "the server is kept");
            try (FileOutputStream out = new FileOutputStream(args[3])) {
                notes.store(out, "what the first run left");
            }
        }
        System.out.println("the " + args[1] + " run is done");
        // The second ends as a host may, without the renderer's destruction: the process must end cleanly.
        if (first)
            renderer.nativeOnDestroy();
        System.exit(0);
    }

    private static void tap(float x, float y) {
        renderer.nativeTouchBegan(0, x, 480 - y);
        renderer.nativeTouchEnded(0, x, 480 - y);
    }

    /** Frames for a scene's fade to end, before its buttons take touches. */
    private static void settle() {
        for (int frame = 0; frame < SETTLE_FRAMES; ++frame)
            render();
    }

    private static void frames(String what, BooleanSupplier done) {
        for (int frame = 0; frame < 2000 && !done.getAsBoolean(); ++frame)
            render();
        check(done.getAsBoolean(), "never came: " + what);
    }

    /** A frame; the platform answers a sign-in at once. */
    private static void render() {
        renderer.nativeRender();
        namedAgain |= Probe.gameState() == CREATION;
        if (PlatformSDK.logins > loginsAnswered) {
            loginsAnswered = PlatformSDK.logins;
            PlatformSDK.callServerLogin("1", "desktop-1");
        }
    }

    private static void check(boolean holds, String what) {
        if (!holds) {
            System.err.println("FAILED: " + what);
            System.exit(1);
        }
    }
}
