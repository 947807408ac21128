#include "platform/Grid.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>

namespace {

// Room for the cell's own margins and the grid line beside the text.
constexpr int kCellPadding = 12;

// Keeps a requested top row in force until the view knows its real height. A grid on a
// window that is still hidden has no final viewport, so its scroll range is not yet right;
// once it is laid out (shown, resized) the request is applied again, unless the operator
// has scrolled in between.
class GridView final : public QTableWidget {
public:
    using QTableWidget::QTableWidget;

    void scrollToTop(int tableRow)
    {
        executeDelayedItemsLayout();
        wanted_ = tableRow;
        apply();
    }

    void forgetTop() { wanted_.reset(); }

protected:
    void updateGeometries() override
    {
        QTableWidget::updateGeometries();
        if (wanted_ && verticalScrollBar()->value() == applied_)
            apply();
    }

private:
    void apply()
    {
        verticalScrollBar()->setValue(*wanted_);
        applied_ = verticalScrollBar()->value();
    }

    std::optional<int> wanted_;
    int applied_ = 0;
};

GridView& viewOf(QTableWidget* table)
{
    return static_cast<GridView&>(*table);
}

QTableWidgetItem* readOnlyItem(const QString& text)
{
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

}  // namespace

Grid::Grid(int columns, QWidget* parent) : QWidget(parent), table_(new GridView(0, std::max(0, columns), this))
{
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    table_->setAlternatingRowColors(true);
    table_->setWordWrap(false);
    table_->verticalHeader()->hide();
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 4);

    // Header texts carry leading spaces to line up with the cells below; keep them left-aligned
    // so the padding means what it says.
    QHeaderView* header = table_->horizontalHeader();
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setStretchLastSection(true);
    // Narrow to begin with: each column then grows to the widest text written into it.
    header->setMinimumSectionSize(kCellPadding);
    header->setDefaultSectionSize(header->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + kCellPadding);
    header->setHighlightSections(false);
    for (int column = 0; column < table_->columnCount(); ++column)
        table_->setHorizontalHeaderItem(column, readOnlyItem(QString()));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(table_);
    setFocusProxy(table_);
}

void Grid::setFormatString(const QString& format)
{
    const QStringList titles = format.split(u'|');
    if (titles.size() > table_->columnCount())
        table_->setColumnCount(static_cast<int>(titles.size()));
    for (int column = 0; column < table_->columnCount(); ++column)
        setTextMatrix(0, column, column < titles.size() ? titles[column] : QString());
}

void Grid::addItem(const QStringList& cells)
{
    if (cells.isEmpty())
        return;
    const int row = table_->rowCount();
    table_->insertRow(row);
    for (int column = 0; column < table_->columnCount(); ++column)
        setTextMatrix(row + 1, column, column < cells.size() ? cells[column] : QString());
}

void Grid::clear()
{
    for (int row = 0; row < rows(); ++row) {
        for (int column = 0; column < columns(); ++column)
            setTextMatrix(row, column, QString());
    }
}

void Grid::setRows(int rows)
{
    viewOf(table_).forgetTop();
    table_->setRowCount(std::max(1, rows) - 1);
}

int Grid::rows() const
{
    return table_->rowCount() + 1;
}

int Grid::columns() const
{
    return table_->columnCount();
}

void Grid::setTextMatrix(int row, int column, const QString& text)
{
    if (row < 0 || row >= rows() || column < 0 || column >= columns())
        return;

    QTableWidgetItem* item = row == 0 ? table_->horizontalHeaderItem(column) : table_->item(row - 1, column);
    if (item == nullptr) {
        item = readOnlyItem(text);
        if (row == 0)
            table_->setHorizontalHeaderItem(column, item);
        else
            table_->setItem(row - 1, column, item);
    } else {
        item->setText(text);
    }

    // Columns grow to their widest text so far and never shrink under the operator's hands.
    const QFontMetrics metrics = row == 0 ? table_->horizontalHeader()->fontMetrics() : table_->fontMetrics();
    const int wanted = metrics.horizontalAdvance(text) + kCellPadding;
    if (wanted > table_->columnWidth(column))
        table_->setColumnWidth(column, wanted);
}

QString Grid::textMatrix(int row, int column) const
{
    if (row < 0 || row >= rows() || column < 0 || column >= columns())
        return {};
    const QTableWidgetItem* item = row == 0 ? table_->horizontalHeaderItem(column) : table_->item(row - 1, column);
    return item == nullptr ? QString() : item->text();
}

void Grid::setTopRow(int row)
{
    if (table_->rowCount() == 0)
        return;
    viewOf(table_).scrollToTop(std::clamp(row, 1, table_->rowCount()) - 1);
}

int Grid::topRow() const
{
    const int tableRow = table_->rowAt(0);
    return tableRow < 0 ? 1 : tableRow + 1;
}
