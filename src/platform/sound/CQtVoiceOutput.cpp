/*
 * Plays a queue of clips and texts one after another. play() starts the chain through the event
 * loop, next() begins one item, and the end of that item, reported by a signal or forced by the
 * watchdog, leads back to next() until the queue is empty. m_currentClip and m_speakingSequence
 * say what is sounding, and at most one of them is set. Texts go to a worker in the speech thread,
 * reached by queued calls, so a slow engine does not block the caller.
 */
#include "CQtVoiceOutput.h"

#include "CSpeechThread.h"
#include "CSpeechWorker.h"
#include "SoundLog.h"
#include "SpeechText.h"

#include <QAudioDeviceInfo>
#include <QFile>
#include <QFileInfo>
#include <QSoundEffect>
#include <QTextToSpeech>
#include <QUrl>
#include <QtEndian>

namespace {
// How much longer than its length a clip, and how long a text, may take before the queue moves
// on without its end.
constexpr int clipGraceMs = 500;
constexpr int textTimeoutMs = 30000;
} // namespace

QStringList CQtVoiceOutput::preferredEngines()
{
    // With flite and speechd installed in this order, the result is speechd, flite; without
    // speechd the order stays as it is.
    QStringList engines = QTextToSpeech::availableEngines();
    if (engines.removeAll(QStringLiteral("speechd")) > 0)
        engines.prepend(QStringLiteral("speechd"));
    return engines;
}

CQtVoiceOutput::CQtVoiceOutput(const QStringList& engines) : m_engines(engines)
{
    SoundLog::install();
    m_watchdog.setSingleShot(true);
    connect(&m_watchdog, &QTimer::timeout, this, &CQtVoiceOutput::finishCurrent);
}

CQtVoiceOutput::~CQtVoiceOutput()
{
    stop();
    stopSpeechThread();
}

void CQtVoiceOutput::stopSpeechThread()
{
    if (!m_speech)
        return;
    CSpeechThread::release(m_speech);
    m_speech = nullptr;
}

void CQtVoiceOutput::setLocale(const char* language)
{
    stop();
    stopSpeechThread();
    m_language = QString::fromLatin1(language).toLower();
    m_speech = new CSpeechWorker(m_language, m_engines);
    CSpeechThread::adopt(m_speech);
    // Both signals are connected before start is queued, so the result of the engine check cannot
    // be missed.
    connect(m_speech, &CSpeechWorker::engineChecked, this, &CQtVoiceOutput::speechEngineChecked);
    connect(m_speech, &CSpeechWorker::finished, this, &CQtVoiceOutput::onTextFinished);
    QMetaObject::invokeMethod(m_speech, &CSpeechWorker::start, Qt::QueuedConnection);
}

void CQtVoiceOutput::unloadAll()
{
    // Has to come first, as m_currentClip may point to one of the clips deleted next. Numbers
    // handed out by load() are void afterwards and start again at 0.
    stop();
    for (QSoundEffect* clip : m_clips)
        delete clip;
    m_clips.clear();
    m_clipDurations.clear();
}

