/*
 * Keeps the first of the given engines that starts without an error and speaks one text at a time
 * with it. The sequence number from say() waits in m_sequence until the engine leaves the speaking
 * state, and finished() then hands it back. start() has to run first; without an engine say()
 * reports its text as finished at once, so a caller waiting for the end is not held up.
 */
#include "CSpeechWorker.h"

#include "CSpeechThread.h"

#include <QLocale>
#include <QTextToSpeech>

CSpeechWorker::CSpeechWorker(const QString& language, const QStringList& engines)
    : m_language(language), m_engines(engines)
{}

void CSpeechWorker::start()
{
    const QLocale wanted(m_language);
    for (const QString& engine : m_engines) {
        QTextToSpeech* speech = nullptr;
        {
            const CSpeechThread::EngineCall call;
            speech = new QTextToSpeech(engine, this);
        }
        if (speech->state() == QTextToSpeech::BackendError) {
            const CSpeechThread::EngineCall call;
            delete speech;
            continue;
        }
        // Prefer the locale's own country, else any voice of its language.
        const QVector<QLocale> locales = speech->availableLocales();
        QLocale chosen = speech->locale();
        for (const QLocale& locale : locales) {
            if (locale.language() != wanted.language())
                continue;
            // Not final yet: for "de_DE" among de_AT, de_CH, de_DE this passes through all three,
            // and without de_DE the last German one stays.
            chosen = locale;
            if (locale.country() == wanted.country())
                break;
        }
        {
            const CSpeechThread::EngineCall call;
            speech->setLocale(chosen);
        }
        m_speech = speech;
        connect(m_speech, &QTextToSpeech::stateChanged, this, &CSpeechWorker::onStateChanged);
        emit engineChecked(true, engine);
        return;
    }
    emit engineChecked(false, QString());
}

void CSpeechWorker::say(int sequence, const QString& words)
{
    if (!m_speech) {
        emit finished(sequence);
        return;
    }
    m_sequence = sequence;
    {
        const CSpeechThread::EngineCall call;
        m_speech->say(words);
    }
    if (m_speech->state() == QTextToSpeech::BackendError) {
        m_sequence = -1;
        emit finished(sequence);
    }
}

void CSpeechWorker::stop()
{
    // Cleared first, so that the state change caused by stopping reports nothing.
    m_sequence = -1;
    if (!m_speech)
        return;
    const CSpeechThread::EngineCall call;
    m_speech->stop();
}

void CSpeechWorker::onStateChanged()
{
    if (m_sequence < 0 || m_speech->state() == QTextToSpeech::Speaking)
        return;
    // Copied and cleared before the signal, so that a say() called in reply keeps its new number.
    const int sequence = m_sequence;
    m_sequence = -1;
    emit finished(sequence);
}
