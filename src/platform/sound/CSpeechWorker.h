#pragma once

#include <QObject>
#include <QString>

class QTextToSpeech;

// The speech engine of one lane voice, living in a thread of its own: engines take long to
// start (speech-dispatcher lists every voice it has) and to answer, and the GUI thread must
// never wait for them.
class CSpeechWorker : public QObject
{
    Q_OBJECT

public:
    // engines: the engines to try in order; an empty list means silence.
    CSpeechWorker(const QString& language, const QStringList& engines);

public slots:
    void start();
    void say(int sequence, const QString& words);
    void stop();

signals:
    void engineChecked(bool canSpeak, const QString& engine);
    // The text of that sequence number ended, or could not be spoken.
    void finished(int sequence);

private:
    void onStateChanged();

    QString m_language;
    QStringList m_engines;
    QTextToSpeech* m_speech = nullptr;
    int m_sequence = -1; // of the text being spoken, -1 none
};
