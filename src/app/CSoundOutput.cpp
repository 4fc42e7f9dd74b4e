/*
 * Queues clips and spoken texts on one voice output and plays them on request. The setters
 * remember file names and reloadSounds turns them into clip indexes, which the enqueue methods
 * use. Callers enqueue first and then call play.
 */
#include "CSoundOutput.h"

#include "platform/sound/CVoiceOutput.h"

#include <QLocale>

CSoundOutput::CSoundOutput() : m_voice(CVoiceOutput::create())
{
    // The temporary byte array behind constData lives until setLocale returns.
    m_voice->setLocale(languageOf(QLocale().name()).constData());
}

CSoundOutput::~CSoundOutput()
{
    m_voice->stop();
}

QByteArray CSoundOutput::languageOf(const QString& localeName)
{
    return localeName.section(QLatin1Char('_'), 0, 0).toLatin1();
}

void CSoundOutput::setDriveThroughSound(const QString& fileName)
{
    m_driveThroughFile = fileName;
    reloadSounds();
}

void CSoundOutput::setNewBestLapSound(const QString& fileName)
{
    m_newBestLapFile = fileName;
    reloadSounds();
}

void CSoundOutput::setFuelReserveSound(const QString& fileName)
{
    m_fuelReserveFile = fileName;
    reloadSounds();
}

void CSoundOutput::setFuelEmptySound(const QString& fileName)
{
    m_fuelEmptyFile = fileName;
    reloadSounds();
}

void CSoundOutput::setSounds(const QString& driveThrough, const QString& newBestLap,
                             const QString& fuelReserve, const QString& fuelEmpty)
{
    // m_loaded lets the first call through even when all four names equal the still empty members.
    if (m_loaded && driveThrough == m_driveThroughFile && newBestLap == m_newBestLapFile &&
        fuelReserve == m_fuelReserveFile && fuelEmpty == m_fuelEmptyFile)
        return;
    m_driveThroughFile = driveThrough;
    m_newBestLapFile = newBestLap;
    m_fuelReserveFile = fuelReserve;
    m_fuelEmptyFile = fuelEmpty;
    reloadSounds();
}

void CSoundOutput::reloadSounds()
{
    // All clips are unloaded together, so each of the four indexes must be fetched again, even
    // when one file changed. Setting four files one by one would do this four times; setSounds
    // does it once.
    m_voice->unloadAll();
    m_driveThroughClip = m_voice->load(m_driveThroughFile.toUtf8().constData());
    m_newBestLapClip = m_voice->load(m_newBestLapFile.toUtf8().constData());
    m_fuelReserveClip = m_voice->load(m_fuelReserveFile.toUtf8().constData());
    m_fuelEmptyClip = m_voice->load(m_fuelEmptyFile.toUtf8().constData());
    m_loaded = true;
}

void CSoundOutput::enqueueClip(int index)
{
    // -1 marks a clip without an index, as before the first load; it is skipped.
    if (index != -1)
        m_voice->enqueue(index);
}

void CSoundOutput::enqueueDriveThrough()
{
    enqueueClip(m_driveThroughClip);
}

void CSoundOutput::enqueueNewBestLap()
{
    enqueueClip(m_newBestLapClip);
}

void CSoundOutput::enqueueFuelReserve()
{
    enqueueClip(m_fuelReserveClip);
}

void CSoundOutput::enqueueFuelEmpty()
{
    enqueueClip(m_fuelEmptyClip);
}

void CSoundOutput::enqueueText(const QString& text)
{
    m_voice->enqueue(text.toUtf8().constData());
}

void CSoundOutput::play()
{
    m_voice->play();
}

void CSoundOutput::stop()
{
    m_voice->stop();
}
