#include "CQtVoiceOutput.h"

#include "SpeechText.h"

#include <QAudioDeviceInfo>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSoundEffect>
#include <QTextToSpeech>
#include <QUrl>
#include <QtEndian>

CQtVoiceOutput::CQtVoiceOutput() = default;

CQtVoiceOutput::~CQtVoiceOutput()
{
    stop();
}

void CQtVoiceOutput::setLocale(const char* language)
{
    m_language = QString::fromLatin1(language).toLower();
    createSpeech(m_language);
}

void CQtVoiceOutput::createSpeech(const QString& language)
{
    delete m_speech;
    m_speech = nullptr;
    m_engineName.clear();

    QStringList engines = QTextToSpeech::availableEngines();
    // speech-dispatcher with espeak-ng speaks German as German; any other engine will do.
    if (engines.removeAll(QStringLiteral("speechd")) > 0)
        engines.prepend(QStringLiteral("speechd"));
    for (const QString& engine : engines) {
        auto* speech = new QTextToSpeech(engine, this);
        if (speech->state() == QTextToSpeech::BackendError) {
            delete speech;
            continue;
        }
        const QLocale wanted(language);
        const QVector<QLocale> locales = speech->availableLocales();
        for (const QLocale& locale : locales) {
            if (locale.language() == wanted.language()) {
                speech->setLocale(locale.country() == wanted.country() ? wanted : locale);
                if (locale.country() == wanted.country())
                    break;
            }
        }
        m_speech = speech;
        m_engineName = engine;
        connect(m_speech, &QTextToSpeech::stateChanged, this,
                &CQtVoiceOutput::onSpeechStateChanged, Qt::QueuedConnection);
        return;
    }
}

void CQtVoiceOutput::unloadAll()
{
    stop();
    for (QSoundEffect* clip : m_clips)
        delete clip;
    m_clips.clear();
}

bool CQtVoiceOutput::isPlayableWav(const QString& fileName)
{
    QFile file(fileName);
    if (fileName.isEmpty() || !file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = file.read(12);
    if (head.size() < 12 || !head.startsWith("RIFF") || head.mid(8, 4) != "WAVE")
        return false;
    // Walk the chunks up to "fmt ": PCM (1) or IEEE float (3), 1 or 2 channels.
    for (int chunks = 0; chunks < 64; ++chunks) {
        const QByteArray header = file.read(8);
        if (header.size() < 8)
            return false;
        const quint32 size = qFromLittleEndian<quint32>(header.constData() + 4);
        if (header.startsWith("fmt ")) {
            if (size < 16)
                return false;
            const QByteArray format = file.read(16);
            if (format.size() < 16)
                return false;
            const quint16 tag = qFromLittleEndian<quint16>(format.constData());
            const quint16 channels = qFromLittleEndian<quint16>(format.constData() + 2);
            return (tag == 1 || tag == 3) && channels >= 1 && channels <= 2;
        }
        if (!file.seek(file.pos() + size + (size & 1)))
            return false;
    }
    return false;
}

bool CQtVoiceOutput::hasAudioOutput()
{
    static const bool available = !QAudioDeviceInfo::availableDevices(QAudio::AudioOutput).isEmpty();
    return available;
}

int CQtVoiceOutput::load(const char* fileName)
{
    const QString name = QString::fromUtf8(fileName);
    if (!isPlayableWav(name))
        return -1;
    QSoundEffect* clip = nullptr;
    if (hasAudioOutput()) {
        clip = new QSoundEffect(this);
        clip->setSource(QUrl::fromLocalFile(QFileInfo(name).absoluteFilePath()));
        connect(clip, &QSoundEffect::playingChanged, this, &CQtVoiceOutput::onClipPlayingChanged,
                Qt::QueuedConnection);
        // A file that fails to decode later never plays: move on instead of waiting.
        connect(clip, &QSoundEffect::statusChanged, this, &CQtVoiceOutput::onClipPlayingChanged,
                Qt::QueuedConnection);
    }
    m_clips.push_back(clip);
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
    QMetaObject::invokeMethod(this, &CQtVoiceOutput::next, Qt::QueuedConnection);
}

void CQtVoiceOutput::stop()
{
    m_queue.clear();
    m_running = false;
    if (m_currentClip)
        m_currentClip->stop();
    m_currentClip = nullptr;
    if (m_speaking && m_speech)
        m_speech->stop();
    m_speaking = false;
}

void CQtVoiceOutput::next()
{
    if (!m_running || m_currentClip || m_speaking)
        return;
    while (!m_queue.isEmpty()) {
        const Item item = m_queue.takeFirst();
        if (item.clip >= 0) {
            QSoundEffect* clip = m_clips[std::size_t(item.clip)];
            if (!clip || clip->status() == QSoundEffect::Error)
                continue; // no device or undecodable: silence
            m_currentClip = clip;
            clip->play();
            return;
        }
        if (!m_speech)
            continue;
        m_speaking = true;
        m_speech->say(item.text);
        return;
    }
    m_running = false;
}

void CQtVoiceOutput::onClipPlayingChanged()
{
    if (!m_currentClip || m_currentClip->isPlaying() ||
        m_currentClip->status() == QSoundEffect::Loading)
        return;
    m_currentClip = nullptr;
    next();
}

void CQtVoiceOutput::onSpeechStateChanged()
{
    // A late Ready of a stopped text must not end the next one: ask the engine now.
    if (!m_speaking || !m_speech || m_speech->state() == QTextToSpeech::Speaking)
        return;
    m_speaking = false;
    next();
}
