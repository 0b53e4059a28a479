package com.platform;

/** The renderer's side of the library. */
public class GameRenderer {
    public native boolean nativeSetFilesFolder(String folder);
    public native void nativeSetServer(String address);
    public native void nativeInit(int width, int height);
    public native void nativeRender();
    public native void nativeOnPause();
    public native void nativeOnResume();
    public native void nativeOnDestroy();
    public native void nativeTouchBegan(int pointer, float x, float y);
    public native void nativeTouchesMoved(int[] pointers, float[] xs, float[] ys);
    public native void nativeTouchEnded(int pointer, float x, float y);
    public native void nativeTouchesCancelled(int[] pointers, float[] xs, float[] ys);
    public native boolean nativeKeyDown(int keyCode);
}
