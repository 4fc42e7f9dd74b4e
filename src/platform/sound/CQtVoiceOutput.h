#pragma once

#include "CVoiceOutput.h"

#include <QObject>
#include <QString>
#include <QVector>

#include <memory>
#include <vector>

class QSoundEffect;
class QTextToSpeech;

// The lane voice over Qt: WAV clips through QSoundEffect, texts through QTextToSpeech. Each
// instance has its own queue, clips and speech engine, so one lane's stop cuts no other lane.
// The queue advances from the event loop, never inside a call.
class CQtVoiceOutput : public QObject, public CVoiceOutput
{
    Q_OBJECT

public:
    CQtVoiceOutput();
    ~CQtVoiceOutput() override;

    void setLocale(const char* language) override;
    void unloadAll() override;
    int load(const char* fileName) override;
    void enqueue(int clip) override;
    void enqueue(const char* text) override;
    void play() override;
    void stop() override;

    // Whether texts can be spoken here (a speech engine with a voice was found).
    bool canSpeak() const { return m_speech != nullptr; }
    // Whether nothing is queued or sounding.
    bool isIdle() const { return !m_running; }
    // The engine's name ("speechd" preferred), empty without one.
    QString engineName() const { return m_engineName; }

    // A RIFF/WAVE file with PCM data that QSoundEffect can play.
    static bool isPlayableWav(const QString& fileName);
    // Whether the system offers an audio output; asked once per process.
    static bool hasAudioOutput();

private:
    struct Item
    {
        int clip = -1; // -1: a text
        QString text;
    };

    void createSpeech(const QString& language);
    void next();
    void onClipPlayingChanged();
    void onSpeechStateChanged();

    QString m_language = QStringLiteral("en");
    QString m_engineName;
    QTextToSpeech* m_speech = nullptr;
    // nullptr for a clip that is valid but has no device to sound on.
    std::vector<QSoundEffect*> m_clips;
    QVector<Item> m_queue;
    bool m_running = false;
    QSoundEffect* m_currentClip = nullptr;
    bool m_speaking = false;
};
