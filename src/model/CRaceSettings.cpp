/*
 * Carries one race set-up between memory and three outside forms: keyed QSettings entries, a
 * one-line text and a binary QDataStream. The registry and file methods pick and check the place,
 * then go through the same save and load. Keyed entries are found by name; text and stream hold no
 * names, so their readers must take the fields in exactly the order the writers put them. A new
 * field needs a place in each writer and reader pair that is meant to carry it.
 */
#include "model/CRaceSettings.h"

#include "model/IniVariantCheck.h"
#include "model/SettingsReader.h"
#include "model/SettingsStore.h"
#include "model/TextLineTime.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>
#include <QTemporaryFile>
#include <QTextStream>

#include <memory>

namespace {

const char* const groupName = "DefaultRaceSettings";

// The time formats are shared by toString and fromString, so changing one also changes how lines
// already written are read. This one has no place for hours.
const QString minutesSecondsFormat = QStringLiteral("mm:ss");
const QString endTimeFormat = QStringLiteral("hh:mm:ss");
const QString targetTimeFormat = QStringLiteral("mm:ss:zzz");

// Slots count from 0 and keys from 1: slot 0 gives "/Driver1ID", slot 7 "/Driver8ID".
QString driverKey(int slot)
{
    return QStringLiteral("/Driver%1ID").arg(slot + 1);
}

QString carKey(int slot)
{
    return QStringLiteral("/Car%1ID").arg(slot + 1);
}

// Digits rather than true and false, because readBool reads the word back as an integer and takes
// anything but 0 as true.
QString boolWord(bool value)
{
    return value ? QStringLiteral("1") : QStringLiteral("0");
}

// Word readers of the text line; whatever does not read gives 0, false or an unset time.
int readInt(QTextStream& stream)
{
    int value = 0;
    stream >> value;
    return value;
}

unsigned int readUnsigned(QTextStream& stream)
{
    unsigned int value = 0;
    stream >> value;
    return value;
}

bool isSlot(int index)
{
    return index >= 0 && index < CRaceSettings::numberOfSlots;
}

bool readBool(QTextStream& stream)
{
    return readInt(stream) != 0;
}

} // namespace

CDriver CRaceSettings::driver(int index) const
{
    return isSlot(index) ? m_drivers[index] : CDriver();
}

void CRaceSettings::setDriver(const CDriver& driver, int index)
{
    if (isSlot(index))
        m_drivers[index] = driver;
}

CCar CRaceSettings::car(int index) const
{
    return isSlot(index) ? m_cars[index] : CCar();
}

void CRaceSettings::setCar(const CCar& car, int index)
{
    if (isSlot(index))
        m_cars[index] = car;
}

// Nested groups put a value under a path such as DefaultRaceSettings/Training/trainingType. Each
// beginGroup needs its endGroup, or all later values land one level too deep; load must use the
// same groups and keys.
void CRaceSettings::save(QSettings& s) const
{
    s.beginGroup(QString::fromLatin1(groupName));
    s.setValue("/startType", m_startType);
    s.setValue("/startDelay", m_startDelay);
    s.setValue("/startLightsMinDelay", m_startLightsMinDelay);
    s.setValue("/startLightsMaxDelay", m_startLightsMaxDelay);
    s.setValue("/endType", m_endType);
    s.setValue("/endTime", m_endTime);
    s.setValue("/numberOfLaps", m_numberOfLaps);
    s.setValue("/allMaxRounds", m_allMaxRounds);
    s.setValue("/maxRoundsStopCounting", m_maxRoundsStopCounting);
    s.setValue("/lapsCountDown", m_lapsCountDown);
    s.setValue("/winningCondition", m_winningCondition);
    s.setValue("/winningTargetTime", m_winningTargetTime);
    s.setValue("/numOfWorstLapsToIgnore", m_numOfWorstLapsToIgnore);
    s.setValue("/useTargetTime", m_useTargetTime);
    s.setValue("/redLightsOnRaceStopped", m_redLightsOnRaceStopped);
    s.setValue("/leavePowerOnWhenRaceStopped", m_leavePowerOnWhenRaceStopped);
    s.setValue("/raceEndSignalAlsoOnChaos", m_raceEndSignalAlsoOnChaos);
    s.setValue("/cuKeyPressesOnPauseAndResume", m_cuKeyPressesOnPauseAndResume);
    s.setValue("/useStartConditionToResume", m_useStartConditionToResume);

    s.beginGroup("DefaultDriverList");
    for (int slot = 0; slot < numberOfSlots; ++slot)
        s.setValue(driverKey(slot), m_drivers[slot].id());
    s.endGroup();

    s.beginGroup("DefaultCarList");
    for (int slot = 0; slot < numberOfSlots; ++slot)
        s.setValue(carKey(slot), m_cars[slot].id());
    s.endGroup();

    // Runs while the race settings group is still open, so the fuel entries land below it; load
    // calls its counterpart at the same level.
    m_fuelSettings.save(s);

    s.beginGroup("DefaultDataStorage");
    s.setValue("/monitorDistanceDriven", m_monitorDistanceDriven);
    s.setValue("/monitorFastestLap", m_monitorFastestLap);
    s.endGroup();

    s.beginGroup("Training");
    s.setValue("/trainingType", m_trainingType);
    s.setValue("/trainingNumberOfLaps", m_trainingNumberOfLaps);
    s.setValue("/trainingTime", m_trainingTime);
    s.endGroup();

    s.beginGroup("Qualifying");
    s.setValue("/qualifyingType", m_qualifyingType);
    s.setValue("/qualifyingNumberOfLaps", m_qualifyingNumberOfLaps);
    s.setValue("/qualifyingTime", m_qualifyingTime);
    s.endGroup();

    s.endGroup();
}

