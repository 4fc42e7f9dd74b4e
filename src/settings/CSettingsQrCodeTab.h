#pragma once

#include <QStringList>
#include <QWidget>

class CSettingsData;
class QCheckBox;
class QComboBox;
class QLabel;

// The "QR Code" tab: QR code recognition and its camera.
class CSettingsQrCodeTab : public QWidget
{
    Q_OBJECT

public:
    // The descriptions of the cameras plugged in now.
    static QStringList systemCameras();

    // `cameras`: the descriptions to offer, in order; the list is not refreshed later.
    explicit CSettingsQrCodeTab(const QStringList& cameras, QWidget* parent = nullptr);

    // A stored camera that is not plugged in is offered as such and stays chosen until the
    // operator picks another.
    void fill(const CSettingsData& settings);
    void store(CSettingsData& settings) const;

public slots:
    void vQrCodeUpdateStates();

private:
    QCheckBox* m_enabled;
    QLabel* m_cameraLabel;
    QComboBox* m_camera;
    int m_availableCameras;
};
