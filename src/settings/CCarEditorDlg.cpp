/*
 * Lets the operator type in the properties of a new or an existing car. newCar and editCar fill
 * the inputs, run the dialog modally and hand the car to writeBack once the dialog is accepted.
 * While m_compileNameAutomatically is set, typing a manufacturer, type or start number rebuilds
 * the car's name. The free-field rows take their titles and visibility from m_config, which
 * applyConfig loads before each run and after an accepted configuration. The widgets are reused
 * from run to run, so both entry points must set every input or the previous car's value would
 * show.
 */
#include "settings/CCarEditorDlg.h"

#include "settings/EditorDialogLayout.h"
#include "settings/WholeText.h"

#include "model/CCar.h"
#include "settings/CCarEditorConfigDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace {

// The length limits are used twice: when the edits are set up and again with each text that is
// shown in them, so both places have to use the same constant.
constexpr int textLength = 120;
constexpr int commentLength = 255;
constexpr int startNumberLength = 3;
constexpr int scaleLength = 3;
constexpr int distanceLength = 10;
// An index into the class list, counted from 0, while the car's class counts from 1. A new car
// left at index 1 is therefore stored as class 2, "(2) - schnell".
constexpr int defaultClassIndex = 1;
// Has to equal the number of names listed in createInputs: editCar takes classes 1 to 5 as having
// an entry in the box.
constexpr int numberOfClasses = 5;
// The reference laps at which the editor's minimum and maximum consumption apply.
constexpr int fastLapTimeMs = 1000;
constexpr int slowLapTimeMs = 10000;

void setWideText(QLineEdit* edit, int maxLength, const QString& placeholder = QString())
{
    edit->setMaxLength(maxLength);
    edit->setMinimumWidth(200);
    edit->setMaximumWidth(255);
    edit->setPlaceholderText(placeholder);
}

// Wide enough for the longest number the field takes, in the font in use.
int numberWidth(const QLineEdit* edit, int digits, int minimum)
{
    // Measures a run of zeros as the sample number. If three of them take 24 pixels and the frame
    // is 1 pixel wide, the sum is 24 + 2 + 8 = 34, which wins over a minimum of 30.
    const int text = edit->fontMetrics().horizontalAdvance(QString(digits, '0'));
    return std::max(minimum,
                    text + 2 * edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) + 8);
}

void setUpTankBox(QDoubleSpinBox* box)
{
    // The spin box clamps what it is given to this range and rounds it to two decimals. A stored 0
    // is shown as 0.10, and accepting the dialog writes the shown value to the car.
    box->setRange(0.1, 999.99);
    box->setSingleStep(0.1);
    box->setDecimals(2);
}

} // namespace

CCarEditorDlg::CCarEditorDlg(QWidget* parent)
    : QDialog(parent), m_nameLabel(new QLabel(this)), m_nameEdit(new QLineEdit(this)),
      m_originalManufacturerLabel(new QLabel(this)),
      m_originalManufacturerEdit(new QLineEdit(this)), m_originalTypeLabel(new QLabel(this)),
      m_originalTypeEdit(new QLineEdit(this)), m_startNumberLabel(new QLabel(this)),
      m_startNumberEdit(new QLineEdit(this)), m_modelManufacturerLabel(new QLabel(this)),
      m_modelManufacturerEdit(new QLineEdit(this)), m_scaleLabel(new QLabel(this)),
      m_scaleEdit(new QLineEdit(this)), m_classLabel(new QLabel(this)),
      m_classBox(new QComboBox(this)), m_chassisLabel(new QLabel(this)),
      m_chassisEdit(new QLineEdit(this)), m_commentLabel(new QLabel(this)),
      m_commentEdit(new QLineEdit(this)), m_tankSizeLabel(new QLabel(this)),
      m_tankSizeBox(new QDoubleSpinBox(this)), m_reserveLevelLabel(new QLabel(this)),
      m_reserveLevelBox(new QDoubleSpinBox(this)), m_minUsageBox(new QDoubleSpinBox(this)),
      m_minUsageLabel(new QLabel(this)), m_maxUsageBox(new QDoubleSpinBox(this)),
      m_maxUsageLabel(new QLabel(this)), m_distanceLabel(new QLabel(this)),
      m_distanceEdit(new QLineEdit(this)), m_changeDistanceButton(new QPushButton(this)),
      m_guestBox(new QCheckBox(this)), m_okButton(new QPushButton(tr("&Ok"), this)),
      m_cancelButton(new QPushButton(tr("&Abbrechen"), this)),
      m_configureButton(new QPushButton(tr("Editor &konfigurieren"), this)),
      m_configDialog(new CCarEditorConfigDlg(this))
{
    // The arrays cannot be filled in the initializer list above, and their widgets must exist
    // before createInputs names them and createLayout places them.
    for (int i = 0; i < CCarEditorConfig::numberOfFreeFields; ++i) {
        m_freeFieldLabels[i] = new QLabel(this);
        m_freeFieldEdits[i] = new QLineEdit(this);
    }
    setWindowTitle(tr("Fahrzeug Editor"));
    createLabels();
    createInputs();
    createLayout();

    // The pressed state of the button is the lock: down means the distance can be typed, up means
    // it cannot.
    connect(m_changeDistanceButton, &QPushButton::toggled, m_distanceEdit, &QWidget::setEnabled);
    connect(m_configureButton, &QPushButton::clicked, this, &CCarEditorDlg::showConfigDialog);
    // textEdited comes from the operator's typing and not from setText, so filling the inputs for
    // a run does not compose a name over the stored one.
    for (QLineEdit* edit : {m_originalManufacturerEdit, m_originalTypeEdit, m_startNumberEdit})
        connect(edit, &QLineEdit::textEdited, this, &CCarEditorDlg::compileCarName);
    // Two signals share the name edit. Each typed change decides whether the name is composed from
    // now on; the composing itself waits for editingFinished, so that a name the operator has just
    // emptied is not filled in again while they are still typing in the field.
    connect(m_nameEdit, &QLineEdit::textEdited, this,
            &CCarEditorDlg::checkIfNameShallBeCompiledAutomatically);
    connect(m_nameEdit, &QLineEdit::editingFinished, this, &CCarEditorDlg::compileCarName);
}

