/*
 * Keeps one optional QSound per effect in an array indexed by the Effect enum. The named setters
 * pass a file to setSound, which checks it, creates the sound and primes it; the named slots pass
 * their effect to play. An empty array slot means silence, so play needs no other flag.
 */
#include "CSoundHandler.h"

#include "platform/sound/SoundLog.h"

#include <QDebug>
#include <QFile>
#include <QSound>

namespace {

// Qt's sample cache can hang when a sound whose file it could not load is deleted, so only a
// readable WAV file gets a sound object.
bool isWaveFile(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // A WAV file starts with RIFF, a four-byte length and WAVE, so bytes 0 to 3 and 8 to 11
    // decide; a shorter file fails the size check.
    const QByteArray head = file.read(12);
    return head.size() == 12 && head.startsWith("RIFF") && head.mid(8, 4) == "WAVE";
}

} // namespace

CSoundHandler::CSoundHandler()
{
    SoundLog::install();
}

// Defaulted here because unique_ptr needs the complete QSound to delete it, and the header only
// declares it.
CSoundHandler::~CSoundHandler() = default;

void CSoundHandler::setSound(Effect effect, const QString& fileName)
{
    if (!isWaveFile(fileName)) {
        if (!fileName.isEmpty())
            qDebug().noquote() << "CSoundHandler: no sound from" << fileName;
        // Drops an earlier sound as well, so the effect falls silent instead of keeping the old
        // file.
        m_sounds[effect].reset();
        return;
    }
    m_sounds[effect] = std::make_unique<QSound>(fileName);
    // Playing and stopping at once makes the first real play start without delay.
    m_sounds[effect]->setLoops(0);
    m_sounds[effect]->play();
    m_sounds[effect]->stop();
    m_sounds[effect]->setLoops(1);
}

void CSoundHandler::play(Effect effect)
{
    if (m_sounds[effect])
        m_sounds[effect]->play();
}

void CSoundHandler::setNewBestLapSound(const QString& fileName)
{
    setSound(NewBestLap, fileName);
}

void CSoundHandler::setDriveThroughSound(const QString& fileName)
{
    setSound(DriveThrough, fileName);
}

void CSoundHandler::setRedLightSound(const QString& fileName)
{
    setSound(RedLight, fileName);
}

void CSoundHandler::setGreenLightSound(const QString& fileName)
{
    setSound(GreenLight, fileName);
}

void CSoundHandler::setFuelOnReserveSound(const QString& fileName)
{
    setSound(FuelOnReserve, fileName);
}

void CSoundHandler::setRaceEndSound(const QString& fileName)
{
    setSound(RaceEnd, fileName);
}

void CSoundHandler::playNewBestLap()
{
    play(NewBestLap);
}

void CSoundHandler::playDriveThrough()
{
    play(DriveThrough);
}

void CSoundHandler::playRedLightSound()
{
    play(RedLight);
}

void CSoundHandler::playGreenLightSound()
{
    play(GreenLight);
}

void CSoundHandler::playFuelOnReserve()
{
    play(FuelOnReserve);
}

void CSoundHandler::playRaceEnd()
{
    play(RaceEnd);
}
