import com.orvant.OrvantPlayer;
import com.velmora.qerl.android.tidewell.HostActivity;
import java.io.File;
import java.util.function.BooleanSupplier;

/** Launches a game twice, the first time with a host that throws. Arguments: the game's URL and a scratch folder. */
public class TestActivity extends HostActivity {
    private static final long PATIENCE_MILLIS = 60_000;

    private boolean broken = true;
    private String lastNotice = "";

    TestActivity(String url, File folder) {
        super(url, folder);
    }

    @Override
    public int getScreenOrientation() {
        if (!broken) return super.getScreenOrientation();
        broken = false;
        throw new IllegalStateException("no window yet");
    }

    @Override
    public String getUserName() {
        return "Zo\u00eb \ud83e\udd8a";
    }

    @Override
    protected void report(String notice) {
        super.report(notice);
        lastNotice = notice;
    }

    public static void main(String[] args) throws InterruptedException {
        TestActivity activity = new TestActivity(args[0], new File(args[1]));
        OrvantPlayer.currentActivity = activity;
        try (OrvantPlayer player = new OrvantPlayer(args[1] + "/data", args[1] + "/cache", "", 640, 480, false)) {
            runUntil(player, player::isIdle);
            player.sendMessage("StartGame", args[0]);
            runUntil(player, player::isIdle);
            System.out.println("idle after the failed launch");

            Thread sender = new Thread(() -> player.sendMessage("StartGame", null));
            sender.start();
            sender.join();
            runUntil(player, () -> activity.lastNotice.startsWith("handleOrvantEvent"));
            player.sendMessage("ExitGame", null);
            runUntil(player, player::isIdle);
            System.out.println("idle after the exit");
        }
    }

    private static void runUntil(OrvantPlayer player, BooleanSupplier condition) throws InterruptedException {
        long deadline = System.currentTimeMillis() + PATIENCE_MILLIS;
        while (!condition.getAsBoolean()) {
            if (System.currentTimeMillis() > deadline) throw new AssertionError("It never happened");
            player.step();
            Thread.sleep(2);
        }
    }
}
