/*
 * Gives a new driver a translated placeholder name and streams drivers as name, then id.
 */
#include "model/CDriver.h"

#include <QCoreApplication>

CDriver::CDriver() : m_name(QCoreApplication::translate("QObject", "Unbekannt")) {}

QDataStream& operator<<(QDataStream& stream, const CDriver& driver)
{
    stream << driver.m_name << qint32(driver.m_id);
    return stream;
}

QDataStream& operator>>(QDataStream& stream, CDriver& driver)
{
    // A stream that ends early leaves 0 here, which is the invalid id.
    qint32 id = 0;
    stream >> driver.m_name >> id;
    driver.m_id = id;
    return stream;
}