void CCarEditorDlg::createLabels()
{
    m_nameLabel->setText(tr("Fahrzeug Name"));
    m_originalManufacturerLabel->setText(tr("Hersteller Original"));
    m_originalTypeLabel->setText(tr("Typenbezeichnung Original"));
    m_startNumberLabel->setText(tr("Startnummer"));
    m_scaleLabel->setText(tr("Fahrzeug Maßstab 1/"));
    m_classLabel->setText(tr("Fahrzeug Klasse"));
    m_modelManufacturerLabel->setText(tr("Hersteller des Modell"));
    m_chassisLabel->setText(tr("Fahrzeug Chassis"));
    m_commentLabel->setText(tr("Kommentar"));
    m_tankSizeLabel->setText(tr("Tankgröße"));
    m_reserveLevelLabel->setText(tr("Reservelevel"));
    m_minUsageLabel->setText(tr("Min. Verbrauch"));
    m_maxUsageLabel->setText(tr("Max. Verbrauch"));
    m_distanceLabel->setText(tr("gefahrene Strecke (cm)"));
}

void CCarEditorDlg::createInputs()
{
    // Named after the car's fields, for tests and style sheets.
    const std::pair<QWidget*, const char*> names[] = {
        {m_nameEdit, "name"},
        {m_originalManufacturerEdit, "originalManufacturer"},
        {m_originalTypeEdit, "originalType"},
        {m_startNumberEdit, "startNumber"},
        {m_scaleEdit, "scale"},
        {m_classBox, "carClass"},
        {m_modelManufacturerEdit, "modelManufacturer"},
        {m_chassisEdit, "chassis"},
        {m_commentEdit, "comment"},
        {m_tankSizeBox, "tankSize"},
        {m_reserveLevelBox, "reserveLevel"},
        {m_minUsageBox, "slowLapUsage"},
        {m_maxUsageBox, "fastLapUsage"},
        {m_distanceEdit, "distanceDriven"},
        {m_changeDistanceButton, "changeDistance"},
        {m_guestBox, "isGuest"}};
    for (const auto& [widget, name] : names)
        widget->setObjectName(name);
    // The object names count from 0, like the car's free fields: freeField0 belongs to row 0 of
    // the configuration.
    for (int i = 0; i < CCarEditorConfig::numberOfFreeFields; ++i) {
        m_freeFieldEdits[i]->setObjectName(QString("freeField%1").arg(i));
        m_freeFieldLabels[i]->setObjectName(QString("freeFieldLabel%1").arg(i));
    }

    setWideText(m_nameEdit, textLength);
    setWideText(m_originalManufacturerEdit, textLength, tr("z.B. Porsche"));
    setWideText(m_originalTypeEdit, textLength, tr("z.B. 917k"));
    setWideText(m_modelManufacturerEdit, textLength, tr("z.B. Carrera"));
    setWideText(m_chassisEdit, textLength, tr("z.B. Carrera D124"));
    setWideText(m_commentEdit, commentLength);
    for (QLineEdit* edit : m_freeFieldEdits)
        setWideText(edit, textLength);

    m_startNumberEdit->setMaxLength(startNumberLength);
    m_startNumberEdit->setFixedWidth(numberWidth(m_startNumberEdit, startNumberLength, 30));
    // A validator limits typing only; text set by the program is not checked against it.
    m_startNumberEdit->setValidator(new QIntValidator(0, 999, this));
    m_scaleEdit->setMaxLength(scaleLength);
    m_scaleEdit->setMaximumWidth(numberWidth(m_scaleEdit, scaleLength, 30));
    m_scaleEdit->setValidator(new QIntValidator(0, 100, this));
    m_scaleEdit->setText("24");

    const QStringList classNames{tr("sehr schnell"), tr("schnell"), tr("normal"), tr("langsam"),
                                 tr("sehr langsam")};
    // The number in the entry is the class as the car stores it: index 0 reads "(1) - sehr
    // schnell" and is written back as 1.
    for (int i = 0; i < classNames.size(); ++i)
        m_classBox->addItem(QString("(%1) - %2").arg(i + 1).arg(classNames.at(i)));
    m_classBox->setCurrentIndex(defaultClassIndex);
    m_classBox->setSizeAdjustPolicy(QComboBox::AdjustToContents);

    for (QDoubleSpinBox* box : {m_tankSizeBox, m_reserveLevelBox, m_minUsageBox, m_maxUsageBox})
        setUpTankBox(box);

    m_distanceEdit->setMaxLength(distanceLength);
    m_distanceEdit->setFixedWidth(numberWidth(m_distanceEdit, distanceLength, 100));
    // The largest distance that can be typed, 999999999, is below the int limit of 2147483647, so
    // writeBack can convert it with toInt.
    m_distanceEdit->setValidator(new QIntValidator(0, 999999999, this));
    // Matches the unchecked button below. toggled is not emitted while the button stays unchecked,
    // so the edit has to be disabled here.
    m_distanceEdit->setEnabled(false);
    m_changeDistanceButton->setText(tr("Ändern"));
    m_changeDistanceButton->setCheckable(true);
    m_changeDistanceButton->setChecked(false);

    m_guestBox->setText(tr("Gastauto"));
}

