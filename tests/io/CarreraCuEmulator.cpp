/*
 * Runs one side of a serial dialogue in its own thread: run() reads bytes into m_input, parse()
 * splits them into polls and other commands, and answerPoll() writes at most one answer for each
 * pending poll. Answers, commands, responder and hook are shared with the test under m_mutex.
 * m_input and m_pendingPolls are used by the emulator's thread alone and need no lock.
 */
#include "CarreraCuEmulator.h"

#include "PtyDevice.h"

#include "io/CCarreraCuMessage.h"

#include <chrono>

CarreraCuEmulator::CarreraCuEmulator(PtyDevice& pty) : m_pty(pty)
{
    // Started in the body, when all members are initialised: m_thread is declared before m_stop
    // and others that run() uses.
    m_thread = std::thread([this] { run(); });
}

CarreraCuEmulator::~CarreraCuEmulator()
{
    m_stop = true;
    m_thread.join();
}

void CarreraCuEmulator::queueAnswer(const Answer& answer)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_answers.append(answer);
}

void CarreraCuEmulator::queueAnswer(const QByteArray& whole)
{
    queueAnswer(Answer{{whole}, 0});
}

void CarreraCuEmulator::setResponder(std::function<Answer()> responder)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_responder = std::move(responder);
}

void CarreraCuEmulator::setWrittenHook(std::function<void(const QByteArray&)> hook)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_writtenHook = std::move(hook);
}

QList<QByteArray> CarreraCuEmulator::commands() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_commands;
}

QByteArray CarreraCuEmulator::frame(const QByteArray& head)
{
    // The checksum skips the first character: for "?1" it covers only "1".
    return head + CCarreraCuMessage::checksumCharacter(head.mid(1)) + '$';
}

QByteArray CarreraCuEmulator::lapRecord(int car, quint32 timer, int group)
{
    CCarreraCuMessage record;
    record.appendString(QStringLiteral("?"));
    record.appendNibble(static_cast<quint8>(car));
    record.appendUInt32(timer);
    record.appendNibble(static_cast<quint8>(group));
    return frame(record.data());
}

QByteArray CarreraCuEmulator::statusRecord(const QList<int>& fuel, int startLight)
{
    CCarreraCuMessage record;
    record.appendString(QStringLiteral("?:"));
    for (int value : fuel)
        record.appendNibble(static_cast<quint8>(value));
    // The start light comes two zero nibbles after the last fuel value, so the length of fuel
    // decides its position.
    record.appendNibble(0);
    record.appendNibble(0);
    record.appendNibble(static_cast<quint8>(startLight));
    return frame(record.data());
}

void CarreraCuEmulator::run()
{
    while (!m_stop) {
        // The 10 ms limit lets the loop notice m_stop even on a silent line.
        if (!m_pty.waitForReadable(10))
            continue;
        m_input.append(m_pty.readAvailable());
        parse(false);
        while (m_pendingPolls > 0 && !m_stop) {
            --m_pendingPolls;
            answerPoll();
        }
    }
}

void CarreraCuEmulator::parse(bool inAnswer)
{
    for (;;) {
        const int start = m_input.indexOf('\x22');
        if (start < 0) {
            m_input.clear();
            return;
        }
        m_input.remove(0, start);
        if (m_input.size() < 2)
            return;
        const char command = m_input.at(1);
        int length = 2;
        if (command == '?') {
            ++m_polls;
            if (inAnswer)
                ++m_pollsDuringAnswer;
            else
                ++m_pendingPolls;
            m_input.remove(0, length);
            continue;
        }
        // Command '0' is complete with two bytes; others wait in m_input until their '$' arrives.
        // So 0x22 "?" 0x22 "0" gives one poll and one recorded command.
        if (command != '0') {
            const int end = m_input.indexOf('$');
            if (end < 0)
                return;
            length = end + 1;
        }
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_commands.append(m_input.left(length));
        }
        m_input.remove(0, length);
    }
}

void CarreraCuEmulator::answerPoll()
{
    Answer answer;
    std::function<void(const QByteArray&)> hook;
    {
        // The responder runs with m_mutex held, so it must not call queueAnswer() or commands();
        // the copied hook runs after the lock is released.
        std::lock_guard<std::mutex> lock(m_mutex);
        if (!m_answers.isEmpty())
            answer = m_answers.takeFirst();
        else if (m_responder)
            answer = m_responder();
        hook = m_writtenHook;
    }
    QByteArray written;
    for (int i = 0; i < answer.chunks.size(); ++i) {
        if (i > 0 && answer.gapMs > 0) {
            const auto until =
                std::chrono::steady_clock::now() + std::chrono::milliseconds(answer.gapMs);
            while (std::chrono::steady_clock::now() < until) {
                const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                    until - std::chrono::steady_clock::now());
                // The cast cuts 0.4 ms to 0; adding 1 makes that a short wait instead of a busy
                // loop.
                if (m_pty.waitForReadable(static_cast<int>(left.count()) + 1)) {
                    m_input.append(m_pty.readAvailable());
                    parse(true);
                }
            }
        }
        m_pty.write(answer.chunks.at(i));
        written.append(answer.chunks.at(i));
    }
    if (hook && !written.isEmpty())
        hook(written);
}
