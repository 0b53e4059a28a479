package com.platform;

import java.io.File;

/**
 * A Java host that plays the game as a player would, by touches and the back key alone, calling the
 * library as a view's renderer does: the launch, the server list, Enter, the character creation, the
 * board, two rolls, the buy-land dialog bought with a second finger while the first is held, the back
 * key's quit box and its Cancel. On the way the graphics context is lost and made again. Each state's frame
 * is read back from the context and compared with the picture that the windowless tool took of the same
 * state after the same frames. Exits with a non-zero status at the first thing that is not as it should be.
 *
 * Arguments: the library, the folder of the tool's pictures, an empty files folder, a folder for the frames.
 */
public final class PlaySession {
    private static final int WIDTH = 800;
    private static final int HEIGHT = 480;
    private static final int SEED = 7;
    private static final int KEY_BACK = 4;
    private static final int BOARD = 6;
    /**
     * A pixel agrees when no channel differs by more than this: the two paths filter stretched pictures
     * alike but not to the last bit, and round the edges of rotated ones differently.
     */
    private static final int TOLERANCE = 24;
    /** At most this share of a frame's pixels may differ by more: edge pixels of scaled and turned pictures. */
    private static final double MOST_DIFFERING = 0.01;

    private static final GameRenderer renderer = new GameRenderer();
    private static String pictures;
    private static String frames;
    private static int frame;
    private static int loginAnsweredFor;
    private static int loginDueAt = -1;

    public static void main(String[] args) {
        System.load(args[0]);
        pictures = args[1];
        frames = args[3];
        new File(frames).mkdirs();
        Probe.pinSeed(SEED);
        check(Surface.open(WIDTH, HEIGHT), "a graphics context to draw in");
        check(renderer.nativeSetFilesFolder(args[2]), "the files folder is taken");
        renderer.nativeInit(WIDTH, HEIGHT);
        Probe.watchNotification("graphics_restored");

        render(60);
        compare("launch");
        render(120);
        compare("serverlist");
        tap(688, 84);
        render(80);
        compare("creation");
        // The practice server puts the new player past the tutorial, as the tool's script does; the
        // client is still played by touches alone.
        check(Probe.serverCommand("set 1 stage 9"), "the practice server takes the stage");
        tap(692, 88);
        render(400);
        check(Probe.gameState() == BOARD, "the board");
        compare("board");
        tap(751, 424);
        render(39);

        // The context is lost, as when the application goes to the background, and a new one is made.
        Surface.close();
        check(Surface.open(WIDTH, HEIGHT), "a new graphics context");
        renderer.nativeInit(WIDTH, HEIGHT);
        check(Probe.notificationsSeen() == 1, "the game hears that the pictures are back");
        render(1);
        compare("restored");

        tap(735, 63);
        render(300);
        tap(735, 63);
        render(300);
        compare("buyland");
        final int drawn = Probe.picturesDrawn();
        final int calls = Probe.drawCalls();
        check(calls * 2 < drawn, "consecutive pictures of a texture are batched: " + calls + " calls for "
                + drawn + " pictures");

        // The first finger rests on the dialog while the second presses its OK.
        renderer.nativeTouchBegan(0, 400, HEIGHT - 250);
        render(2);
        renderer.nativeTouchBegan(1, 526, HEIGHT - 113);
        renderer.nativeTouchEnded(1, 526, HEIGHT - 113);
        render(2);
        renderer.nativeTouchEnded(0, 400, HEIGHT - 250);
        render(96);
        compare("bought");

        check(renderer.nativeKeyDown(KEY_BACK), "the back key is the game's");
        check(!renderer.nativeKeyDown(3), "another key is not");
        render(40);
        compare("quitbox");
        tap(460, 192);
        render(5);
        check(PlatformSDK.logouts == 1, "Cancel on the quit box logs out");
        renderer.nativeOnDestroy();
        System.out.println("the Java host played from the launch to the quit box by touches");
    }

    /** A tap at a design point (from the lower left), in surface pixels from the top left. */
    private static void tap(float x, float y) {
        renderer.nativeTouchBegan(0, x, HEIGHT - y);
        renderer.nativeTouchEnded(0, x, HEIGHT - y);
    }

    /** Frames as the view's renderer draws them; the platform answers a sign-in one frame after it. */
    private static void render(int count) {
        for (int drawn = 0; drawn < count; ++drawn) {
            if (frame == loginDueAt)
                PlatformSDK.callServerLogin("1", "desktop-1");
            renderer.nativeRender();
            ++frame;
            if (PlatformSDK.logins > loginAnsweredFor) {
                loginAnsweredFor = PlatformSDK.logins;
                loginDueAt = frame + 1;
            }
        }
    }

    private static void compare(String state) {
        final String frameFile = frames + "/" + state + ".png";
        Surface.save(frameFile);
        final double differing = Surface.differingShare(pictures + "/" + state + ".png", TOLERANCE);
        System.out.printf("%s: %.4f of the pixels differ by more than %d%n", state, differing, TOLERANCE);
        check(differing <= MOST_DIFFERING, "the frame of " + state + " is the tool's picture (see " + frameFile
                + "): " + differing + " of it differs");
    }

    private static void check(boolean holds, String what) {
        if (!holds) {
            System.err.println("FAILED: " + what);
            System.exit(1);
        }
    }
}
