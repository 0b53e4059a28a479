package com.platform;

/** The renderer's side of the library. */
public class GameRenderer {
    public native void nativeInit(int width, int height);
    public native void nativeRender();
    public native void nativeOnPause();
    public native void nativeOnResume();
    public native void nativeOnDestroy();
}