void CCarEditorDlg::createLayout()
{
    auto* grid = new QGridLayout;
    // The label goes into column 0 and the input into columns 1 and 2. A span of 1 leaves column 2
    // empty, which the distance row needs for its button.
    const auto addRow = [grid](int row, QWidget* label, QWidget* input, int span = 2) {
        grid->addWidget(label, row, 0);
        grid->addWidget(input, row, 1, 1, span);
    };
    addRow(0, m_nameLabel, m_nameEdit);
    addRow(1, m_originalManufacturerLabel, m_originalManufacturerEdit);
    addRow(2, m_originalTypeLabel, m_originalTypeEdit);
    addRow(3, m_startNumberLabel, m_startNumberEdit, 1);
    addRow(4, m_scaleLabel, m_scaleEdit, 1);
    addRow(5, m_classLabel, m_classBox);
    addRow(6, m_modelManufacturerLabel, m_modelManufacturerEdit);
    addRow(7, m_chassisLabel, m_chassisEdit);
    addRow(8, m_commentLabel, m_commentEdit);
    addRow(9, m_tankSizeLabel, m_tankSizeBox);
    addRow(10, m_reserveLevelLabel, m_reserveLevelBox);
    addRow(11, m_minUsageLabel, m_minUsageBox);
    addRow(12, m_maxUsageLabel, m_maxUsageBox);
    addRow(13, m_distanceLabel, m_distanceEdit, 1);
    grid->addWidget(m_changeDistanceButton, 13, 2);
    // The ten free fields take rows 14 to 23, and the guest box follows in row 24. Another number
    // of fields means moving that row too.
    for (int i = 0; i < CCarEditorConfig::numberOfFreeFields; ++i)
        addRow(14 + i, m_freeFieldLabels[i], m_freeFieldEdits[i]);
    grid->addWidget(m_guestBox, 24, 1, 1, 2);

    layOutEditorDialog(this, grid, m_okButton, m_cancelButton, m_configureButton);
}

