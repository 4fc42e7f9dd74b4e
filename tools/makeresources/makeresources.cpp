// Draws the program's own lamp bitmaps and writes its effect sounds, so that no
// binary artwork has to live in the repository.
//
//   makeresources <image folder> <sound folder>

#include <QByteArray>
#include <QColor>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QtMath>

#include <cstdio>
#include <vector>

namespace {

struct Lamp
{
    const char* file;
    QColor centre; // what a test samples in the middle of the lamp
};

// Paints a darker disc with a grey rim and a smaller disc on top, which leaves the exact lamp
// colour in the middle. The rim reaches 18 pixels from the centre (radius 17 plus half the pen),
// so 2 pixels stay black above and below.
bool writeLamp(const QString& folder, const Lamp& lamp)
{
    QImage image(50, 40, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(60, 60, 60), 2));
    painter.setBrush(lamp.centre.darker(140));
    painter.drawEllipse(QPointF(25, 20), 17, 17);
    painter.setPen(Qt::NoPen);
    painter.setBrush(lamp.centre);
    painter.drawEllipse(QPointF(25, 20), 13, 13);
    // Painting has to be finished before the image is saved.
    painter.end();
    return image.save(folder + QLatin1Char('/') + QLatin1String(lamp.file), "BMP");
}

// One tone of a sound: frequency in Hz (0 = silence) and length in ms.
struct Tone
{
    double frequency;
    int ms;
};

// Collects all samples in memory first, because the header written ahead of them must state their
// size. Returns false if the file cannot be opened or a write fails.
bool writeWav(const QString& folder, const char* name, const std::vector<Tone>& tones)
{
    const int rate = 22050;
    QByteArray samples;
    QDataStream out(&samples, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    for (const Tone& tone : tones) {
        // Rounds down: 90 ms give 1984 samples. The product fits an int for tones up to about 97
        // seconds.
        const int count = rate * tone.ms / 1000;
        // Normally 110 samples; the quarter limit keeps the two ramps of a very short tone apart.
        // Below 4 samples the fade is 0 and neither branch that divides by it is taken.
        const int fade = qMin(count / 4, rate / 200); // 5 ms ramps: no clicks
        for (int i = 0; i < count; ++i) {
            // Silence still writes its samples, as zeros, so a pause keeps its length.
            double amplitude = tone.frequency > 0 ? 0.45 : 0.0;
            if (i < fade)
                amplitude *= double(i) / fade;
            else if (i > count - fade)
                amplitude *= double(count - i) / fade;
            const double value = amplitude * qSin(2.0 * M_PI * tone.frequency * i / rate);
            out << qint16(qRound(value * 32767));
        }
    }

    QFile file(folder + QLatin1Char('/') + QLatin1String(name));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QDataStream wav(&file);
    wav.setByteOrder(QDataStream::LittleEndian);
    // Raw writes, because streaming a char pointer would put a length in front of the tag.
    wav.writeRawData("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes of the 44-byte header. A 300 ms tone has 6615
    // samples, so 13230 data bytes and 13266 here.
    wav << quint32(36 + samples.size());
    wav.writeRawData("WAVEfmt ", 8);
    // Format block of 16 bytes: PCM, one channel, sample rate, bytes per second, bytes per sample,
    // bits per sample.
    wav << quint32(16) << quint16(1) << quint16(1) << quint32(rate) << quint32(rate * 2)
        << quint16(2) << quint16(16);
    wav.writeRawData("data", 4);
    wav << quint32(samples.size());
    wav.writeRawData(samples.constData(), samples.size());
    return wav.status() == QDataStream::Ok;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: makeresources <image folder> <sound folder>\n");
        return 2;
    }
    const QString images = QString::fromLocal8Bit(argv[1]);
    const QString sounds = QString::fromLocal8Bit(argv[2]);
    if (!QDir().mkpath(images) || !QDir().mkpath(sounds)) {
        std::fprintf(stderr, "makeresources: cannot create the output folders\n");
        return 1;
    }

    const Lamp lamps[] = {{"ampel_rot.bmp", QColor(255, 0, 0)},
                          {"ampel_gelb.bmp", QColor(255, 220, 0)},
                          {"ampel_gruen.bmp", QColor(0, 230, 0)},
                          {"ampel_aus.bmp", QColor(80, 0, 0)}};
    // The write call stands left of "&& ok" throughout, so one failure does not stop the remaining
    // files from being written.
    bool ok = true;
    for (const Lamp& lamp : lamps)
        ok = writeLamp(images, lamp) && ok;

    ok = writeWav(sounds, "newBestLap.wav", {{660, 90}, {880, 90}, {1320, 160}}) && ok;
    ok = writeWav(sounds, "driveThrough.wav", {{1000, 60}}) && ok;
    ok = writeWav(sounds, "redLight.wav", {{440, 300}}) && ok;
    ok = writeWav(sounds, "greenLight.wav", {{880, 600}}) && ok;
    // The 0 Hz entry is an 80 ms pause that separates the two beeps.
    ok = writeWav(sounds, "fuelReserve.wav", {{700, 120}, {0, 80}, {700, 120}}) && ok;
    ok =
        writeWav(sounds, "fuelEmpty.wav", {{330, 150}, {0, 80}, {330, 150}, {0, 80}, {330, 150}}) &&
        ok;
    ok = writeWav(sounds, "raceEnd.wav", {{880, 200}, {660, 200}, {440, 400}}) && ok;
    if (!ok)
        std::fprintf(stderr, "makeresources: could not write every file\n");
    return ok ? 0 : 1;
}
