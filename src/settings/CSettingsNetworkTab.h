#pragma once

#include <QWidget>

class CSettingsData;
class QCheckBox;
class QLabel;
class QLineEdit;
class QTimeEdit;

// The "Netzwerk" tab: the display link's port and its client options.
class CSettingsNetworkTab : public QWidget
{
    Q_OBJECT

public:
    // A shorter wait leaves the operator at the display computer no time to cancel the shutdown.
    static constexpr int minShutdownWaitTime = 5;

    explicit CSettingsNetworkTab(QWidget* parent = nullptr);

    void fill(const CSettingsData& settings);
    // A port field that holds no port from 1 to 65535 (an empty one) keeps the record's port:
    // port 0 would make the server listen where no client looks.
    void store(CSettingsData& settings) const;

public slots:
    void vNetworkUpdateStates();

private:
    QLineEdit* m_port;
    QCheckBox* m_muteClients;
    QCheckBox* m_shutdownClients;
    QLabel* m_waitLabel;
    QTimeEdit* m_waitTime;
};