void CCarEditorDlg::prepareDistance(int distance)
{
    // The number stays in the edit even while it is disabled, and writeBack reads it from there,
    // so an untouched distance goes back to the car as it was.
    showWholeText(m_distanceEdit, QString::number(distance), distanceLength);
    // The dialog may have been left unlocked by the run before. Unchecking the button emits
    // toggled only if it was checked, so the edit is also disabled directly.
    m_changeDistanceButton->setChecked(false);
    m_distanceEdit->setEnabled(false);
}

int CCarEditorDlg::newCar(CCar* car)
{
    if (!car)
        return 0;
    showWholeText(m_nameEdit, QString(), textLength);
    m_nameEdit->setFocus();
    // The name starts empty, so it is composed from the other inputs until the operator types one.
    m_compileNameAutomatically = true;
    showWholeText(m_originalManufacturerEdit, QString(), textLength);
    showWholeText(m_originalTypeEdit, QString(), textLength);
    showWholeText(m_startNumberEdit, QString(), startNumberLength);
    showWholeText(m_scaleEdit, "24", scaleLength);
    m_classBox->setCurrentIndex(defaultClassIndex);
    showWholeText(m_modelManufacturerEdit, QString(), textLength);
    showWholeText(m_chassisEdit, QString(), textLength);
    showWholeText(m_commentEdit, QString(), commentLength);

    // Tank and distance are the two things taken from the passed car; the other inputs start empty
    // or at their defaults, whatever the car holds.
    const CFuelTank tank = car->tank();
    m_tankSizeBox->setValue(tank.tankSize());
    m_reserveLevelBox->setValue(tank.reserveLevel());
    // The minimum consumption is that of a slow lap and the maximum that of a fast one; writeBack
    // uses the same pairing.
    m_minUsageBox->setValue(tank.slowLapUsage());
    m_maxUsageBox->setValue(tank.fastLapUsage());

    for (QLineEdit* edit : m_freeFieldEdits)
        showWholeText(edit, QString(), textLength);
    m_guestBox->setChecked(false);
    prepareDistance(car->distanceDriven());
    applyConfig();

    const int result = exec();
    if (result == QDialog::Accepted)
        writeBack(car);
    return result;
}

int CCarEditorDlg::editCar(CCar* car)
{
    if (!car)
        return 0;
    showWholeText(m_nameEdit, car->name(), textLength);
    // A car that already has a name keeps it when its manufacturer, type or number is changed. The
    // flag is set here because showing a text does not emit textEdited.
    m_compileNameAutomatically = m_nameEdit->text().isEmpty();
    m_nameEdit->setFocus();
    showWholeText(m_originalManufacturerEdit, car->originalManufacturer(), textLength);
    showWholeText(m_originalTypeEdit, car->originalType(), textLength);
    showWholeText(m_startNumberEdit, car->startNumber(), startNumberLength);
    showWholeText(m_scaleEdit, QString::number(car->scale()), scaleLength);
    // A class from outside the list (an import) is shown as no choice and kept unless the
    // operator picks one.
    const bool knownClass = car->carClass() >= 1 && car->carClass() <= numberOfClasses;
    // Class 3 selects index 2. Class 7 gives -1, and writeBack then leaves the car's class alone.
    m_classBox->setCurrentIndex(knownClass ? car->carClass() - 1 : -1);
    showWholeText(m_modelManufacturerEdit, car->modelManufacturer(), textLength);
    showWholeText(m_chassisEdit, car->chassis(), textLength);
    showWholeText(m_commentEdit, car->comment(), commentLength);

    const CFuelTank tank = car->tank();
    m_tankSizeBox->setValue(tank.tankSize());
    m_reserveLevelBox->setValue(tank.reserveLevel());
    m_minUsageBox->setValue(tank.slowLapUsage());
    m_maxUsageBox->setValue(tank.fastLapUsage());

    prepareDistance(car->distanceDriven());
    // The car has one getter per free field; collecting the results in order lets the loop below
    // pair each with the edit of the same index.
    const QString freeFields[] = {car->freeField0(), car->freeField1(), car->freeField2(),
                                  car->freeField3(), car->freeField4(), car->freeField5(),
                                  car->freeField6(), car->freeField7(), car->freeField8(),
                                  car->freeField9()};
    for (int i = 0; i < CCarEditorConfig::numberOfFreeFields; ++i)
        showWholeText(m_freeFieldEdits[i], freeFields[i], textLength);
    m_guestBox->setChecked(car->isGuest());
    // Comes before exec because the configuration may have been changed since the last run, which
    // decides the rows the operator gets to see.
    applyConfig();

    const int result = exec();
    if (result == QDialog::Accepted)
        writeBack(car);
    return result;
}

