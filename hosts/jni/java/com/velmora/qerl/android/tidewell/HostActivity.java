package com.velmora.qerl.android.tidewell;

import java.io.File;

/** The least that a host app's activity must offer: every method that the module calls. */
public class HostActivity {
    private static final int LANDSCAPE = 1;
    private static final long CACHE_MEGABYTES = 1024;

    private final String gameUrl;
    private final File cacheFolder;

    public HostActivity(String gameUrl, File cacheFolder) {
        this.gameUrl = gameUrl;
        this.cacheFolder = cacheFolder;
    }

    public int getScreenOrientation() { return LANDSCAPE; }
    public String getAssetsUrl() { return gameUrl; }
    public long getCacheMaxSize() { return CACHE_MEGABYTES; }
    public long getFreeSpace() { return cacheFolder.getUsableSpace(); }

    public String getUserName() { return "Player"; }
    public String getAvatarUrl() { return ""; }
    public String getProfileMode() { return "kids"; }
    public String getProfileId() { return "local"; }

    public void gameLoaderReady() { report("gameLoaderReady"); }
    public void firstSceneLoaded() { report("firstSceneLoaded"); }
    public void showExitGameDialog() { report("showExitGameDialog"); }
    public void handleOrvantEvent(OrvantEvent event) { report("handleOrvantEvent " + event); }

    protected void report(String notice) {
        System.out.println("host: " + notice);
    }
}
