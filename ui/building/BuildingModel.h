#pragma once

#include <QAbstractTableModel>
#include <QSet>
#include <QString>
#include <cstdint>
#include <vector>

#include "core/building/BuildingSchedule.h"

namespace velmora {

// The file a row was computed from: a change of either means the row is stale.
struct FileStamp {
    std::int64_t modified = 0;  // nanoseconds of the file clock
    std::uintmax_t size = 0;
    bool operator==(const FileStamp&) const = default;
};

// The projects of the «Объект» window, one row each, in the columns of the schedule.
class BuildingModel : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { File, System, Kind, Variant, Flow, Pressure, Status, Warnings, Date, ColumnCount };
    // The value a column sorts by: numbers as numbers, texts in natural order.
    static constexpr int SortRole = Qt::UserRole + 1;

    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    void clear();
    // Puts the row in (replacing the row of the same file).
    void setRow(ScheduleRow row, FileStamp stamp);
    // Drops the rows of files not in the list.
    void keepOnly(const QSet<QString>& files);

    const std::vector<ScheduleRow>& rows() const { return rows_; }
    const ScheduleRow& row(int i) const { return rows_[static_cast<size_t>(i)]; }
    // The stamp a row was computed from, by relative file name; none: {}.
    FileStamp stamp(const QString& file) const;
    int rowOf(const QString& file) const;

    // The projects open in a calculation window with unsaved changes (absolute paths).
    void setUnsaved(const QSet<QString>& paths);
    bool unsaved(int row) const;

private:
    std::vector<ScheduleRow> rows_;
    std::vector<FileStamp> stamps_;
    QSet<QString> unsaved_;
};

}  // namespace velmora
