// What a lane says or plays for each kind of update, as the exact calls on its voice.

#include "RecordingVoice.h"
#include "app/CSoundOutput.h"
#include "app/CTrackDisplayClassic.h"
#include "model/CSettingsData.h"

#include <QApplication>
#include <QLocale>
#include <QTest>

#include <memory>

// Each test drives a lane or a CSoundOutput and compares the lines that RecordingVoice wrote into
// m_log. The log and the settings outlive a single test: init empties the log, but switches set by
// one test are still set in the next.
class TestAnnounce : public QObject
{
    Q_OBJECT

    QStringList m_log;
    // Declared before m_lane, which is given its address, so it is destroyed after the lane.
    CSettingsData m_settings;
    std::unique_ptr<CTrackDisplay> m_lane;

    // Only the reserve file varies; the other three names are fixed, so tests can expect definite
    // clip numbers.
    void setClipFiles(const QString& reserve)
    {
        m_settings.setDriveThroughSound(QStringLiteral("dt.wav"));
        m_settings.setNewBestLapSound(QStringLiteral("best.wav"));
        m_settings.setFuelReserveSound(reserve);
        m_settings.setFuelEmptySound(QStringLiteral("empty.wav"));
    }

private slots:
    void initTestCase() { RecordingVoice::install(m_log); }
    void cleanupTestCase() { RecordingVoice::uninstall(); }
    void init()
    {
        setClipFiles(QStringLiteral("reserve.wav")); // clips 0 to 3 in this order
        m_lane = std::make_unique<CTrackDisplayClassic>(CTrackDisplay::LaneMode, &m_settings);
        m_lane->setSettings(&m_settings);
        m_lane->setLaps(12);
        m_lane->setLapTime(QTime(0, 0, 5, 734));
        m_lane->setSector1Time(QTime(0, 0, 2, 100));
        m_lane->setSector2Time(QTime(0, 0, 1, 900));
        // Setting up the lane loads its clips and logs that; clearing last leaves only the calls
        // of the test itself.
        m_log.clear();
    }
    void cleanup()
    {
        // The lane has no parent and so counts as a top-level widget; it must go before the check
        // below.
        m_lane.reset();
        QVERIFY(QApplication::topLevelWidgets().isEmpty());
    }

    // The kinds used are 0 nothing, 1 lap, 2 best lap, 3 reserve, 4 sector 1, 5 sector 2 and 6
    // empty tank. Each row gives the whole expected log, so an extra or misplaced call fails too.
    void announcementCalls_data()
    {
        QTest::addColumn<bool>("voice");
        QTest::addColumn<QString>("spoken"); // which of laps, times, bestOnly, sectors are on
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("calls");
        const auto calls = [](std::initializer_list<const char*> lines) {
            QStringList list;
            for (const char* line : lines)
                list << QString::fromUtf8(line);
            return list;
        };
        // The 12 laps and 5.734 s from init become 012 and 00:05:734; laps are padded to three
        // digits.
        QTest::newRow("laps and times, lap")
            << true << "laps times" << 1 << calls({"stop", "text 012", "text 00:05:734", "play"});
        QTest::newRow("laps and times, best lap")
            << true << "laps times" << 2 << calls({"stop", "text 012", "text B00:05:734", "play"});
        // bestOnly withholds the time of an ordinary lap, and with nothing left to say clip 0
        // plays instead.
        QTest::newRow("best only, ordinary lap plays the clip")
            << true << "times bestOnly" << 1 << calls({"stop", "clip 0", "play"});
        QTest::newRow("best only, best lap")
            << true << "times bestOnly" << 2 << calls({"stop", "text B00:05:734", "play"});
        QTest::newRow("laps only, reserve: no clip")
            << true << "laps" << 3 << calls({"stop", "text 012", "play"});
        // With times switched on, a fuel message still queues a text after the laps, and that text
        // is empty.
        QTest::newRow("laps and times, reserve")
            << true << "laps times" << 3 << calls({"stop", "text 012", "text ", "play"});
        QTest::newRow("laps and times, empty tank")
            << true << "laps times" << 6 << calls({"stop", "text 012", "text ", "play"});
        QTest::newRow("nothing spoken, reserve clip")
            << true << "" << 3 << calls({"stop", "clip 2", "play"});
        // The prefix S1 runs straight into the time, so 2.100 s reads S100:02:100.
        QTest::newRow("sector 1") << true << "laps times sectors" << 4
                                  << calls({"stop", "text S100:02:100", "play"});
        QTest::newRow("sector 2") << true << "laps times sectors" << 5
                                  << calls({"stop", "text S200:01:900", "play"});
        QTest::newRow("sector without sector times: empty queue")
            << true << "laps times" << 4 << calls({"stop", "play"});
        QTest::newRow("voice off, lap")
            << false << "laps times" << 1 << calls({"stop", "clip 0", "play"});
        QTest::newRow("voice off, best lap")
            << false << "laps times" << 2 << calls({"stop", "clip 1", "play"});
        QTest::newRow("voice off, reserve")
            << false << "laps" << 3 << calls({"stop", "clip 2", "play"});
        QTest::newRow("voice off, empty tank")
            << false << "" << 6 << calls({"stop", "clip 3", "play"});
        QTest::newRow("voice off, sector") << false << "sectors" << 5 << calls({"stop", "play"});
        // Kind 0 must leave the voice alone: not even stop is expected, unlike the rows with an
        // empty queue.
        QTest::newRow("nothing to announce") << true << "laps times" << 0 << QStringList();
    }
    void announcementCalls()
    {
        QFETCH(bool, voice);
        QFETCH(QString, spoken);
        QFETCH(int, kind);
        QFETCH(QStringList, calls);
        // Skipping empty parts turns an empty string into an empty list. The list is searched for
        // whole words, so each switch follows its own word.
        const QStringList on = spoken.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        m_settings.setSoundEnhanced(voice);
        m_settings.setSoundVoiceOutputLaps(on.contains(QLatin1String("laps")));
        m_settings.setSoundVoiceOutputLapTime(on.contains(QLatin1String("times")));
        m_settings.setSoundVoiceOutputBestLapTime(on.contains(QLatin1String("bestOnly")));
        m_settings.setSoundVoiceOutputSectorTimes(on.contains(QLatin1String("sectors")));
        m_lane->announce(kind);
        QCOMPARE(m_log, calls);
    }

