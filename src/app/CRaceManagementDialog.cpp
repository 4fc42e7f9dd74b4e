/*
 * Puts a question with up to three buttons on screen and passes the answer on as a signal. Both
 * constructors build the widgets in setupUi; the longer one then replaces the texts and hides
 * buttons left without one. Each answer slot emits its signal and calls closeDialog, which sets
 * m_closing around close(). reject and closeEvent check that flag and refuse other attempts to
 * close. If results are wanted, showDialog first fills the label grid from the race's members.
 */
#include "app/CRaceManagementDialog.h"

#include "platform/dialogs/ScreenFit.h"

#include "model/CRace.h"
#include "model/CRaceMember.h"
#include "model/CSettingsData.h"
#include "race/CRaceManagementProgress.h"

#include <QCloseEvent>
#include <QColor>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <limits>

CRaceManagementDialog::CRaceManagementDialog(QWidget* parent) : QDialog(parent)
{
    setupUi();
}

CRaceManagementDialog::CRaceManagementDialog(const QString& title, const QString& yesText,
                                             const QString& noText, const QString& abortText,
                                             const QString& labelText, CSettingsData* settings,
                                             QWidget* parent, bool showResults)
    : QDialog(parent)
{
    // Runs before the assignments below because it resets m_showResults and sets placeholder
    // texts.
    setupUi();
    m_showResults = showResults;
    m_settings = settings;
    setWindowTitle(title);
    m_yesButton->setText(yesText);
    m_noButton->setText(noText);
    m_abortButton->setText(abortText);
    m_textLabel->setText(labelText);
    // Has to come after the texts are set, since a button is hidden by its empty text.
    hideEmptyButtons();
}

CRaceManagementDialog::~CRaceManagementDialog() = default;

void CRaceManagementDialog::setupUi()
{
    m_showResults = false;
    // Placeholders; the main window gives every dialog its own texts.
    m_yesButton = new QPushButton(QStringLiteral("Yes"), this);
    m_noButton = new QPushButton(QStringLiteral("No"), this);
    m_abortButton = new QPushButton(QStringLiteral("Abort"), this);
    m_textLabel = new QLabel(QStringLiteral("empty"), this);
    m_textLabel->setTextFormat(Qt::PlainText);

    m_mainLayout = new QVBoxLayout(this);
    m_resultGrid = new QGridLayout;
    m_buttonRow = new QHBoxLayout;
    // All 24 labels, eight rows of three, are created hidden once; showResults only fills, shows
    // or hides them.
    for (int r = 0; r < maxRows; ++r) {
        for (int c = 0; c < 3; ++c) {
            auto* label = new QLabel(this);
            // Driver and car names are shown as typed, never as markup.
            label->setTextFormat(Qt::PlainText);
            label->hide();
            m_resultGrid->addWidget(label, r, c);
            m_resultLabels[static_cast<size_t>(r)][static_cast<size_t>(c)] = label;
        }
    }
    m_buttonRow->addWidget(m_noButton);
    m_buttonRow->addWidget(m_abortButton);
    m_buttonRow->addWidget(m_yesButton);
    // The keyboard goes yes, no, abort, while the button row is laid out as no, abort, yes.
    setTabOrder(m_yesButton, m_noButton);
    setTabOrder(m_noButton, m_abortButton);
    m_yesButton->setFocus();

    m_mainLayout->addWidget(m_textLabel);
    m_mainLayout->addLayout(m_resultGrid);
    m_mainLayout->addLayout(m_buttonRow);

    connect(m_yesButton, &QPushButton::clicked, this, &CRaceManagementDialog::onYesButtonClicked);
    connect(m_noButton, &QPushButton::clicked, this, &CRaceManagementDialog::onNoButtonClicked);
    connect(m_abortButton, &QPushButton::clicked, this,
            &CRaceManagementDialog::onAbortButtonClicked);
}

void CRaceManagementDialog::hideEmptyButtons()
{
    for (QPushButton* button : {m_yesButton, m_noButton, m_abortButton})
        button->setVisible(!button->text().isEmpty());
}

