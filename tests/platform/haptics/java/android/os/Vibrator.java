package android.os;

// Stand-in for the phone's vibrator: remembers what it was asked to do, and refuses like a
// phone without the vibration permission when told to.
public class Vibrator {
    public static long lastMilliseconds = -1;
    public static long[] lastPattern = null;
    public static int lastRepeat = 0;
    public static int timedCalls = 0;
    public static int plainCalls = 0;
    public static int patternCalls = 0;
    public static int cancels = 0;
    public static boolean refuse = false;

    public void vibrate(long milliseconds) {
        if (refuse) throw new SecurityException("Requires VIBRATE permission");
        lastMilliseconds = milliseconds;
        ++timedCalls;
    }

    public void vibrate() {
        ++plainCalls;
    }

    public void vibrate(long[] pattern, int repeat) {
        lastPattern = pattern;
        lastRepeat = repeat;
        ++patternCalls;
    }

    public void cancel() {
        ++cancels;
    }
}
