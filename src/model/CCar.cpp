/*
 * Gives a new car its placeholder texts and moves cars through a binary stream. Both stream
 * operators handle the fields in the same order and write no version mark, so a change to one has
 * to be made in the other as well.
 */
#include "model/CCar.h"

#include <QCoreApplication>

// The name is translated when the object is built; the other placeholders are fixed text.
CCar::CCar()
    : m_name(QCoreApplication::translate("QObject", "Unbekannt")),
      m_originalManufacturer(QStringLiteral("unknown")), m_originalType(QStringLiteral("unknown")),
      m_modelManufacturer(QStringLiteral("unknown")), m_chassis(QStringLiteral("unknown"))
{}

QDataStream& operator<<(QDataStream& stream, const CCar& car)
{
    // Scale goes before class: display clients read this order.
    stream << car.m_name << car.m_originalManufacturer << car.m_originalType << car.m_startNumber
           << car.m_modelManufacturer << qint32(car.m_scale) << qint32(car.m_carClass)
           << qint32(car.m_id) << car.m_chassis << car.m_comment << car.m_tank
           << qint32(car.m_distanceDriven);
    for (const QString& field : car.m_freeField)
        stream << field;
    stream << car.m_isGuest;
    return stream;
}

QDataStream& operator>>(QDataStream& stream, CCar& car)
{
    // The integers pass through qint32, which fixes their width in the stream. A stream that ends
    // before the id yields id 0, so isValid() then answers false.
    qint32 scale = 0;
    qint32 carClass = 0;
    qint32 id = 0;
    qint32 distance = 0;
    stream >> car.m_name >> car.m_originalManufacturer >> car.m_originalType >> car.m_startNumber >>
        car.m_modelManufacturer >> scale >> carClass >> id >> car.m_chassis >> car.m_comment >>
        car.m_tank >> distance;
    for (QString& field : car.m_freeField)
        stream >> field;
    stream >> car.m_isGuest;
    car.m_scale = scale;
    car.m_carClass = carClass;
    car.m_id = id;
    car.m_distanceDriven = distance;
    return stream;
}
