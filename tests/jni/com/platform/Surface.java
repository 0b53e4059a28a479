package com.platform;

/** The test's drawing surface: an OpenGL ES 2 context current on the test's thread, as a view holds one. */
final class Surface {
    static native boolean open(int width, int height);
    static native void close();
    static native boolean save(String file);
    static native double differingShare(String file, int tolerance);
}
