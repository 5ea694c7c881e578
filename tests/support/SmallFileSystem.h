#pragma once

// A small file system of its own (tmpfs) at a folder, mounted for one test and always
// unmounted again; Fill then takes up all its room. Mounting needs the right to mount: where
// the process lacks it, Mounted() says so and the test skips.

#include <fcntl.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <QByteArray>
#include <QFile>
#include <QString>
#include <cerrno>

namespace korvalen::testing {

class SmallFileSystem {
  public:
    // `size` as tmpfs takes it ("64k", "2m"); the folder is made first where it is missing.
    SmallFileSystem(const QString& folder, const char* size) : folder_(QFile::encodeName(folder)) {
        if (::mkdir(folder_.constData(), 0700) != 0 && errno != EEXIST) {
            return;
        }
        const QByteArray options = QByteArray("size=") + size + ",mode=0700";
        mounted_ = ::mount("tmpfs", folder_.constData(), "tmpfs", MS_NOSUID | MS_NODEV,
                           options.constData()) == 0;
    }
    ~SmallFileSystem() {
        if (mounted_) {
            ::umount2(folder_.constData(), MNT_DETACH);
        }
    }
    SmallFileSystem(const SmallFileSystem&) = delete;
    SmallFileSystem& operator=(const SmallFileSystem&) = delete;

    bool Mounted() const { return mounted_; }

    // Takes up all the room that is left; true once the file system says it is full.
    bool Fill() const {
        const QByteArray name = folder_ + "/filling";
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (fd < 0) {
            return false;
        }
        const QByteArray block(4096, 'f');
        ssize_t written = 0;
        while ((written = ::write(fd, block.constData(), block.size())) > 0) {
        }
        const bool full = written < 0 && errno == ENOSPC;
        ::close(fd);
        return full;
    }

  private:
    QByteArray folder_;
    bool mounted_ = false;
};

}  // namespace korvalen::testing
