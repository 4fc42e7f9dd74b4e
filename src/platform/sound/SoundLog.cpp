/*
 * Puts a filter in front of Qt's message handler that passes on the first sound failure as a debug
 * message and only counts the following ones. Other messages go unchanged to the handler that was
 * there before. The silence lasts until notePlayedSince() finds the count unmoved, so a caller
 * takes failureCount() before playing and gives it back afterwards.
 */
#include "SoundLog.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <atomic>
#include <mutex>

namespace {
// Held by install() from putting the filter in place until it has stored the handler it
// replaced: a message logged in between waits for it.
std::mutex installing;
std::atomic<QtMessageHandler> previousHandler{nullptr};
std::atomic<bool> failureTold{false};
std::atomic<int> failures{0};

QtMessageHandler previous()
{
    QtMessageHandler handler = previousHandler.load();
    if (!handler) {
        const std::lock_guard<std::mutex> lock(installing);
        handler = previousHandler.load();
    }
    return handler;
}

void filterSoundFailures(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type != QtDebugMsg && type != QtInfoMsg && SoundLog::isSoundFailure(text.toUtf8())) {
        ++failures;
        // exchange() reads and sets the flag in one step, so of two threads failing together only
        // one writes the line.
        if (failureTold.exchange(true))
            return;
        const QString once = QStringLiteral("Sound is not available (%1); further sound errors "
                                            "are not logged until a sound has played")
                                 .arg(text);
        previous()(QtDebugMsg, context, once);
        return;
    }
    previous()(type, context, text);
}
} // namespace

void SoundLog::install()
{
    static std::once_flag installed;
    std::call_once(installed, [] {
        const std::lock_guard<std::mutex> lock(installing);
        previousHandler = qInstallMessageHandler(filterSoundFailures);
    });
}

int SoundLog::failureCount()
{
    return failures;
}

void SoundLog::notePlayedSince(int failuresBefore)
{
    // With 7 before and 7 now the next failure is told again; with 8 now the silence goes on.
    if (failures == failuresBefore)
        failureTold = false;
}

bool SoundLog::isSoundFailure(const char* message)
{
    const QByteArray text(message);
    return text.startsWith("PulseAudioService:") || text.startsWith("QSoundEffect(pulseaudio):") ||
           text.startsWith("QAudioOutput(pulseaudio)") || text.startsWith("QAudioOutput: pa_") ||
           text.startsWith("pa_stream_") || text.startsWith("QtPulseAudio:");
}
