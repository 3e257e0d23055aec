package com.moonfang.platform;

import android.app.Activity;
import android.os.Vibrator;

// Stand-in for the player's activity class: the running activity sits in a static field,
// and it counts how often the vibrator service is looked up.
public class PlayerActivity extends Activity {
    public static Activity currentActivity = new PlayerActivity();
    public static int serviceLookups = 0;
    private final Vibrator vibrator = new Vibrator();

    @Override
    public Object getSystemService(String name) {
        ++serviceLookups;
        return "vibrator".equals(name) ? vibrator : null;
    }
}
