#pragma once

#include <QSerialPort>

namespace SerialPortLoss {

// Errors after which a serial port never works again: the device is gone or hung up (a hung-up
// line reads end of file, which the port reports as a read error at every notification).
inline bool isLostPortError(QSerialPort::SerialPortError error)
{
    return error == QSerialPort::ResourceError || error == QSerialPort::ReadError ||
           error == QSerialPort::DeviceNotFoundError;
}

} // namespace SerialPortLoss
