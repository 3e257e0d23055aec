package android.app;

// Stand-in for the phone's activity: hands out system services by name.
public class Activity {
    public Object getSystemService(String name) {
        return null;
    }
}
