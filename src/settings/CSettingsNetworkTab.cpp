/*
 * Lets the operator edit the network options of a CSettingsData record. fill() copies the record
 * into the widgets and store() writes them back; nothing reaches the record in between. The wait
 * time is a number of seconds in the record but minutes and seconds in the editor, so both methods
 * convert it. vNetworkUpdateStates() ties the wait time's enabled state to the shutdown option.
 */
#include "settings/CSettingsNetworkTab.h"

#include "model/CSettingsData.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QSpacerItem>
#include <QTimeEdit>

CSettingsNetworkTab::CSettingsNetworkTab(QWidget* parent)
    : QWidget(parent), m_port(new QLineEdit(this)),
      m_muteClients(new QCheckBox(tr("Netzwerkanzeigen stumm schalten"), this)),
      m_shutdownClients(new QCheckBox(
          tr("Netzwerkanzeigerechner bei Programmende auf Host automatisch herunterfahren"), this)),
      m_waitLabel(new QLabel(tr("Wartezeit vor herunterfahren des Remote Rechners:"), this)),
      m_waitTime(new QTimeEdit(this))
{
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(11, 11, 11, 11);
    layout->setSpacing(2);
    layout->addWidget(new QLabel(tr("Diese Einstellungen sind relevant wenn der Kurvomat seine "
                                    "Anzeige auf einen <br>zweiten Rechner im Netzwerk "
                                    "übertragen soll.<br>"),
                                 this),
                      0, 0, 1, 5);
    layout->addWidget(new QLabel(tr("Port:"), this), 2, 0);
    m_port->setMaxLength(5);
    // Wide enough for the longest port in any font.
    m_port->setMaximumWidth(
        qMax(50, m_port->fontMetrics().horizontalAdvance(QStringLiteral("65535")) + 16));
    // The validator still lets unfinished input such as an empty field stand in the text, so
    // store() checks the range again.
    m_port->setValidator(new QIntValidator(1, 65535, this));
    layout->addWidget(m_port, 2, 1);
    layout->addWidget(m_muteClients, 3, 0, 1, 5);
    layout->addWidget(m_shutdownClients, 4, 0, 1, 5);
    // The display computer's shutdown is not offered; the option is kept as it is stored.
    m_shutdownClients->hide();
    layout->addWidget(m_waitLabel, 5, 0, 1, 4);
    m_waitTime->setDisplayFormat(QStringLiteral("mm:ss"));
    // The limits are seconds and are turned into times counted from midnight; the minimum of 5
    // becomes 00:05. The editor pulls times outside the range back to the nearest limit.
    m_waitTime->setTimeRange(QTime(0, 0).addSecs(minShutdownWaitTime),
                             QTime(0, 0).addSecs(CSettingsData::maxShutdownWaitTime));
    m_waitTime->setTime(QTime(0, 0, 10));
    layout->addWidget(m_waitTime, 5, 4);
    for (int row : {2, 5})
        layout->addItem(new QSpacerItem(10, 0, QSizePolicy::Expanding, QSizePolicy::Minimum), row,
                        5);
    layout->setRowStretch(6, 2);

    connect(m_shutdownClients, &QCheckBox::toggled, this,
            &CSettingsNetworkTab::vNetworkUpdateStates);
    vNetworkUpdateStates();
}

void CSettingsNetworkTab::fill(const CSettingsData& settings)
{
    m_port->setText(QString::number(settings.port()));
    m_muteClients->setChecked(settings.clientsMuted());
    m_shutdownClients->setChecked(settings.sendShutdownToClients());
    const int wait = settings.shutdownWaitTime();
    // Splits the seconds for the mm:ss display: 75 gives 75 / 60 % 60 = 1 minute and 75 % 60 = 15
    // seconds. The modulo on the minutes keeps QTime valid, but drops whole hours.
    m_waitTime->setTime(QTime(0, wait / 60 % 60, wait % 60));
    // setChecked() emits toggled only when the state changes, so the update is called here as
    // well.
    vNetworkUpdateStates();
}

void CSettingsNetworkTab::store(CSettingsData& settings) const
{
    bool ok = false;
    // ok turns false for text that is no number, including an empty field, and the port is then
    // left alone.
    const uint port = m_port->text().toUInt(&ok);
    if (ok && port >= 1 && port <= 65535)
        settings.setPort(quint16(port));
    settings.setClientsMuted(m_muteClients->isChecked());
    settings.setSendShutdownToClients(m_shutdownClients->isChecked());
    const QTime wait = m_waitTime->time();
    // Reverses the split in fill(): 01:15 becomes 1 * 60 + 15 = 75 seconds.
    settings.setShutdownWaitTime(wait.minute() * 60 + wait.second());
}

void CSettingsNetworkTab::vNetworkUpdateStates()
{
    const bool shutdown = m_shutdownClients->isChecked();
    m_waitLabel->setEnabled(shutdown);
    m_waitTime->setEnabled(shutdown);
}
