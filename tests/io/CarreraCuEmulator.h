#pragma once

#include <QByteArray>
#include <QList>

#include <atomic>
#include <functional>
#include <mutex>
#include <thread>

class PtyDevice;

// A Carrera Control Unit on the master side of a pseudo-terminal, in a thread of its own: it
// answers every poll (0x22 "?") with the next queued answer, or the responder's, or nothing, and
// records every other command it receives.
class CarreraCuEmulator
{
public:
    struct Answer
    {
        QList<QByteArray> chunks; // written one after another; no chunks means no answer
        int gapMs = 0;            // pause between two chunks
    };

    explicit CarreraCuEmulator(PtyDevice& pty);
    ~CarreraCuEmulator();

    void queueAnswer(const Answer& answer);
    void queueAnswer(const QByteArray& whole);
    // Used when the queue is empty; called in the emulator's thread.
    void setResponder(std::function<Answer()> responder);
    // Called in the emulator's thread right after an answer has been written completely.
    void setWrittenHook(std::function<void(const QByteArray&)> hook);

    int pollCount() const { return m_polls; }
    // Polls that came while an answer was still being written.
    int pollsDuringAnswer() const { return m_pollsDuringAnswer; }
    // Every command other than the poll, each from its 0x22 on.
    QList<QByteArray> commands() const;

    // Records in the unit's coding, checksum and "$" included.
    static QByteArray frame(const QByteArray& head);
    static QByteArray lapRecord(int car, quint32 timer, int group);
    static QByteArray statusRecord(const QList<int>& fuel, int startLight);

private:
    void run();
    void parse(bool inAnswer);
    void answerPoll();

    PtyDevice& m_pty;
    std::thread m_thread;
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_polls{0};
    std::atomic<int> m_pollsDuringAnswer{0};
    int m_pendingPolls = 0;
    QByteArray m_input;

    mutable std::mutex m_mutex; // guards the members below
    QList<Answer> m_answers;
    QList<QByteArray> m_commands;
    std::function<Answer()> m_responder;
    std::function<void(const QByteArray&)> m_writtenHook;
};
