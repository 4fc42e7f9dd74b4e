#pragma once

#include "CVoiceOutput.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QVector>

#include <vector>

class CSpeechWorker;
class QSoundEffect;

// The lane voice over Qt: WAV clips through QSoundEffect, texts through QTextToSpeech in the
// speech thread. Each instance has its own queue, clips and speech engine, so one
// lane's stop cuts no other lane. The queue advances from the event loop, never inside a call,
// and a clip or text that never reports its end is given up after a while.
class CQtVoiceOutput : public QObject, public CVoiceOutput
{
    Q_OBJECT

public:
    // The installed engines, speech-dispatcher (which speaks German as German) first.
    static QStringList preferredEngines();

    explicit CQtVoiceOutput(const QStringList& engines = preferredEngines());
    ~CQtVoiceOutput() override;

    void setLocale(const char* language) override;
    void unloadAll() override;
    int load(const char* fileName) override;
    void enqueue(int clip) override;
    void enqueue(const char* text) override;
    void play() override;
    void stop() override;

    // Whether nothing is queued or sounding.
    bool isIdle() const { return !m_running; }

    // A RIFF/WAVE file with PCM data that QSoundEffect can play.
    static bool isPlayableWav(const QString& fileName) { return wavDurationMs(fileName) >= 0; }
    // Its length in ms, -1 when it is none.
    static int wavDurationMs(const QString& fileName);
    // Whether the system offers an audio output; asked once per process.
    static bool hasAudioOutput();

signals:
    // The speech engine has started (canSpeak) or none could be started; after setLocale.
    void speechEngineChecked(bool canSpeak, const QString& engine);

private:
    struct Item
    {
        int clip = -1; // -1: a text
        QString text;
    };

    void next();
    void finishCurrent();
    // Stops the clip or text being played, if any.
    void abandonCurrent();
    void onClipChanged();
    void onTextFinished(int sequence);
    void stopSpeechThread();

    QStringList m_engines;
    QString m_language = QStringLiteral("en");
    CSpeechWorker* m_speech = nullptr; // lives in the speech thread
    // nullptr for a clip that is valid but has no device to sound on.
    std::vector<QSoundEffect*> m_clips;
    std::vector<int> m_clipDurations; // ms
    QVector<Item> m_queue;
    bool m_running = false;
    QSoundEffect* m_currentClip = nullptr;
    int m_failuresAtClipStart = 0; // of the sound back end, to tell when sound works again
    int m_textSequence = 0;
    int m_speakingSequence = -1;
    QTimer m_watchdog;
};
