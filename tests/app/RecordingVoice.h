#pragma once

#include "platform/sound/CVoiceOutput.h"

#include <QString>
#include <QStringList>

// A voice that only writes down its calls, one line each: "locale de", "unloadAll",
// "load <file>", "clip <index>", "text <text>", "play", "stop". Files whose name is empty or
// contains "missing" do not load.
class RecordingVoice : public CVoiceOutput
{
public:
    explicit RecordingVoice(QStringList& log) : m_log(log) {}

    // Makes every new voice a RecordingVoice writing into log; uninstall() before log goes.
    static void install(QStringList& log)
    {
        CVoiceOutput::setFactoryForTest([&log]() -> std::unique_ptr<CVoiceOutput> {
            return std::make_unique<RecordingVoice>(log);
        });
    }
    static void uninstall() { CVoiceOutput::setFactoryForTest({}); }

    void setLocale(const char* language) override
    {
        m_log << QStringLiteral("locale ") + QString::fromLatin1(language);
    }
    void unloadAll() override
    {
        m_loaded = 0;
        m_log << QStringLiteral("unloadAll");
    }
    int load(const char* fileName) override
    {
        const QString name = QString::fromUtf8(fileName);
        m_log << QStringLiteral("load ") + name;
        if (name.isEmpty() || name.contains(QLatin1String("missing")))
            return -1;
        return m_loaded++;
    }
    void enqueue(int clip) override { m_log << QStringLiteral("clip %1").arg(clip); }
    void enqueue(const char* text) override
    {
        m_log << QStringLiteral("text ") + QString::fromUtf8(text);
    }
    void play() override { m_log << QStringLiteral("play"); }
    void stop() override { m_log << QStringLiteral("stop"); }

private:
    QStringList& m_log;
    int m_loaded = 0;
};