int CQtVoiceOutput::wavDurationMs(const QString& fileName)
{
    QFile file(fileName);
    if (fileName.isEmpty() || !file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray head = file.read(12);
    if (head.size() < 12 || !head.startsWith("RIFF") || head.mid(8, 4) != "WAVE")
        return -1;
    // Walk the chunks: "fmt " must say PCM (1) or IEEE float (3) with 1 or 2 channels, "data"
    // gives the length.
    quint32 bytesPerSecond = 0;
    for (int chunks = 0; chunks < 64; ++chunks) {
        const QByteArray header = file.read(8);
        if (header.size() < 8)
            return -1;
        const quint32 size = qFromLittleEndian<quint32>(header.constData() + 4);
        // RIFF chunks are padded to an even length: after a chunk of 5 bytes the next header
        // starts 6 bytes on.
        const qint64 next = file.pos() + qint64(size) + (size & 1);
        if (header.startsWith("fmt ")) {
            if (size < 16)
                return -1;
            const QByteArray format = file.read(16);
            if (format.size() < 16)
                return -1;
            const quint16 tag = qFromLittleEndian<quint16>(format.constData());
            const quint16 channels = qFromLittleEndian<quint16>(format.constData() + 2);
            bytesPerSecond = qFromLittleEndian<quint32>(format.constData() + 8);
            if ((tag != 1 && tag != 3) || channels < 1 || channels > 2 || bytesPerSecond == 0)
                return -1;
        } else if (header.startsWith("data")) {
            if (bytesPerSecond == 0)
                return -1;
            // 88200 bytes at 176400 bytes per second give 500 ms. The cap of one hour keeps the
            // result within an int.
            return int(qMin<qint64>(qint64(size) * 1000 / bytesPerSecond, 3600000));
        }
        if (!file.seek(next))
            return -1;
    }
    return -1;
}

bool CQtVoiceOutput::hasAudioOutput()
{
    static const bool available =
        !QAudioDeviceInfo::availableDevices(QAudio::AudioOutput).isEmpty();
    return available;
}

int CQtVoiceOutput::load(const char* fileName)
{
    const QString name = QString::fromUtf8(fileName);
    const int duration = wavDurationMs(name);
    if (duration < 0)
        return -1;
    QSoundEffect* clip = nullptr;
    if (hasAudioOutput()) {
        clip = new QSoundEffect(this);
        clip->setSource(QUrl::fromLocalFile(QFileInfo(name).absoluteFilePath()));
        connect(clip, &QSoundEffect::playingChanged, this, &CQtVoiceOutput::onClipChanged,
                Qt::QueuedConnection);
        // A file that fails to decode later never plays: move on instead of waiting.
        connect(clip, &QSoundEffect::statusChanged, this, &CQtVoiceOutput::onClipChanged,
                Qt::QueuedConnection);
    }
    // A clip without a device is stored too, so both vectors stay in step and the returned number
    // indexes either of them.
    m_clips.push_back(clip);
    m_clipDurations.push_back(duration);
    return int(m_clips.size()) - 1;
}

void CQtVoiceOutput::enqueue(int clip)
{
    if (clip < 0 || clip >= int(m_clips.size()))
        return;
    m_queue.append(Item{clip, QString()});
}

void CQtVoiceOutput::enqueue(const char* text)
{
    const QString words = SpeechText::toWords(QString::fromUtf8(text), m_language);
    if (!words.isEmpty())
        m_queue.append(Item{-1, words});
}

void CQtVoiceOutput::play()
{
    if (m_running)
        return;
    m_running = true;
    // m_running is already set, so further play() calls before next() runs do not queue it again.
    QMetaObject::invokeMethod(this, &CQtVoiceOutput::next, Qt::QueuedConnection);
}

void CQtVoiceOutput::stop()
{
    m_queue.clear();
    m_running = false;
    abandonCurrent();
}

void CQtVoiceOutput::abandonCurrent()
{
    m_watchdog.stop();
    if (m_currentClip)
        m_currentClip->stop();
    m_currentClip = nullptr;
    // Only a text under way needs the worker to stop. Clearing the sequence number then makes
    // onTextFinished ignore a late end of that text.
    if (m_speakingSequence >= 0 && m_speech)
        QMetaObject::invokeMethod(m_speech, &CSpeechWorker::stop, Qt::QueuedConnection);
    m_speakingSequence = -1;
}

void CQtVoiceOutput::next()
{
    // A call queued by play() may arrive after stop(), or after a newer call has already started
    // an item; it must not start a second one.
    if (!m_running || m_currentClip || m_speakingSequence >= 0)
        return;
    while (!m_queue.isEmpty()) {
        const Item item = m_queue.takeFirst();
        if (item.clip >= 0) {
            QSoundEffect* clip = m_clips[std::size_t(item.clip)];
            if (!clip || clip->status() == QSoundEffect::Error)
                continue; // no device or undecodable: silence
            m_currentClip = clip;
            // Taken before the clip plays, so that onClipChanged can hand SoundLog the count from
            // which this clip started.
            m_failuresAtClipStart = SoundLog::failureCount();
            // A sound server that never answers leaves the clip loading: wait no longer than
            // the clip lasts.
            m_watchdog.start(m_clipDurations[std::size_t(item.clip)] + clipGraceMs);
            clip->play();
            return;
        }
        if (!m_speech)
            continue;
        // Each text gets a new number: if text 4 is stopped and its end arrives while text 5 is
        // speaking, 4 does not match 5 and the queue stays put.
        m_speakingSequence = ++m_textSequence;
        m_watchdog.start(textTimeoutMs);
        // The worker lives in another thread, so this runs later there; the words are captured by
        // value because item is gone by then.
        QMetaObject::invokeMethod(m_speech, [worker = m_speech, sequence = m_speakingSequence,
                                             words = item.text] { worker->say(sequence, words); });
        return;
    }
    m_running = false;
}

void CQtVoiceOutput::finishCurrent()
{
    // Clears the current item first, since next() returns at once while one is set. The watchdog
    // comes here too, which cuts off an item that takes too long.
    abandonCurrent();
    next();
}

void CQtVoiceOutput::onClipChanged()
{
    // The signals are queued, so one from a clip already stopped can still arrive and must not end
    // its successor.
    if (!m_currentClip || sender() != m_currentClip)
        return;
    if (m_currentClip->isPlaying() || m_currentClip->status() == QSoundEffect::Loading)
        return;
    // Ready and no longer playing means the clip has ended; after an error the queue moves on
    // without the note.
    if (m_currentClip->status() == QSoundEffect::Ready)
        SoundLog::notePlayedSince(m_failuresAtClipStart);
    finishCurrent();
}

void CQtVoiceOutput::onTextFinished(int sequence)
{
    if (sequence != m_speakingSequence)
        return; // a text stopped before
    m_speakingSequence = -1;
    m_watchdog.stop();
    next();
}
