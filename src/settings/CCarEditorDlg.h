#pragma once

#include "model/CCarEditorConfig.h"

#include <QDialog>

#include <array>

class CCar;
class CCarEditorConfigDlg;
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPushButton;

// Creates or changes a car: every stored property but its database id. The caller stores it.
class CCarEditorDlg : public QDialog
{
    Q_OBJECT

public:
    explicit CCarEditorDlg(QWidget* parent = nullptr);

    // Both run the dialog and write every field into the car only when it is accepted.
    // 0 for a null car, else the dialog's result.
    int newCar(CCar* car);
    int editCar(CCar* car);

public slots:
    // Composes the name from manufacturer, type and start number while the operator has not
    // typed a name of their own.
    void compileCarName();
    void checkIfNameShallBeCompiledAutomatically();
    void showConfigDialog();

private:
    void createLabels();
    void createInputs();
    void createLayout();
    void applyConfig();
    void prepareDistance(int distance);
    void writeBack(CCar* car) const;

    QLabel* m_nameLabel;
    QLineEdit* m_nameEdit;
    QLabel* m_originalManufacturerLabel;
    QLineEdit* m_originalManufacturerEdit;
    QLabel* m_originalTypeLabel;
    QLineEdit* m_originalTypeEdit;
    QLabel* m_startNumberLabel;
    QLineEdit* m_startNumberEdit;
    QLabel* m_modelManufacturerLabel;
    QLineEdit* m_modelManufacturerEdit;
    QLabel* m_scaleLabel;
    QLineEdit* m_scaleEdit;
    QLabel* m_classLabel;
    QComboBox* m_classBox;
    QLabel* m_chassisLabel;
    QLineEdit* m_chassisEdit;
    QLabel* m_commentLabel;
    QLineEdit* m_commentEdit;
    QLabel* m_tankSizeLabel;
    QDoubleSpinBox* m_tankSizeBox;
    QLabel* m_reserveLevelLabel;
    QDoubleSpinBox* m_reserveLevelBox;
    QDoubleSpinBox* m_minUsageBox;
    QLabel* m_minUsageLabel;
    QDoubleSpinBox* m_maxUsageBox;
    QLabel* m_maxUsageLabel;
    QLabel* m_distanceLabel;
    QLineEdit* m_distanceEdit;
    QPushButton* m_changeDistanceButton;
    std::array<QLabel*, CCarEditorConfig::numberOfFreeFields> m_freeFieldLabels;
    std::array<QLineEdit*, CCarEditorConfig::numberOfFreeFields> m_freeFieldEdits;
    QCheckBox* m_guestBox;
    QPushButton* m_okButton;
    QPushButton* m_cancelButton;
    QPushButton* m_configureButton;
    CCarEditorConfigDlg* m_configDialog;
    CCarEditorConfig m_config;
    bool m_compileNameAutomatically = false;
};