    void everyDigitOfALongRaceIsSpoken()
    {
        m_settings.setSoundEnhanced(true);
        m_settings.setSoundVoiceOutputLaps(true);
        m_settings.setSoundVoiceOutputLapTime(false);
        // Three digits are a minimum width, not a limit: 12 gives 012, while 12345 stays whole.
        m_lane->setLaps(12345);
        m_lane->announce(1);
        QCOMPARE(m_log, QStringList({"stop", "text 12345", "play"}));
    }

    void anUnloadableClipIsLeftOut()
    {
        setClipFiles(QStringLiteral("missing.wav"));
        m_settings.setSoundEnhanced(false);
        m_lane->applySettings();
        // The changed reserve file makes applySettings reload the clips, and those lines would
        // otherwise stand in the log.
        m_log.clear();
        m_lane->announce(3);
        QCOMPARE(m_log, QStringList({"stop", "play"}));
        m_log.clear();
        m_lane->announce(6); // the clips after it keep their sound
        // The missing file gets no number, so the clips loaded are 0 for dt.wav, 1 for best.wav
        // and 2 for empty.wav.
        QCOMPARE(m_log, QStringList({"stop", "clip 2", "play"}));
    }

    void clipsAreLoadedOncePerChange()
    {
        m_lane->applySettings();
        QVERIFY(m_log.isEmpty()); // same files: nothing decoded again
        m_settings.setNewBestLapSound(QStringLiteral("fanfare.wav"));
        m_lane->applySettings();
        QCOMPARE(m_log, QStringList({"unloadAll", "load dt.wav", "load fanfare.wav",
                                     "load reserve.wav", "load empty.wav"}));
    }

    void captionsHaveNoVoice()
    {
        CTrackDisplayClassic caption(CTrackDisplay::CaptionMode, &m_settings);
        caption.setSettings(&m_settings);
        caption.announce(1);
        QVERIFY(m_log.isEmpty());
        QCOMPARE(caption.soundOutput(), nullptr);
    }

    void theVoiceSpeaksTheLocalesLanguage_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("language");
        QTest::newRow("en_GB") << "en_GB"
                               << "en";
        QTest::newRow("de_DE") << "de_DE"
                               << "de";
        QTest::newRow("no country") << "C"
                                    << "C";
    }
    void theVoiceSpeaksTheLocalesLanguage()
    {
        QFETCH(QString, locale);
        QFETCH(QString, language);
        const QLocale before;
        // The voice is given its language when CSoundOutput is created, so the default locale must
        // be set before that.
        QLocale::setDefault(QLocale(locale));
        {
            CSoundOutput output;
            QCOMPARE(m_log.value(0), QStringLiteral("locale ") + language);
        }
        // The default locale is global to the process and would carry over into later tests.
        QLocale::setDefault(before);
        QCOMPARE(QString::fromLatin1(CSoundOutput::languageOf(QStringLiteral("de"))),
                 QStringLiteral("de"));
    }

    void settingOneClipReloadsAllFour()
    {
        CSoundOutput output;
        // Drops the locale line written on creation.
        m_log.clear();
        output.setFuelEmptySound(QStringLiteral("empty.wav"));
        // The three unset clips are still asked for, with empty names that fail to load, so
        // empty.wav becomes clip 0.
        QCOMPARE(m_log, QStringList({"unloadAll", "load ", "load ", "load ", "load empty.wav"}));
        m_log.clear();
        output.enqueueDriveThrough(); // not loaded: nothing
        output.enqueueFuelEmpty();
        QCOMPARE(m_log, QStringList({"clip 0"}));
    }
};

QTEST_MAIN(TestAnnounce)
#include "tst_announce.moc"