// Overwrites each field that save writes: an absent key gives the default named beside it, not the
// value held before. The raceway is left as it was.
void CRaceSettings::load(QSettings& s, QStringList* unreadable)
{
    SettingsReader read(s, unreadable);
    s.beginGroup(QString::fromLatin1(groupName));
    m_startType = read.integer("/startType", 0);
    m_startDelay = read.time("/startDelay", QTime(0, 0, 5));
    m_startLightsMinDelay = read.unsignedInteger("/startLightsMinDelay", 500u);
    m_startLightsMaxDelay = read.unsignedInteger("/startLightsMaxDelay", 2500u);
    m_endType = read.integer("/endType", 0);
    m_endTime = read.time("/endTime", QTime(0, 5, 0));
    m_numberOfLaps = read.integer("/numberOfLaps", 10);
    m_allMaxRounds = read.flag("/allMaxRounds", false);
    m_maxRoundsStopCounting = read.flag("/maxRoundsStopCounting", false);
    m_lapsCountDown = read.flag("/lapsCountDown", false);
    m_winningCondition = read.integer("/winningCondition", 1);
    m_winningTargetTime = read.time("/winningTargetTime", QTime(0, 0, 10));
    m_numOfWorstLapsToIgnore = read.integer("/numOfWorstLapsToIgnore", 0);
    m_useTargetTime = read.flag("/useTargetTime", false);
    m_redLightsOnRaceStopped = read.flag("/redLightsOnRaceStopped", false);
    m_leavePowerOnWhenRaceStopped = read.flag("/leavePowerOnWhenRaceStopped", false);
    m_raceEndSignalAlsoOnChaos = read.flag("/raceEndSignalAlsoOnChaos", false);
    m_cuKeyPressesOnPauseAndResume = read.flag("/cuKeyPressesOnPauseAndResume", false);
    m_useStartConditionToResume = read.flag("/useStartConditionToResume", false);

    // Only the ids: the main window picks the drivers and cars by them later.
    s.beginGroup("DefaultDriverList");
    for (int slot = 0; slot < numberOfSlots; ++slot)
        m_drivers[slot].setId(read.integer(driverKey(slot), -1));
    s.endGroup();

    s.beginGroup("DefaultCarList");
    for (int slot = 0; slot < numberOfSlots; ++slot)
        m_cars[slot].setId(read.integer(carKey(slot), -1));
    s.endGroup();

    m_fuelSettings.load(s, unreadable);

    s.beginGroup("DefaultDataStorage");
    m_monitorDistanceDriven = read.flag("/monitorDistanceDriven", false);
    m_monitorFastestLap = read.flag("/monitorFastestLap", false);
    s.endGroup();

    s.beginGroup("Training");
    m_trainingType = read.integer("/trainingType", 0);
    m_trainingNumberOfLaps = read.integer("/trainingNumberOfLaps", 5);
    m_trainingTime = read.time("/trainingTime", QTime(0, 1, 0));
    s.endGroup();

    s.beginGroup("Qualifying");
    m_qualifyingType = read.integer("/qualifyingType", 0);
    m_qualifyingNumberOfLaps = read.integer("/qualifyingNumberOfLaps", 5);
    m_qualifyingTime = read.time("/qualifyingTime", QTime(0, 1, 0));
    s.endGroup();

    s.endGroup();
}

