#pragma once

#include <QString>

// Why QLockFile cannot be handed the given path, in Russian, or an empty
// text when it can: nothing stands there, or a regular file that this user
// can write, or a regular file that a running copy holds locked.
//
// It looks without following a symbolic link, opens nothing but a regular
// file and that never waiting, so that a named pipe put there meanwhile
// cannot block it, and it changes nothing at the path.
QString lockPathProblem(const QString& path);
