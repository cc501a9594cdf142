/*
 * Table model behind the project list of the «Объект» window. rows_ and stamps_ are parallel
 * vectors: clear, setRow and keepOnly always change both together, so index i of one matches index
 * i of the other. unsaved_ holds the cleaned absolute paths of projects that have unsaved changes
 * in a calculation window. data() renders each ScheduleRow per role: display text, numeric sort
 * keys under SortRole for the proxy, tooltips listing warnings and notes, alignment, a colour by
 * status and italics for unsaved rows. Rows are found by a linear search on the relative file
 * name, and setRow keeps each name to one row.
 */
#include "ui/building/BuildingModel.h"

#include <QBrush>
#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QFont>

#include "core/building/ScheduleExport.h"

namespace velmora {

namespace {

// Built from the data pointer and size, so the whole std::string converts as UTF-8, including any
// embedded zero bytes.
QString Q(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// Clean absolute paths let "a/./b" and "a/b" compare equal in unsaved_.
QString AbsolutePath(const QString& path) { return QDir::cleanPath(QFileInfo(path).absoluteFilePath()); }

}  // namespace

int BuildingModel::rowCount(const QModelIndex& parent) const {
    // A flat table: a valid parent index has no child rows.
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int BuildingModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ColumnCount; }

QVariant BuildingModel::headerData(int section, Qt::Orientation orientation, int role) const {
    // Other orientations and roles, and sections outside 0..ColumnCount-1, fall back to the base
    // class.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= ColumnCount)
        return QAbstractTableModel::headerData(section, orientation, role);
    return Q(ScheduleColumnTitles()[static_cast<size_t>(section)]);
}

QVariant BuildingModel::data(const QModelIndex& index, int role) const {
    // The row-count check guards against an index from before rows were removed.
    if (!index.isValid() || index.row() >= rowCount()) return {};
    const ScheduleRow& r = rows_[static_cast<size_t>(index.row())];
    const bool notSaved = unsaved(index.row());
    switch (role) {
    case Qt::DisplayRole:
        switch (index.column()) {
        // A project with unsaved changes gets " *" after its file name.
        case File: return Q(r.file) + (notSaved ? QStringLiteral(" *") : QString());
        case System: return Q(r.systemName);
        case Kind: return Q(KindText(r.kind));
        case Variant: return Q(r.variant);
        case Flow: return Q(FlowText(r));
        case Pressure: return Q(PressureText(r));
        case Status:
            return Q(StatusText(r)) + (notSaved ? QStringLiteral(" (открыт, изменения не сохранены)") : QString());
        case Warnings: return r.warnings.empty() ? QString() : QString::number(r.warnings.size());
        case Date: return Q(FileDateText(r.modified));
        }
        return {};
    case SortRole:
        switch (index.column()) {
        // A row that is not completed sorts as -1.0, below any non-negative flow or pressure.
        case Flow: return r.completed() ? r.fanFlow : -1.0;
        case Pressure: return r.completed() ? r.fanPressure : -1.0;
        case Warnings: return static_cast<qulonglong>(r.warnings.size());
        case Date: return static_cast<qlonglong>(r.modified);
        // The remaining columns sort by their display text; the proxy compares these strings with
        // its collator.
        default: return data(index, Qt::DisplayRole);
        }
    case Qt::ToolTipRole: {
        // Warnings and Status share one list: each warning prefixed with a warning sign, then the
        // notes. Status adds its own status text as the first line.
        if (index.column() == Warnings || index.column() == Status) {
            QStringList lines;
            for (const std::string& w : r.warnings) lines << QStringLiteral("\u26A0 ") + Q(w);
            for (const std::string& n : r.notes) lines << Q(n);
            if (index.column() == Status) lines.prepend(Q(StatusText(r)));
            return lines.join(QLatin1Char('\n'));
        }
        if (index.column() == File) return QDir::toNativeSeparators(Q(r.path));
        return {};
    }
    case Qt::TextAlignmentRole:
        if (index.column() == Flow || index.column() == Pressure || index.column() == Warnings)
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        return {};
    case Qt::ForegroundRole:
        // FileError rows are drawn in red and Stopped rows in orange-brown; every other status
        // keeps the view's colour.
        if (r.status == RowStatus::FileError) return QBrush(QColor(180, 0, 0));
        if (r.status == RowStatus::Stopped) return QBrush(QColor(170, 90, 0));
        return {};
    case Qt::FontRole:
        if (notSaved) {
            QFont f;
            f.setItalic(true);
            return f;
        }
        return {};
    default: return {};
    }
}

void BuildingModel::clear() {
    beginResetModel();
    rows_.clear();
    stamps_.clear();
    endResetModel();
}

int BuildingModel::rowOf(const QString& file) const {
    const std::string name = file.toStdString();
    for (size_t i = 0; i < rows_.size(); ++i)
        if (rows_[i].file == name) return static_cast<int>(i);
    return -1;
}

FileStamp BuildingModel::stamp(const QString& file) const {
    const int i = rowOf(file);
    // A file with no row gets the default stamp {0, 0}, which compares unequal to a real stamp
    // unless the file also gave zero time and size.
    return i < 0 ? FileStamp{} : stamps_[static_cast<size_t>(i)];
}

void BuildingModel::setRow(ScheduleRow row, FileStamp stamp) {
    const int i = rowOf(Q(row.file));
    // A row for the same file is replaced in place, with one dataChanged across all its columns,
    // so the view keeps its position and selection.
    if (i >= 0) {
        rows_[static_cast<size_t>(i)] = std::move(row);
        stamps_[static_cast<size_t>(i)] = stamp;
        emit dataChanged(index(i, 0), index(i, ColumnCount - 1));
        return;
    }
    const int n = rowCount();
    // A new file is appended at the end; sorting is left to the proxy.
    beginInsertRows({}, n, n);
    rows_.push_back(std::move(row));
    stamps_.push_back(stamp);
    endInsertRows();
}

void BuildingModel::keepOnly(const QSet<QString>& files) {
    // The loop walks backwards, so erasing row i never shifts a row still to be visited.
    for (int i = rowCount() - 1; i >= 0; --i) {
        if (files.contains(Q(rows_[static_cast<size_t>(i)].file))) continue;
        beginRemoveRows({}, i, i);
        rows_.erase(rows_.begin() + i);
        stamps_.erase(stamps_.begin() + i);
        endRemoveRows();
    }
}

void BuildingModel::setUnsaved(const QSet<QString>& paths) {
    QSet<QString> absolute;
    for (const QString& p : paths) absolute.insert(AbsolutePath(p));
    // An unchanged set emits nothing, so repeated calls do not repaint the table.
    if (absolute == unsaved_) return;
    unsaved_ = absolute;
    // Any row's marker may have toggled, so the whole table is reported as changed.
    if (rowCount() > 0) emit dataChanged(index(0, 0), index(rowCount() - 1, ColumnCount - 1));
}

bool BuildingModel::unsaved(int row) const {
    // The isEmpty test skips the path cleaning in the usual case where nothing is unsaved.
    return !unsaved_.isEmpty() && unsaved_.contains(AbsolutePath(Q(rows_[static_cast<size_t>(row)].path)));
}

}  // namespace velmora