void CCarEditorDlg::writeBack(CCar* car) const
{
    // Reads all inputs without checking whether they were changed, so an input not filled before
    // exec would overwrite the car's value with an old one.
    car->setName(m_nameEdit->text());
    car->setOriginalManufacturer(m_originalManufacturerEdit->text());
    car->setOriginalType(m_originalTypeEdit->text());
    car->setStartNumber(m_startNumberEdit->text());
    // An empty text converts to 0, so clearing the scale stores 0.
    car->setScale(m_scaleEdit->text().toInt());
    if (m_classBox->currentIndex() >= 0)
        car->setCarClass(m_classBox->currentIndex() + 1);
    car->setModelManufacturer(m_modelManufacturerEdit->text());
    car->setChassis(m_chassisEdit->text());
    car->setComment(m_commentEdit->text());

    // Starts from the car's own tank, so whatever the setters below do not touch is kept, and puts
    // the result back with setTank.
    CFuelTank tank = car->tank();
    tank.setTank(m_tankSizeBox->value(), m_reserveLevelBox->value());
    tank.setFastLapUsage(m_maxUsageBox->value(), fastLapTimeMs);
    tank.setSlowLapUsage(m_minUsageBox->value(), slowLapTimeMs);
    car->setTank(tank);

    // As with the scale, an emptied distance is stored as 0.
    car->setDistanceDriven(m_distanceEdit->text().toInt());
    car->setFreeField0(m_freeFieldEdits[0]->text());
    car->setFreeField1(m_freeFieldEdits[1]->text());
    car->setFreeField2(m_freeFieldEdits[2]->text());
    car->setFreeField3(m_freeFieldEdits[3]->text());
    car->setFreeField4(m_freeFieldEdits[4]->text());
    car->setFreeField5(m_freeFieldEdits[5]->text());
    car->setFreeField6(m_freeFieldEdits[6]->text());
    car->setFreeField7(m_freeFieldEdits[7]->text());
    car->setFreeField8(m_freeFieldEdits[8]->text());
    car->setFreeField9(m_freeFieldEdits[9]->text());
    car->setGuest(m_guestBox->isChecked());
}

void CCarEditorDlg::compileCarName()
{
    if (!m_compileNameAutomatically)
        return;
    // Empty parts are left out together with their separator. "Porsche", "917k" and "20" give
    // "Porsche 917k #20", "917k" alone gives "917k", a number alone gives "#20", and three empty
    // inputs give an empty name.
    QString name = m_originalManufacturerEdit->text();
    const QString type = m_originalTypeEdit->text();
    if (!type.isEmpty())
        name = name.isEmpty() ? type : name + " " + type;
    const QString number = m_startNumberEdit->text();
    if (!number.isEmpty())
        name += (name.isEmpty() ? "#" : " #") + number;
    // Showing the composed name does not count as typing, so m_compileNameAutomatically stays set
    // and the next change of a part composes the name again.
    showWholeText(m_nameEdit, name, textLength);
}

void CCarEditorDlg::checkIfNameShallBeCompiledAutomatically()
{
    // Typing the first character of an own name switches composing off; deleting the whole name
    // switches it on again.
    m_compileNameAutomatically = m_nameEdit->text().isEmpty();
}

void CCarEditorDlg::showConfigDialog()
{
    // Loads the stored configuration first, so the dialog starts from that. After a cancelled
    // dialog nothing has to be undone, because editConfig changes the record only when accepted.
    m_config.load();
    if (m_configDialog->editConfig(&m_config) != QDialog::Accepted)
        return;
    // Must come before applyConfig, which loads the configuration again and would otherwise
    // replace the new choice with the stored one.
    m_config.save();
    applyConfig();
}

void CCarEditorDlg::applyConfig()
{
    m_config.load();
    // Hiding a row does not clear its edit. writeBack still writes the text of hidden fields, so a
    // car keeps their contents and shows them once the field is switched on again.
    for (int i = 0; i < CCarEditorConfig::numberOfFreeFields; ++i) {
        const bool shown = m_config.showFreeField(i);
        m_freeFieldLabels[i]->setText(m_config.titleFreeField(i));
        m_freeFieldLabels[i]->setVisible(shown);
        m_freeFieldEdits[i]->setVisible(shown);
    }
}