bool CRaceSettings::saveToRegistry() const
{
    std::unique_ptr<QSettings> settings(SettingsStore::create());
    save(*settings);
    // QSettings writes lazily, so the status tells whether the store took the values only after
    // sync has pushed them out.
    settings->sync();
    return settings->status() == QSettings::NoError;
}

void CRaceSettings::loadFromRegistry()
{
    std::unique_ptr<QSettings> settings(SettingsStore::create());
    load(*settings);
}

// Works in three steps: save fills a new INI file through QSettings, its bytes are read back, and
// QSaveFile puts them in place of the target. Until commit the target is not touched, so a failure
// before that leaves the old file.
bool CRaceSettings::saveToFile(const QString& path) const
{
    auto failed = [&path](const QString& reason) {
        qDebug().noquote() << "Race settings could not be written to" << path << ":" << reason;
        return false;
    };
    // QSettings on the target would keep the old file's entries and read them first, a value
    // made to abort Qt's reader included: the settings go into a new file beside it, which
    // replaces the target only when it is complete.
    QTemporaryFile fresh(QFileInfo(path).absoluteDir().filePath(QStringLiteral("rsf-XXXXXX")));
    // Opening creates the file and replaces XXXXXX with a unique ending; only then does fileName
    // give a name QSettings can use. The file is deleted when fresh goes out of scope, after a
    // failure too.
    if (!fresh.open())
        return failed(fresh.errorString());
    fresh.close();
    {
        // The block ends the life of this object before the file is read back, so it cannot write
        // after the bytes are taken.
        QSettings settings(fresh.fileName(), QSettings::IniFormat);
        save(settings);
        settings.sync();
        if (settings.status() != QSettings::NoError)
            return failed(QStringLiteral("the new file could not be written"));
    }
    QFile written(fresh.fileName());
    if (!written.open(QIODevice::ReadOnly))
        return failed(written.errorString());
    const QByteArray text = written.readAll();
    written.close();
    QSaveFile target(path);
    // Without the fallback, open fails where no temporary file can be made beside the target,
    // instead of writing straight into it and risking half a file.
    target.setDirectWriteFallback(false);
    // The order counts: only after all bytes are written does commit move the finished file over
    // the target. A failed open or short write ends the chain before commit, and QSaveFile drops
    // its temporary file.
    if (!target.open(QIODevice::WriteOnly) || target.write(text) != text.size() || !target.commit())
        return failed(target.errorString());
    return true;
}

// Checks size and contents on the raw bytes first and gives only a file that passes to QSettings
// and load. Refusals come before any member is set, which leaves the record and the caller's list
// of unreadable keys untouched.
bool CRaceSettings::loadFromFile(const QString& path, QString* error, QStringList* unreadable)
{
    // Race-settings files are a few kilobytes; Qt reads a file whole before it is checked.
    constexpr qint64 maxFileSize = 1024 * 1024;
    auto refuse = [path, error](const QString& reason) {
        qDebug().noquote() << "Race settings file" << path << "refused:" << reason;
        if (error)
            *error = reason;
        return false;
    };
    QFile file(path);
    // A path without a file skips the checks; QSettings then finds no entries, so every field that
    // load reads takes its default and the result is true.
    if (file.exists()) {
        // Comes before any reading, so an oversized file costs no memory; exactly 1048576 bytes
        // still pass, one more is refused.
        if (file.size() > maxFileSize)
            return refuse(QCoreApplication::translate(
                              "CRaceSettings", "Die Datei %1 ist zu groß für Renneinstellungen.")
                              .arg(path));
        if (!file.open(QIODevice::ReadOnly))
            return refuse(QCoreApplication::translate("CRaceSettings",
                                                      "Die Datei %1 kann nicht gelesen werden: %2")
                              .arg(path, file.errorString()));
        // Must run before QSettings opens the same path, since that is when Qt reads the file. At
        // most maxFileSize bytes are taken, even if the file has grown since its size was checked.
        const QVector<IniVariantCheck::UnsafeValue> unsafe =
            IniVariantCheck::unsafeValues(file.read(maxFileSize));
        file.close();
        if (!unsafe.isEmpty()) {
            return refuse(QCoreApplication::translate(
                              "CRaceSettings",
                              "Die Datei %1 enthält Werte, die in keiner Renneinstellungsdatei "
                              "stehen (%2), und wird nicht geladen.")
                              .arg(path, IniVariantCheck::namedKeys(unsafe)));
        }
    }
    QSettings settings(path, QSettings::IniFormat);
    if (settings.status() != QSettings::NoError)
        qDebug() << "Race settings file" << path << "could not be read; using the defaults";
    QStringList keys;
    load(settings, &keys);
    if (unreadable) {
        // Turns QSettings paths into the spelling inside an INI section.
        // DefaultRaceSettings/Training/trainingTime loses its first 20 characters, then the slash
        // becomes a backslash, giving Training\trainingTime; a key directly in the group keeps
        // only its name.
        const QString group = QString::fromLatin1(groupName) + QLatin1Char('/');
        for (QString& key : keys) {
            if (key.startsWith(group))
                key.remove(0, group.size());
            key.replace(QLatin1Char('/'), QLatin1Char('\\'));
        }
        *unreadable = keys;
    }
    return true;
}