QLabel* CRaceManagementDialog::resultLabel(int row, int column) const
{
    if (row < 0 || row >= maxRows || column < 0 || column > 2)
        return nullptr;
    return m_resultLabels[static_cast<size_t>(row)][static_cast<size_t>(column)];
}

// Returns at once, as show() does not wait for an answer; that arrives later through one of the
// signals.
void CRaceManagementDialog::showDialog(const CRaceManagementProgress& progress)
{
    if (m_showResults)
        showResults(progress.race());
    show();
}

void CRaceManagementDialog::closeDialog()
{
    // close() delivers the close event before it returns, so the flag is needed only around this
    // call.
    m_closing = true;
    close();
    m_closing = false;
}

// A null race counts as one without members and leaves the whole grid hidden. Sorting comes before
// the cut to maxRows, so with more than eight members the best placed ones are shown.
void CRaceManagementDialog::showResults(CRace* race)
{
    struct Row
    {
        int position;
        QString driver;
        QString car;
        // The index in the race, kept because sorting moves the rows while the lane colour still
        // belongs to the member.
        int member;
    };
    std::vector<Row> rows;
    const int members = race ? race->numberOfRaceMembers() : 0;
    for (int i = 0; i < members; ++i) {
        const CRaceMember member = race->raceMember(i);
        rows.push_back({member.resultPosition(), member.driver().name(), member.car().name(), i});
    }
    // Members without a position (-1) come last.
    const auto key = [](const Row& row) {
        return row.position < 0 ? std::numeric_limits<int>::max() : row.position;
    };
    // Positions 2, -1, 1 come out as 1, 2, -1. The stable sort keeps members with equal positions
    // in race order.
    std::stable_sort(rows.begin(), rows.end(),
                     [&key](const Row& a, const Row& b) { return key(a) < key(b); });

    for (int r = 0; r < maxRows; ++r) {
        auto& labels = m_resultLabels[static_cast<size_t>(r)];
        // Rows past the last member are emptied, so nothing of an earlier, longer list stays
        // visible.
        if (r >= static_cast<int>(rows.size())) {
            for (QLabel* label : labels) {
                label->clear();
                label->hide();
            }
            continue;
        }
        const Row& row = rows[static_cast<size_t>(r)];
        QString style = QStringLiteral("font-weight: bold;");
        // Without settings the colour is invalid, and the label keeps its default text colour.
        const QColor colour = m_settings ? QColor(m_settings->colorTrack(row.member)) : QColor();
        if (colour.isValid())
            style += QStringLiteral(" color: %1;").arg(colour.name());
        for (QLabel* label : labels) {
            label->setStyleSheet(style);
            label->ensurePolished(); // the bold font, to measure the names in
            label->show();
        }
        labels[0]->setText(row.position < 0 ? QStringLiteral("-") : QString::number(row.position));
        // Names up to 120 characters would make the question wider than the screen.
        ScreenFit::setElidedText(labels[1], row.driver, ScreenFit::nameWidth);
        ScreenFit::setElidedText(labels[2], row.car, ScreenFit::nameWidth);
    }
}

// The signal goes out before the dialog closes, so directly connected slots run while it is still
// open. The other two answers work the same way.
void CRaceManagementDialog::onYesButtonClicked()
{
    emit yesButtonClicked();
    closeDialog();
}

void CRaceManagementDialog::onNoButtonClicked()
{
    emit noButtonClicked();
    closeDialog();
}

void CRaceManagementDialog::onAbortButtonClicked()
{
    emit abortButtonClicked();
    closeDialog();
}

// QDialog::closeEvent calls this for a visible dialog, so closeDialog gets through because its
// flag is still set.
void CRaceManagementDialog::reject()
{
    if (m_closing)
        QDialog::reject();
}

// The window's own close button ends up here too; ignoring the event keeps the question open.
void CRaceManagementDialog::closeEvent(QCloseEvent* event)
{
    if (!m_closing) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}
