#pragma once

#include <QByteArray>
#include <QList>

class PtyDevice;

// A RaceControl box on the master side of a pseudo-terminal, speaking the framing of the fake
// box library (tests/io/fakes/fake_tramx.cpp). Driven by the test in the GUI thread.
class RaceControlEmulator
{
public:
    struct Parameters
    {
        int words[8] = {};
        int sensitivity() const { return words[2]; }
        int delay() const { return words[3]; }
        int postDelay() const { return words[4]; }
        int swap12() const { return words[5]; }
        int swap34() const { return words[6]; }
    };

    explicit RaceControlEmulator(PtyDevice& pty) : m_pty(pty) {}

    static QByteArray eventFrame(quint16 word, quint32 ticks);
    static QByteArray heartbeatFrame();
    static QByteArray sendRequestFrame();

    void write(const QByteArray& bytes);
    // Everything the link has written to this box so far.
    QByteArray received();
    // The parameter records among the received bytes, in order.
    QList<Parameters> parameterRecords();

private:
    PtyDevice& m_pty;
    QByteArray m_received;
};
