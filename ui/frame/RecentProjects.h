#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class QMenu;

namespace velmora {

// The projects opened or saved last and the folder the file dialogs used last,
// kept in the user's settings between runs.
inline constexpr int kMaxRecentProjects = 10;

// Newest first, at most kMaxRecentProjects absolute paths.
QStringList RecentProjects();
// Puts the path first (once), dropping the oldest beyond the limit; also makes its
// folder the last used one.
void AddRecentProject(const QString& path);
void RemoveRecentProject(const QString& path);

// The folder the file dialogs used last; empty when none is known or it is gone.
QString LastUsedFolder();
void SetLastUsedFolder(const QString& folder);

// Refills menu with the list ("1 name" entries, the full path as tip), or a disabled
// "(пусто)" entry; choosing an entry calls open with its path.
void FillRecentMenu(QMenu* menu, const std::function<void(const QString& path)>& open);

}  // namespace velmora
