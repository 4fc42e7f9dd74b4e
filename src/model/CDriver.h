/*
 * Holds a driver's name and id as a plain value; the id alone decides whether it is valid.
 */
#pragma once

#include <QDataStream>
#include <QString>

// One driver as stored in the table of drivers.
class CDriver
{
public:
    static constexpr int invalidId = 0;

    CDriver();

    QString name() const { return m_name; }
    void setName(const QString& name) { m_name = name; }
    int id() const { return m_id; }
    void setId(int id) { m_id = id; }
    bool isValid() const { return m_id != invalidId; }

    // Both operators have to keep the same field order and widths.
    friend QDataStream& operator<<(QDataStream& stream, const CDriver& driver);
    friend QDataStream& operator>>(QDataStream& stream, CDriver& driver);

private:
    QString m_name;
    int m_id = invalidId;
};
