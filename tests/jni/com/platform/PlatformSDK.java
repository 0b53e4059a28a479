package com.platform;

import java.util.ArrayList;
import java.util.List;

/** A store platform for the test: it records what the game asks of it and answers when told to. */
public class PlatformSDK {
    static int logins;
    static int logouts;
    static int exits;
    static final List<String> orders = new ArrayList<>();
    static final List<Float> prices = new ArrayList<>();

    public PlatformSDK() {}

    public void SDKLogin() { logins++; }
    public void SDKLogout() { logouts++; }
    public void SDKExit() { exits++; }
    // No SDKEnterPlatform: the game must skip it and leave no exception pending.

    public void SDKPayMent(String order, float price, int count, int amount) {
        orders.add(order);
        prices.add(price);
        if (count != 1)
            throw new IllegalStateException("a payment of " + count);
    }

    public static String getSystemName() { return "TestOS"; }
    public static String getSystemVersion() { return "17"; }
    public static String getProviderName() { return "Loopback Mobile"; }
    public static String getIMSI() { return "460001234567890"; }
    // No getModel either.

    public static native void callServerLogin(String userId, String session);
    public static native void paySerialCallBack(String order, boolean paid);
    public static native void callLogout();
}
