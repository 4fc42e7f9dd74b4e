/*
 * Describes one car: its texts, class and scale, ten free fields, fuel tank and distance driven.
 * The setters store what they are given without checking it. Fuel calls are passed on to the tank,
 * which the car holds by value, so each car has its own. The id alone decides whether a car is
 * valid.
 */
#pragma once

#include "model/CFuelTank.h"

#include <QDataStream>
#include <QString>

// One slot car as stored in the table of cars, with its fuel model and driven distance.
class CCar
{
public:
    // The id of a car that has not been given one; isValid() tests against it.
    static constexpr int invalidId = 0;

    CCar();

    QString name() const { return m_name; }
    void setName(const QString& name) { m_name = name; }
    QString originalManufacturer() const { return m_originalManufacturer; }
    void setOriginalManufacturer(const QString& value) { m_originalManufacturer = value; }
    QString originalType() const { return m_originalType; }
    void setOriginalType(const QString& value) { m_originalType = value; }
    QString startNumber() const { return m_startNumber; }
    void setStartNumber(const QString& value) { m_startNumber = value; }
    QString modelManufacturer() const { return m_modelManufacturer; }
    void setModelManufacturer(const QString& value) { m_modelManufacturer = value; }
    int carClass() const { return m_carClass; }
    void setCarClass(int carClass) { m_carClass = carClass; }
    int scale() const { return m_scale; }
    void setScale(int scale) { m_scale = scale; }
    int id() const { return m_id; }
    void setId(int id) { m_id = id; }
    QString chassis() const { return m_chassis; }
    void setChassis(const QString& value) { m_chassis = value; }
    QString comment() const { return m_comment; }
    void setComment(const QString& value) { m_comment = value; }
    // Returns a copy: changes made to it reach the car only through setTank().
    CFuelTank tank() const { return m_tank; }
    void setTank(const CFuelTank& tank) { m_tank = tank; }
    // In-place access for the race engine, which prepares and fills the tank during a race.
    CFuelTank& tankRef() { return m_tank; }
    int distanceDriven() const { return m_distanceDriven; }
    // Replaces the total and does not add to it. To count a lap of 1250 cm after 5000 cm, the
    // caller passes 6250.
    void setDistanceDriven(int centimetres) { m_distanceDriven = centimetres; }
    // The number in each of these names is the index into m_freeField, so they need no range
    // check. CCarEditorConfig holds the titles under which the fields are shown.
    QString freeField0() const { return m_freeField[0]; }
    void setFreeField0(const QString& value) { m_freeField[0] = value; }
    QString freeField1() const { return m_freeField[1]; }
    void setFreeField1(const QString& value) { m_freeField[1] = value; }
    QString freeField2() const { return m_freeField[2]; }
    void setFreeField2(const QString& value) { m_freeField[2] = value; }
    QString freeField3() const { return m_freeField[3]; }
    void setFreeField3(const QString& value) { m_freeField[3] = value; }
    QString freeField4() const { return m_freeField[4]; }
    void setFreeField4(const QString& value) { m_freeField[4] = value; }
    QString freeField5() const { return m_freeField[5]; }
    void setFreeField5(const QString& value) { m_freeField[5] = value; }
    QString freeField6() const { return m_freeField[6]; }
    void setFreeField6(const QString& value) { m_freeField[6] = value; }
    QString freeField7() const { return m_freeField[7]; }
    void setFreeField7(const QString& value) { m_freeField[7] = value; }
    QString freeField8() const { return m_freeField[8]; }
    void setFreeField8(const QString& value) { m_freeField[8] = value; }
    QString freeField9() const { return m_freeField[9]; }
    void setFreeField9(const QString& value) { m_freeField[9] = value; }
    bool isGuest() const { return m_isGuest; }
    void setGuest(bool guest) { m_isGuest = guest; }

    // Looks at nothing but the id, so a valid car may still carry the constructor's placeholder
    // texts.
    bool isValid() const { return m_id != invalidId; }

    // Consumes the fuel of one lap; answers 1 ok, 2 reserve, 3 empty.
    int consumeFuel(int lapTimeMs) { return m_tank.consumeLap(lapTimeMs); }
    // Takes an amount of fuel, whereas the two level calls below work in percent.
    void refuel(double amount) { m_tank.refuel(amount); }
    int fuelLevelPercent() const { return m_tank.levelPercent(); }
    void setFuelLevelPercent(int percent) { m_tank.setLevelPercent(percent); }

    // Friends because they read and write the members directly, without the accessors.
    friend QDataStream& operator<<(QDataStream& stream, const CCar& car);
    friend QDataStream& operator>>(QDataStream& stream, CCar& car);

private:
    // The constructor fills the name, both manufacturers, the original type and the chassis with
    // placeholders; the start number, comment and free fields start empty.
    QString m_name;
    QString m_originalManufacturer;
    QString m_originalType;
    QString m_startNumber;
    QString m_modelManufacturer;
    // Declared before the scale but streamed after it, so the order of these members is no guide
    // to the stream format.
    int m_carClass = 0;
    int m_scale = 24;
    int m_id = invalidId;
    QString m_chassis;
    QString m_comment;
    CFuelTank m_tank;
    // In centimetres and streamed as 32 bits, so the largest total is 2147483647 cm, about 21474
    // km.
    int m_distanceDriven = 0;
    // The stream operators run over the whole array and write no count; another size would change
    // the stream format.
    QString m_freeField[10];
    bool m_isGuest = false;
};