// The order of the words is the format, and fromString relies on it. The number of worst laps
// comes before the target time flag here, while the binary stream has them the other way round.
QString CRaceSettings::toString() const
{
    QString fuelWords;
    {
        QTextStream fuelStream(&fuelWords, QIODevice::WriteOnly);
        fuelStream << m_fuelSettings;
    }

    // The list adds 27 words of its own, with fuelWords after the fourteenth; a word put in or
    // taken out shifts the meaning of those behind it.
    const QStringList words = {
        QString::number(m_startType),
        TextLineTime::toWord(m_startDelay, minutesSecondsFormat),
        QString::number(m_startLightsMinDelay),
        QString::number(m_startLightsMaxDelay),
        QString::number(m_endType),
        TextLineTime::toWord(m_endTime, endTimeFormat),
        QString::number(m_numberOfLaps),
        boolWord(m_allMaxRounds),
        boolWord(m_maxRoundsStopCounting),
        boolWord(m_lapsCountDown),
        QString::number(m_winningCondition),
        TextLineTime::toWord(m_winningTargetTime, targetTimeFormat),
        QString::number(m_numOfWorstLapsToIgnore),
        boolWord(m_useTargetTime),
        fuelWords,
        boolWord(m_monitorDistanceDriven),
        boolWord(m_monitorFastestLap),
        boolWord(m_redLightsOnRaceStopped),
        boolWord(m_leavePowerOnWhenRaceStopped),
        boolWord(m_raceEndSignalAlsoOnChaos),
        QString::number(m_trainingType),
        QString::number(m_trainingNumberOfLaps),
        TextLineTime::toWord(m_trainingTime, minutesSecondsFormat),
        QString::number(m_qualifyingType),
        QString::number(m_qualifyingNumberOfLaps),
        TextLineTime::toWord(m_qualifyingTime, minutesSecondsFormat),
        boolWord(m_cuKeyPressesOnPauseAndResume),
        boolWord(m_useStartConditionToResume),
    };
    // Each entry must give at least one character: number reading skips runs of blanks, so the
    // word after an empty entry would be taken for it.
    return words.join(QLatin1Char(' '));
}

// Sets the fields straight from the line without checking ranges. On a line that ends early the
// remaining numbers become 0 and the flags false, so a missing lap count gives 0, not the load
// default of 10. Drivers, cars and raceway keep what they held.
void CRaceSettings::fromString(const QString& line)
{
    QString text = line;
    QTextStream stream(&text, QIODevice::ReadOnly);

    m_startType = readInt(stream);
    m_startDelay = TextLineTime::readWord(stream, minutesSecondsFormat);
    m_startLightsMinDelay = readUnsigned(stream);
    m_startLightsMaxDelay = readUnsigned(stream);
    m_endType = readInt(stream);
    m_endTime = TextLineTime::readWord(stream, endTimeFormat);
    m_numberOfLaps = readInt(stream);
    m_allMaxRounds = readBool(stream);
    m_maxRoundsStopCounting = readBool(stream);
    m_lapsCountDown = readBool(stream);
    m_winningCondition = readInt(stream);
    m_winningTargetTime = TextLineTime::readWord(stream, targetTimeFormat);
    m_numOfWorstLapsToIgnore = readInt(stream);
    m_useTargetTime = readBool(stream);
    // Has to use up exactly the words the fuel settings wrote, or the flags behind it are read
    // from the wrong place.
    stream >> m_fuelSettings;
    m_monitorDistanceDriven = readBool(stream);
    m_monitorFastestLap = readBool(stream);
    m_redLightsOnRaceStopped = readBool(stream);
    m_leavePowerOnWhenRaceStopped = readBool(stream);
    m_raceEndSignalAlsoOnChaos = readBool(stream);
    m_trainingType = readInt(stream);
    m_trainingNumberOfLaps = readInt(stream);
    m_trainingTime = TextLineTime::readWord(stream, minutesSecondsFormat);
    m_qualifyingType = readInt(stream);
    m_qualifyingNumberOfLaps = readInt(stream);
    m_qualifyingTime = TextLineTime::readWord(stream, minutesSecondsFormat);
    m_cuKeyPressesOnPauseAndResume = readBool(stream);
    m_useStartConditionToResume = readBool(stream);
}

