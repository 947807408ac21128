#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

class QTableWidget;

// A table whose row 0 is the header row; data rows are 1 and up.
class Grid : public QWidget {
    Q_OBJECT
public:
    explicit Grid(int columns, QWidget* parent = nullptr);

    // The header texts separated by "|", e.g. " Seconds|       Level  |    Alarm|          Time     ".
    void setFormatString(const QString& format);

    // Appends one row of cells; an empty list (the empty text) appends nothing.
    void addItem(const QStringList& cells);

    // Empties every cell, the header row's included, and keeps the rows.
    void clear();

    // Number of rows, the header row included; 1 leaves only the header row.
    void setRows(int rows);
    int rows() const;
    int columns() const;

    void setTextMatrix(int row, int column, const QString& text);
    QString textMatrix(int row, int column) const;

    // Scrolls so that the given data row is the top row, as far as the rows below allow:
    // writing the number of the newest row brings the newest rows into view.
    void setTopRow(int row);
    int topRow() const;

private:
    QTableWidget* table_;
};
