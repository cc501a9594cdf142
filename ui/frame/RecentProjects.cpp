/*
 * Keeps the recent-project list and the last dialog folder in QSettings under fixed keys. The list
 * is stored as absolute, cleaned paths, newest first. Every reader goes through RecentProjects,
 * which drops empty entries and cuts the list to kMaxRecentProjects. Adding a project also records
 * its folder as the last used one. FillRecentMenu rebuilds a menu from the stored list.
 */
#include "ui/frame/RecentProjects.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QSettings>

namespace velmora {

namespace {

constexpr const char* kRecentKey = "files/recentProjects";
constexpr const char* kFolderKey = "files/lastFolder";

QString Absolute(const QString& path) { return QDir::cleanPath(QFileInfo(path).absoluteFilePath()); }

}  // namespace

QStringList RecentProjects() {
    // The default QSettings uses the application's organisation and name, so those must be set
    // before these functions are called.
    QStringList list = QSettings().value(kRecentKey).toStringList();
    list.removeAll(QString());
    if (list.size() > kMaxRecentProjects) list = list.mid(0, kMaxRecentProjects);
    return list;
}

void AddRecentProject(const QString& path) {
    if (path.isEmpty()) return;
    // Making the path absolute means the same file given by a relative path matches its stored
    // entry.
    const QString absolute = Absolute(path);
    QStringList list = RecentProjects();
    // Removing the path before prepending keeps each path once. For example, adding a to [b, a]
    // gives [a, b].
    list.removeAll(absolute);
    list.prepend(absolute);
    QSettings().setValue(kRecentKey, list.mid(0, kMaxRecentProjects));
    SetLastUsedFolder(QFileInfo(absolute).absolutePath());
}

void RemoveRecentProject(const QString& path) {
    QStringList list = RecentProjects();
    // Settings are written only when something was actually removed.
    if (list.removeAll(Absolute(path)) > 0) QSettings().setValue(kRecentKey, list);
}

QString LastUsedFolder() {
    const QString folder = QSettings().value(kFolderKey).toString();
    // A stored folder that no longer exists, or is no longer a folder, reads as empty.
    return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QString();
}

void SetLastUsedFolder(const QString& folder) {
    if (!folder.isEmpty()) QSettings().setValue(kFolderKey, Absolute(folder));
}

void FillRecentMenu(QMenu* menu, const std::function<void(const QString& path)>& open) {
    menu->clear();
    const QStringList list = RecentProjects();
    if (list.isEmpty()) {
        menu->addAction(QStringLiteral("(пусто)"))->setEnabled(false);
        return;
    }
    int n = 0;
    for (const QString& path : list) {
        ++n;
        // The first nine get a number key; "&&" keeps an ampersand of the name.
        QString name = QFileInfo(path).fileName();
        name.replace(QLatin1Char('&'), QStringLiteral("&&"));
        // Only entries 1 to 9 get an "&" mnemonic; the tenth has none.
        const QString caption = n < 10 ? QStringLiteral("&%1 %2").arg(n).arg(name) : QStringLiteral("%1 %2").arg(n).arg(name);
        QAction* action = menu->addAction(caption);
        action->setToolTip(QDir::toNativeSeparators(path));
        action->setData(path);
        // The path is captured by value, so each action keeps its own path after the loop ends.
        QObject::connect(action, &QAction::triggered, menu, [open, path] { open(path); });
    }
    menu->setToolTipsVisible(true);
}

}  // namespace velmora
