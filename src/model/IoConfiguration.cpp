/*
 * Writes and inspects the binary block of an interface configuration through QDataStream, whose
 * default big-endian order both functions share. The type code is written first, so it can be read
 * back without parsing the rest.
 */
#include "model/IoConfiguration.h"

#include <QBuffer>
#include <QDataStream>

namespace IoConfiguration {

namespace {
constexpr quint32 patternsMarker = 0xF102031F;
constexpr quint32 typeSpecificMarker = 0xF202032F;
constexpr quint32 endMarker = 0xF902039F;
constexpr int inputCount = 50;
constexpr int outputCount = 16;
constexpr qint32 parallelPortType = 1;
constexpr qint32 defaultOpenState = 127;
constexpr qint32 defaultBaseAddress = 0x378;
constexpr qint32 defaultInputOffset = 1;
constexpr qint32 defaultOutputOffset = 0;
} // namespace

QByteArray defaultParallelPortConfiguration()
{
    QByteArray configuration;
    QBuffer buffer(&configuration);
    buffer.open(QIODevice::WriteOnly);
    QDataStream stream(&buffer);
    stream << parallelPortType << qint32(patternsMarker);
    stream << defaultOpenState;
    // Starts at 1 because the open state above is the first of the 50 int32 values: 4 + 49 * 4 =
    // 200 bytes.
    for (int input = 1; input < inputCount; ++input)
        stream << qint32(0);
    // An int32 and a one-byte bool make 5 bytes per output, 80 for all 16.
    for (int output = 1; output <= outputCount; ++output)
        stream << qint32(0) << false;
    stream << qint32(typeSpecificMarker);
    stream << defaultBaseAddress << defaultInputOffset << defaultOutputOffset;
    stream << qint32(endMarker);
    return configuration;
}

int typeCode(const QByteArray& configuration)
{
    if (configuration.size() < 4)
        return 0;
    QDataStream stream(configuration);
    qint32 type = 0;
    stream >> type;
    return type;
}

} // namespace IoConfiguration
