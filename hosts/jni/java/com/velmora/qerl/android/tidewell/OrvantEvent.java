package com.velmora.qerl.android.tidewell;

import java.util.LinkedHashMap;
import java.util.Map;

/** An analytics event. The module constructs it by this class name and hands it to the activity. */
public final class OrvantEvent {
    public final String kind;
    public final Map<String, String> arguments = new LinkedHashMap<>();

    public OrvantEvent(String kind) {
        this.kind = kind;
    }

    public void addArgument(String key, String value) {
        arguments.put(key, value);
    }

    @Override
    public String toString() {
        return kind + " " + arguments;
    }
}