// The casts to qint32 fix the width of the numbers whatever size int has on the platform. No
// version mark or field name is written here, so a change of order, width or number of fields
// breaks the exchange with readers of the old layout.
QDataStream& operator<<(QDataStream& stream, const CRaceSettings& settings)
{
    stream << qint32(settings.m_startType) << settings.m_startDelay
           << qint32(settings.m_startLightsMinDelay) << qint32(settings.m_startLightsMaxDelay)
           << qint32(settings.m_endType) << settings.m_endTime << qint32(settings.m_numberOfLaps)
           << settings.m_allMaxRounds << settings.m_maxRoundsStopCounting
           << settings.m_lapsCountDown << qint32(settings.m_winningCondition)
           << settings.m_winningTargetTime << settings.m_useTargetTime
           << qint32(settings.m_numOfWorstLapsToIgnore);
    // No count is written: writer and reader both rely on numberOfSlots being 8, which makes it
    // part of the format.
    for (const CDriver& driver : settings.m_drivers)
        stream << driver;
    for (const CCar& car : settings.m_cars)
        stream << car;
    stream << settings.m_raceway << settings.m_fuelSettings;
    stream << settings.m_monitorDistanceDriven << settings.m_monitorFastestLap
           << settings.m_redLightsOnRaceStopped << settings.m_leavePowerOnWhenRaceStopped
           << settings.m_raceEndSignalAlsoOnChaos << qint32(settings.m_trainingType)
           << qint32(settings.m_trainingNumberOfLaps) << settings.m_trainingTime
           << qint32(settings.m_qualifyingType) << qint32(settings.m_qualifyingNumberOfLaps)
           << settings.m_qualifyingTime << settings.m_cuKeyPressesOnPauseAndResume
           << settings.m_useStartConditionToResume;
    return stream;
}

// Fills settings in place, field by field, so after a stream that fails half-way the record is
// only partly the sender's; stream.status() tells the caller.
QDataStream& operator>>(QDataStream& stream, CRaceSettings& settings)
{
    qint32 startType = 0;
    qint32 minDelay = 0;
    qint32 maxDelay = 0;
    qint32 endType = 0;
    qint32 numberOfLaps = 0;
    qint32 winningCondition = 0;
    qint32 worstLaps = 0;
    stream >> startType >> settings.m_startDelay >> minDelay >> maxDelay >> endType >>
        settings.m_endTime >> numberOfLaps >> settings.m_allMaxRounds >>
        settings.m_maxRoundsStopCounting >> settings.m_lapsCountDown >> winningCondition >>
        settings.m_winningTargetTime >> settings.m_useTargetTime >> worstLaps;
    settings.m_startType = startType;
    // Undoes the writer's cast, so delays above the signed range survive: 3000000000 travels as
    // -1294967296 and comes back as 3000000000.
    settings.m_startLightsMinDelay = quint32(minDelay);
    settings.m_startLightsMaxDelay = quint32(maxDelay);
    settings.m_endType = endType;
    settings.m_numberOfLaps = numberOfLaps;
    settings.m_winningCondition = winningCondition;
    settings.m_numOfWorstLapsToIgnore = worstLaps;

    for (CDriver& driver : settings.m_drivers)
        stream >> driver;
    for (CCar& car : settings.m_cars)
        stream >> car;
    // A raceway whose track count is refused marks the stream as corrupt and leaves its tracks
    // unread, so the values read after it then do not belong to their fields.
    stream >> settings.m_raceway >> settings.m_fuelSettings;

    qint32 trainingType = 0;
    qint32 trainingLaps = 0;
    qint32 qualifyingType = 0;
    qint32 qualifyingLaps = 0;
    stream >> settings.m_monitorDistanceDriven >> settings.m_monitorFastestLap >>
        settings.m_redLightsOnRaceStopped >> settings.m_leavePowerOnWhenRaceStopped >>
        settings.m_raceEndSignalAlsoOnChaos >> trainingType >> trainingLaps >>
        settings.m_trainingTime >> qualifyingType >> qualifyingLaps >> settings.m_qualifyingTime >>
        settings.m_cuKeyPressesOnPauseAndResume >> settings.m_useStartConditionToResume;
    settings.m_trainingType = trainingType;
    settings.m_trainingNumberOfLaps = trainingLaps;
    settings.m_qualifyingType = qualifyingType;
    settings.m_qualifyingNumberOfLaps = qualifyingLaps;
    return stream;
}
