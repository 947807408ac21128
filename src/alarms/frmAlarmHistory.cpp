/*
 * Builds the alarm history window as three side-by-side columns for pressure, temperature and
 * flow, each a Section of coloured title, four-column grid, count label and clear button.
 * AlarmMonitor writes rows and counts through section(), while the named Grid, label and button
 * pointers are aliases of the same Section widgets. Each clear button empties only its own column,
 * and closing is handed to the program context.
 */
#include "alarms/frmAlarmHistory.h"

#include "core/ProgramContext.h"
#include "platform/Grid.h"
#include "platform/WidgetColours.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kGridHeader = QStringLiteral(" Seconds|       Level  |    Alarm|          Time     ");

frmAlarmHistory::Section makeSection(QWidget* parent, const QString& title, const QColor& colour)
{
    frmAlarmHistory::Section section{};
    section.title = new QLabel(title, parent);
    section.title->setAlignment(Qt::AlignCenter);
    QFont bold = section.title->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.15);
    section.title->setFont(bold);
    section.title->setMinimumHeight(28);
    setBackgroundColour(*section.title, QColor(0x40, 0x40, 0x40));
    setTextColour(*section.title, colour);

    section.grid = new Grid(4, parent);
    section.grid->setFormatString(kGridHeader);
    section.grid->setAccessibleName(title);

    // Starts at "0" because the count label's text is read back as the running alarm count.
    section.count = new QLabel(QStringLiteral("0"), parent);
    section.count->setAccessibleName(title + QStringLiteral(" count"));
    section.clear = new QPushButton(QStringLiteral("Clear History"), parent);
    return section;
}

}  // namespace

frmAlarmHistory::frmAlarmHistory(ProgramContext& context) : QWidget(nullptr, Qt::Window), context_(context)
{
    setWindowTitle(QStringLiteral("Alarm History"));
    sections_[0] = makeSection(this, QStringLiteral("Alarm History - Pressure"), QColor(0x00, 0xFF, 0x00));
    sections_[1] = makeSection(this, QStringLiteral("Alarm History - Temp"), QColor(0x00, 0xFF, 0xFF));
    sections_[2] = makeSection(this, QStringLiteral("Alarm History - Flow"), QColor(0xFF, 0xFF, 0x00));

    GridPressure = sections_[0].grid;
    GridTemp = sections_[1].grid;
    GridFlow = sections_[2].grid;
    lblAlarmCount1 = sections_[0].count;
    lblAlarmCount2 = sections_[1].count;
    lblAlarmCount3 = sections_[2].count;
    btnClearP = sections_[0].clear;
    btnClearT = sections_[1].clear;
    btnClearQ = sections_[2].clear;
    connect(btnClearP, &QPushButton::clicked, this, &frmAlarmHistory::btnClearP_Click);
    connect(btnClearT, &QPushButton::clicked, this, &frmAlarmHistory::btnClearT_Click);
    connect(btnClearQ, &QPushButton::clicked, this, &frmAlarmHistory::btnClearQ_Click);

    auto* columns = new QHBoxLayout(this);
    for (const Section& section : sections_) {
        auto* column = new QVBoxLayout;
        column->addWidget(section.title);
        // The grid takes the column's spare height, and each column gets an equal share of the
        // width.
        column->addWidget(section.grid, 1);
        auto* footer = new QHBoxLayout;
        footer->addWidget(new QLabel(QStringLiteral("Alarm Count ="), this));
        footer->addWidget(section.count);
        footer->addStretch(1);
        footer->addWidget(section.clear);
        column->addLayout(footer);
        columns->addLayout(column, 1);
    }
    resize(1060, 700);
}

frmAlarmHistory::Section& frmAlarmHistory::section(alarmrules::Quantity quantity)
{
    // Indexes by the enum's integer value, so the Quantity values have to be 0 to 2 in the order
    // the constructor fills sections_: pressure, temperature, flow.
    return sections_[static_cast<std::size_t>(quantity)];
}

void frmAlarmHistory::clearHistory(Section& section)
{
    Grid& grid = *section.grid;
    grid.addItem({});
    grid.clear();
    // After the clear the grid is cut to one row and that row is rewritten with the column titles,
    // leaving only the header.
    grid.setRows(1);
    grid.setTextMatrix(0, 0, QStringLiteral("Seconds"));
    grid.setTextMatrix(0, 1, QStringLiteral("  Level"));
    grid.setTextMatrix(0, 2, QStringLiteral(" Alarm"));
    grid.setTextMatrix(0, 3, QStringLiteral("    Time"));
    // Resetting the text to "0" makes the next alarm in this quantity count as 1.
    section.count->setText(QStringLiteral("0"));
}

void frmAlarmHistory::btnClearP_Click()
{
    clearHistory(sections_[0]);
}

void frmAlarmHistory::btnClearT_Click()
{
    clearHistory(sections_[1]);
}

void frmAlarmHistory::btnClearQ_Click()
{
    clearHistory(sections_[2]);
}

void frmAlarmHistory::closeEvent(QCloseEvent* event)
{
    context_.answerSecondaryClose(*this, *event);
}
