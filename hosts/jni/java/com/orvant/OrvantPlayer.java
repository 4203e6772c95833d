package com.orvant;

/**
 * Orvant as a Java app embeds it. Use a player on the thread that made it; only {@link #sendMessage} may be called
 * from any thread, or from inside one of the activity's methods.
 */
public final class OrvantPlayer implements AutoCloseable {
    public enum TouchAction { DOWN, MOVE, UP, CANCEL }

    /** The object whose methods the module calls by name. Set it before the first step. */
    public static volatile Object currentActivity;

    static {
        System.loadLibrary("orvant");
    }

    private final Thread owner = Thread.currentThread();
    private long handle;
    private boolean busy;

    public OrvantPlayer(String dataFolder, String cacheFolder, String galleryFolder, int width, int height,
                        boolean hasWindow) {
        handle = nativeCreate(dataFolder, cacheFolder, galleryFolder, width, height, hasWindow);
    }

    /** Queues a message, such as "StartGame" with a URL, for the next frame. The argument may be null. */
    public synchronized void sendMessage(String method, String argument) {
        if (handle == 0) throw new IllegalStateException("The player is closed");
        nativeSendMessage(handle, method, argument);
    }

    /** Runs one frame, and shows it if there is a window. */
    public void step() {
        run(() -> nativeStep(handle));
    }

    /** Whether the module is ready and no game is launching, running or being cleaned up. */
    public boolean isIdle() {
        requireOwner();
        return nativeIsIdle(handle);
    }

    /** Positions are in pixels from the surface's bottom-left corner. */
    public void touch(int finger, TouchAction action, float x, float y) {
        run(() -> nativeTouch(handle, finger, action.ordinal(), x, y));
    }

    public void typeText(String text) {
        run(() -> nativeTypeText(handle, text));
    }

    public void resize(int width, int height) {
        run(() -> nativeResize(handle, width, height));
    }

    public void setPaused(boolean paused) {
        run(() -> nativeSetPaused(handle, paused));
    }

    @Override
    public synchronized void close() {
        if (handle == 0) return;
        run(() -> {
            long closing = handle;
            handle = 0;
            nativeDestroy(closing);
        });
    }

    private void requireOwner() {
        if (Thread.currentThread() != owner) throw new IllegalStateException("The player belongs to another thread");
        if (handle == 0) throw new IllegalStateException("The player is closed");
    }

    private void run(Runnable call) {
        requireOwner();
        if (busy) throw new IllegalStateException("The player is in the middle of a call");
        busy = true;
        try {
            call.run();
        } finally {
            busy = false;
        }
    }

    private static native long nativeCreate(String data, String cache, String gallery, int width, int height,
                                            boolean hasWindow);
    private static native void nativeDestroy(long handle);
    private static native void nativeSendMessage(long handle, String method, String argument);
    private static native void nativeStep(long handle);
    private static native boolean nativeIsIdle(long handle);
    private static native void nativeTouch(long handle, int finger, int action, float x, float y);
    private static native void nativeTypeText(long handle, String text);
    private static native void nativeResize(long handle, int width, int height);
    private static native void nativeSetPaused(long handle, boolean paused);
}
