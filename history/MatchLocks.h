// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: the Tolvar project

#pragma once

#include <QLockFile>
#include <QMap>
#include <QString>
#include <memory>

// The matches this process is writing, each held by a lock file in a folder
// of this computer, so another Tolvar here leaves them alone. A lock dies
// with its process, even one killed outright: the next one to ask finds the
// owner gone and takes it.
class MatchLocks
{
public:
    explicit MatchLocks(const QString& folder);
    ~MatchLocks();

    // Takes the match for this process; false while another live process
    // holds it.
    bool hold(const QString& id);
    void release(const QString& id);
    void releaseAll();
    // Removes the lock files left by processes that died holding them (a
    // kill leaves one for every match it was writing), those of live
    // processes left alone.
    void removeStale();

private:
    QString folder_;
    QMap<QString, std::shared_ptr<QLockFile>> held_;
};
