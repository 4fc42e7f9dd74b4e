#pragma once

class QAbstractSocket;

// TCP keep-alive with short times for both ends of the display link: a peer that vanished
// without a close (network gone, PC restarted) is found within about half a minute instead of
// hours, and the connection ends with an error that the owner handles like any other.
struct CNetworkKeepAlive
{
    static constexpr int idleSeconds = 10;
    static constexpr int intervalSeconds = 5;
    static constexpr int probes = 3;

    // For a connected socket; elsewhere than on Linux only keep-alive itself is switched on.
    static void enable(QAbstractSocket* socket);
};
